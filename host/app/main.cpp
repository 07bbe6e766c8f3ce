// quota-host: the substitute host application. It opens the host database,
// builds the host records, loads the plug-in and shows its window inside an
// MDI frame (see --help).
#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "host/app/HostApplication.h"
#include "host/app/HostOptions.h"
#include "host/app/HostStartError.h"
#include "platform/qt/QtFonts.h"

int main(int argc, char** argv) {
  THostOptions options;
  try {
    options = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const THostStartError& e) {
    std::cerr << "quota-host: " << e.what() << "\n";
    return 2;
  }
  if (options.Help) {
    std::cout << HostUsage();
    return 0;
  }
  if (options.Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication qt(qtArgc, argv);
  InstallFontSubstitutes();
  try {
    return RunHost(options);
  } catch (const std::exception& e) {
    std::cerr << "quota-host: " << e.what() << "\n";
    return 1;
  }
}

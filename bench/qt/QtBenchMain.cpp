// The main of the Qt benchmarks: a Qt application (offscreen unless a
// platform is chosen) that the platform's application renders through.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "platform/qt/QtBackend.h"
#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  Application->SetBackend(std::make_unique<TQtBackend>());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Application->ProcessMessages();
  Application->SetBackend(nullptr);
  return 0;
}

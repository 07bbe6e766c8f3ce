/*
 * Supplies the host tests with a demo database, answers to message boxes, and a way to run
 * programs and collect their output. The database is built once per process and shared, so a test
 * that wants to change it works on a copy.
 */
#include "HostFixture.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <cstdio>

#include <filesystem>

#include "host/app/HostDatabaseFile.h"

namespace {
// The file goes when the test program ends.
struct TDemoDatabase {
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("qs-host-demo-" + std::to_string(getpid()) + ".db");
  TDemoDatabase() {
    // Clears a leftover file of an earlier process that had the same id.
    std::filesystem::remove(file);
    PrepareHostDatabase(file.string(), true);
  }
  ~TDemoDatabase() {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
};
}  // namespace

const std::string& DemoDatabasePath() {
  static const TDemoDatabase database;
  static const std::string path = database.file.string();
  return path;
}

void AnswerMessageBox(const QString& button, QString* shownText) {
  // The handler runs after this function has returned, so it copies the button text; `shownText`
  // must stay valid until the box has been answered.
  WhenShown<QMessageBox>([button, shownText](QMessageBox* box) {
    for (QAbstractButton* candidate : box->buttons())
      if (candidate->text() == button) {
        if (shownText) *shownText = box->text();
        QTest::mouseClick(candidate, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "the message box " << box->text().toStdString() << " has no button "
                  << button.toStdString();
    box->reject();
  });
}

std::string ShellWord(const std::string& text) {
  std::string word = "'";
  // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
  // reopens them: it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

int RunShellCommand(const std::string& command, std::string* output) {
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  std::string text;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
  const int status = pclose(pipe);
  if (output) *output = text;
  // A command ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunHostProgram(const std::string& args, std::string* output) {
  // A sanitized host reports fontconfig's caches as leaks (see lsan.supp).
  return RunShellCommand(std::string("LSAN_OPTIONS=suppressions=") + QS_LSAN_SUPPRESSIONS + " " +
                             QS_HOST_PATH + " " + args,
                         output);
}

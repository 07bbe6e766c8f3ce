/*
 * Tests the services that the Qt backend supplies beside the controls: calls from a worker to the
 * UI thread, the wait cursor, delayed release of forms, and the save dialog. QtFixture provides
 * forms, Pump to run pending events, and WhenShown to act on a dialog. Two plain tests cover the
 * conversion of file filters and the presence of a Chinese font.
 */
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <atomic>
#include <cstdio>
#include <thread>

#include "QtFixture.h"
#include "platform/qt/QtSaveDialog.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/SaveDialog.h"
#include "platform/vcl/Screen.h"

namespace {

using BackendServicesTest = QtFixture;

TEST_F(BackendServicesTest, SynchronizeFromAWorkerRunsOnTheUiThread) {
  std::thread::id ranOn;
  // Set by the worker after Synchronize has returned and read by the polling timer on the UI
  // thread, hence atomic.
  std::atomic<bool> done{false};
  std::thread worker([&] {
    Application->Synchronize([&] { ranOn = std::this_thread::get_id(); });
    done = true;
  });
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done) loop.quit();
  });
  poll.start(5);
  // Ends the loop after five seconds if the worker has not finished, while the 5 ms poll normally
  // ends it much sooner.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  // The UI thread must process events here, before the join, so that the worker's call can be
  // carried out on it.
  loop.exec();
  worker.join();
  EXPECT_TRUE(done);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(BackendServicesTest, TheHourglassShowsForItsScopeOnly) {
  {
    // The cursor is tied to the object's lifetime, so the inner block decides when it goes back.
    THourGlassCursor hourglass;
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BackendServicesTest, AReleasedFormIsFreedOnceTheEventLoopRuns) {
  TForm* form = NewForm(100, 100, true);
  bool destroyed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->Show();
  form->Release();
  // Release must not destroy the form at once, so that a form can release itself from its own
  // event handler; the events run by Pump do it.
  EXPECT_FALSE(destroyed);
  Pump();
  EXPECT_TRUE(destroyed);
}

TEST_F(BackendServicesTest, TheSaveDialogGivesTheConfirmedNameOrNothing) {
  TOwned<TSaveDialog> dialog(New<TSaveDialog>(nullptr));
  dialog->SetFilter("Excel 文件 (*.xls)|*.xls");
  dialog->SetDefaultExt("xls");
  dialog->SetInitialDir(QDir::tempPath().toStdString());
  // Registered before Execute, which returns after the box has been closed.
  WhenShown<QFileDialog>([](QFileDialog* box) {
    box->selectFile("指标.xls");
    // QFileDialog declares accept as protected while QDialog has it public; the call is virtual,
    // so the file dialog's own accept still runs.
    static_cast<QDialog*>(box)->accept();
  });
  ASSERT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), QDir(QDir::tempPath()).filePath("指标.xls").toStdString());
  WhenShown<QFileDialog>([](QFileDialog* box) { box->reject(); });
  EXPECT_FALSE(dialog->Execute());
}

TEST(SaveDialogFilterTest, WindowsFiltersBecomeQtNameFilters) {
  // Windows filters alternate description and patterns, separated by '|'. A pattern already named
  // in the description is not repeated, several patterns are separated by spaces instead of
  // semicolons, and ';;' separates the filters.
  const std::pair<const char*, const char*> cases[] = {
      {"Excel 文件 (*.xls)|*.xls", "Excel 文件 (*.xls)"},
      {"Excel 文件|*.xls|所有文件|*.*", "Excel 文件 (*.xls);;所有文件 (*.*)"},
      {"表格|*.xls;*.xlt", "表格 (*.xls *.xlt)"},
      {"", ""},
  };
  for (const auto& [windows, qt] : cases) EXPECT_EQ(QtNameFilters(windows), QString(qt)) << windows;
}

TEST(CjkFontTest, AChineseFontIsInstalled) {
  // fc-list prints one line per match. If the command cannot be run, popen still succeeds but
  // there are no lines, so the count check fails.
  FILE* list = popen("fc-list :lang=zh family", "r");
  ASSERT_NE(list, nullptr);
  char line[512];
  int families = 0;
  while (fgets(line, sizeof line, list)) ++families;
  pclose(list);
  EXPECT_GT(families, 0) << "no CJK font: Chinese texts would render as boxes";
}

}  // namespace

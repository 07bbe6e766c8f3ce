/*
 * Starts the host on a private copy of the demo database and opens the plug-in's window, then
 * takes it all down again after the test. The session comes first, then the plug-in, then the
 * frame that refers to both; TearDown goes the other way and removes the copy last. The helpers
 * work on the running window: they click grid cells, find menu entries and count divisions by SQL.
 */
#include "QuotaWindowFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "platform/db/ADOQuery.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

void QuotaWindowFixture::SetUp() {
  QtFixture::SetUp();
  // Each test works on its own copy: some of them write.
  std::filesystem::copy_file(DemoDatabasePath(), database_,
                             std::filesystem::copy_options::overwrite_existing);
  // Overwrites any path a test has set; the other options are used as the test left them.
  options_.DatabasePath = database_.string();
  session_ = std::make_unique<THostSession>(options_, options_.DatabasePath, Application, Screen);
  plugIn_ = std::make_unique<THostPlugIn>(QS_PLUGIN_PATH);
  frame_ = std::make_unique<THostFrame>(*plugIn_, *session_);
  frame_->Form()->SetBounds(0, 0, 1280, 860);
  frame_->Form()->Show();
  frame_->OpenPlugInWindow();
  Pump();
  window_ = frame_->PlugInWindow();
  ASSERT_NE(window_, nullptr);
}

void QuotaWindowFixture::TearDown() {
  // Asks the frame again and does not use window_, because a test may have closed or reopened the
  // window. frame_ is null when SetUp did not get that far.
  if (TCustomForm* window = frame_ ? frame_->PlugInWindow() : nullptr) TObject::Free(window);
  Application->ProcessMessages();
  frame_.reset();
  plugIn_.reset();
  session_.reset();
  Application->SetMainForm(nullptr);
  QtFixture::TearDown();
  std::filesystem::remove(database_);
}

void QuotaWindowFixture::ClickCell(TNextGrid* grid, int row, const char* field) {
  auto* view = WidgetAs<QTableView>(grid);
  const int col = grid->Columns().ColumnByName(field)->Position();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(row, col)).center());
}

int QuotaWindowFixture::DivisionCount() {
  TOwned<TADOQuery> query(New<TADOQuery>(nullptr));
  query->SetConnection(session_->CallRecord()->HostContext->DbManager->GetConnection("Def"));
  query->SetSQLText("select count(*) as n from busibudgetDivid");
  query->Open();
  return query->FieldByName("n")->AsInteger();
}

QAction* QuotaWindowFixture::MenuItem(const QString& top, const QString& item) const {
  QMenuBar* bar = dynamic_cast<TQtMdiFramePeer*>(frame_->Form()->Peer())->MainWindow()->menuBar();
  // The top text has to match in full, with its mnemonic, as in 数据操作(&P). An entry below it is
  // compared only up to the tab, so 划分 is found whatever short cut follows.
  for (QAction* action : bar->actions())
    if (action->text() == top && action->menu())
      for (QAction* sub : action->menu()->actions())
        if (sub->text().section('\t', 0, 0) == item) return sub;
  return nullptr;
}

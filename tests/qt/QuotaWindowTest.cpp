/*
 * Drives the plug-in's main window with mouse and keys, then checks the controls, the widgets that
 * mirror them and the database copy. A message box or modal dialog runs its own event loop inside
 * the click or key press that opens it, so the tests arrange the answer first and act afterwards.
 * Counting the divisions before and after shows whether an action wrote to the database.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "QuotaWindowFixture.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Label.h"

namespace {

using QuotaWindowTest = QuotaWindowFixture;

TEST_F(QuotaWindowTest, ClickingAUnitInTheTreeReloadsTheQuotaGrid) {
  auto* tree = WidgetAs<QTreeWidget>(Part<TControl>("trvList"));
  auto* budget = Part<TNextGrid>("dtbBudget");
  ASSERT_NE(tree, nullptr);
  // The space ends the code, so a unit such as 001002001 does not match.
  const QList<QTreeWidgetItem*> units =
      tree->findItems("001002 ", Qt::MatchStartsWith | Qt::MatchRecursive);
  ASSERT_FALSE(units.isEmpty());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                    tree->visualItemRect(units.front()).center());
  Pump();
  EXPECT_EQ(Part<TLabel>("lblEid")->Caption(), "单位编码：001002");
  EXPECT_EQ(WidgetAs<QLabel>(Part<TControl>("lblEid"))->text(), QString("单位编码：001002"));
  ASSERT_GT(DataRows(*budget), 0);
  const int eid = budget->Columns().ColumnByName("eid")->Position();
  // The eid only has to begin with 001002, so quotas of units below it pass too. The totals row is
  // left out because it has no unit code.
  for (int row = 0; row < DataRows(*budget); ++row)
    EXPECT_EQ(budget->Cells(eid, row).rfind("001002", 0), 0u) << row;
  EXPECT_EQ(WidgetAs<QTableView>(budget)->model()->rowCount(), budget->RowCount());
}

TEST_F(QuotaWindowTest, TheRevokeQuestionsAnswerDecidesWhetherDivisionsGo) {
  // Qt accepts a click on a radio button only over its indicator and caption. A point near the
  // left edge hits them even when the button is much wider than its caption.
  QTest::mouseClick(WidgetAs<QRadioButton>(Part<TControl>("rbtDividOk")), Qt::LeftButton, {},
                    QPoint(6, 8));
  Pump();
  auto* budget = Part<TNextGrid>("dtbBudget");
  ASSERT_GT(DataRows(*budget), 0) << "the demo unit has divided quotas";
  ClickCell(budget, 0, "chk");
  ASSERT_TRUE(budget->CellAsBoolean(budget->Columns().ColumnByName("chk")->Position(), 0));
  const int before = DivisionCount();
  auto* quash = WidgetAs<QToolButton>(Part<TControl>("tbtnQuash"));
  ASSERT_NE(quash, nullptr);

  QString question;
  AnswerMessageBox("否(&N)", &question);
  QTest::mouseClick(quash, Qt::LeftButton);
  EXPECT_EQ(question, QString("确认要将选中的已划分指标撤销吗？"));
  // After 否 nothing may have been deleted, and the row is still ticked for the second try.
  EXPECT_EQ(DivisionCount(), before);

  QString outcome;
  // The outcome box comes only after the question has been answered.
  WhenShown<QMessageBox>([&outcome](QMessageBox* question) {
    // Armed just before the click on 是, which closes the question, so that this answer meets the
    // outcome box and not the question.
    AnswerMessageBox("确定", &outcome);
    for (QAbstractButton* button : question->buttons())
      if (button->text() == "是(&Y)") QTest::mouseClick(button, Qt::LeftButton);
  });
  QTest::mouseClick(quash, Qt::LeftButton);
  EXPECT_EQ(outcome, QString("撤销成功"));
  // Asks only for fewer divisions, as the test does not fix how many the ticked quota has.
  EXPECT_LT(DivisionCount(), before);
}

TEST_F(QuotaWindowTest, TheMenusShortCutWorksFromTheGridAndItsAnswerComesBack) {
  QTest::mouseClick(WidgetAs<QRadioButton>(Part<TControl>("rbtDividOk")), Qt::LeftButton, {},
                    QPoint(6, 8));
  Pump();
  auto* view = WidgetAs<QTableView>(Part<TControl>("dtbBudget"));
  view->setFocus();
  QString shown;
  AnswerMessageBox("确定", &shown);
  QTest::keyClick(view, Qt::Key_D, Qt::ControlModifier);
  // No row was ticked, so the command asks for a choice and does not go on to the revoke question.
  EXPECT_EQ(shown, QString("请选择撤销的指标!"));
}

TEST_F(QuotaWindowTest, EscClosesTheDivisionDialogWithCancelAndWritesNothing) {
  auto* budget = Part<TNextGrid>("dtbBudget");
  ASSERT_GT(DataRows(*budget), 0);
  ClickCell(budget, 0, "ename");
  const int before = DivisionCount();
  QString caption;
  bool modalShown = false;
  // Polls until the dialog shows; stopped with this scope when none came.
  QTimer whenShown;
  QObject::connect(&whenShown, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    // A dialog that is not active yet may not have the keyboard focus. Returning leaves the timer
    // running, so the next tick looks again.
    if (!dialog || !dialog->isActiveWindow()) return;
    // Stopped before the key press, so that no further tick acts on the dialog while it closes.
    whenShown.stop();
    modalShown = true;
    caption = dialog->windowTitle();
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Escape);
  });
  whenShown.start(20);
  QTest::mouseClick(WidgetAs<QToolButton>(Part<TControl>("tbtnDivid")), Qt::LeftButton);
  EXPECT_TRUE(modalShown);
  EXPECT_EQ(caption, QString("控制数支付范围划分"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(DivisionCount(), before);
}

TEST_F(QuotaWindowTest, AfterTheWindowClosedTheFramesMenuOpensItAgain) {
  QTest::mouseClick(WidgetAs<QToolButton>(Part<TControl>("tbtnExit")), Qt::LeftButton);
  // The close may finish in posted calls, so these run before the window is checked.
  Application->ProcessMessages();
  Pump();
  EXPECT_EQ(frame_->PlugInWindow(), nullptr);
  EXPECT_TRUE(session_->Notify().Released());
  QMenuBar* bar = dynamic_cast<TQtMdiFramePeer*>(frame_->Form()->Peer())->MainWindow()->menuBar();
  ASSERT_FALSE(bar->actions().isEmpty());
  QAction* open = bar->actions().front()->menu()->actions().front();
  EXPECT_EQ(open->text(), QString("指标支付范围划分(&O)\tCtrl+O"));
  open->trigger();
  Pump();
  // Part() looks controls up through window_, which still points at the closed window until it is
  // set here.
  window_ = frame_->PlugInWindow();
  ASSERT_NE(window_, nullptr);
  EXPECT_FALSE(session_->Notify().Released());
  EXPECT_TRUE(WidgetOf(window_)->isVisible());
}

TEST_F(QuotaWindowTest, TheAboutTextIsThePlugInsInformationDecodedFromGbk) {
  // The Latin words read the same in GBK and UTF-8; it is the Chinese phrase that would be missing
  // if the bytes came through undecoded.
  const std::string about = frame_->AboutText();
  EXPECT_NE(about.find("Brindlemark"), std::string::npos) << about;
  EXPECT_NE(about.find("Saltrow"), std::string::npos) << about;
  EXPECT_NE(about.find("完成授权支付的支出、查询等功能"), std::string::npos) << about;
}

}  // namespace

// The keys a Windows user reaches for in the main window, pressed on the
// real widgets: the pop-up menu from the keyboard, the tree's keypad keys,
// Tab through the controls, and the tool buttons' hints on hover.
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "QuotaWindowFixture.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/TreeView.h"

namespace {

using DesktopKeysTest = QuotaWindowFixture;

// The case name goes only into failure messages; each test press is the key together with its
// modifiers.
struct MenuKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

TEST_F(DesktopKeysTest, ShiftF10AndTheMenuKeyOpenTheGridsPopUpMenuAtTheSelectedRow) {
  auto* budget = Part<TNextGrid>("dtbBudget");
  // The cases work on row 2, so the grid needs at least three data rows.
  ASSERT_GT(DataRows(*budget), 2);
  auto* view = WidgetAs<QTableView>(budget);
  const int chk = budget->Columns().ColumnByName("chk")->Position();
  const MenuKeyCase cases[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                               {"menu key", Qt::Key_Menu, Qt::NoModifier}};
  for (const MenuKeyCase& c : cases) {
    ClickCell(budget, 2, "ename");
    Pump();
    // visualRect gives viewport coordinates, while a menu's position is in screen coordinates, so
    // the row is mapped to the screen. The rectangle starts at x 0 and takes the full viewport
    // width, which lets the menu open anywhere along the row but not above or below it.
    const QRect row = view->visualRect(view->model()->index(2, chk));
    const QRect rowOnScreen(view->viewport()->mapToGlobal(QPoint(0, row.top())),
                            QSize(view->viewport()->width(), row.height()));
    QPoint shownAt(-1, -1);
    // Choosing 全选 shows that the menu is the grid's own.
    WhenShown<QMenu>([&shownAt](QMenu* menu) {
      shownAt = menu->pos();
      for (QAction* action : menu->actions())
        if (action->text() == "全选") {
          // Return triggers the highlighted entry, so the entry is made active first. Returning
          // here skips the close below, which is for a menu without that entry and keeps it from
          // staying open.
          menu->setActiveAction(action);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
      menu->close();
    });
    QTest::keyClick(view, c.key, c.modifiers);
    Pump();
    EXPECT_TRUE(rowOnScreen.contains(shownAt))
        << c.name << " at " << shownAt.x() << "," << shownAt.y();
    // Every row being ticked shows that the chosen entry really ran on this grid.
    for (int r = 0; r < DataRows(*budget); ++r) EXPECT_TRUE(budget->CellAsBoolean(chk, r)) << r;
    EXPECT_EQ(Part<TPopupMenu>("pmenu")->PopupComponent(), budget) << c.name;
    ClickCell(budget, 0, "chk");  // the next case starts from a changed tick
  }
}

// Adds each node's own flag as 0 or 1. A node below a closed ancestor still counts when its flag
// is set, which is how the keypad test sees whether closing a branch disturbed the nodes under it.
int ExpandedNodes(const TTreeView& tree) {
  int expanded = 0;
  for (int i = 0; i < tree.Items()->Count(); ++i) expanded += tree.Items()->Item(i)->Expanded();
  return expanded;
}

// Every item of the widget open exactly when its node is.
::testing::AssertionResult TreeShowsModel(QTreeWidget* widget, const TTreeView& tree) {
  // Items are paired with nodes by position alone: the iterator walks the widget depth first,
  // parents before children, so Items() has to number its nodes in that same order. The first
  // mismatch is reported by its item text.
  int index = 0;
  for (QTreeWidgetItemIterator it(widget); *it; ++it, ++index)
    if ((*it)->isExpanded() != tree.Items()->Item(index)->Expanded())
      return ::testing::AssertionFailure() << (*it)->text(0).toStdString();
  return ::testing::AssertionSuccess();
}

TEST_F(DesktopKeysTest, TheKeypadKeysOpenAndCloseTheSelectedUnitsBranch) {
  auto* tree = Part<TTreeView>("trvList");
  auto* widget = WidgetAs<QTreeWidget>(tree);
  QTreeWidgetItem* top = widget->topLevelItem(0);
  ASSERT_NE(top, nullptr);
  // The keypad keys act on the current item, so a real click selects the top one first; the
  // assertion on Selected() then shows that the model followed the widget.
  QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, widget->visualItemRect(top).center());
  Pump();
  TTreeNode* node = tree->Items()->GetFirstNode();
  ASSERT_EQ(tree->Selected(), node);
  const int openAtStart = ExpandedNodes(*tree);
  ASSERT_GT(openAtStart, 0);
  // Counts the nodes that can be open at all. It must exceed openAtStart, or a tree that was fully
  // open from the start could not show any difference between + and *.
  int withChildren = 0;
  for (int i = 0; i < tree->Items()->Count(); ++i)
    withChildren += tree->Items()->Item(i)->HasChildren();
  ASSERT_GT(withChildren, openAtStart) << "the demo tree has closed branches";

  QTest::keyClick(widget, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FALSE(node->Expanded());
  EXPECT_TRUE(TreeShowsModel(widget, *tree));

  QTest::keyClick(widget, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(node->Expanded());
  // With 3 nodes open at the start, minus should clear one flag and plus set it again, giving 3. A
  // lower count would mean that closing also closed the nodes below.
  EXPECT_EQ(ExpandedNodes(*tree), openAtStart) << "+ opens one level, the rest stays as it was";
  EXPECT_TRUE(TreeShowsModel(widget, *tree));

  QTest::keyClick(widget, Qt::Key_Asterisk, Qt::KeypadModifier);
  // One key on the first node can open everything only because the whole tree hangs below it; a
  // second top-level branch with closed nodes would make this count too high.
  EXPECT_EQ(ExpandedNodes(*tree), withChildren) << "* opens the whole branch";
  EXPECT_TRUE(TreeShowsModel(widget, *tree));
  EXPECT_EQ(tree->Selected(), node);
}

// The widget that has Qt's focus belongs to that control.
bool HasFocus(const TControl* control) {
  // A control may hand its focus to an inner child widget, so a descendant counts as well. With no
  // focused widget, no peer or no peer widget the answer is false.
  const QWidget* focused = QApplication::focusWidget();
  const TQtControlPeer* peer = TQtControlPeer::Of(control);
  const QWidget* widget = peer ? peer->Widget() : nullptr;
  return focused && widget && (focused == widget || widget->isAncestorOf(focused));
}

TEST_F(DesktopKeysTest, TabAndShiftTabMoveThroughTheControlsInTheirTabOrder) {
  // The window's tab order: the filters, the tree, the batch settings, the
  // view choice, then the two grids; a group of radio buttons is one stop,
  // at its checked button.
  const std::vector<std::string> order = {
      "cobBType", "cobbkid",     "cobMid",  "cobIPid",    "cobSymbol", "pbnMoney", "cobSecret",
      "trvList",  "cbAutoDivid", "tbtnAcc", "rbtDividNo", "dtbBudget", "dtbDivid"};
  // Starting on the last control makes the first Tab wrap round to the first name, so the 13 Tabs
  // also cover the step from the end to the beginning and finish on dtbDivid again.
  ClickCell(Part<TNextGrid>("dtbDivid"), 0, "budgid");
  ASSERT_TRUE(HasFocus(Part<TControl>("dtbDivid")));
  for (const std::string& name : order) {
    // The focused widget is looked up anew for each key, since the key before it moved the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(HasFocus(Part<TControl>(name.c_str()))) << "Tab to " << name;
    EXPECT_EQ(window_->ActiveControl(), Part<TControl>(name.c_str())) << name;
  }
  // The focus already stands on the last name, so the way back starts at the one before it: 12
  // steps, ending on cobBType.
  for (auto it = order.rbegin() + 1; it != order.rend(); ++it) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(HasFocus(Part<TControl>(it->c_str()))) << "Shift+Tab to " << *it;
  }
}

TEST_F(DesktopKeysTest, AnArrowKeyChecksTheNextRadioButtonWhichTabThenStopsAt) {
  auto* divided = Part<TRadioButton>("rbtDividOk");
  ClickCell(Part<TNextGrid>("dtbBudget"), 0, "ename");
  window_->UserFocus(Part<TRadioButton>("rbtDividNo"));
  Pump();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  Pump();
  EXPECT_TRUE(divided->Checked());
  EXPECT_TRUE(HasFocus(divided));
  // rfind with position 0 tries only the start of the text, so this checks that the caption begins
  // with these characters.
  EXPECT_EQ(Part<TLabel>("Label1")->Caption().rfind("已划分", 0), 0u);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(HasFocus(divided)) << "the checked button is the group's tab stop";
}

TEST_F(DesktopKeysTest, TheToolButtonsHintShowsWhileTheMouseRestsOnIt) {
  auto* divide = WidgetAs<QToolButton>(Part<TControl>("tbtnDivid"));
  // The hint comes up after a delay, so the next line polls for up to 3000 ms and goes on as soon
  // as it is visible.
  QTest::mouseMove(divide, divide->rect().center());
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_EQ(QToolTip::text(), QString("划分"));
}

}  // namespace

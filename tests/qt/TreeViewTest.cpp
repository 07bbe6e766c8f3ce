/*
 * Checks that a TTreeView and the QTreeWidget that mirrors it stay in step in both directions.
 * Clicks and keys on the widget have to select and expand nodes and fire OnChange, which refills
 * the grid; nodes changed in code have to show in the widget once events are pumped. SetUp builds
 * the same four nodes for each test. ItemOf finds an item by its text and gives null when there is
 * none, which the tests also use to show that an item has gone or has not come yet.
 */
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "QtFixture.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/vcl/TreeView.h"

namespace {

// A unit tree beside a grid that its selection reloads, as on the main
// window: 财政局 with 教育局 (a leaf) and 卫生局 (which has a child).
class TreeViewTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    form_ = NewForm(600, 400);
    tree_ = New<TTreeView>(form_);
    tree_->SetParent(form_);
    tree_->SetBounds(0, 0, 200, 400);
    grid_ = New<TNextGrid>(form_);
    grid_->SetParent(form_);
    grid_->SetBounds(200, 0, 400, 400);
    grid_->Columns().Add(New<TNxTextColumn>(form_));
    root_ = tree_->Items()->Add(nullptr, "财政局");
    education_ = tree_->Items()->AddChild(root_, "教育局");
    health_ = tree_->Items()->AddChild(root_, "卫生局");
    tree_->Items()->AddChild(health_, "卫生监督所");
    root_->Expand(false);
    tree_->OnChange = [this](TObject*, TTreeNode* node) {
      // The rows are cleared first, so the grid has two rows after each change. Cell (0, 0) tells
      // which node the handler was given.
      grid_->ClearRows();
      grid_->AddRow(2);
      grid_->SetCells(0, 0, node->Text());
      grid_->SetCells(0, 1, "合计");
    };
    form_->Show();
    Pump();
    // Fetched only after the form is shown and events have run, since the widgets are built late.
    widget_ = WidgetAs<QTreeWidget>(tree_);
    ASSERT_NE(widget_, nullptr);
  }

  QTreeWidgetItem* ItemOf(const QString& text) const {
    // Without MatchRecursive only top-level items are searched, and 财政局 would be the only one
    // found.
    const auto found = widget_->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
  }

  void ClickItem(const QString& text) {
    QTreeWidgetItem* item = ItemOf(text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    // The item's parents must be expanded: visualItemRect is empty for an item that is not shown,
    // and the click would miss it.
    QTest::mouseClick(widget_->viewport(), Qt::LeftButton, {},
                      widget_->visualItemRect(item).center());
    Pump();
  }

  TForm* form_ = nullptr;
  TTreeView* tree_ = nullptr;
  TNextGrid* grid_ = nullptr;
  TTreeNode* root_ = nullptr;
  TTreeNode* education_ = nullptr;
  TTreeNode* health_ = nullptr;
  QTreeWidget* widget_ = nullptr;
};

TEST_F(TreeViewTest, ShowsTheNodesWithTheirExpansion) {
  ASSERT_EQ(widget_->topLevelItemCount(), 1);
  QTreeWidgetItem* top = widget_->topLevelItem(0);
  EXPECT_EQ(top->text(0), QString("财政局"));
  EXPECT_TRUE(top->isExpanded());
  ASSERT_EQ(top->childCount(), 2);
  // 卫生局 has a child but was never expanded, so it must have its item below it and still be closed.
  EXPECT_FALSE(top->child(1)->isExpanded());
  EXPECT_EQ(top->child(1)->childCount(), 1);
}

TEST_F(TreeViewTest, ClickingAUnitSelectsItsNodeAndReloadsTheGrid) {
  ClickItem("教育局");
  EXPECT_EQ(tree_->Selected(), education_);
  EXPECT_EQ(grid_->RowCount(), 2);
  EXPECT_EQ(grid_->Cells(0, 0), "教育局");
  EXPECT_EQ(WidgetAs<QTableView>(grid_)->model()->rowCount(), 2);
  ClickItem("卫生局");
  EXPECT_EQ(grid_->Cells(0, 0), "卫生局");
  EXPECT_EQ(widget_->currentItem(), ItemOf("卫生局"));
}

TEST_F(TreeViewTest, OnExpandingCanRefuseAUsersExpansion) {
  bool allow = false;
  // Reads `allow` by reference at each call, so the same handler refuses first and agrees later.
  tree_->OnExpanding = [&](TObject*, TTreeNode*, bool& allowExpansion) { allowExpansion = allow; };
  ClickItem("卫生局");
  // In a QTreeWidget the Right key opens the current item and Left closes it; the click before
  // made 卫生局 current.
  QTest::keyClick(widget_, Qt::Key_Right);
  Pump();
  // Both sides are checked, because a refusal must leave neither the node nor its item open.
  EXPECT_FALSE(health_->Expanded());
  EXPECT_FALSE(ItemOf("卫生局")->isExpanded());
  allow = true;
  QTest::keyClick(widget_, Qt::Key_Right);
  Pump();
  EXPECT_TRUE(health_->Expanded());
  EXPECT_TRUE(ItemOf("卫生局")->isExpanded());
  QTest::keyClick(widget_, Qt::Key_Left);
  Pump();
  EXPECT_FALSE(health_->Expanded());
}

TEST_F(TreeViewTest, FollowsNodesAndSelectionChangedInCode) {
  tree_->Items()->AddChild(education_, "第一中学");
  tree_->SetSelected(education_->getFirstChild());
  Pump();
  QTreeWidgetItem* school = ItemOf("第一中学");
  ASSERT_NE(school, nullptr);
  EXPECT_EQ(widget_->currentItem(), school);
  // Nothing expanded 教育局 here; selecting its child in code opened it.
  EXPECT_TRUE(ItemOf("教育局")->isExpanded());
  // Takes its child 卫生监督所 with it.
  health_->Delete();
  Pump();
  EXPECT_EQ(ItemOf("卫生局"), nullptr);
}

TEST_F(TreeViewTest, ANodeThatComesGoesOrChangesAloneLeavesTheOtherItemsAsTheyWere) {
  // These addresses are compared again after the changes. If the tree were built anew, the texts
  // could still agree but the items would be other objects.
  QTreeWidgetItem* top = ItemOf("财政局");
  QTreeWidgetItem* health = ItemOf("卫生局");
  tree_->Items()->AddChild(education_, "第一中学");
  // From here on the item is found as 教育厅, and the old name has to give null.
  education_->SetText("教育厅");
  education_->Expand(false);
  health_->getFirstChild()->Delete();
  Pump();
  EXPECT_EQ(ItemOf("财政局"), top);
  EXPECT_EQ(ItemOf("卫生局"), health);
  EXPECT_EQ(health->childCount(), 0);
  QTreeWidgetItem* education = ItemOf("教育厅");
  ASSERT_NE(education, nullptr);
  EXPECT_TRUE(education->isExpanded());
  ASSERT_EQ(education->childCount(), 1);
  EXPECT_EQ(education->child(0)->text(0), QString("第一中学"));
  EXPECT_EQ(ItemOf("教育局"), nullptr);
}

TEST_F(TreeViewTest, AWholeLoadInOneUpdateIsShownAtItsEnd) {
  tree_->Items()->BeginUpdate();
  for (int i = 0; i < 50; ++i) tree_->Items()->AddChild(education_, "学校" + std::to_string(i));
  education_->Expand(false);
  // 教育局 had no children before, so Item(49) is the last one added, 学校49.
  tree_->SetSelected(education_->Item(49));
  // Checked while the update is still open: the nodes exist but have no items yet.
  EXPECT_EQ(ItemOf("学校0"), nullptr);
  tree_->Items()->EndUpdate();
  Pump();
  ASSERT_NE(ItemOf("学校49"), nullptr);
  EXPECT_EQ(ItemOf("教育局")->childCount(), 50);
  // The selection was made before its item existed, so it has to be carried over when the update
  // ends.
  EXPECT_EQ(widget_->currentItem(), ItemOf("学校49"));
}

}  // namespace

/*
 * Builds small trees and checks how expansion, selection and deletion change them and which events
 * run on the way. Expanding asks OnExpanding first, and that handler may refuse, replace children
 * or even free the nodes involved, so the tree has to look again at its state after the event.
 * Selecting a hidden node goes through the same expansion for its ancestors. Later tests cover
 * nodes of an application's own class, attaching ready-made nodes, and an image list freed before
 * its tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/TreeView.h"

namespace {

// A unit tree as the dynamic tree builds it: a top node, two units below it,
// the first with a placeholder child that stands for rows not loaded yet.
class TreeViewTest : public ::testing::Test {
 protected:
  TreeViewTest() : tree(New<TTreeView>(nullptr)) {
    top = tree->Items()->Add(nullptr, "预算单位列表");
    unitA = tree->Items()->AddChild(top, "001 财政局");
    placeholder = tree->Items()->AddChild(unitA, "【】");
    unitB = tree->Items()->AddChild(top, "002 教育局");
    // The handlers are set after the nodes are built, so the log starts empty. The node is null
    // when the selection is cleared.
    tree->OnChange = [this](TObject* sender, TTreeNode* node) {
      EXPECT_EQ(sender, tree.get());
      log.push_back("change " + (node ? node->Text() : std::string("nil")));
    };
    tree->OnExpanding = [this](TObject*, TTreeNode* node, bool& allow) {
      // The entry is written before the veto is looked at, so refused expansions are logged too.
      log.push_back("expanding " + node->Text());
      if (node == veto) allow = false;
    };
    tree->OnExpanded = [this](TObject*, TTreeNode* node) {
      log.push_back("expanded " + node->Text());
    };
  }

  TOwned<TTreeView> tree;
  // These are plain pointers to nodes that the tree frees. After a test deletes a node, its
  // pointer here must not be used.
  TTreeNode *top, *unitA, *placeholder, *unitB;
  TTreeNode* veto = nullptr;
  std::vector<std::string> log;
};

TEST_F(TreeViewTest, NodesKnowTheirPlaceInTheTree) {
  EXPECT_EQ(tree->Items()->Count(), 4);
  EXPECT_EQ(tree->Items()->GetFirstNode(), top);
  std::vector<std::string> inOrder;
  // The tree's Item walks all nodes depth first, while a node's Index and Item count among
  // siblings: the second unit is number 3 in the tree but number 1 under the top node.
  for (int i = 0; i < tree->Items()->Count(); ++i)
    inOrder.push_back(tree->Items()->Item(i)->Text());
  EXPECT_EQ(inOrder,
            (std::vector<std::string>{"预算单位列表", "001 财政局", "【】", "002 教育局"}));
  EXPECT_EQ(unitB->Parent(), top);
  EXPECT_EQ(unitB->Index(), 1);
  EXPECT_EQ(placeholder->Level(), 2);
  EXPECT_EQ(top->getFirstChild(), unitA);
  EXPECT_EQ(top->Item(1), unitB);
  EXPECT_TRUE(unitA->HasChildren());
  EXPECT_FALSE(unitB->HasChildren());
  EXPECT_THROW(top->Item(2), EListError);
  EXPECT_THROW(tree->Items()->Item(4), EListError);
}

TEST_F(TreeViewTest, OnExpandingMayRefuseTheExpansion) {
  veto = unitA;
  tree->UserExpand(unitA);
  EXPECT_FALSE(unitA->Expanded());
  veto = nullptr;
  tree->UserExpand(unitA);
  EXPECT_TRUE(unitA->Expanded());
  // The log has two questions and one expansion: the refused try, then the successful one. This
  // third call does not even ask.
  unitA->Expand(false);  // already open: nothing more happens
  EXPECT_EQ(log, (std::vector<std::string>{"expanding 001 财政局", "expanding 001 财政局",
                                           "expanded 001 财政局"}));
}

TEST_F(TreeViewTest, ANodeWithoutChildrenDoesNotExpand) {
  // With nothing to open, OnExpanding is not asked either.
  unitB->Expand(false);
  EXPECT_FALSE(unitB->Expanded());
  EXPECT_TRUE(log.empty());
}

// What the dynamic tree does on the first expansion: the placeholder goes,
// the rows come, and the node opens when it has any.
TEST_F(TreeViewTest, AnExpandingHandlerMayReplaceTheChildren) {
  std::vector<std::string> rows = {"001001 一处", "001002 二处"};
  // The handler holds rows by reference, so clearing the list further down changes what the next
  // expansion loads.
  tree->OnExpanding = [&](TObject*, TTreeNode* node, bool&) {
    // For a moment the node has no children at all. Whether it can open must therefore be judged
    // after the handler returns, not before.
    node->DeleteChildren();
    for (const std::string& row : rows) tree->Items()->AddChild(node, row);
  };
  unitA->Expand(false);
  EXPECT_TRUE(unitA->Expanded());
  ASSERT_EQ(unitA->Count(), 2);
  EXPECT_EQ(unitA->Item(1)->Text(), "001002 二处");

  rows.clear();
  // An open node would not run OnExpanding again, so it is closed first. The handler then removes
  // both rows and adds none, which leaves the node shut.
  unitA->Collapse(false);
  unitA->Expand(false);
  EXPECT_FALSE(unitA->Expanded());
  EXPECT_FALSE(unitA->HasChildren());
}

TEST_F(TreeViewTest, AHandlerThatEmptiesTheTreeEndsTheExpansion) {
  // The node being expanded is itself freed here. Expand must notice this when the handler returns
  // and neither open it nor go on to its children.
  tree->OnExpanding = [this](TObject*, TTreeNode*, bool&) { tree->Items()->Clear(); };
  top->Expand(true);
  EXPECT_EQ(tree->Items()->Count(), 0);
  EXPECT_EQ(tree->Selected(), nullptr);
}

TEST_F(TreeViewTest, RecursiveExpansionOpensEveryNodeBelow) {
  top->Expand(true);
  EXPECT_TRUE(top->Expanded());
  EXPECT_TRUE(unitA->Expanded());
  EXPECT_FALSE(unitB->Expanded());  // no children
  top->Collapse(true);
  EXPECT_FALSE(top->Expanded());
  EXPECT_FALSE(unitA->Expanded());
}

TEST_F(TreeViewTest, KeypadKeysOpenAndCloseTheSelectedBranch) {
  // KeyDown takes the key by reference and sets it to 0 when the tree has used it, so the tests
  // load it again before each call.
  uint16_t key = VK_MULTIPLY;
  tree->KeyDown(key, {});
  EXPECT_EQ(key, VK_MULTIPLY) << "without a selected node the key is not the tree's";

  tree->SetSelected(top);
  veto = unitA;
  key = VK_MULTIPLY;
  tree->KeyDown(key, {});
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(top->Expanded());
  EXPECT_FALSE(unitA->Expanded()) << "OnExpanding still decides";

  veto = nullptr;
  key = VK_SUBTRACT;
  tree->KeyDown(key, {});
  EXPECT_FALSE(top->Expanded());
  key = VK_ADD;
  tree->KeyDown(key, {});
  EXPECT_TRUE(top->Expanded());
  EXPECT_FALSE(unitA->Expanded()) << "+ opens one level";
  // The top node is already open, yet the key still goes on to the levels below and opens the
  // first unit.
  key = VK_MULTIPLY;
  tree->KeyDown(key, {});
  EXPECT_TRUE(unitA->Expanded());
  EXPECT_EQ(tree->Selected(), top);
}

TEST_F(TreeViewTest, SelectingInCodeRunsOnChangeAndOpensTheWay) {
  // The placeholder lies two levels down, so its ancestors open from the top downwards before
  // OnChange runs. Selecting the second unit afterwards opens nothing, and selecting it twice
  // gives one event.
  tree->SetSelected(placeholder);
  EXPECT_EQ(tree->Selected(), placeholder);
  EXPECT_TRUE(placeholder->Selected());
  EXPECT_TRUE(top->Expanded());
  EXPECT_TRUE(unitA->Expanded());
  unitB->SetSelected(true);
  unitB->SetSelected(true);
  tree->SetSelected(nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"expanding 预算单位列表", "expanded 预算单位列表",
                                           "expanding 001 财政局", "expanded 001 财政局",
                                           "change 【】", "change 002 教育局", "change nil"}));
}

TEST_F(TreeViewTest, AVetoOnTheWayStillSelects) {
  veto = top;
  // The refused expansion leaves the selected node hidden under a closed parent; the selection
  // does not depend on the way being open.
  tree->UserSelect(unitB);
  EXPECT_EQ(tree->Selected(), unitB);
  EXPECT_FALSE(top->Expanded());
}

TEST_F(TreeViewTest, ANodeThatIsFreedOnTheWayIsNotSelected) {
  // This replaces the logging handler, so the log holds just the top node's expansion. Opening the
  // first unit then frees the very node that was to be selected, and no OnChange follows.
  tree->OnExpanding = [this](TObject*, TTreeNode* node, bool&) {
    if (node == unitA) node->DeleteChildren();
  };
  tree->SetSelected(placeholder);
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(tree->Items()->Count(), 3);
  EXPECT_EQ(log, std::vector<std::string>{"expanded 预算单位列表"});
}

TEST_F(TreeViewTest, DeletingTheSelectedNodeClearsTheSelection) {
  std::vector<std::string> deleted;
  tree->OnDeletion = [&](TObject*, TTreeNode* node) { deleted.push_back(node->Text()); };
  tree->SetSelected(placeholder);
  log.clear();
  // Children go before their parent, so the placeholder is reported first. The selection is lost
  // without an OnChange, which the empty log shows.
  unitA->Delete();
  EXPECT_EQ(tree->Selected(), nullptr);
  EXPECT_EQ(deleted, (std::vector<std::string>{"【】", "001 财政局"}));
  EXPECT_EQ(tree->Items()->Count(), 2);
  EXPECT_EQ(top->Count(), 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(TreeViewTest, TheLastChildGoneClosesItsParent) {
  unitA->Expand(false);
  placeholder->Delete();
  EXPECT_FALSE(unitA->Expanded());
  EXPECT_FALSE(unitA->HasChildren());
}

// A node class of the application's own, as the dynamic tree's TNodeItem:
// it owns the object in its Data and frees it before the base takes the
// node out of the tree.
class TOwningNode : public TTreeNode {
  QS_CLASS(TOwningNode, TTreeNode)

 public:
  using TTreeNode::TTreeNode;
  // Has the form of a node factory: an OnCreateNodeClass handler hands out its address and the
  // tree calls it for new nodes.
  static TTreeNode* Make(TTreeNodes* owner) { return New<TOwningNode>(owner); }
  // Shared by all nodes of the class, so a test sets it to 0 before counting.
  static inline int freed = 0;

  void BeforeDestruction() override {
    if (Data()) {
      TObject::Free(Data());
      // OnDeletion runs later, in the inherited call, and must find null here instead of a pointer
      // to the freed object.
      SetData(nullptr);
      ++freed;
    }
    inherited::BeforeDestruction();
  }
};
QS_IMPLEMENT_CLASS(TOwningNode, TTreeNode)

TEST(TreeViewNodeClassTest, TheOwnerChoosesTheClassOfNewNodes) {
  TOwned<TTreeView> tree(New<TTreeView>(nullptr));
  tree->OnCreateNodeClass = [](TObject*, TTreeNodeClass& nodeClass) {
    nodeClass = &TOwningNode::Make;
  };
  bool dataGoneFirst = false;
  // Each deletion overwrites the flag, so after Clear it tells about the node deleted last.
  tree->OnDeletion = [&](TObject*, TTreeNode* node) { dataGoneFirst = node->Data() == nullptr; };
  TOwningNode::freed = 0;
  TTreeNode* root = tree->Items()->AddObject(nullptr, "root", New<TPersistent>());
  tree->Items()->AddChildObject(root, "child", New<TPersistent>());
  EXPECT_EQ(root->ClassName(), "TOwningNode");
  EXPECT_NE(ObjectAs<TOwningNode>(root->getFirstChild()), nullptr);
  tree->Items()->Clear();
  EXPECT_EQ(TOwningNode::freed, 2);
  EXPECT_TRUE(dataGoneFirst);
}

TEST(TreeViewNodeClassTest, AMadeNodeIsAttachedOnceToItsOwnTree) {
  TOwned<TTreeView> tree(New<TTreeView>(nullptr));
  TOwned<TTreeView> other(New<TTreeView>(nullptr));
  int deletions = 0;
  tree->OnDeletion = [&](TObject*, TTreeNode*) { ++deletions; };

  // New makes the node for this tree but does not put it in: the count stays 0 until AddNode. The
  // refused call on the other tree leaves it unattached, so it can still be added here.
  TTreeNode* root = New<TOwningNode>(tree->Items());
  EXPECT_FALSE(root->Attached());
  EXPECT_EQ(tree->Items()->Count(), 0);
  EXPECT_THROW(other->Items()->AddNode(root, nullptr, "x", nullptr, naAdd), EInvalidOperation);
  tree->Items()->AddNode(root, nullptr, "top", nullptr, naAdd);
  EXPECT_THROW(tree->Items()->AddNode(root, nullptr, "again", nullptr, naAdd), EInvalidOperation);
  TTreeNode* loose = New<TTreeNode>(tree->Items());
  // The new node is of the right tree, but the node it should go under belongs to the other one.
  EXPECT_THROW(tree->Items()->AddNode(loose, other->Items()->Add(nullptr, "foreign"), "x", nullptr,
                                      naAddChild),
               EInvalidOperation);
  TObject::Free(loose);  // never attached: no deletion event
  EXPECT_EQ(deletions, 0);

  TTreeNode* child = New<TTreeNode>(tree->Items());
  tree->Items()->AddNode(child, root, "child", nullptr, naAddChild);
  TTreeNode* sibling = New<TTreeNode>(tree->Items());
  // With naAdd the given node is a sibling, so this one lands beside the child under the root;
  // naAddChild above made the given node the parent.
  tree->Items()->AddNode(sibling, child, "sibling", nullptr, naAdd);
  EXPECT_EQ(root->Count(), 2);
  EXPECT_EQ(sibling->Parent(), root);
  EXPECT_EQ(tree->Items()->Count(), 3);
}

TEST(TreeViewImagesTest, AFreedImageListLeavesTheTreeView) {
  TOwned<TTreeView> tree(New<TTreeView>(nullptr));
  TImageList* images = New<TImageList>(nullptr);
  tree->SetImages(images);
  EXPECT_EQ(tree->Images(), images);
  // The list dies before the tree that uses it, and the tree must drop its pointer by itself.
  TObject::Free(images);
  EXPECT_EQ(tree->Images(), nullptr);
}

}  // namespace

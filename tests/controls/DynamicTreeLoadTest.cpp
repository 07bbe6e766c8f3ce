// Loading the unit tree: lazy levels with placeholders, LoadAll, the
// auto-expand step, cycles and failing child queries.
#include <gtest/gtest.h>

#include <functional>

#include "DynamicTreeFixture.h"
#include "platform/db/Fields.h"
#include "platform/rtl/Exceptions.h"

namespace {

using Lines = std::vector<std::string>;
using DynamicTreeLoadTest = DynamicTreeFixture;

const Lines kWholeTree{"全部单位+*", "  总局",   "    一处", "      一科",
                       "      二科", "    二处", "  分局",   "  直属"};

TEST_F(DynamicTreeLoadTest, LazyModeShowsTheFirstLevelWithPlaceholders) {
  Configure();
  TraceStatements();
  tree->SetActive(true);
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    【】", "  分局", "    【】", "  直属"}));
  // 总局 and 分局 carry leafflag '1' and get a placeholder each; 直属 carries '0' and gets none.
  EXPECT_EQ(tree->Placeholders().Count(), 2);
  ASSERT_EQ(statements.size(), 1u);
  // The SqlTable lines become the derived table a, so the level's filter and order can follow a
  // source that has a where clause of its own.
  EXPECT_EQ(statements[0],
            "select * from (select eid, peid, ename, leafflag\r\nfrom pubdept) a where a.peid=''"
            " order by a.eid");

  auto* top = static_cast<TNodeItem*>(view->Items()->GetFirstNode());
  const TItemInfo* info = top->Info();
  EXPECT_EQ(info->Kind, ikTopNode);
  EXPECT_EQ(info->Pid, "★");
  EXPECT_EQ(info->Caption, "^_^");
  EXPECT_TRUE(top->AutoExpanded);
  const auto* zongju = static_cast<TNodeItem*>(FindNode("总局"));
  EXPECT_EQ(zongju->Info()->Id, "001");
  EXPECT_EQ(zongju->Info()->Pid, "");
  EXPECT_EQ(zongju->Info()->Node, zongju);
  EXPECT_FALSE(zongju->Info()->IsLeaf);
  EXPECT_FALSE(zongju->ChildrenLoaded);
  EXPECT_TRUE(static_cast<TNodeItem*>(FindNode("直属"))->ChildrenLoaded);
  const auto* placeholder = static_cast<TNodeItem*>(zongju->getFirstChild());
  EXPECT_EQ(placeholder->Info()->Kind, ikPlaceholder);
  EXPECT_EQ(placeholder->Info()->Node, nullptr);
  EXPECT_EQ(placeholder->PlaceholderList, &tree->Placeholders());
}

TEST_F(DynamicTreeLoadTest, ExpandingLoadsALevelOnceAndAnEmptyLevelStaysEmpty) {
  Configure();
  tree->SetActive(true);
  TraceStatements();
  view->UserExpand(FindNode("总局"));
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局+", "    一处", "      【】", "    二处", "  分局",
                            "    【】", "  直属"}));
  EXPECT_EQ(statements.size(), 1u);
  view->UserCollapse(FindNode("总局"));
  view->UserExpand(FindNode("总局"));
  EXPECT_EQ(statements.size(), 1u);

  // 分局 claims children by its flag but has no rows below it. The first expansion removes its
  // placeholder and marks it loaded, so the second sends nothing: one statement for 总局 and one for
  // 分局. The placeholder still counted belongs to 一处.
  auto* fenju = static_cast<TNodeItem*>(FindNode("分局"));
  view->UserExpand(fenju);
  EXPECT_FALSE(fenju->HasChildren());
  EXPECT_TRUE(fenju->ChildrenLoaded);
  view->UserExpand(fenju);
  EXPECT_EQ(statements.size(), 2u);
  EXPECT_EQ(tree->Placeholders().Count(), 1);
}

TEST_F(DynamicTreeLoadTest, LoadAllBuildsDepthFirstWithoutPlaceholders) {
  Configure();
  tree->SetLoadAll(true);
  Lines added;
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode* node, TItemInfo*) {
    added.push_back(node->Text());
  };
  TraceStatements();
  tree->SetActive(true);
  EXPECT_EQ(Shown(), kWholeTree);
  EXPECT_EQ(added, (Lines{"全部单位", "总局", "一处", "一科", "二科", "二处", "分局", "直属"}));
  EXPECT_EQ(tree->Placeholders().Count(), 0);
  // One query per node that is no leaf: the top, 总局, 一处, 分局.
  EXPECT_EQ(statements.size(), 4u);
}

// The tree view's peer is told of a load once, at its end, not once per
// node: every node of a load comes inside one update of the tree view.
TEST_F(DynamicTreeLoadTest, EveryLoadHoldsTheTreeViewInOneUpdate) {
  // The cases run in turn on one tree, each starting from the state the one before left: the
  // expansion needs the activated tree, and LoadAll then finds the placeholders of 一处 and 分局.
  struct Case {
    const char* Name;
    std::function<void()> Load;
  };
  Lines outside;
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode* node, TItemInfo*) {
    if (!view->Items()->Updating()) outside.push_back(node->Text());
  };
  Configure();
  const Case cases[] = {
      {"activation", [&] { tree->SetActive(true); }},
      {"expansion", [&] { view->UserExpand(FindNode("总局")); }},
      {"LoadAll switched on", [&] { tree->SetLoadAll(true); }},
      {"a handler that deactivates inside the load",
       [&] {
         tree->SetActive(false);
         tree->SetLoadAll(false);
         // Replaces the recording handler, so this case adds nothing to outside; what it proves is
         // that the update is closed even when the tree is deactivated inside the load.
         tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode* node, TItemInfo*) {
           if (node->Text() == "一处") tree->SetActive(false);
         };
         tree->SetActive(true);
         view->UserExpand(FindNode("总局"));
       }},
  };
  for (const Case& c : cases) {
    c.Load();
    EXPECT_EQ(outside, Lines{}) << c.Name;
    EXPECT_FALSE(view->Items()->Updating()) << c.Name;
  }
  EXPECT_FALSE(tree->Active());
}

// Expanding 总局 first leaves placeholders on two levels, under 一处 and under 分局. Switching LoadAll
// on loads both, and 分局 ends without children. Switching it off takes nothing away: the top node
// and seven units make 8.
TEST_F(DynamicTreeLoadTest, SwitchingLoadAllOnLoadsEveryPendingPlaceholder) {
  Configure();
  tree->SetActive(true);
  view->UserExpand(FindNode("总局"));
  tree->SetLoadAll(true);
  EXPECT_EQ(tree->Placeholders().Count(), 0);
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局+", "    一处", "      一科", "      二科",
                            "    二处", "  分局", "  直属"}));
  tree->SetLoadAll(false);
  EXPECT_EQ(view->Items()->Count(), 8);
}

// The step goes down as soon as a first row is added: at the change the view holds the top node,
// 总局, 一处 and 一科, which is 4, and 二科 is not there yet.
TEST_F(DynamicTreeLoadTest, FirstLeafIsSelectedOnceDuringTheLoad) {
  Configure();
  tree->SetAutoExpandKind(aekFirstLeaf);
  Lines changes;
  view->OnChange = [&](TObject*, TTreeNode* node) {
    changes.push_back(node->Text() + " while " + std::to_string(view->Items()->Count()));
  };
  tree->SetActive(true);
  // The change came while the first level was still being added.
  EXPECT_EQ(changes, (Lines{"一科 while 4"}));
  EXPECT_EQ(Shown(), (Lines{"全部单位+", "  总局+", "    一处+", "      一科*", "      二科",
                            "    二处", "  分局", "    【】", "  直属"}));
  EXPECT_EQ(view->Selected()->Text(), "一科");
  EXPECT_TRUE(static_cast<TNodeItem*>(view->Selected())->AutoExpanded);
  // Running the step again leaves the marked leaf alone.
  view->UserSelect(FindNode("直属"));
  changes.clear();
  tree->SetAutoExpandKind(aekNone);
  tree->SetAutoExpandKind(aekFirstLeaf);
  EXPECT_TRUE(changes.empty());
}

TEST_F(DynamicTreeLoadTest, AnEmptyFirstLevelSelectsTheTopNode) {
  for (TAutoExpandKind kind : {aekTitleNode, aekFirstLeaf}) {
    SCOPED_TRACE(static_cast<int>(kind));
    tree.reset(New<TDynamicTree>(nullptr));
    Configure();
    // No row has this peid, so the first level is empty. It is set after Configure, which sets the
    // value to an empty text.
    tree->SetTopVirNodeIdValue("nothing below");
    tree->SetAutoExpandKind(kind);
    int changes = 0;
    view->OnChange = [&](TObject*, TTreeNode*) { ++changes; };
    tree->SetActive(true);
    EXPECT_EQ(Shown(), (Lines{"全部单位*"}));
    // With no leaf to find, aekFirstLeaf falls back to the top node and causes one change, just as
    // aekTitleNode does.
    EXPECT_EQ(changes, 1);
  }
}

TEST_F(DynamicTreeLoadTest, ChangingTheAutoExpandKindRunsTheStepAtOnce) {
  Configure();
  tree->SetAutoExpandKind(aekNone);
  tree->SetActive(true);
  EXPECT_EQ(view->Selected(), nullptr);
  // The way to 一科 leads through the levels below 总局 and 一处, neither loaded yet, so the step loads
  // them as it goes.
  tree->SetAutoExpandKind(aekFirstLeaf);
  EXPECT_EQ(view->Selected()->Text(), "一科");
}

// The rows lead from 001 (总局) to 001001 (一处) to 003 (回环) and back to 001. 总局回环 repeats the key of
// a node above it and is left out, which ends the descent. 直属 also has the key 003, but as a leaf
// it is not asked for children.
TEST_F(DynamicTreeLoadTest, ACycleInTheDataEnds) {
  Configure();
  // 回环 sits below 一处 and claims 总局 as its child.
  tree->SqlTable()->Clear();
  tree->SqlTable()->Add(
      "select eid, peid, ename, leafflag from pubdept"
      " union all select '003', '001001', '回环', '1'"
      " union all select '001', '003', '总局回环', '1'");
  tree->SetLoadAll(true);
  tree->SetActive(true);
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    一处", "      一科", "      二科",
                            "      回环", "    二处", "  分局", "  直属"}));
}

// Text set by the handler stays unless it is blank: 001 becomes 第一, while 002 falls back to its
// column text 分局.
TEST_F(DynamicTreeLoadTest, NodeTextsFromTheHandlerOrTheColumns) {
  Configure();
  struct TUnitInfo : TItemInfo {};
  int unitInfos = 0;
  tree->OnBeforAddNode = [&](TObject*, const TFields* fields, TTreeNode* node,
                             TItemInfoClass& itemInfoClass) {
    // The top node has no record to read an eid from, and it keeps the default data class.
    if (!fields) return;
    const std::string id = fields->FieldByName("eid")->AsString();
    if (id == "001") node->SetText("第一");
    if (id == "002") node->SetText("   ");
    itemInfoClass = [] { return static_cast<TItemInfo*>(New<TUnitInfo>()); };
  };
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode*, TItemInfo* info) {
    if (dynamic_cast<TUnitInfo*>(info)) ++unitInfos;
  };
  tree->SetActive(true);
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  第一", "    【】", "  分局", "    【】", "  直属"}));
  // Three units; the two placeholders have the same class but are not announced to OnAfterAddNode.
  EXPECT_EQ(unitInfos, 3);
  // The placeholder's data object is of the handler's class too.
  EXPECT_NE(
      dynamic_cast<TUnitInfo*>(static_cast<TNodeItem*>(FindNode("第一")->getFirstChild())->Info()),
      nullptr);
}

TEST_F(DynamicTreeLoadTest, WithoutFieldTextANodeShowsCaptionAndKey) {
  Configure();
  tree->SetActive(true);
  // Cleared only after the activation, which refuses a missing FieldText.
  tree->SetFieldText("");
  view->UserExpand(FindNode("总局"));
  EXPECT_NE(FindNode("一处(001001)"), nullptr);
}

TEST_F(DynamicTreeLoadTest, RowsThatCannotBeReadAreLeftOut) {
  Configure();
  // The query selects every column of the source and succeeds; the failure comes when a row's
  // caption is read, so the rows are dropped and the top node remains.
  tree->SetFieldCaption("no_such_column");
  tree->SetActive(true);
  EXPECT_TRUE(tree->Active());
  EXPECT_EQ(Shown(), (Lines{"全部单位*"}));
}

// A failing build does not throw: the exception is kept in LoadFailure for the caller to rethrow,
// no message box appears, and not even the top node is left.
TEST_F(DynamicTreeLoadTest, AFailingTopQueryLeavesAnEmptyActiveTreeAndKeepsTheFailure) {
  Configure();
  tree->SqlTable()->Clear();
  tree->SqlTable()->Add("select * from no_such_table");
  tree->SetActive(true);
  EXPECT_TRUE(tree->Active());
  EXPECT_EQ(view->Items()->Count(), 0);
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
  ASSERT_TRUE(tree->LoadFailure());
  EXPECT_THROW(std::rethrow_exception(tree->LoadFailure()), EDatabaseError);

  // A build that reads every level forgets the failure of the one before.
  tree->SetActive(false);
  tree->SqlTable()->Clear();
  Configure();
  tree->SetActive(true);
  ASSERT_NE(FindNode("总局"), nullptr);
  EXPECT_EQ(tree->LoadFailure(), nullptr);
}

TEST_F(DynamicTreeLoadTest, AFailingChildQueryReachesTheCallerAndMarksTheNodeLoaded) {
  // A copy that can be dropped once the first level is read, which makes just the child query
  // fail.
  host.Database().Exec("create table units as select * from pubdept");
  Configure();
  tree->SqlTable()->Clear();
  tree->SqlTable()->Add("select * from units");
  tree->SetActive(true);
  host.Database().Exec("drop table units");
  auto* zongju = static_cast<TNodeItem*>(FindNode("总局"));
  // An expansion, unlike a build, throws its failure to the caller. The placeholder of 总局 is gone
  // by then, and the one still counted belongs to 分局.
  EXPECT_THROW(view->UserExpand(zongju), EDatabaseError);
  EXPECT_FALSE(zongju->HasChildren());
  EXPECT_TRUE(zongju->ChildrenLoaded);
  EXPECT_EQ(tree->Placeholders().Count(), 1);
}

// The absolute value of the smallest 64-bit integer does not fit in 64 bits, and SQLite reports an
// overflow. The case expression reaches it only for rows whose peid is not empty, so the level of
// 001, 002 and 003 is read and the one below 001 fails.
TEST_F(DynamicTreeLoadTest, AFailingQueryBelowARecordInLoadAllKeepsThatRecordAndTheFailure) {
  Configure();
  tree->SqlTable()->Clear();
  // Only the first level can be read: a row below it overflows.
  tree->SqlTable()->Add(
      "select eid, peid, ename, leafflag, case when peid = '' then 1 else"
      " abs(-9223372036854775807 - 1) end as x from pubdept");
  tree->SetLoadAll(true);
  tree->SetActive(true);
  // 总局's rows fail, and it stays without them; 分局 has no rows to fail on.
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "  分局", "  直属"}));
  EXPECT_TRUE(static_cast<TNodeItem*>(FindNode("总局"))->ChildrenLoaded);
  ASSERT_TRUE(tree->LoadFailure());
  EXPECT_THROW(std::rethrow_exception(tree->LoadFailure()), EDatabaseError);
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

}  // namespace

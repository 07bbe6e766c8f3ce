// The dynamic tree's properties, checks and lifetime: activation and
// deactivation, moving to another tree view or connection, the partners'
// destruction, and deactivation in the middle of a load.
#include <gtest/gtest.h>

#include <functional>

#include "DynamicTreeFixture.h"
#include "platform/db/ADOConnection.h"
#include "support/CaseName.h"

namespace {

using Lines = std::vector<std::string>;
using DynamicTreeLifetimeTest = DynamicTreeFixture;

// spoil runs on a configured tree and takes away one or more properties; message is the text
// expected from the activation. All cases but the last also spoil something that is checked later,
// so they prove the order of the checks too.
struct CheckCase {
  const char* name;
  std::function<void(DynamicTreeFixture&)> spoil;
  std::string message;
};

class DynamicTreeCheckTest : public DynamicTreeFixture,
                             public ::testing::WithParamInterface<CheckCase> {};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

TEST_P(DynamicTreeCheckTest, ActivationNamesTheFirstMissingProperty) {
  Configure();
  // A node of the view's own, to show that a refused activation leaves its contents alone.
  view->Items()->Add(nullptr, "mine");
  GetParam().spoil(*this);
  try {
    tree->SetActive(true);
    FAIL() << "no exception";
  } catch (const TExceptDynamicTree& e) {
    EXPECT_EQ(e.Message(), GetParam().message);
  }
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(Shown(), (Lines{"mine"}));
}

// Keeps the connection alive beyond the lambda that makes it, since the activation that looks at
// it comes after the lambda has returned.
TOwned<TADOConnection> closedConnection;

INSTANTIATE_TEST_SUITE_P(
    Checks, DynamicTreeCheckTest,
    ::testing::Values(CheckCase{"TreeViewFirst",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetTreeView(nullptr);
                                  f.tree->SetAdoConn(nullptr);
                                  f.tree->SqlTable()->Clear();
                                },
                                "没有指定TreeView属性值！"},
                      CheckCase{"AdoConn",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetAdoConn(nullptr);
                                  f.tree->SetFieldId("");
                                },
                                "没有指定AdoConn属性值！"},
                      CheckCase{"ClosedConnection",
                                [](DynamicTreeFixture& f) {
                                  // Newly made and never opened; the emptied SQL shows that the
                                  // connection's state is checked before the source.
                                  closedConnection.reset(New<TADOConnection>(nullptr));
                                  f.tree->SetAdoConn(closedConnection.get());
                                  f.tree->SqlTable()->Clear();
                                },
                                "指定的AdoConnection没有打开！"},
                      CheckCase{"BlankSqlTable",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SqlTable()->Clear();
                                  f.tree->SqlTable()->Add("  ");
                                  f.tree->SqlTable()->Add("\t");
                                  f.tree->SetFieldId("");
                                },
                                "没有指定SqlTable属性值！"},
                      CheckCase{"FieldIdBeforeTheOthers",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetFieldId(" ");
                                  f.tree->SetFieldPid("");
                                },
                                "没有指定FieldId属性值！"},
                      CheckCase{"FieldPid",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetFieldPid("\r\n");
                                  f.tree->SetFieldIsLeaf("");
                                },
                                "没有指定FieldPid属性值！"},
                      CheckCase{"FieldIsLeaf",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetFieldIsLeaf("");
                                  f.tree->SetFieldCaption("");
                                },
                                "没有指定FieldIsLeaf属性值！"},
                      CheckCase{"FieldCaption",
                                [](DynamicTreeFixture& f) {
                                  f.tree->SetFieldCaption("");
                                  f.tree->SetFieldText("");
                                },
                                "没有指定FieldCaption属性值！"},
                      CheckCase{"FieldText",
                                [](DynamicTreeFixture& f) { f.tree->SetFieldText(""); },
                                "没有指定FieldText属性值！"}),
    CaseName());

// The top node comes without a record, so calls with null fields count the builds. Neither a
// second activation nor setting the title the tree already has builds again; a new title does, and
// tops goes from 1 to 2.
TEST_F(DynamicTreeLifetimeTest, ActivatingTwiceBuildsOnceAndATitleChangeRebuilds) {
  Configure();
  int tops = 0;
  tree->OnAfterAddNode = [&](TObject*, const TFields* fields, TTreeNode*, TItemInfo*) {
    if (!fields) ++tops;
  };
  tree->SetActive(true);
  tree->SetActive(true);
  EXPECT_EQ(tops, 1);
  tree->SetTopVirNodeTitle("全部单位");
  EXPECT_EQ(tops, 1);
  tree->SetTopVirNodeTitle("单位");
  EXPECT_EQ(tops, 2);
  EXPECT_EQ(view->Items()->GetFirstNode()->Text(), "单位");
  tree->SetActive(false);
  EXPECT_EQ(view->Items()->Count(), 0);
  EXPECT_EQ(tree->Placeholders().Count(), 0);
}

// Setting FieldId overwrites the order column, so an order of one's own has to be set after it;
// here "ename" first gives way to "eid".
TEST_F(DynamicTreeLifetimeTest, FieldIdAlsoSetsTheOrderColumn) {
  tree->SetFieldOrderBy("ename");
  tree->SetFieldId("eid");
  EXPECT_EQ(tree->FieldOrderBy(), "eid");
  Configure();
  tree->SetFieldOrderBy("ename");
  TraceStatements();
  tree->SetActive(true);
  ASSERT_FALSE(statements.empty());
  EXPECT_TRUE(statements[0].ends_with(" order by a.ename")) << statements[0];
  // Ordered by name, 分局 comes before 总局, as their first UTF-8 bytes are E5 and E6; ordered by key,
  // 总局 (001) would lead.
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  分局", "    【】", "  总局", "    【】", "  直属"}));
}

// The SQL literal '9''9' stores the key 9'9. Expanding that node asks for rows whose peid is 9'9,
// and the child is found only if the quote is part of the value and does not end the literal.
TEST_F(DynamicTreeLifetimeTest, AKeyWithAQuoteIsMatchedLiterally) {
  host.Database().Exec(
      "insert into pubdept (eid, peid, ename, leafflag) values ('9''9', '', '引号', '1'),"
      " ('9''9001', '9''9', '下级', '0')");
  Configure();
  view->OnChange = nullptr;
  tree->SetActive(true);
  view->UserExpand(FindNode("引号"));
  EXPECT_NE(FindNode("下级"), nullptr);
}

TEST_F(DynamicTreeLifetimeTest, TheTreeViewsOwnExpandingHandlerRunsFirstAndComesBack) {
  Lines asked;
  TTVExpandingEvent own = [&](TObject*, TTreeNode* node, bool& allow) {
    asked.push_back(node->Text());
    allow = node->Text() != "分局";
  };
  // Set before the tree is activated, so the tree finds a handler to call first and to put back
  // afterwards.
  view->OnExpanding = own;
  Configure();
  tree->SetActive(true);
  view->UserExpand(FindNode("分局"));
  // Refused: the placeholder stays and nothing was loaded.
  EXPECT_EQ(FindNode("分局")->getFirstChild()->Text(), "【】");
  view->UserExpand(FindNode("总局"));
  EXPECT_EQ(FindNode("总局")->getFirstChild()->Text(), "一处");
  // 总局 is asked twice: the user's expansion, then the expansion that its
  // first loaded row asks for.
  EXPECT_EQ(asked, (Lines{"全部单位", "分局", "总局", "总局"}));
  tree->SetActive(false);
  bool allow = true;
  asked.clear();
  view->Items()->Add(nullptr, "x");
  // Calling the handler directly shows who holds the event after the deactivation: own does, and
  // it records the one text "x".
  view->OnExpanding(view.get(), view->Items()->GetFirstNode(), allow);
  EXPECT_EQ(asked, (Lines{"x"}));
}

// A new view takes an active tree over with a full build: the top node, three units and two
// placeholders make 6. The old view is emptied and loses the tree's handler. Setting null
// deactivates instead.
TEST_F(DynamicTreeLifetimeTest, ANewTreeViewTakesTheTreeOver) {
  Configure();
  tree->SetActive(true);
  TOwned<TTreeView> other(New<TTreeView>(nullptr));
  tree->SetTreeView(other.get());
  EXPECT_TRUE(tree->Active());
  EXPECT_EQ(view->Items()->Count(), 0);
  EXPECT_FALSE(view->OnExpanding);
  EXPECT_EQ(other->Items()->Count(), 6);
  tree->SetTreeView(nullptr);
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(other->Items()->Count(), 0);
}

// The new connection is never opened, and the tree ends inactive and empty. Even an inactive tree
// has to hear of the connection's destruction, or AdoConn would go on pointing at a freed object.
TEST_F(DynamicTreeLifetimeTest, ANewConnectionLeavesTheTreeInactive) {
  Configure();
  tree->SetActive(true);
  TOwned<TADOConnection> other(New<TADOConnection>(nullptr));
  tree->SetAdoConn(other.get());
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(view->Items()->Count(), 0);
  other.reset();
  EXPECT_EQ(tree->AdoConn(), nullptr);
}

TEST_F(DynamicTreeLifetimeTest, TheDestructionOfAPartnerDeactivatesOnlyForThatPartner) {
  Configure();
  tree->SetActive(true);
  TOwned<TTreeView> bystander(New<TTreeView>(nullptr));
  // Has the tree told of the end of a view it does not show, so its handling must compare the
  // dying component with its own view before it deactivates.
  bystander->FreeNotification(tree.get());
  bystander.reset();
  EXPECT_TRUE(tree->Active());
  view.reset();
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(tree->TreeView(), nullptr);
  EXPECT_EQ(tree->Placeholders().Count(), 0);
}

TEST_F(DynamicTreeLifetimeTest, TheConnectionsDestructionDeactivates) {
  TOwned<TADOConnection> connection(New<TADOConnection>(nullptr));
  connection->SetConnectionString(host.Database().ConnectionString());
  connection->Open();
  Configure();
  tree->SetAdoConn(connection.get());
  tree->SetActive(true);
  ASSERT_EQ(view->Items()->Count(), 6);
  connection.reset();
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(tree->AdoConn(), nullptr);
  EXPECT_EQ(view->Items()->Count(), 0);
}

TEST_F(DynamicTreeLifetimeTest, TheTreesDestructionEmptiesTheTreeView) {
  Configure();
  tree->SetActive(true);
  tree.reset();
  EXPECT_EQ(view->Items()->Count(), 0);
  // The view outlives the tree here, so a handler left behind would call into a destroyed object.
  EXPECT_FALSE(view->OnExpanding);
}

struct MidLoadCase {
  const char* name;
  bool loadAll;
  TAutoExpandKind kind;
  // Run from the tree view's change handler or the add handler.
  std::function<void(DynamicTreeFixture&)> interrupt;
};

class DynamicTreeMidLoadTest : public DynamicTreeFixture,
                               public ::testing::WithParamInterface<MidLoadCase> {};

void PrintTo(const MidLoadCase& c, std::ostream* os) { *os << c.name; }

// Interrupts a build from inside its own handlers. The steps further out on the call stack may
// then hold nodes that are gone and must notice it before touching them. Whatever the
// interruption, the tree has to end inactive, with the view and the placeholder list empty.
TEST_P(DynamicTreeMidLoadTest, OuterStepsEndWithoutTouchingFreedNodes) {
  const MidLoadCase& c = GetParam();
  Configure();
  tree->SetLoadAll(c.loadAll);
  tree->SetAutoExpandKind(c.kind);
  int calls = 0;
  auto interrupt = [&] {
    // Counts the calls of both handlers together. The third comes after the top node and before
    // the last unit is added. Equality lets it fire once, even if the interruption itself causes
    // more calls.
    if (++calls == 3) c.interrupt(*this);
  };
  view->OnChange = [&](TObject*, TTreeNode*) { interrupt(); };
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode*, TItemInfo*) { interrupt(); };
  tree->SetActive(true);
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(view->Items()->Count(), 0);
  EXPECT_EQ(tree->Placeholders().Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Interruptions, DynamicTreeMidLoadTest,
    ::testing::Values(MidLoadCase{"ClearActiveLazyFirstLeaf", false, aekFirstLeaf,
                                  [](DynamicTreeFixture& f) { f.tree->SetActive(false); }},
                      MidLoadCase{"CloseConnectionLazyFirstLeaf", false, aekFirstLeaf,
                                  [](DynamicTreeFixture& f) { f.host.Database().Def()->Close(); }},
                      MidLoadCase{"ClearActiveLoadAll", true, aekTitleNode,
                                  [](DynamicTreeFixture& f) { f.tree->SetActive(false); }},
                      MidLoadCase{"CloseConnectionLoadAll", true, aekFirstLeaf,
                                  [](DynamicTreeFixture& f) { f.host.Database().Def()->Close(); }},
                      MidLoadCase{"FreeTreeViewLoadAll", true, aekFirstLeaf,
                                  [](DynamicTreeFixture& f) {
                                    // The nodes are freed while the tree is still loading them,
                                    // and only then is the view taken away.
                                    f.view->Items()->Clear();
                                    f.tree->SetTreeView(nullptr);
                                  }}),
    CaseName());

TEST_F(DynamicTreeLifetimeTest, ARebuildInsideTheLoadLeavesOneWholeTree) {
  Configure();
  tree->SetLoadAll(true);
  bool rebuilt = false;
  tree->OnAfterAddNode = [&](TObject*, const TFields* fields, TTreeNode* node, TItemInfo*) {
    if (rebuilt || !fields || node->Text() != "一处") return;
    // Set before the title changes, because the rebuild adds 一处 again and runs this handler inside
    // itself; without the flag each rebuild would start another.
    rebuilt = true;
    tree->SetTopVirNodeTitle("单位");
  };
  tree->SetActive(true);
  EXPECT_TRUE(tree->Active());
  // The outer load has to stop once the inner one has built the tree, or units would appear twice.
  EXPECT_EQ(Shown(), (Lines{"单位+*", "  总局", "    一处", "      一科", "      二科", "    二处",
                            "  分局", "  直属"}));
}

}  // namespace

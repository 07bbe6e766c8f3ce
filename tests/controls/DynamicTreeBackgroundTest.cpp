// The dynamic tree with SyncDataLoad False: child queries opened by worker
// threads, rows added on the main thread.
#include <gtest/gtest.h>

#include "DynamicTreeFixture.h"
#include "support/StatementGate.h"
#include "support/ThreadWait.h"

namespace {

using Lines = std::vector<std::string>;

class DynamicTreeBackgroundTest : public DynamicTreeFixture {
 public:
  DynamicTreeBackgroundTest() : gate(*host.Database().Def()) {
    // The source's rows pass the gate, which can hold a worker inside its
    // statement.
    Configure(" where gate(peid) = 1");
    tree->SetSyncDataLoad(false);
  }
  // The tree goes first, as a window's components do; every worker it
  // started has to end afterwards.
  void TearDown() override {
    tree.reset();
    gate.Open();
    EXPECT_TRUE(baseline.AllEnded());
  }

  // Runs the workers' queued calls until the tree has no thread left;
  // False when it still has one after the bound.
  bool PumpUntilLoaded() {
    return PumpUntil([this] { return tree->Threads().Count() == 0; });
  }
  // Closes the gate, activates the tree and waits until the worker of the
  // first level is held inside its statement; False when none came.
  bool ActivateWithAHeldWorker() {
    gate.Close();
    tree->SetActive(true);
    return gate.WaitForHeldWorker() && tree->Threads().Count() == 1;
  }

  const TThreadBaseline baseline;
  TStatementGate gate;
};

TEST_F(DynamicTreeBackgroundTest, TheFirstLevelArrivesLater) {
  tree->SetActive(true);
  EXPECT_EQ(Shown(), (Lines{"全部单位*"}));
  EXPECT_EQ(tree->Threads().Count(), 1);
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    【】", "  分局", "    【】", "  直属"}));
  EXPECT_EQ(tree->Threads().Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, AnExpandedNodeOpensWhenItsRowsArrive) {
  tree->SetActive(true);
  ASSERT_TRUE(PumpUntilLoaded());
  TTreeNode* zongju = FindNode("总局");
  view->UserExpand(zongju);
  EXPECT_FALSE(zongju->HasChildren());
  EXPECT_TRUE(static_cast<TNodeItem*>(zongju)->ExpandPending);
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_TRUE(zongju->Expanded());
  EXPECT_EQ(zongju->getFirstChild()->Text(), "一处");
  EXPECT_FALSE(static_cast<TNodeItem*>(zongju)->ExpandPending);
}

TEST_F(DynamicTreeBackgroundTest, LoadAllGivesTheWholeTree) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    一处", "      一科", "      二科",
                            "    二处", "  分局", "  直属"}));
}

// The worker is still inside its statement when the tree lets it go; once
// it has opened the query and ended, its rows have reached no view.
TEST_F(DynamicTreeBackgroundTest, DeactivationDetachesEveryThreadAtOnce) {
  tree->SetLoadAll(true);
  ASSERT_TRUE(ActivateWithAHeldWorker());
  tree->SetActive(false);
  EXPECT_EQ(tree->Threads().Count(), 0);
  gate.Open();
  ASSERT_TRUE(baseline.AllEnded());
  EXPECT_EQ(view->Items()->Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, NothingReachesADestroyedComponent) {
  tree->SetLoadAll(true);
  ASSERT_TRUE(ActivateWithAHeldWorker());
  tree.reset();
  gate.Open();
  ASSERT_TRUE(baseline.AllEnded());
  EXPECT_EQ(view->Items()->Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, AClosedConnectionStopsTheDelivery) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  int added = 0;
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode*, TItemInfo*) {
    if (++added == 2) host.Database().Def()->Close();
  };
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(tree->Threads().Count(), 0);
  EXPECT_EQ(view->Items()->Count(), 0);
}

}  // namespace

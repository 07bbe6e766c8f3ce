// The dynamic tree with SyncDataLoad False: child queries opened by worker
// threads, rows added on the main thread.
#include <gtest/gtest.h>

#include <chrono>

#include "DynamicTreeFixture.h"
#include "platform/vcl/Application.h"

namespace {

using Lines = std::vector<std::string>;

class DynamicTreeBackgroundTest : public DynamicTreeFixture {
 public:
  DynamicTreeBackgroundTest() {
    Configure();
    tree->SetSyncDataLoad(false);
  }
  // Lets every thread that is still running end.
  ~DynamicTreeBackgroundTest() override { Pump(std::chrono::milliseconds(300)); }

  // Runs the workers' queued calls until the tree has no thread left.
  void PumpUntilLoaded() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do Application->CheckSynchronize(10);
    while (tree && tree->Threads().Count() > 0 && std::chrono::steady_clock::now() < deadline);
  }
  static void Pump(std::chrono::milliseconds duration) {
    const auto until = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < until) Application->CheckSynchronize(10);
  }
};

TEST_F(DynamicTreeBackgroundTest, TheFirstLevelArrivesLater) {
  tree->SetActive(true);
  EXPECT_EQ(Shown(), (Lines{"全部单位*"}));
  EXPECT_EQ(tree->Threads().Count(), 1);
  PumpUntilLoaded();
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    【】", "  分局", "    【】", "  直属"}));
  EXPECT_EQ(tree->Threads().Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, AnExpandedNodeOpensWhenItsRowsArrive) {
  tree->SetActive(true);
  PumpUntilLoaded();
  TTreeNode* zongju = FindNode("总局");
  view->UserExpand(zongju);
  EXPECT_FALSE(zongju->HasChildren());
  EXPECT_TRUE(static_cast<TNodeItem*>(zongju)->ExpandPending);
  PumpUntilLoaded();
  EXPECT_TRUE(zongju->Expanded());
  EXPECT_EQ(zongju->getFirstChild()->Text(), "一处");
  EXPECT_FALSE(static_cast<TNodeItem*>(zongju)->ExpandPending);
}

TEST_F(DynamicTreeBackgroundTest, LoadAllGivesTheWholeTree) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  PumpUntilLoaded();
  EXPECT_EQ(Shown(), (Lines{"全部单位+*", "  总局", "    一处", "      一科", "      二科",
                            "    二处", "  分局", "  直属"}));
}

TEST_F(DynamicTreeBackgroundTest, DeactivationDetachesEveryThreadAtOnce) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  tree->SetActive(false);
  EXPECT_EQ(tree->Threads().Count(), 0);
  Pump(std::chrono::milliseconds(300));
  EXPECT_EQ(view->Items()->Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, NothingReachesADestroyedComponent) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  tree.reset();
  Pump(std::chrono::milliseconds(300));
  EXPECT_EQ(view->Items()->Count(), 0);
}

TEST_F(DynamicTreeBackgroundTest, AClosedConnectionStopsTheDelivery) {
  tree->SetLoadAll(true);
  tree->SetActive(true);
  int added = 0;
  tree->OnAfterAddNode = [&](TObject*, const TFields*, TTreeNode*, TItemInfo*) {
    if (++added == 2) host.Database().Def()->Close();
  };
  PumpUntilLoaded();
  EXPECT_FALSE(tree->Active());
  EXPECT_EQ(tree->Threads().Count(), 0);
  EXPECT_EQ(view->Items()->Count(), 0);
}

}  // namespace

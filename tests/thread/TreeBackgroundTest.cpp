// The dynamic tree with SyncDataLoad False: child queries opened by worker
// threads, rows added on the main thread; loads interrupted while a worker
// is held inside its statement.
#include <string>
#include <vector>

#include "TreeFixture.h"
#include "platform/rtl/Exceptions.h"

namespace {

using Lines = std::vector<std::string>;

// How a tree is built, and the node texts the user then expands in order. A text must already be
// shown when its turn comes: "财务处" appears once "总局" is loaded, by an earlier entry or by the
// automatic expansion.
struct SameTreeCase {
  const char* name;
  bool loadAll;
  TAutoExpandKind autoExpand;
  Lines userExpands;
  // LoadAll switched on once the first levels are there.
  bool loadAllAfterwards = false;
};

// Builds the same tree twice, first synchronously and then with workers, and compares the two
// snapshots line by line.
class TreeSameAsSynchronousTest : public TreeFixture,
                                  public ::testing::WithParamInterface<SameTreeCase> {
 protected:
  Lines Build(bool sync) {
    const SameTreeCase& c = GetParam();
    // Set while the tree is inactive, so the whole build uses one way of loading. PumpUntilLoaded
    // checks before it pumps and returns at once when the tree has no threads.
    tree->SetSyncDataLoad(sync);
    tree->SetActive(true);
    EXPECT_TRUE(PumpUntilLoaded());
    for (const std::string& text : c.userExpands) {
      TTreeNode* node = FindNode(text);
      EXPECT_NE(node, nullptr) << text;
      // The function returns a value, so an ASSERT can't be used here; the missing node is
      // reported above and skipped.
      if (!node) continue;
      view->UserExpand(node);
      EXPECT_TRUE(PumpUntilLoaded());
    }
    if (c.loadAllAfterwards) {
      tree->SetLoadAll(true);
      EXPECT_TRUE(PumpUntilLoaded());
      // Switched back so that the second build starts as lazily as the first.
      tree->SetLoadAll(false);
    }
    // Taken before the tree is deactivated, which empties the view.
    Lines shown = Snapshot();
    tree->SetActive(false);
    return shown;
  }
};

TEST_P(TreeSameAsSynchronousTest, BackgroundLoadingGivesTheSameTree) {
  tree->SetLoadAll(GetParam().loadAll);
  tree->SetAutoExpandKind(GetParam().autoExpand);
  const Lines synchronous = Build(true);
  const Lines background = Build(false);
  EXPECT_EQ(background, synchronous);
  // Two empty trees would be equal as well. The top node and the three units without a parent
  // already make four lines.
  EXPECT_GT(synchronous.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeSameAsSynchronousTest,
    ::testing::Values(
        SameTreeCase{"LazyTitleNode", false, aekTitleNode, {"总局", "财务处", "核算科"}},
        SameTreeCase{"LazyFirstLeaf", false, aekFirstLeaf, {"分局", "财务处"}},
        SameTreeCase{"LoadAllNone", true, aekNone, {}},
        SameTreeCase{"LoadAllFirstLeaf", true, aekFirstLeaf, {}},
        SameTreeCase{"LazyThenLoadAll", false, aekTitleNode, {"总局"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Logs each added node's text together with the thread that added it. The top node is logged too,
// so it heads the expected lists.
class TreeBackgroundTest : public TreeFixture {
 protected:
  TreeBackgroundTest() {
    tree->SetSyncDataLoad(false);
    tree->OnAfterAddNode = [this](TObject*, const TFields*, TTreeNode* node, TItemInfo*) {
      added.push_back(node->Text());
      addedOn.push_back(std::this_thread::get_id());
    };
  }

  Lines added;
  std::vector<std::thread::id> addedOn;
};

TEST_F(TreeBackgroundTest, LevelsArriveOnTheMainThreadAfterTheWorkersOpenedThem) {
  // Shut before the activation, so the first level's worker is caught in its statement and the
  // state in between can be looked at.
  gate.Close();
  tree->SetActive(true);
  ASSERT_TRUE(gate.WaitForHeldWorker());
  Application->ProcessMessages();
  EXPECT_EQ(view->Items()->Count(), 1) << "only the top node while its level is opened";
  EXPECT_EQ(tree->Threads().Count(), 1);

  gate.Open();
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_EQ(added, (Lines{"全部单位", "总局", "分局", "直属"}));

  TTreeNode* unit = FindNode("总局");
  view->UserExpand(unit);
  EXPECT_FALSE(unit->HasChildren()) << "the placeholder goes at once, the rows come later";
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_TRUE(unit->Expanded());
  EXPECT_EQ(added, (Lines{"全部单位", "总局", "分局", "直属", "办公室", "财务处", "审计处"}));

  for (const std::thread::id& id : addedOn) EXPECT_EQ(id, mainThread);
  // The rows were added on the main thread, as checked above, while the statements ran elsewhere.
  EXPECT_EQ(gate.Callers().count(mainThread), 0u) << "no statement ran on the main thread";
}

TEST_F(TreeBackgroundTest, AFailingChildQueryLeavesTheNodeEmptyAndUnqueriedSilently) {
  // The gate sees peid, the parent's id. Failing "001002" therefore hits the query for the
  // children of 财务处, while the level that shows 财务处 itself, with peid "001", still loads.
  gate.FailFor("001002");
  tree->SetActive(true);
  ASSERT_TRUE(PumpUntilLoaded());
  view->UserExpand(FindNode("总局"));
  ASSERT_TRUE(PumpUntilLoaded());

  auto* failed = static_cast<TNodeItem*>(FindNode("财务处"));
  view->UserExpand(failed);
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_FALSE(failed->HasChildren());
  // The failed load counts as done, which is why expanding the node again further down starts no
  // new query.
  EXPECT_TRUE(failed->ChildrenLoaded);
  EXPECT_TRUE(tree->Active());
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());

  // Collapsed first so that the next call is a real expansion. The thread count is read without
  // pumping, as a worker that had finished meanwhile would go unnoticed.
  failed->Collapse(false);
  view->UserExpand(failed);
  EXPECT_EQ(tree->Threads().Count(), 0) << "a loaded node is not queried again";
}

TEST_F(TreeBackgroundTest, AFailingFirstLevelKeepsTheTopNodeWithoutChildren) {
  gate.FailFor("");
  tree->SetActive(true);
  ASSERT_TRUE(PumpUntilLoaded());
  // An ASSERT, because the next line reads Item(0).
  ASSERT_EQ(view->Items()->Count(), 1);
  EXPECT_TRUE(static_cast<TNodeItem*>(view->Items()->Item(0))->ChildrenLoaded);
  EXPECT_TRUE(tree->Active());
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

TEST_F(TreeBackgroundTest, StartedThreadsStillDeliverAfterSwitchingToSynchronousLoading) {
  gate.Close();
  tree->SetActive(true);
  // The first level's worker is held at this moment, so the switch finds a load under way.
  tree->SetSyncDataLoad(true);
  gate.Open();
  ASSERT_TRUE(PumpUntilLoaded());
  EXPECT_EQ(added, (Lines{"全部单位", "总局", "分局", "直属"}));

  view->UserExpand(FindNode("分局"));
  // There is no pumping after the expansion: the rows have to be there when UserExpand returns.
  EXPECT_EQ(tree->Threads().Count(), 0);
  EXPECT_EQ(added.back(), "分局一处") << "the next load runs at once";
}

TEST_F(TreeBackgroundTest, ANodeDiscardedWhileItsChildrenLoadTakesItsThreadAlong) {
  tree->SetLoadAll(true);
  tree->SetAutoExpandKind(aekFirstLeaf);
  // The first-leaf walk selects 总局 before its rows are there; the refused
  // selection discards the node while its thread is still opening.
  view->OnChange = [](TObject*, TTreeNode* node) {
    if (node && node->Text() == "总局") throw Exception("refused");
  };
  tree->SetActive(true);
  ASSERT_TRUE(PumpUntilLoaded());
  // An empty thread list of the tree isn't enough here, since a discarded node's worker leaves the
  // list but may still be running in the process.
  ASSERT_TRUE(AllThreadsEnded());

  EXPECT_EQ(FindNode("总局"), nullptr);
  EXPECT_EQ(FindNode("办公室"), nullptr) << "no row of the discarded node arrived";
  // The other branch loads on, so the refused selection costs only its own node.
  EXPECT_NE(FindNode("分局一处"), nullptr);
}

// What happens to the tree, or to something it depends on, while one of its workers is inside a
// statement.
enum class Interruption { Deactivate, FreeTree, FreeTreeView, FreeConnection, Rebuild };

struct InterruptCase {
  const char* name;
  Interruption interruption;
};

class TreeInterruptedTest : public TreeBackgroundTest,
                            public ::testing::WithParamInterface<InterruptCase> {};

// 财务处's worker is held inside its statement while the other levels have
// arrived or are still queued behind it on the connection.
TEST_P(TreeInterruptedTest, NothingArrivesAfterwardsAndEveryThreadEnds) {
  // With LoadAll the levels load one after another without a user, and the gate stops just the
  // query for the children of "001002".
  tree->SetLoadAll(true);
  gate.HoldOnly("001002");
  tree->SetActive(true);
  // Pumps rather than blocking on the gate: 财务处 must first be added on the main thread before the
  // worker for its children can start.
  ASSERT_TRUE(PumpUntil([this] { return gate.Held() > 0; }));
  const size_t addedBefore = added.size();
  ASSERT_NE(FindNode("财务处"), nullptr);

  // Declared outside the switch so that it outlives the freeing of the connection in its case.
  TOwned<TFreeSentinel> sentinel;
  switch (GetParam().interruption) {
    case Interruption::Deactivate:
      tree->SetActive(false);
      break;
    case Interruption::FreeTree:
      tree.reset();
      break;
    case Interruption::FreeTreeView:
      view.reset();
      break;
    case Interruption::FreeConnection:
      // Its destruction waits for the held open: let the worker go first.
      sentinel.reset(New<TFreeSentinel>(connection.get(), [this] { gate.Open(); }));
      connection.reset();
      break;
    case Interruption::Rebuild:
      // A new title on an active tree builds it afresh, so the held worker belongs to a build that
      // is gone.
      tree->SetTopVirNodeTitle("单位");
      break;
  }
  // `tree` is null after FreeTree. A rebuilt tree is left out because it stays active and has new
  // threads of its own.
  if (tree && GetParam().interruption != Interruption::Rebuild) {
    EXPECT_FALSE(tree->Active());
    EXPECT_EQ(tree->Threads().Count(), 0) << "detached at once";
  }
  if (view && GetParam().interruption != Interruption::Rebuild) {
    // The view outlives the tree in the FreeTree case, and the tree's nodes must still have gone
    // from it.
    EXPECT_EQ(view->Items()->Count(), 0);
  }

  // Opens the gate, so the held statement completes now, after the interruption. Its rows are the
  // ones that must not turn up below.
  ASSERT_TRUE(AllThreadsEnded());
  if (GetParam().interruption == Interruption::Rebuild) {
    EXPECT_EQ(FindNode("全部单位"), nullptr) << "the old build's rows stay out";
    EXPECT_NE(FindNode("单位"), nullptr);
    // 一组 is the deepest unit (001002002001) and lies below 财务处, so it can appear only when the new
    // build has passed the level the gate held.
    EXPECT_NE(FindNode("一组"), nullptr) << "the new build loads in full";
  } else {
    EXPECT_EQ(added.size(), addedBefore);
    if (view) {
      EXPECT_EQ(view->Items()->Count(), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TreeInterruptedTest,
    ::testing::Values(InterruptCase{"Deactivate", Interruption::Deactivate},
                      InterruptCase{"FreeTree", Interruption::FreeTree},
                      InterruptCase{"FreeTreeView", Interruption::FreeTreeView},
                      InterruptCase{"FreeConnection", Interruption::FreeConnection},
                      InterruptCase{"Rebuild", Interruption::Rebuild}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Records what a grid and a tree tell their peers, the objects that stand for them on the screen
 * side. A backend installed in Application gives controls peers that write each notice as text to
 * the fixture's log. Outside an update the changes are told one by one; between BeginUpdate and
 * EndUpdate they are held back and come out as one notice per kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessBackend.h"
#include "platform/vcl/TreeView.h"

namespace {

const char* AspectName(TPeerAspect aspect) {
  switch (aspect) {
    case TPeerAspect::Items:
      return "Items";
    case TPeerAspect::Content:
      return "Content";
    case TPeerAspect::ItemIndex:
      return "ItemIndex";
    case TPeerAspect::Style:
      return "Style";
    default:
      return "other";
  }
}

// Writes down what a control tells its peer.
class TRecordingPeer : public TControlPeer {
 public:
  explicit TRecordingPeer(std::vector<std::string>& log) : log_(log) {}
  void Changed(TPeerAspect aspect) override { log_.push_back(AspectName(aspect)); }
  void RangeChanged(TPeerAspect aspect, int first, int count) override {
    log_.push_back(std::string(AspectName(aspect)) + " " + std::to_string(first) + "+" +
                   std::to_string(count));
  }
  void NodeChanged(TNodeChange change, const TTreeNode& node) override {
    // The change is used as an index, so the names must stay in the order of the TNodeChange
    // values.
    const char* names[] = {"Added", "Removing", "Changed"};
    log_.push_back(std::string(names[static_cast<int>(change)]) + " " + node.Text());
  }

 private:
  std::vector<std::string>& log_;
};

class TRecordingBackend : public THeadlessBackend {
 public:
  explicit TRecordingBackend(std::vector<std::string>& log) : log_(log) {}
  // The component is ignored: all peers write to the same log, which belongs to the fixture and
  // not to the backend.
  std::unique_ptr<TControlPeer> CreatePeer(TComponent& component) override {
    return std::make_unique<TRecordingPeer>(log_);
  }

 private:
  std::vector<std::string>& log_;
};

// Controls with peers from a backend that records; the controls go before
// the backend does.
class UpdatePeerTest : public ::testing::Test {
 protected:
  UpdatePeerTest() { Application->SetBackend(std::make_unique<TRecordingBackend>(log)); }
  ~UpdatePeerTest() override {
    // Members would be destroyed after this body has run, too late for the backend removed below,
    // so the controls are freed by hand.
    grid.reset();
    tree.reset();
    Application->SetBackend(nullptr);
  }

  TNextGrid* MakeGrid() {
    grid.reset(New<TNextGrid>(nullptr));
    auto* money = New<TNxNumberColumn>(nullptr);
    money->SetName("budgmoney");
    grid->Columns().Add(money);
    grid->AddRow(2);
    grid->CreatePeers();
    // Drops whatever building the peers wrote, so that a test sees its own changes alone.
    log.clear();
    return grid.get();
  }

  // Declared before the controls and so destroyed after them, since their peers hold a reference
  // to it.
  std::vector<std::string> log;
  TOwned<TNextGrid> grid;
  TOwned<TTreeView> tree;
};

TEST_F(UpdatePeerTest, TheGridTellsItsPeerWhichRowsChanged) {
  MakeGrid();
  grid->SetCells(0, 1, "12.5");
  grid->SetCellColor(0, 0, clRed);
  grid->AddRow(3);
  grid->SetSelectedRow(4);
  // A cell is told as first row plus count, so 1+1 is row 1 alone. Added rows are told as a change
  // of the whole content.
  EXPECT_EQ(log, (std::vector<std::string>{"Content 1+1", "Content 0+1", "Content", "ItemIndex"}));
}

TEST_F(UpdatePeerTest, NothingReachesTheGridsPeerInsideAnUpdate) {
  MakeGrid();
  grid->BeginUpdate();
  grid->BeginUpdate();
  grid->ClearRows();
  grid->AddRow(1000);
  for (int row = 0; row < 1000; ++row) grid->SetCells(0, row, std::to_string(row));
  grid->SetCellColor(0, 999, clRed);
  grid->Columns().Add(New<TNxTextColumn>(nullptr));
  grid->SetSelectedRow(0);
  // This closes the inner update and must stay silent; the outer one sends the notices. Over a
  // thousand changes shrink to three.
  grid->EndUpdate();
  EXPECT_TRUE(log.empty());
  grid->EndUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"Items", "Content", "ItemIndex"}));
  EXPECT_EQ(grid->Cells(0, 999), "999");
  EXPECT_EQ(grid->Cells(1, 999), "");
}

TEST_F(UpdatePeerTest, NothingReachesTheTreesPeerInsideAnUpdate) {
  tree.reset(New<TTreeView>(nullptr));
  tree->CreatePeers();
  tree->Items()->BeginUpdate();
  TTreeNode* top = tree->Items()->Add(nullptr, "top");
  for (int i = 0; i < 100; ++i) tree->Items()->AddChild(top, std::to_string(i));
  // Selecting this node also opens its parent, but that is covered by the single Content notice.
  tree->SetSelected(top->Item(50));
  EXPECT_TRUE(log.empty());
  tree->Items()->EndUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"Content", "ItemIndex"}));
}

TEST_F(UpdatePeerTest, OutsideAnUpdateTheTreeTellsItsPeerWhichNodeChanged) {
  tree.reset(New<TTreeView>(nullptr));
  TTreeNode* top = tree->Items()->Add(nullptr, "top");
  TTreeNode* child = tree->Items()->AddChild(top, "child");
  tree->CreatePeers();
  log.clear();
  top->Expand(false);
  child->SetText("renamed");
  tree->Items()->AddChild(child, "grandchild");
  tree->SetSelected(child);
  // The deepest node goes first. The second ItemIndex comes from the selected node losing its
  // selection as it is deleted. That node was closed, so losing its own child gave no Changed
  // notice.
  top->Delete();
  // The last child leaving closes its parent, which is told as a change.
  EXPECT_EQ(log, (std::vector<std::string>{"Changed top", "Changed renamed", "Added grandchild",
                                           "ItemIndex", "Removing grandchild", "ItemIndex",
                                           "Removing renamed", "Changed top", "Removing top"}));
}

}  // namespace

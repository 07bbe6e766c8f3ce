/*
 * Sets up a tree and its view on the fixture's connection, reads the view back as text lines and
 * waits on the tree's own thread list.
 */
#include "TreeFixture.h"

#include "support/TreeTestSupport.h"

TreeFixture::TreeFixture() : view(New<TTreeView>(nullptr)), tree(New<TDynamicTree>(nullptr)) {
  ConfigureUnitTree(*tree,
                    {"select eid, peid, ename, leafflag", "from pubdept where gate(peid) = 1"},
                    connection.get(), view.get());
}

void TreeFixture::TearDown() {
  // The tree goes first, as a window's components do; its threads end by
  // themselves afterwards.
  tree.reset();
  // Waits for the workers the freed tree has left behind.
  ThreadFixture::TearDown();
}

std::vector<std::string> TreeFixture::Snapshot() const {
  std::vector<std::string> lines;
  for (int i = 0; i < view->Items()->Count(); ++i) {
    const auto* node = static_cast<const TNodeItem*>(view->Items()->Item(i));
    // An expanded, selected 总局 at level 1 begins with two blanks and reads "总局+*". Its data object
    // follows in brackets; a node without one ends here.
    std::string line = std::string(static_cast<size_t>(node->Level()) * 2, ' ') + node->Text() +
                       (node->Expanded() ? "+" : "") + (node->Selected() ? "*" : "");
    if (const TItemInfo* info = node->Info())
      line += " [" + info->Id + "|" + info->Pid + "|" + info->Caption + "|" +
              std::to_string(info->Kind) + (info->IsLeaf ? "|leaf" : "") +
              (node->ChildrenLoaded ? "|loaded" : "") + "]";
    lines.push_back(line);
  }
  return lines;
}

TTreeNode* TreeFixture::FindNode(const std::string& text) const {
  return FindNodeByText(*view, text);
}

bool TreeFixture::PumpUntilLoaded() {
  // Counts the tree's threads, not the process's: a worker the tree has detached may still be
  // running when this returns True.
  return PumpUntil([this] { return tree->Threads().Count() == 0; });
}

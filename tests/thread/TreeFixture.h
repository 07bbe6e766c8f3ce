// A dynamic tree over the fixture's unit table on the test's connection,
// with the source read through the statement gate, and a tree view.
#pragma once

#include <string>
#include <vector>

#include "ThreadFixture.h"
#include "controls/untDynamicTree.h"
#include "platform/vcl/TreeView.h"

class TreeFixture : public ThreadFixture {
 public:
  TreeFixture();
  void TearDown() override;

  // The tree view's nodes in tree order, indented two blanks a level, each
  // with its expanded ('+') and selected ('*') marks and its data object.
  std::vector<std::string> Snapshot() const;
  TTreeNode* FindNode(const std::string& text) const;
  // Runs the workers' calls until the tree has no thread left.
  bool PumpUntilLoaded();

  TOwned<TTreeView> view;
  TOwned<TDynamicTree> tree;
};

// A unit table of three levels, a tree view and a dynamic tree over it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/untDynamicTree.h"
#include "platform/vcl/TreeView.h"
#include "support/TestHost.h"

class DynamicTreeFixture : public ::testing::Test {
 public:
  DynamicTreeFixture();
  ~DynamicTreeFixture() override;

  // Every property the tree needs, on "Def", the source's rows narrowed by
  // Condition (a where clause, or nothing); not yet active.
  void Configure(const std::string& Condition = "");
  // The tree view's nodes in tree order, each indented by two blanks a
  // level; the selected one marked with '*', expanded ones with '+'.
  std::vector<std::string> Shown() const;
  TTreeNode* FindNode(const std::string& text) const;
  // Starts recording the statements run on "Def".
  void TraceStatements();

  TTestHost host;
  TOwned<TTreeView> view;
  TOwned<TDynamicTree> tree;
  std::vector<std::string> statements;
};

// A dynamic tree over the host's unit table (pubdept), and the lookup of a
// tree view's node by its text, for the tests and benchmarks of the tree.
#pragma once

#include <initializer_list>
#include <string>

#include "controls/untDynamicTree.h"
#include "platform/db/ADOConnection.h"
#include "platform/vcl/TreeView.h"

// Gives `tree` the source lines `source` over pubdept, eid and peid as its
// keys, leafflag '0' as the mark of a leaf, ename as caption and text, the
// top node's title "全部单位", `connection` and `view`. The tree is left as
// it was: not activated.
void ConfigureUnitTree(TDynamicTree& tree, std::initializer_list<std::string> source,
                       TADOConnection* connection, TTreeView* view);

// The first node of `view` in tree order whose text is `text`; nullptr when
// there is none.
TTreeNode* FindNodeByText(const TTreeView& view, const std::string& text);

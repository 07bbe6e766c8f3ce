/*
 * Fills a tree's source text and field names before handing it a connection and a view, and finds
 * nodes by a linear scan over a view's items.
 */
#include "TreeTestSupport.h"

void ConfigureUnitTree(TDynamicTree& tree, std::initializer_list<std::string> source,
                       TADOConnection* connection, TTreeView* view) {
  // Add appends, so the lines follow whatever the tree's source already holds.
  for (const std::string& line : source) tree.SqlTable()->Add(line);
  tree.SetFieldId("eid");
  tree.SetFieldPid("peid");
  tree.SetFieldIsLeaf("leafflag");
  tree.SetValueIsLeaf("0");
  tree.SetFieldCaption("ename");
  tree.SetFieldText("ename");
  tree.SetTopVirNodeTitle("全部单位");
  tree.SetAdoConn(connection);
  tree.SetTreeView(view);
}

TTreeNode* FindNodeByText(const TTreeView& view, const std::string& text) {
  const TTreeNodes* items = view.Items();
  for (int i = 0; i < items->Count(); ++i)
    if (items->Item(i)->Text() == text) return items->Item(i);
  return nullptr;
}

// The Qt peer of a tree view: a QTreeWidget with one item per node, built
// again from the nodes whenever they change (a unit tree has hundreds of
// nodes, not hundreds of thousands).
//
// Clicking an item is UserSelect, opening or closing it UserExpand or
// UserCollapse; OnExpanding may refuse, and the item then closes again
// because the peer shows the model's state afterwards. A change that arrives
// while the widget is delivering one of its own signals is built once that
// signal has returned; until then the old items take no input, since their
// nodes may be gone.
#pragma once

#include "platform/qt/QtControlPeer.h"

class QTreeWidget;
class QTreeWidgetItem;
class TTreeNode;
class TTreeView;

class TQtTreeViewPeer : public TQtControlPeer {
 public:
  explicit TQtTreeViewPeer(TTreeView& tree);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  QTreeWidget* Tree() const;
  // Builds now, or once the signal being delivered has returned.
  void RequestBuild();
  void Build();
  // Adds the node's item with the items of its subtree; the count of nodes
  // below it.
  int AddNode(QTreeWidgetItem* parentItem, const TTreeNode& node);
  void MirrorSelection();
  // The node of an item while the items are current; nullptr otherwise.
  TTreeNode* NodeOf(const QTreeWidgetItem* item) const;
  // Runs a user action on the node of an item, then shows the model again.
  void Report(QTreeWidgetItem* item, void (TTreeView::*action)(TTreeNode*));

  TTreeView& tree_;
  bool inSignal_ = false;
  bool stale_ = false;
};

// The Qt peer of a tree view: a QTreeWidget with one item per node. A node
// that comes, goes or changes on its own changes its item alone; the end of
// an update (a whole load) builds every item once.
//
// Clicking an item is UserSelect, opening or closing it UserExpand or
// UserCollapse; OnExpanding may refuse, and the item then closes again
// because the peer shows the model's state afterwards. While the widget is
// delivering one of its own signals no item is deleted: a node leaving then
// takes its item out of the widget, and the item is deleted once the signal
// has returned; a whole build asked for then runs once it has returned, and
// until then the old items take no input, since their nodes may be gone.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/qt/QtControlPeer.h"

class QTreeWidget;
class QTreeWidgetItem;
class TTreeNode;
class TTreeView;

class TQtTreeViewPeer : public TQtControlPeer {
 public:
  explicit TQtTreeViewPeer(TTreeView& tree);
  ~TQtTreeViewPeer() override;

  void NodeChanged(TNodeChange change, const TTreeNode& node) override;

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  QTreeWidget* Tree() const;
  // Builds now, or once the signal being delivered has returned.
  void RequestBuild();
  // Runs, once the signal being delivered has returned, what had to wait
  // for it.
  void AfterSignal();
  void Build();
  // Adds the node's item with the items of its subtree; the count of nodes
  // below it.
  int AddNode(QTreeWidgetItem* parentItem, const TTreeNode& node);
  // The item of a node as the node is now: text, image, expanded state.
  void ShowNode(QTreeWidgetItem* item, const TTreeNode& node);
  void AddItem(const TTreeNode& node);
  void RemoveItem(const TTreeNode& node);
  QTreeWidgetItem* ItemOf(const TTreeNode* node) const;
  void MirrorSelection();
  // The node of an item while the items are current; nullptr otherwise.
  TTreeNode* NodeOf(const QTreeWidgetItem* item) const;
  // Runs a user action on the node of an item, then shows the model again.
  void Report(QTreeWidgetItem* item, void (TTreeView::*action)(TTreeNode*));

  TTreeView& tree_;
  std::unordered_map<const TTreeNode*, QTreeWidgetItem*> items_;
  // Items taken out of the widget while a signal was being delivered.
  std::vector<std::unique_ptr<QTreeWidgetItem>> taken_;
  const TTreeNode* reported_ = nullptr;
  bool inSignal_ = false;
  bool stale_ = false;
};

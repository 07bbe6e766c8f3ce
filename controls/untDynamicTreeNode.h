// The nodes the dynamic tree puts into a tree view and the data object each
// carries.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/Lists.h"
#include "platform/rtl/Objects.h"
#include "platform/vcl/TreeView.h"

class TNodeItem;

// TItemInfo.Kind of the three kinds of node.
enum TItemKind : uint8_t { ikTopNode = 0, ikRecord = 1, ikPlaceholder = 2 };

// The data object of a node: what the application reads from the selected
// node. The node owns it.
class TItemInfo : public TObject {
  QS_CLASS(TItemInfo, TObject)

 public:
  std::string Caption;  // "^_^" on the top node, empty on a placeholder
  std::string Id;       // the row's key; the top node's key value
  std::string Pid;      // the row's parent key; "★" on the top node
  TNodeItem* Node = nullptr;
  uint8_t Kind = ikRecord;
  bool IsLeaf = false;
};

// The kind of data object to make: a factory of TItemInfo or a class
// derived from it, called without arguments.
using TItemInfoClass = TItemInfo* (*)();
template <class T>
TItemInfo* NewItemInfo() {
  return New<T>();
}

// A node of the dynamic tree. It frees its data object when it goes, and a
// placeholder leaves the list of placeholders first.
class TNodeItem : public TTreeNode {
  QS_CLASS(TNodeItem, TTreeNode)

 public:
  explicit TNodeItem(TTreeNodes* Owner) : TTreeNode(Owner) {}

  TItemInfo* Info() const { return ObjectAs<TItemInfo>(Data()); }

  void BeforeDestruction() override;

  // On a placeholder: the list of placeholders it is entered in.
  TList* PlaceholderList = nullptr;
  // Expand the node when its first child is attached.
  bool ExpandPending = false;
  // The node's rows were asked for, or it is a leaf.
  bool ChildrenLoaded = false;
  // The auto-expand step selected this node.
  bool AutoExpanded = false;

 protected:
  ~TNodeItem() override = default;
};

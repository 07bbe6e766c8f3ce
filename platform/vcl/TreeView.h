// TTreeView with its node collection TTreeNodes and the nodes TTreeNode.
//
// A node is made for a tree view's node collection and is not in the tree
// until it is attached (TTreeNodes::AddNode, or one of the Add methods,
// which make the node through the tree view's CreateNode). A node is
// destroyed through TObject::Free or Delete; that takes its children first
// and then the node out of the tree. Classes derived from TTreeNode clean up
// in BeforeDestruction, calling the inherited one last.
//
// The peer mirrors the model:
//   NodeChanged  one node came, is leaving, or changed its text, images or
//                expanded state
//   Content    the whole tree changed (the end of an update): the peer reads
//              the tree again
//   ItemIndex  the selected node changed
//   ReadOnly   ReadOnly
//   Style      Images, HideSelection
// Between TTreeNodes::BeginUpdate and the matching EndUpdate the peer is
// told nothing; the last EndUpdate tells it Content and ItemIndex, so a load
// of many nodes costs the peer one reading of the tree.
//
// User input (the peer reports it only through these):
//   UserSelect(node)     the user clicked a node (OnChange when it moved)
//   UserExpand(node)     the user opened a node (OnExpanding may refuse)
//   UserCollapse(node)   the user closed a node
// and the keys the form routes to the focused tree (KeyDown): as the
// Windows tree view, * of the numeric keypad opens the selected node with
// every node below it, + opens it and - closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Controls.h"

class TImageList;
class TTreeNode;
class TTreeNodes;
class TTreeView;

using TTVChangedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
using TTVExpandingEvent =
    std::function<void(TObject* Sender, TTreeNode* Node, bool& AllowExpansion)>;
using TTVExpandedEvent = std::function<void(TObject* Sender, TTreeNode* Node)>;
// The kind of node the tree view makes: a factory for a node of a class
// derived from TTreeNode.
using TTreeNodeClass = TTreeNode* (*)(TTreeNodes* owner);
using TTVCreateNodeClassEvent = std::function<void(TObject* Sender, TTreeNodeClass& NodeClass)>;

// Where AddNode attaches a node: after the last sibling of the relative node
// (at the top level when there is none), or as the relative's last child.
enum TNodeAttachMode { naAdd, naAddChild };

class TTreeNode : public TPersistent {
  QS_CLASS(TTreeNode, TPersistent)

 public:
  explicit TTreeNode(TTreeNodes* owner);
  // The factory of plain nodes (the default TTreeNodeClass).
  static TTreeNode* Make(TTreeNodes* owner);

  TTreeNodes* Owner() const { return owner_; }
  TTreeView* TreeView() const;
  // Whether the node is in the tree.
  bool Attached() const { return attached_; }

  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // The object the application hangs on the node; the node does not own it.
  TObject* Data() const { return data_; }
  void SetData(TObject* data) { data_ = data; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);

  TTreeNode* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(children_.size()); }
  // The child at that position; EListError outside.
  TTreeNode* Item(int index) const;
  TTreeNode* getFirstChild() const { return children_.empty() ? nullptr : children_.front(); }
  bool HasChildren() const { return !children_.empty(); }
  // Depth below the top level (0 there).
  int Level() const;
  // Position among its siblings.
  int Index() const;

  // A node without children is never expanded; losing its last child
  // collapses it.
  bool Expanded() const { return expanded_; }
  // Asks OnExpanding, which may refuse, then opens the node and runs
  // OnExpanded; with recurse every node below follows.
  void Expand(bool recurse);
  void Collapse(bool recurse);

  bool Selected() const;
  // Selecting runs the tree view's OnChange (TTreeView::SetSelected).
  void SetSelected(bool selected);

  // Frees the node with its children.
  void Delete();
  void DeleteChildren();

  void BeforeDestruction() override;

 protected:
  ~TTreeNode() override;

 private:
  friend class TTreeNodes;
  friend class TTreeView;

  void Changed() const;

  TTreeNodes* owner_;
  TTreeNode* parent_ = nullptr;
  std::vector<TTreeNode*> children_;
  bool attached_ = false;
  bool expanded_ = false;
  std::string text_;
  TObject* data_ = nullptr;
  // A new node shows the first picture of the tree's image list, selected
  // or not, as on Windows.
  int imageIndex_ = 0;
};

// The nodes of one tree view; it frees the nodes that are in the tree.
class TTreeNodes {
 public:
  explicit TTreeNodes(TTreeView* owner) : owner_(owner) {}
  TTreeNodes(const TTreeNodes&) = delete;
  TTreeNodes& operator=(const TTreeNodes&) = delete;
  ~TTreeNodes();

  TTreeView* Owner() const { return owner_; }

  // New node as the last sibling of `sibling` (at the top level when it is
  // nullptr).
  TTreeNode* Add(TTreeNode* sibling, const std::string& text);
  TTreeNode* AddObject(TTreeNode* sibling, const std::string& text, TObject* data);
  // New node as the last child of `parent` (at the top level when nullptr).
  TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
  TTreeNode* AddChildObject(TTreeNode* parent, const std::string& text, TObject* data);
  // Attaches a node made for this collection and not yet in the tree.
  // EInvalidOperation for a node of another collection, one already in the
  // tree, or a relative that is not in this tree.
  TTreeNode* AddNode(TTreeNode* node, TTreeNode* relative, const std::string& text, TObject* data,
                     TNodeAttachMode mode);

  void Delete(TTreeNode* node);
  // Frees every node.
  void Clear();

  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

  // Every node in the tree, counted in tree order (parents before children).
  int Count() const { return count_; }
  TTreeNode* Item(int index) const;
  TTreeNode* GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front(); }

 private:
  friend class TTreeNode;
  friend class TTreeView;

  std::vector<TTreeNode*>& SiblingsOf(TTreeNode* node) {
    return node->parent_ ? node->parent_->children_ : roots_;
  }
  void Detach(TTreeNode* node);

  TTreeView* owner_;
  std::vector<TTreeNode*> roots_;
  int count_ = 0;
  int updateCount_ = 0;
};

class TTreeView : public TWinControl {
  QS_CLASS(TTreeView, TWinControl)

 public:
  explicit TTreeView(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TTreeNodes* Items() { return &items_; }
  const TTreeNodes* Items() const { return &items_; }

  TTreeNode* Selected() const { return selected_; }
  // Makes the node visible (its closed ancestors are expanded) and selects
  // it; OnChange runs when the selection moved. nullptr clears the
  // selection. EInvalidOperation for a node that is not in this tree.
  void SetSelected(TTreeNode* node);

  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);

  // Makes a node for Items through OnCreateNodeClass (plain TTreeNode when
  // the handler chooses nothing); the node is not yet in the tree.
  virtual TTreeNode* CreateNode();

  void UserSelect(TTreeNode* node);
  void UserExpand(TTreeNode* node);
  void UserCollapse(TTreeNode* node);
  void KeyDown(uint16_t& key, TShiftState shift) override;

  TTVChangedEvent OnChange;
  TTVExpandingEvent OnExpanding;
  TTVExpandedEvent OnExpanded;
  TTVExpandedEvent OnDeletion;
  TTVCreateNodeClassEvent OnCreateNodeClass;

 protected:
  ~TTreeView() override;
  void Notification(TComponent* component, TOperation operation) override;
  void DoDestroying() override;

 private:
  friend class TTreeNode;
  friend class TTreeNodes;

  // Watches a node across events that may free it.
  class TNodeWatch {
   public:
    TNodeWatch(TTreeView& tree, TTreeNode* node);
    ~TNodeWatch();
    TNodeWatch(const TNodeWatch&) = delete;
    TNodeWatch& operator=(const TNodeWatch&) = delete;
    bool Alive() const { return node_ != nullptr; }

   private:
    friend class TTreeView;
    TTreeView& tree_;
    TTreeNode* node_;
  };

  bool Owns(const TTreeNode* node) const {
    return node && node->Attached() && node->Owner() == &items_;
  }
  void CheckOwned(const TTreeNode* node) const;
  // Expands the closed ancestors; false when that freed the node.
  bool MakeVisible(TTreeNode* node);
  void ExpandNode(TTreeNode* node, bool recurse);
  // Forgets a node that leaves the tree: selection and watches.
  void NodeLeaving(TTreeNode* node);
  bool RunsEvents() const { return !HasState(csDestroying); }
  void Notify(TPeerAspect aspect) const;
  void NotifyNode(TNodeChange change, const TTreeNode& node) const;

  TTreeNodes items_{this};
  TTreeNode* selected_ = nullptr;
  std::vector<TNodeWatch*> watches_;
  TImageList* images_ = nullptr;
  bool readOnly_ = false;
  bool hideSelection_ = true;
};

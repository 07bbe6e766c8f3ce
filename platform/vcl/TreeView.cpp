/*
 * Keeps a tree of nodes, its selection and its expansion state, and passes changes to the peer.
 * TTreeNodes holds the roots and links nodes in, each node holds its children, and TTreeView runs
 * the events. Removal goes through a node's BeforeDestruction, which unlinks it from the tree, so
 * freeing a node is enough to remove it. Event handlers may free nodes at nearly any point, so
 * code that goes on using a node after an event guards it with a TNodeWatch. Between BeginUpdate
 * and EndUpdate the peer hears nothing, and the outermost EndUpdate makes it catch up.
 */
#include "platform/vcl/TreeView.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Published.h"

QS_IMPLEMENT_CLASS(TTreeNode, TPersistent)
QS_IMPLEMENT_COMPONENT(TTreeView, TWinControl, TTreeView::RegisterPublished(c))

// ---- TTreeNode ---------------------------------------------------------

TTreeNode::TTreeNode(TTreeNodes* owner) : owner_(owner) {
  if (!owner) throw EInvalidOperation("A tree node needs the node collection it belongs to");
}

TTreeNode::~TTreeNode() = default;

TTreeNode* TTreeNode::Make(TTreeNodes* owner) { return New<TTreeNode>(owner); }

TTreeView* TTreeNode::TreeView() const { return owner_->Owner(); }

void TTreeNode::Changed() const {
  // Before a node is attached there is nothing to report, as the later Added notice covers its
  // state.
  if (attached_) TreeView()->NotifyNode(TNodeChange::Changed, *this);
}

void TTreeNode::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed();
}

void TTreeNode::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed();
}

TTreeNode* TTreeNode::Item(int index) const {
  CheckListIndex(index, Count());
  return children_[static_cast<size_t>(index)];
}

// Counts the ancestors: a root has level 0, its child 1.
int TTreeNode::Level() const {
  int level = 0;
  for (const TTreeNode* p = parent_; p; p = p->parent_) ++level;
  return level;
}

// Searches the siblings from the front, so the cost grows with their number. A node outside the
// tree gives -1.
int TTreeNode::Index() const {
  if (!attached_) return -1;
  const auto& siblings = parent_ ? parent_->children_ : owner_->roots_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TTreeNode::Expand(bool recurse) {
  if (attached_) TreeView()->ExpandNode(this, recurse);
}

// Raises no events, unlike Expand. With recurse it goes down even when this node is closed
// already, since nodes below may still be open.
void TTreeNode::Collapse(bool recurse) {
  if (expanded_) {
    expanded_ = false;
    Changed();
  }
  if (recurse)
    for (TTreeNode* child : children_) child->Collapse(true);
}

bool TTreeNode::Selected() const { return attached_ && TreeView()->Selected() == this; }

void TTreeNode::SetSelected(bool selected) {
  if (!attached_) return;
  if (selected)
    TreeView()->SetSelected(this);
  else if (Selected())
    TreeView()->SetSelected(nullptr);
}

void TTreeNode::Delete() { TObject::Free(this); }

// Each freed child takes itself out of children_ through Detach, which is what ends the loop.
void TTreeNode::DeleteChildren() {
  while (!children_.empty()) TObject::Free(children_.back());
}

// The order matters. Children go first, while their parent is still linked. NodeLeaving then
// clears the watches and the selection, so OnDeletion cannot find the node selected, yet the
// handler can still read its text and parent. Detach unlinks it last.
void TTreeNode::BeforeDestruction() {
  DeleteChildren();
  if (attached_) {
    TTreeView* tree = TreeView();
    tree->NodeLeaving(this);
    if (tree->OnDeletion && tree->RunsEvents()) tree->OnDeletion(tree, this);
    owner_->Detach(this);
  }
  TPersistent::BeforeDestruction();
}

// ---- TTreeNodes --------------------------------------------------------

TTreeNodes::~TTreeNodes() = default;

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
  return AddObject(sibling, text, nullptr);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
  return AddChildObject(parent, text, nullptr);
}

TTreeNode* TTreeNodes::AddObject(TTreeNode* sibling, const std::string& text, TObject* data) {
  // Checked before CreateNode, so that a foreign sibling throws before a node has been made that
  // nobody would own.
  owner_->CheckOwned(sibling);
  return AddNode(owner_->CreateNode(), sibling, text, data, naAdd);
}

TTreeNode* TTreeNodes::AddChildObject(TTreeNode* parent, const std::string& text, TObject* data) {
  owner_->CheckOwned(parent);
  return AddNode(owner_->CreateNode(), parent, text, data, naAddChild);
}

TTreeNode* TTreeNodes::AddNode(TTreeNode* node, TTreeNode* relative, const std::string& text,
                               TObject* data, TNodeAttachMode mode) {
  // OnCreateNodeClass can supply the function that makes the node, so its result may be null or
  // belong to another collection.
  if (!node || node->owner_ != this)
    throw EInvalidOperation("The node was not made for this tree view");
  if (node->attached_) throw EInvalidOperation("The node is already in the tree");
  owner_->CheckOwned(relative);
  // With naAddChild the relative is the parent, otherwise a sibling whose parent is shared. A null
  // relative means a root. The node goes to the end of the list, not next to the sibling: adding
  // with sibling A1 in A1, A2 gives A1, A2, new.
  TTreeNode* parent = mode == naAddChild ? relative : (relative ? relative->parent_ : nullptr);
  node->text_ = text;
  node->data_ = data;
  node->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(node);
  node->attached_ = true;
  ++count_;
  owner_->NotifyNode(TNodeChange::Added, *node);
  return node;
}

void TTreeNodes::Delete(TTreeNode* node) {
  owner_->CheckOwned(node);
  node->Delete();
}

// The update bracket replaces one peer notice per node with a single refresh at the end.
void TTreeNodes::Clear() {
  BeginUpdate();
  while (!roots_.empty()) TObject::Free(roots_.back());
  EndUpdate();
}

void TTreeNodes::EndUpdate() {
  // Calls nest: after two BeginUpdate calls the first EndUpdate only lowers the count to 1. An
  // EndUpdate without a matching BeginUpdate is ignored.
  if (updateCount_ == 0 || --updateCount_ > 0) return;
  owner_->Notify(TPeerAspect::Content);
  // Follows Content, so that the selection is applied to the rebuilt nodes.
  owner_->Notify(TPeerAspect::ItemIndex);
}

TTreeNode* TTreeNodes::Item(int index) const {
  CheckListIndex(index, count_);
  // Walks the tree in order, parents before their children.
  std::vector<TTreeNode*> pending(roots_.rbegin(), roots_.rend());
  // The next node is at the back of pending. For roots A (with child A1) and B it holds B, A, then
  // B, A1, then B, so index 1 gives A1. The range check above keeps it from running empty. The
  // cost grows with the index.
  for (int position = 0;; ++position) {
    TTreeNode* node = pending.back();
    if (position == index) return node;
    pending.pop_back();
    pending.insert(pending.end(), node->children_.rbegin(), node->children_.rend());
  }
}

void TTreeNodes::Detach(TTreeNode* node) {
  // Sent while the node is still linked, so the peer can read its place in the tree.
  owner_->NotifyNode(TNodeChange::Removing, *node);
  auto& siblings = SiblingsOf(node);
  siblings.erase(std::find(siblings.begin(), siblings.end(), node));
  TTreeNode* parent = node->parent_;
  node->parent_ = nullptr;
  node->attached_ = false;
  --count_;
  // A parent that loses its last child is closed, so children added later do not appear already
  // expanded.
  if (parent && parent->children_.empty() && parent->expanded_) {
    parent->expanded_ = false;
    parent->Changed();
  }
}

// ---- TTreeView ---------------------------------------------------------

TTreeView::TNodeWatch::TNodeWatch(TTreeView& tree, TTreeNode* node) : tree_(tree), node_(node) {
  // Registers the watch for its own lifetime. NodeLeaving sets node_ to null when the node goes,
  // which the code using the watch learns through Alive.
  tree_.watches_.push_back(this);
}

TTreeView::TNodeWatch::~TNodeWatch() {
  tree_.watches_.erase(std::find(tree_.watches_.begin(), tree_.watches_.end(), this));
}

void TTreeView::RegisterPublished(TClass* c) {
  PublishProperty(c, "Images", &TTreeView::SetImages);
  PublishProperty(c, "ReadOnly", &TTreeView::SetReadOnly);
  PublishProperty(c, "HideSelection", &TTreeView::SetHideSelection);
  PublishEvent(c, "OnChange", &TTreeView::OnChange);
  PublishEvent(c, "OnExpanding", &TTreeView::OnExpanding);
  PublishEvent(c, "OnExpanded", &TTreeView::OnExpanded);
  PublishEvent(c, "OnDeletion", &TTreeView::OnDeletion);
}

TTreeView::TTreeView(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

TTreeView::~TTreeView() = default;

void TTreeView::DoDestroying() {
  TWinControl::DoDestroying();
  // The nodes have to go while the tree is still whole, because each one calls NodeLeaving and
  // Detach on its way out.
  items_.Clear();
}

void TTreeView::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && component == images_) {
    images_ = nullptr;
    Notify(TPeerAspect::Style);
  }
}

void TTreeView::Notify(TPeerAspect aspect) const {
  if (!items_.Updating()) Changed(aspect);
}

void TTreeView::NotifyNode(TNodeChange change, const TTreeNode& node) const {
  // Single node changes are dropped during an update, since EndUpdate reports the whole content.
  if (!items_.Updating() && Peer()) Peer()->NodeChanged(change, node);
}

void TTreeView::CheckOwned(const TTreeNode* node) const {
  if (node && !Owns(node)) throw EInvalidOperation("The node is not in this tree view");
}

TTreeNode* TTreeView::CreateNode() {
  TTreeNodeClass nodeClass = &TTreeNode::Make;
  if (OnCreateNodeClass) OnCreateNodeClass(this, nodeClass);
  // A handler that sets nodeClass to null gets the standard node.
  return (nodeClass ? nodeClass : &TTreeNode::Make)(&items_);
}

void TTreeView::SetSelected(TTreeNode* node) {
  if (node == selected_) return;
  CheckOwned(node);
  if (node) {
    // Opening the ancestors runs handlers, which may free the node or select it themselves. In
    // both cases nothing is left to do here.
    if (!MakeVisible(node) || node == selected_) return;
  }
  selected_ = node;
  Notify(TPeerAspect::ItemIndex);
  if (OnChange && RunsEvents()) OnChange(this, node);
}

// Opens the closed ancestors of a node. For C inside B inside A, closed holds B, A and is walked
// backwards, so A opens first. The result says only that the node still lives: a handler may have
// refused an expansion.
bool TTreeView::MakeVisible(TTreeNode* node) {
  TNodeWatch watch(*this, node);
  std::vector<TTreeNode*> closed;
  for (TTreeNode* p = node->parent_; p; p = p->parent_)
    if (!p->expanded_) closed.push_back(p);
  // Outermost first. An expansion may free nodes; while the node lives, so
  // do its ancestors.
  for (auto it = closed.rbegin(); it != closed.rend() && watch.Alive(); ++it)
    ExpandNode(*it, false);
  return watch.Alive();
}

void TTreeView::ExpandNode(TTreeNode* node, bool recurse) {
  TNodeWatch watch(*this, node);
  if (!node->expanded_ && node->HasChildren()) {
    bool allow = true;
    if (OnExpanding && RunsEvents()) OnExpanding(this, node, allow);
    // A refusal also ends a recursive expansion, so the branch below stays as it is.
    if (!watch.Alive() || !allow) return;
    // The handler may have replaced the children, or opened the node itself.
    if (!node->expanded_ && node->HasChildren()) {
      node->expanded_ = true;
      node->Changed();
      if (OnExpanded && RunsEvents()) OnExpanded(this, node);
      if (!watch.Alive()) return;
    }
  }
  if (!recurse) return;
  // Indexed, with the size read anew on each pass, because handlers may add or remove children and
  // so invalidate iterators.
  for (size_t i = 0; i < node->children_.size(); ++i) {
    ExpandNode(node->children_[i], true);
    if (!watch.Alive()) return;
  }
}

void TTreeView::NodeLeaving(TTreeNode* node) {
  for (TNodeWatch* watch : watches_)
    if (watch->node_ == node) watch->node_ = nullptr;
  // Clears the selection without raising OnChange.
  if (selected_ == node) {
    selected_ = nullptr;
    Notify(TPeerAspect::ItemIndex);
  }
}

void TTreeView::SetImages(TImageList* images) {
  if (images == images_) return;
  if (images_) images_->RemoveFreeNotification(this);
  images_ = images;
  if (images_) images_->FreeNotification(this);
  Notify(TPeerAspect::Style);
}

void TTreeView::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Notify(TPeerAspect::ReadOnly);
}

void TTreeView::SetHideSelection(bool hide) {
  if (hide == hideSelection_) return;
  hideSelection_ = hide;
  Notify(TPeerAspect::Style);
}

void TTreeView::UserSelect(TTreeNode* node) {
  if (!AcceptsUserInput()) return;
  CheckOwned(node);
  // A null node leaves the selection alone, whereas SetSelected(nullptr) clears it.
  if (node) SetSelected(node);
}

void TTreeView::UserExpand(TTreeNode* node) {
  if (!AcceptsUserInput() || !node) return;
  CheckOwned(node);
  node->Expand(false);
}

void TTreeView::UserCollapse(TTreeNode* node) {
  if (!AcceptsUserInput() || !node) return;
  CheckOwned(node);
  node->Collapse(false);
}

void TTreeView::KeyDown(uint16_t& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  // Tested after the inherited call, which may change the key or, through a handler, the
  // selection.
  if (!selected_ || (key != VK_MULTIPLY && key != VK_ADD && key != VK_SUBTRACT)) return;
  TTreeNode* node = selected_;
  // A whole branch opens with one rebuild of the peer, not one per node.
  items_.BeginUpdate();
  try {
    if (key == VK_SUBTRACT)
      node->Collapse(false);
    else
      node->Expand(key == VK_MULTIPLY);
  } catch (...) {
    // Keeps the update count balanced when a handler throws; otherwise the peer would hear no more
    // changes.
    items_.EndUpdate();
    throw;
  }
  items_.EndUpdate();
  // Marks the key as handled.
  key = 0;
}

/*
 * Keeps a QTreeWidget in step with the model's nodes, using a map from node to item and a node
 * pointer stored in each item. Model changes go through Mirror and NodeChanged to single items or
 * to a whole Build; user actions go through Report to the model. Work that could delete an item
 * during a widget signal is put off to AfterSignal by a zero timer. The flags inSignal_ and stale_
 * decide between the two, and signals are blocked while the peer edits the widget, so its own
 * changes do not come back as user input.
 */
#include "platform/qt/QtTreeViewPeer.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/TreeView.h"

namespace {
constexpr int kNodeRole = Qt::UserRole + 1;
}

TQtTreeViewPeer::TQtTreeViewPeer(TTreeView& tree)
    : TQtControlPeer(tree, new QTreeWidget), tree_(tree) {
  QTreeWidget* widget = Tree();
  widget->setHeaderHidden(true);
  widget->setColumnCount(1);
  // As the Windows tree view: node texts in full, with a horizontal scroll
  // bar when they are wider than the view, and the default indent of 19.
  widget->header()->setStretchLastSection(false);
  widget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  widget->setIndentation(19);
  widget->setUniformRowHeights(true);
  widget->setSelectionMode(QAbstractItemView::SingleSelection);
  widget->setExpandsOnDoubleClick(true);
  // Pressing the item that is already current changes no current item, so the press is reported as
  // well; moves by keyboard arrive through currentItemChanged. One click may therefore reach
  // UserSelect twice.
  Track(QObject::connect(widget, &QTreeWidget::itemPressed,
                         [this](QTreeWidgetItem* item) { Report(item, &TTreeView::UserSelect); }));
  Track(QObject::connect(widget, &QTreeWidget::currentItemChanged,
                         [this](QTreeWidgetItem* item) { Report(item, &TTreeView::UserSelect); }));
  Track(QObject::connect(widget, &QTreeWidget::itemExpanded,
                         [this](QTreeWidgetItem* item) { Report(item, &TTreeView::UserExpand); }));
  Track(QObject::connect(widget, &QTreeWidget::itemCollapsed, [this](QTreeWidgetItem* item) {
    Report(item, &TTreeView::UserCollapse);
  }));
}

TQtTreeViewPeer::~TQtTreeViewPeer() = default;

QTreeWidget* TQtTreeViewPeer::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

void TQtTreeViewPeer::Mirror(TPeerAspect aspect) {
  switch (aspect) {
    case TPeerAspect::Content:
    case TPeerAspect::Style:
      RequestBuild();
      break;
    case TPeerAspect::ItemIndex:
      // With a build due the map may be out of date; Build mirrors the selection itself.
      if (!stale_) MirrorSelection();
      break;
    default:
      break;
  }
}

void TQtTreeViewPeer::NodeChanged(TNodeChange change, const TTreeNode& node) {
  // A whole build is due: it will show this change too.
  if (stale_) return;
  switch (change) {
    case TNodeChange::Added:
      AddItem(node);
      break;
    case TNodeChange::Removing:
      RemoveItem(node);
      break;
    case TNodeChange::Changed:
      if (QTreeWidgetItem* item = ItemOf(&node)) {
        // Without the blocker, setExpanded would emit itemExpanded or itemCollapsed and run the
        // user's handlers for a change made by the model.
        const QSignalBlocker blocker(Tree());
        ShowNode(item, node);
      }
      break;
  }
}

TTreeNode* TQtTreeViewPeer::NodeOf(const QTreeWidgetItem* item) const {
  // Inside an update of the model the items may show nodes that are gone.
  if (!item || stale_ || tree_.Items()->Updating()) return nullptr;
  return reinterpret_cast<TTreeNode*>(item->data(0, kNodeRole).value<quintptr>());
}

QTreeWidgetItem* TQtTreeViewPeer::ItemOf(const TTreeNode* node) const {
  const auto found = items_.find(node);
  return found == items_.end() ? nullptr : found->second;
}

void TQtTreeViewPeer::Report(QTreeWidgetItem* item, void (TTreeView::*action)(TTreeNode*)) {
  TTreeNode* node = NodeOf(item);
  if (!node) return;
  inSignal_ = true;
  // The action gets the model by reference and not through this peer.
  TTreeView& tree = tree_;
  RunUserInput([&tree, action, node] { (tree.*action)(node); });
  // Reached after a failed handler too, because RunUserInput lets no exception out.
  inSignal_ = false;
  // Whatever the handlers did (a refused expansion, another selection), the
  // item shows its node once the signal has returned.
  reported_ = node;
  // The widget is the timer's context, so the call is dropped if the widget is destroyed first.
  QTimer::singleShot(0, Tree(), [this] { AfterSignal(); });
}

void TQtTreeViewPeer::RequestBuild() {
  // Set before anything else, so that until Build runs NodeOf gives no nodes and NodeChanged
  // ignores single changes.
  stale_ = true;
  if (!inSignal_) {
    Build();
    return;
  }
  QTimer::singleShot(0, Tree(), [this] { AfterSignal(); });
}

void TQtTreeViewPeer::AfterSignal() {
  // A handler that runs its own event loop, such as a modal dialog, can let the timer fire while
  // Report is still active. Report sets another timer when it ends. Several timers may be pending;
  // a later one finds nothing left to do.
  if (inSignal_) return;
  taken_.clear();
  if (stale_) {
    Build();
  } else if (QTreeWidgetItem* item = ItemOf(reported_)) {
    const QSignalBlocker blocker(Tree());
    // reported_ is followed here only because ItemOf has just found it in the map; a node removed
    // meanwhile has no entry.
    ShowNode(item, *reported_);
    MirrorSelection();
  }
  reported_ = nullptr;
}

void TQtTreeViewPeer::Build() {
  QTreeWidget* widget = Tree();
  const QSignalBlocker blocker(widget);
  // The map is emptied together with the widget, since clear deletes the items it points to.
  items_.clear();
  widget->clear();
  taken_.clear();
  stale_ = false;
  auto* top = widget->invisibleRootItem();
  // The top-level nodes, each found after the subtree of the one before.
  const TTreeNodes& nodes = *tree_.Items();
  // Item counts all nodes in depth-first order, so a root at position 0 with 3 nodes below it puts
  // the next root at position 4.
  for (int position = 0; position < nodes.Count();) {
    const TTreeNode& root = *nodes.Item(position);
    position += 1 + AddNode(top, root);
  }
  MirrorSelection();
}

int TQtTreeViewPeer::AddNode(QTreeWidgetItem* parentItem, const TTreeNode& node) {
  auto* item = new QTreeWidgetItem(parentItem);
  item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
  items_[&node] = item;
  int descendants = 0;
  for (int i = 0; i < node.Count(); ++i) descendants += 1 + AddNode(item, *node.Item(i));
  // Done after the children are added, so the expanded state is applied to an item that already
  // has them.
  ShowNode(item, node);
  return descendants;
}

void TQtTreeViewPeer::ShowNode(QTreeWidgetItem* item, const TTreeNode& node) {
  item->setText(0, ToQString(node.Text()));
  item->setIcon(0, QtImage(tree_.Images(), node.ImageIndex()));
  item->setExpanded(node.Expanded());
}

void TQtTreeViewPeer::AddItem(const TTreeNode& node) {
  // The model attaches a node as the last child of its parent.
  QTreeWidgetItem* parentItem = node.Parent() ? ItemOf(node.Parent()) : Tree()->invisibleRootItem();
  // A parent without an item means that the map and the model differ, and a whole build brings
  // them together again.
  if (!parentItem) return RequestBuild();
  const QSignalBlocker blocker(Tree());
  AddNode(parentItem, node);
}

void TQtTreeViewPeer::RemoveItem(const TTreeNode& node) {
  QTreeWidgetItem* item = ItemOf(&node);
  if (!item) return;
  items_.erase(&node);
  if (reported_ == &node) reported_ = nullptr;
  const QSignalBlocker blocker(Tree());
  if (!inSignal_) {
    delete item;
    return;
  }
  // A top-level item has no parent item in Qt; it is held by the invisible root.
  QTreeWidgetItem* parentItem = item->parent() ? item->parent() : Tree()->invisibleRootItem();
  // takeChild hands over ownership, so taken_ keeps the item alive until AfterSignal clears it.
  taken_.emplace_back(parentItem->takeChild(parentItem->indexOfChild(item)));
  QTimer::singleShot(0, Tree(), [this] { AfterSignal(); });
}

void TQtTreeViewPeer::MirrorSelection() {
  QTreeWidget* widget = Tree();
  const QSignalBlocker blocker(widget);
  QTreeWidgetItem* found = ItemOf(tree_.Selected());
  // A view without its final size yet would scroll for nothing.
  const bool laidOut = widget->isVisible() && widget->viewport()->height() > 0;
  // Setting the current item would otherwise scroll by itself, even in a view that is not laid out
  // yet. A null item clears the current one.
  widget->setAutoScroll(false);
  widget->setCurrentItem(found);
  widget->setAutoScroll(true);
  if (found && laidOut) widget->scrollToItem(found);
}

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

QTreeWidget* TQtTreeViewPeer::Tree() const { return static_cast<QTreeWidget*>(Widget()); }

void TQtTreeViewPeer::Mirror(TPeerAspect aspect) {
  switch (aspect) {
    case TPeerAspect::Content:
    case TPeerAspect::Style:
      RequestBuild();
      break;
    case TPeerAspect::ItemIndex:
      if (stale_)
        RequestBuild();
      else
        MirrorSelection();
      break;
    default:
      break;
  }
}

TTreeNode* TQtTreeViewPeer::NodeOf(const QTreeWidgetItem* item) const {
  if (!item || stale_) return nullptr;
  return reinterpret_cast<TTreeNode*>(item->data(0, kNodeRole).value<quintptr>());
}

void TQtTreeViewPeer::Report(QTreeWidgetItem* item, void (TTreeView::*action)(TTreeNode*)) {
  TTreeNode* node = NodeOf(item);
  if (!node) return;
  inSignal_ = true;
  TTreeView& tree = tree_;
  RunUserInput([&tree, action, node] { (tree.*action)(node); });
  // Whatever the handlers did (a refused expansion, new children, another
  // selection), the widget shows the model once the signal has returned.
  RequestBuild();
  inSignal_ = false;
}

void TQtTreeViewPeer::RequestBuild() {
  stale_ = true;
  if (!inSignal_) {
    Build();
    return;
  }
  QTimer::singleShot(0, Tree(), [this] {
    if (stale_ && !inSignal_) Build();
  });
}

void TQtTreeViewPeer::Build() {
  QTreeWidget* widget = Tree();
  const QSignalBlocker blocker(widget);
  widget->clear();
  stale_ = false;
  auto* top = widget->invisibleRootItem();
  // The top-level nodes, each found after the subtree of the one before.
  const TTreeNodes& nodes = *tree_.Items();
  for (int position = 0; position < nodes.Count();) {
    const TTreeNode& root = *nodes.Item(position);
    position += 1 + AddNode(top, root);
  }
  MirrorSelection();
}

int TQtTreeViewPeer::AddNode(QTreeWidgetItem* parentItem, const TTreeNode& node) {
  auto* item = new QTreeWidgetItem(parentItem);
  item->setText(0, ToQString(node.Text()));
  item->setData(0, kNodeRole, QVariant::fromValue(reinterpret_cast<quintptr>(&node)));
  const int image =
      node.Selected() && node.SelectedIndex() >= 0 ? node.SelectedIndex() : node.ImageIndex();
  item->setIcon(0, QtImage(tree_.Images(), image));
  int descendants = 0;
  for (int i = 0; i < node.Count(); ++i) descendants += 1 + AddNode(item, *node.Item(i));
  item->setExpanded(node.Expanded());
  return descendants;
}

void TQtTreeViewPeer::MirrorSelection() {
  QTreeWidget* widget = Tree();
  const QSignalBlocker blocker(widget);
  const TTreeNode* selected = tree_.Selected();
  QTreeWidgetItem* found = nullptr;
  for (QTreeWidgetItemIterator it(widget); *it && selected; ++it)
    if (NodeOf(*it) == selected) {
      found = *it;
      break;
    }
  // A view without its final size yet would scroll for nothing.
  const bool laidOut = widget->isVisible() && widget->viewport()->height() > 0;
  widget->setAutoScroll(false);
  widget->setCurrentItem(found);
  widget->setAutoScroll(true);
  if (found && laidOut) widget->scrollToItem(found);
}

/*
 * Tears a node down, leaving the placeholder list while the data object's Kind can still be read,
 * then freeing that object.
 */
#include "controls/untDynamicTreeNode.h"

QS_IMPLEMENT_CLASS(TItemInfo, TObject)
QS_IMPLEMENT_CLASS(TNodeItem, TTreeNode)

void TNodeItem::BeforeDestruction() {
  if (TObject* data = Data()) {
    const TItemInfo* info = ObjectAs<TItemInfo>(data);
    if (info && info->Kind == ikPlaceholder && PlaceholderList) PlaceholderList->Remove(this);
    SetData(nullptr);
    TObject::Free(data);
  }
  TTreeNode::BeforeDestruction();
}

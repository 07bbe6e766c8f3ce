/*
 * Builds Qt menus from a menu's items and builds them again on any change except a pop-up request,
 * which opens the current build. Rebuild makes the top items twice: inside popup_, and as separate
 * entries for a menu bar. The build_ object stands for one build, and its end takes that build's
 * menus and actions along. The backend is told after each build and when the peer goes.
 */
#include "platform/qt/QtMenuPeer.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Menus.h"

TQtMenuPeer::TQtMenuPeer(TMenu& menu, TQtBackend& backend) : menu_(menu), backend_(backend) {
  Rebuild();
}

TQtMenuPeer::~TQtMenuPeer() {
  // The entries are cleared before the backend is told, so it finds none of this menu's actions in
  // TopEntries.
  DropMenus();
  backend_.MenusChanged();
}

void TQtMenuPeer::Changed(TPeerAspect aspect) {
  if (aspect == TPeerAspect::Popup)
    ShowPopup();
  else
    Rebuild();
}

void TQtMenuPeer::ShowPopup() {
  if (!menu_.ClassType()->InheritsFromName("TPopupMenu") || !popup_) return;
  const auto& popup = static_cast<const TPopupMenu&>(menu_);
  const TComponent* on = popup.PopupComponent();
  const TQtControlPeer* peer = on && on->ClassType()->InheritsFromName("TControl")
                                   ? TQtControlPeer::Of(static_cast<const TControl*>(on))
                                   : nullptr;
  // Without a control that has a peer there is no place to show the menu, so nothing opens.
  if (!peer) return;
  // The chosen item's click may free this peer with its menu: nothing is
  // touched after the menu's loop.
  popup_->exec(peer->PopupPosition(popup.Place()));
}

void TQtMenuPeer::DropMenus() {
  entries_.clear();
  // Deleted later: the change may come from an item's own click.
  if (popup_) popup_->deleteLater();
  // popup_ is then asked to go a second time through the destroyed signal; Qt still deletes it
  // once.
  if (build_) build_->deleteLater();
}

void TQtMenuPeer::Rebuild() {
  DropMenus();
  build_ = new QObject;
  popup_ = new QMenu;
  // A QMenu accepts only a widget as its parent, so build_ cannot own it directly; the signal ties
  // their lives together instead.
  QObject::connect(build_, &QObject::destroyed, popup_, &QObject::deleteLater);
  const TMenuItem& root = *menu_.Items();
  AddItems(*popup_, root);
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem& item = *root.Items(i);
    if (!item.Visible()) continue;
    QAction* action = MakeAction(item, build_);
    if (item.Count() > 0) {
      auto* sub = new QMenu;
      QObject::connect(build_, &QObject::destroyed, sub, &QObject::deleteLater);
      AddItems(*sub, item);
      action->setMenu(sub);
    }
    entries_.push_back({item.GroupIndex(), action});
  }
  backend_.MenusChanged();
}

void TQtMenuPeer::AddItems(QMenu& menu, const TMenuItem& parent) {
  for (int i = 0; i < parent.Count(); ++i) {
    TMenuItem& item = *parent.Items(i);
    if (!item.Visible()) continue;
    if (item.IsLine()) {
      menu.addSeparator();
    } else if (item.Count() > 0) {
      QMenu* sub = menu.addMenu(ToQString(item.Caption()));
      sub->setEnabled(item.Enabled());
      AddItems(*sub, item);
    } else {
      // addAction does not take ownership, so the menu is passed as the action's parent.
      menu.addAction(MakeAction(item, &menu));
    }
  }
}

QAction* TQtMenuPeer::MakeAction(TMenuItem& item, QObject* parent) {
  QString text = ToQString(item.Caption());
  // Qt shows the text after a tab in the menu's short-cut column.
  if (item.ShortCut()) text += '\t' + ToQString(ShortCutToText(item.ShortCut()));
  auto* action = new QAction(text, parent);
  action->setEnabled(item.Enabled());
  action->setToolTip(ToQString(item.Hint()));
  action->setStatusTip(ToQString(item.Hint()));
  // An unchecked item stays uncheckable, since Qt would toggle a checkable action on a click by
  // itself.
  if (item.Checked()) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  action->setIcon(QtImage(menu_.Images(), item.ImageIndex()));
  // The action holds a bare pointer, so the item must still exist whenever the action is
  // triggered.
  TMenuItem* target = &item;
  QObject::connect(action, &QAction::triggered, action,
                   [target] { RunUserInput([target] { target->UserClick(); }); });
  return action;
}

// The Qt peer of a main menu or a pop-up menu.
//
// Any change of the menu builds its Qt menus again from the items. A main
// menu gives its top items as entries with their GroupIndex, which the
// frame window merges into its menu bar; a pop-up menu gives one QMenu.
// Short cuts are shown beside the captions but not given to Qt: the form
// handles them when the key reaches it (TCustomForm::UserKeyDown), so each
// runs once. Choosing an item runs its UserClick. A pop-up menu opened on a
// control (TPopupMenu::PopupOn) shows where the control's peer places it
// and returns once the user has chosen or closed it.
#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/vcl/Peers.h"

class TMenu;
class TMenuItem;
class TQtBackend;

struct TQtMenuEntry {
  int GroupIndex = 0;
  QAction* Action = nullptr;
};

class TQtMenuPeer : public TControlPeer {
 public:
  TQtMenuPeer(TMenu& menu, TQtBackend& backend);
  ~TQtMenuPeer() override;

  void Changed(TPeerAspect aspect) override;

  // The top items of a main menu, in their order.
  const std::vector<TQtMenuEntry>& TopEntries() const { return entries_; }
  // The whole menu as one QMenu (what a pop-up menu opens).
  QMenu* PopupWidget() const { return popup_; }

 private:
  void Rebuild();
  void ShowPopup();
  void DropMenus();
  QAction* MakeAction(TMenuItem& item, QObject* parent);
  void AddItems(QMenu& menu, const TMenuItem& parent);

  TMenu& menu_;
  TQtBackend& backend_;
  std::vector<TQtMenuEntry> entries_;
  // Owns the actions and menus of the current build.
  QPointer<QObject> build_;
  QPointer<QMenu> popup_;
};

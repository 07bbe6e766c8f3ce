// Menus: TMenuItem trees under a TMainMenu (a form's menu bar) or a
// TPopupMenu (a control's context menu), with short cuts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Components.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Peers.h"

class TMenu;
class TImageList;
class TControl;

// Where a pop-up menu opens on its control: at a point of the control's
// client area (a right click), or, opened from the keyboard, at the
// control's own place for it (a grid's selected row, the top left corner of
// other controls).
struct TPopupPlace {
  bool FromKeyboard = false;
  int X = 0;
  int Y = 0;
};

// A key with its shift keys: the virtual key code in the low byte, scShift,
// scCtrl and scAlt above it; 0 is no short cut.
using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(uint16_t key, TShiftState shift);
// "Ctrl+N", "Shift+Ctrl+F5"...; the empty text for 0.
std::string ShortCutToText(TShortCut shortCut);
// The inverse of ShortCutToText; 0 for a text that names no short cut.
TShortCut TextToShortCut(const std::string& text);

class TMenuItem : public TComponent {
  QS_CLASS(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* owner);
  static void RegisterPublished(TClass* c);

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  // A caption of "-" makes the item a separator line.
  bool IsLine() const { return caption_ == "-"; }
  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  // Items of a form's menu and of the frame's menu with the same group take
  // each other's place when the menus merge; groups go in ascending order.
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);

  TMenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  // The sub-item at that position; EListError outside.
  TMenuItem* Items(int index) const;
  int IndexOf(const TMenuItem* item) const;
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  void Remove(TMenuItem* item);
  // The menu this item belongs to, or nullptr.
  TMenu* Menu() const;

  void SetParentComponent(TComponent* parent) override;

  // Runs OnClick when the item is enabled.
  virtual void Click();
  // The user chose the item (visible and enabled along its chain).
  void UserClick();
  // The visible, enabled item in this subtree whose short cut this is.
  TMenuItem* FindShortCut(TShortCut shortCut);

  TNotifyEvent OnClick;

 protected:
  ~TMenuItem() override;
  void DoDestroying() override;

 private:
  friend class TMenu;
  void Changed(TPeerAspect aspect) const;
  bool ReachableByUser() const;

  std::string caption_;
  std::string hint_;
  TShortCut shortCut_ = 0;
  int groupIndex_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  bool checked_ = false;
  int imageIndex_ = -1;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TMenu : public TComponent {
  QS_CLASS(TMenu, TComponent)

 public:
  explicit TMenu(TComponent* owner);
  static void RegisterPublished(TClass* c);

  // The invisible root item; the menu's top items are its sub-items.
  TMenuItem* Items() const { return items_; }
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);

  // Clicks the item whose short cut this is; whether one was found.
  bool IsShortCut(uint16_t key, TShiftState shift);

  TControlPeer* Peer() const { return peer_.get(); }
  void CreatePeer();
  // Tells the peer that an item (or the structure below it) changed.
  void Changed(TPeerAspect aspect) const;

 protected:
  ~TMenu() override;
  void DoDestroying() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TMenuItem* items_;
  TImageList* images_ = nullptr;
  std::unique_ptr<TControlPeer> peer_;
};

// The top items a frame's menu bar shows while an MDI child with its own
// menu is active: the child's items take the place of the frame's items of
// the same GroupIndex; the others go in ascending GroupIndex order, each
// after the items of its own group. Either menu may be nullptr.
std::vector<TMenuItem*> MergeMenuItems(const TMenu* frame, const TMenu* child);

class TMainMenu : public TMenu {
  QS_CLASS(TMainMenu, TMenu)

 public:
  using TMenu::TMenu;
};

class TPopupMenu : public TMenu {
  QS_CLASS(TPopupMenu, TMenu)

 public:
  using TMenu::TMenu;

  // The component the menu was last opened on.
  TComponent* PopupComponent() const { return popupComponent_; }
  // Where it was last opened on it.
  const TPopupPlace& Place() const { return place_; }
  // The user opened the menu on a control: runs OnPopup.
  void UserPopup(TComponent* component);
  // Opens the menu on a control at that place: UserPopup, then the backend
  // shows the menu there, and the item the user chooses runs its click
  // before this returns. The menu, the control and their form may be gone
  // by then.
  void PopupOn(TControl* control, const TPopupPlace& place);

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* popupComponent_ = nullptr;
  TPopupPlace place_;
};

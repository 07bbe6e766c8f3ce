/*
 * Keeps each menu as a tree of items under one root item, converts short cuts to and from text,
 * and merges a frame's menu bar with a child's. A change to an item climbs to the root, goes from
 * there to the menu and on to its peer, and is dropped when there is no menu or no peer. Keys
 * travel the other way: IsShortCut searches down from the root and clicks the item it finds.
 * Insert and Remove keep the parent pointer and the parent's item list in step.
 */
#include "platform/vcl/Menus.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TMenuItem, TComponent, TMenuItem::RegisterPublished(c))
QS_IMPLEMENT_PERSISTENT(TMenu, TComponent, TMenu::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TMainMenu, TMenu, {})
QS_IMPLEMENT_COMPONENT(TPopupMenu, TMenu, PublishEvent(c, "OnPopup", &TPopupMenu::OnPopup))

void TMenuItem::RegisterPublished(TClass* c) {
  PublishProperty(c, "Caption", &TMenuItem::SetCaption);
  PublishProperty(c, "Hint", &TMenuItem::SetHint);
  PublishProperty(c, "GroupIndex", &TMenuItem::SetGroupIndex);
  PublishProperty(c, "Visible", &TMenuItem::SetVisible);
  PublishProperty(c, "Enabled", &TMenuItem::SetEnabled);
  PublishProperty(c, "Checked", &TMenuItem::SetChecked);
  PublishProperty(c, "ImageIndex", &TMenuItem::SetImageIndex);
  // A short cut is written as its number or as its text ('Ctrl+N').
  c->RegisterProperty("ShortCut", [](TObject* instance, const TPropValue& value) {
    TShortCut shortCut = 0;
    if (value.Kind == TPropValue::TKind::String) {
      shortCut = TextToShortCut(value.Text);
      // TextToShortCut gives 0 both for text it cannot read and for empty text. Empty text validly
      // means no short cut, so only other text fails the reading.
      if (shortCut == 0 && !value.Text.empty()) value.Fail("Invalid short cut " + value.Text);
    } else {
      shortCut = static_cast<TShortCut>(value.AsInteger());
    }
    static_cast<TMenuItem*>(instance)->SetShortCut(shortCut);
  });
  PublishEvent(c, "OnClick", &TMenuItem::OnClick);
}

void TMenu::RegisterPublished(TClass* c) { PublishProperty(c, "Images", &TMenu::SetImages); }

// ---- short cuts ---------------------------------------------------------

namespace {
struct TShiftName {
  TShortCut flag;
  const char* text;
};
// The order here is the order in which ShortCutToText writes the prefixes, as in Shift+Ctrl+N;
// reading accepts them in any order.
constexpr TShiftName kShiftNames[] = {{scShift, "Shift+"}, {scCtrl, "Ctrl+"}, {scAlt, "Alt+"}};

struct TKeyName {
  uint16_t key;
  const char* text;
};
constexpr TKeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},   {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},   {VK_DELETE, "Del"},
};

// Digits and letters have key codes equal to their ASCII codes. Function keys count from VK_F1, so
// VK_F1 + 4 gives F5. An empty result means the key has no text, and both conversions below rely
// on that.
std::string KeyText(uint16_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, char(key));
  if (key >= VK_F1 && key < VK_F1 + 12) return "F" + std::to_string(key - VK_F1 + 1);
  for (const TKeyName& k : kKeyNames)
    if (k.key == key) return k.text;
  return "";
}

// Ignores case. The start must not lie beyond the end of the text, or substr throws; the caller
// keeps to this by advancing only past prefixes that matched.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view prefix) {
  return SameText(text.substr(at, prefix.size()), prefix);
}
}  // namespace

// The mask keeps the key within the low byte, where ShortCutToText looks for it: Ctrl with N gives
// scCtrl | 0x4E.
TShortCut ShortCut(uint16_t key, TShiftState shift) {
  TShortCut result = key & 0xFF;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string key = KeyText(shortCut & 0xFF);
  if (key.empty()) return "";
  std::string text;
  for (const TShiftName& s : kShiftNames)
    if (shortCut & s.flag) text += s.text;
  return text + key;
}

// Strips modifiers until a whole pass finds none. For ctrl+shift+n the first pass takes ctrl+
// (position 5), the second shift+ (position 11), the third nothing, and n is left as the key.
// Modifiers without a known key give 0.
TShortCut TextToShortCut(const std::string& text) {
  TShortCut flags = 0;
  size_t at = 0;
  for (bool more = true; more;) {
    more = false;
    for (const TShiftName& s : kShiftNames)
      if (StartsWithNoCase(text, at, s.text)) {
        flags |= s.flag;
        at += std::string(s.text).size();
        more = true;
      }
  }
  const std::string keyText = text.substr(at);
  // Tries each key code against KeyText rather than keeping a second table, so whatever
  // ShortCutToText writes can be read back.
  for (uint16_t key = 1; key < 0x100; ++key) {
    const std::string name = KeyText(key);
    if (!name.empty() && SameText(keyText, name)) return static_cast<TShortCut>(flags | key);
  }
  return 0;
}

// ---- TMenuItem ----------------------------------------------------------

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner) {}

TMenuItem::~TMenuItem() = default;

// Freeing a child shortens items_, because the child's own DoDestroying removes it from its
// parent; the loop depends on this to end. The item then leaves its own parent, so no list keeps a
// pointer to it.
void TMenuItem::DoDestroying() {
  TComponent::DoDestroying();
  while (!items_.empty()) TObject::Free(items_.back());
  if (parent_) parent_->Remove(this);
}

void TMenuItem::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed(TPeerAspect::Text);
}

void TMenuItem::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(TPeerAspect::Hint);
}

void TMenuItem::SetShortCut(TShortCut shortCut) {
  if (shortCut == shortCut_) return;
  shortCut_ = shortCut;
  Changed(TPeerAspect::ShortCut);
}

void TMenuItem::SetGroupIndex(int index) {
  if (index == groupIndex_) return;
  groupIndex_ = index;
  Changed(TPeerAspect::Items);
}

void TMenuItem::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TPeerAspect::Visible);
}

void TMenuItem::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TPeerAspect::Enabled);
}

void TMenuItem::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(TPeerAspect::Checked);
}

void TMenuItem::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed(TPeerAspect::ImageIndex);
}

TMenuItem* TMenuItem::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

int TMenuItem::IndexOf(const TMenuItem* item) const {
  auto it = std::find(items_.begin(), items_.end(), item);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TMenuItem::Add(TMenuItem* item) { Insert(Count(), item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (!item) return;
  // One more than Count() is allowed so that an index equal to Count() appends.
  CheckListIndex(index, Count() + 1);
  // Climbs from this item to the root. Accepting an ancestor, or the item itself, would close a
  // ring of parents, and the climb in Menu would never end.
  for (const TMenuItem* p = this; p; p = p->parent_)
    if (p == item) throw EInvalidOperation("A menu item cannot be placed below itself");
  if (item->parent_) item->parent_->Remove(item);
  items_.insert(items_.begin() + index, item);
  item->parent_ = this;
  Changed(TPeerAspect::Items);
}

// Only unlinks: the item is not freed and can be inserted elsewhere. An item that is not a direct
// child is ignored.
void TMenuItem::Remove(TMenuItem* item) {
  const int index = IndexOf(item);
  if (index < 0) return;
  items_.erase(items_.begin() + index);
  item->parent_ = nullptr;
  Changed(TPeerAspect::Items);
}

// Only a menu's root item has menu_ set, so the answer is found by climbing. A detached item gets
// nullptr, and its changes then go nowhere.
TMenu* TMenuItem::Menu() const {
  const TMenuItem* root = this;
  while (root->parent_) root = root->parent_;
  return root->menu_;
}

// An item read inside another item becomes its child; one read directly inside a menu goes below
// the menu's root. Other parents are ignored.
void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* item = ObjectAs<TMenuItem>(parent))
    item->Add(this);
  else if (auto* menu = ObjectAs<TMenu>(parent))
    menu->Items()->Add(this);
}

void TMenuItem::Changed(TPeerAspect aspect) const {
  if (TMenu* menu = Menu()) menu->Changed(aspect);
}

// Checks this item's own enabled state alone, so program code can click an item that is hidden or
// sits below a disabled one. UserClick applies the stricter test.
void TMenuItem::Click() {
  if (enabled_ && OnClick) OnClick(this);
}

// The climb includes the menu's root item, so hiding or disabling that blocks the whole menu.
bool TMenuItem::ReachableByUser() const {
  for (const TMenuItem* item = this; item; item = item->parent_)
    if (!item->visible_ || !item->enabled_) return false;
  return true;
}

void TMenuItem::UserClick() {
  if (ReachableByUser() && !IsLine()) Click();
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
  // Leaving here skips the whole branch, so a short cut below a hidden or disabled item does not
  // work.
  if (!visible_ || !enabled_) return nullptr;
  // The test for 0 keeps items without a short cut from matching a search for 0. An item is tried
  // before its children, and the first match wins.
  if (shortCut_ != 0 && shortCut_ == shortCut) return this;
  for (TMenuItem* item : items_)
    if (TMenuItem* found = item->FindShortCut(shortCut)) return found;
  return nullptr;
}

// ---- TMenu --------------------------------------------------------------

TMenu::TMenu(TComponent* owner) : TComponent(owner), items_(New<TMenuItem>(this)) {
  // Marks the root alone; items below find the menu by climbing, so moving a branch to another
  // menu needs no update of each item.
  items_->menu_ = this;
}

TMenu::~TMenu() = default;

void TMenu::DoDestroying() {
  TComponent::DoDestroying();
  // Changes reported from here on find no peer and do nothing, and CreatePeer makes no new one
  // while csDestroying is set.
  peer_.reset();
}

void TMenu::SetImages(TImageList* images) {
  if (images == images_) return;
  images_ = images;
  // Asks the image list to announce its end, so that Notification can clear images_ before it
  // dangles.
  if (images) images->FreeNotification(this);
  Changed(TPeerAspect::ImageIndex);
}

void TMenu::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  if (images_ && component == images_) images_ = nullptr;
  // The root item can go before the menu does; IsShortCut and MergeMenuItems therefore test for a
  // missing root.
  if (component == items_) items_ = nullptr;
}

bool TMenu::IsShortCut(uint16_t key, TShiftState shift) {
  if (!items_) return false;
  TMenuItem* item = items_->FindShortCut(::ShortCut(key, shift));
  if (!item) return false;
  item->Click();
  // The key counts as used even when the item has no OnClick handler.
  return true;
}

void TMenu::CreatePeer() {
  // Does nothing when a peer exists, so repeated calls are harmless. A backend may return nullptr,
  // as the headless one does; Changed then has no effect.
  if (!peer_ && !HasState(csDestroying)) peer_ = Application->Backend().CreatePeer(*this);
}

void TMenu::Changed(TPeerAspect aspect) const {
  if (peer_) peer_->Changed(aspect);
}

// Returns the top-level items only, as pointers to items the menus still hold; neither menu is
// altered. Frame groups 0, 1, 9 and child groups 1, 1, 5 give 0, 1, 1, 5, 9, both 1s being the
// child's. A null menu adds nothing.
std::vector<TMenuItem*> MergeMenuItems(const TMenu* frame, const TMenu* child) {
  auto topItems = [](const TMenu* menu) {
    std::vector<TMenuItem*> items;
    if (menu && menu->Items())
      for (int i = 0; i < menu->Items()->Count(); ++i) items.push_back(menu->Items()->Items(i));
    return items;
  };
  const std::vector<TMenuItem*> childItems = topItems(child);
  std::vector<TMenuItem*> merged;
  for (TMenuItem* item : topItems(frame)) {
    // One child item is enough to drop all frame items of the same group.
    const bool replaced = std::any_of(childItems.begin(), childItems.end(), [item](TMenuItem* c) {
      return c->GroupIndex() == item->GroupIndex();
    });
    if (!replaced) merged.push_back(item);
  }
  for (TMenuItem* item : childItems) {
    // Stopping at the first greater group, not an equal one, keeps child items of the same group
    // in their own order.
    auto after = std::find_if(merged.begin(), merged.end(), [item](TMenuItem* m) {
      return m->GroupIndex() > item->GroupIndex();
    });
    merged.insert(after, item);
  }
  return merged;
}

// ---- TPopupMenu ---------------------------------------------------------

void TPopupMenu::UserPopup(TComponent* component) {
  popupComponent_ = component;
  // Lets Notification clear the pointer if the component is freed while the menu still refers to
  // it.
  if (component) component->FreeNotification(this);
  if (OnPopup) OnPopup(this);
}

// The order matters: OnPopup runs first and can still change the items, then the peer is created
// if needed, and only then is it told to open. An exception from OnPopup keeps the menu closed.
void TPopupMenu::PopupOn(TControl* control, const TPopupPlace& place) {
  place_ = place;
  UserPopup(control);
  CreatePeer();
  Changed(TPeerAspect::Popup);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  TMenu::Notification(component, operation);
  if (operation == TOperation::opRemove && component == popupComponent_) popupComponent_ = nullptr;
}

// TControl and TWinControl: the visual controls' common model.
//
// Every stored value (bounds, visibility, texts, font, colour...) lives here;
// the peer of a control (Peers.h) only mirrors it. Layout by Align and
// Anchors is computed here, so headless runs and tests see the same positions
// as a rendered window.
//
// User-input entry points. The rendering backend and the tests report user
// actions only through these methods; each one changes state through the
// control's own logic and runs the events a real user action runs:
//   TControl::UserClick()              a click (focuses a focusable control first)
//   TControl::UserDblClick()           a double click
//   TControl::UserContextPopup(x, y)   a right click: the pop-up menu opens
//   TEdit::UserType(text)              the user changed the edit's text to `text`
//   TComboBox::UserChoose(index)       the user chose a list entry (runs OnChange)
//   TCustomForm::UserFocus(control)    the user moved the focus (OnExit, OnEnter)
//   TCustomForm::UserKeyDown(key, sh)  a key went down (menu short cuts, the
//                                      form's OnKeyDown with KeyPreview, then the
//                                      focused control's, then Tab navigation)
//   TCustomForm::UserKeyPress(ch)      a character (the form first with
//                                      KeyPreview, then the focused control)
//   TCustomForm::UserClose()           the close box
// Controls of other units add their own (grid cells, tree nodes, numeric edit).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Components.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/Peers.h"
#include "platform/vcl/Sets.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;
struct TPopupPlace;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const TRect&) const = default;
};

class TControl : public TComponent {
  QS_CLASS(TControl, TComponent)

 public:
  explicit TControl(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);
  // The form this control lies on (itself for a form), or nullptr.
  TCustomForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
  void SetTop(int value) { SetBounds(left_, value, width_, height_); }
  void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
  void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // The area children are laid out in, in the control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, width_, height_}; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible and every parent visible.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Enabled and every parent enabled: whether the user can reach it.
  bool EnabledInChain() const;

  // Caption and Text are one stored text, as in the component library.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& caption) { SetText(caption); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  // The control's font. While ParentFont is True it follows the parent's
  // font; changing it directly sets ParentFont to False.
  TFont* Font() { return &font_; }
  const TFont* Font() const { return &font_; }
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool value);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool value);

  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  TControlPeer* Peer() const { return peer_.get(); }
  // Tells the peer, when there is one, that an aspect changed.
  void Changed(TPeerAspect aspect) const;
  void RangeChanged(TPeerAspect aspect, int first, int count) const;
  // Asks the application's backend for a peer when none exists; a control
  // whose backend gives none stays without. Window controls do the same for
  // their children.
  virtual void CreatePeers();

  void SetParentComponent(TComponent* parent) override;
  void Loaded() override;
  // After the component's own destruction steps (destroy event, removal
  // notifications, owned components freed), the child controls left are
  // freed, then the peer goes and the control leaves its parent.
  void BeforeDestruction() override;

  // Runs OnClick; the programmatic click of the component library.
  virtual void Click();

  // User input (see the list at the top of this header).
  virtual void UserClick();
  virtual void UserDblClick();
  // A right click at that point of the client area: the pop-up menu opens
  // there.
  void UserContextPopup(int x, int y);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;

 protected:
  ~TControl() override;
  void Notification(TComponent* component, TOperation operation) override;

  // Called after the bounds changed; window controls lay out their children.
  virtual void BoundsChanged(int oldWidth, int oldHeight);
  // Called when the parent's font or colour changed.
  void ParentFontChanged();
  void ParentColorChanged();
  // Whether the user's input reaches this control now.
  bool AcceptsUserInput() const { return Showing() && EnabledInChain(); }
  // Opens the pop-up menu at that place; false without one.
  bool ContextPopup(const TPopupPlace& place);
  void DestroyPeer();

 private:
  friend class TWinControl;
  void FontChanged();
  void RequestParentRealign();

  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  TAnchors anchors_{akLeft, akTop};
  bool visible_ = true;
  bool enabled_ = true;
  std::string text_;
  std::string hint_;
  bool showHint_ = false;
  TFont font_;
  bool parentFont_ = true;
  bool followingParentFont_ = false;
  TColor color_ = clBtnFace;
  bool parentColor_ = false;
  TPopupMenu* popupMenu_ = nullptr;
  std::unique_ptr<TControlPeer> peer_;
};

// A control that can hold children and take the keyboard focus.
class TWinControl : public TControl {
  QS_CLASS(TWinControl, TControl)

 public:
  explicit TWinControl(TComponent* owner);
  static void RegisterPublished(TClass* c);

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  // The child at that position (insertion order); EListError outside.
  TControl* Controls(int index) const;

  // Position among the parent's focusable children; setting it moves the
  // control there and shifts the others.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool value) { tabStop_ = value; }

  // Showing, enabled in the chain and on a form: the focus may go here.
  bool CanFocus() const;
  bool Focused() const;
  // Moves the focus here (OnExit of the old control, OnEnter of this one);
  // EInvalidOperation "Cannot focus a disabled or invisible window" when it
  // cannot take the focus.
  void SetFocus();

  // The control with TabStop after (or before) `current` in the tab order of
  // this control's descendants, wrapping around; nullptr when none can take
  // the focus.
  TWinControl* FindNextControl(TWinControl* current, bool goForward) const;
  // Moves the focus to that control when there is one.
  void SelectNext(TWinControl* current, bool goForward);

  // Lays out the aligned and anchored children again.
  void Realign();

  void CreatePeers() override;
  void Loaded() override;

  // Runs the key events of this control (the form routes keys here, see
  // TCustomForm::UserKeyDown). A key OnKeyDown leaves goes to the control's
  // own handling, which sets it to 0 when it used it: Shift+F10 and the
  // menu key open the pop-up menu at the control's keyboard place.
  virtual void KeyDown(uint16_t& key, TShiftState shift);
  virtual void KeyPress(char& key);
  // Run by the focus machinery.
  virtual void DoEnter();
  virtual void DoExit();

  void UserClick() override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

 protected:
  ~TWinControl() override;
  void BoundsChanged(int oldWidth, int oldHeight) override;
  // Places the children; by default by Align (AlignLayout.h). Controls that
  // arrange their children themselves (tool bars) override it.
  virtual void AlignControls();
  // Children with ParentFont follow this control's font.
  void NotifyChildrenFontChanged();
  void NotifyChildrenColorChanged();

 private:
  friend class TControl;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void CollectTabOrder(std::vector<TWinControl*>& list) const;
  void AnchorChildren(int deltaWidth, int deltaHeight);

  std::vector<TControl*> controls_;
  std::vector<TWinControl*> tabList_;
  bool tabStop_ = false;
  int alignDisabled_ = 0;
  bool alignPending_ = false;
  int tabOrderWhileLoading_ = -1;
};

// A control without a window of its own: it never takes the focus.
class TGraphicControl : public TControl {
  QS_CLASS(TGraphicControl, TControl)

 public:
  using TControl::TControl;
};

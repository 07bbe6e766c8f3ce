/*
 * Joins a control to its widget in both directions. Changes in the control enter through Changed,
 * which writes the common aspects and then calls Mirror for the rest. Events from watched widgets
 * pass through the relay to WidgetEvent, which turns keys, focus and context menu requests into
 * calls on the form or the control. Focus can travel full circle: MirrorFocus moves it in Qt,
 * ReportFocus hears of it, and a form that refuses a move has the focus put back.
 */
#include "platform/qt/QtControlPeer.h"

#include <QContextMenuEvent>
#include <QKeyEvent>

#include "platform/qt/QtColors.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

bool TQtEventRelay::eventFilter(QObject* watched, QEvent* event) {
  // After Detach the relay may still get events from widgets that await deletion; they pass
  // through unfiltered.
  return peer_ ? peer_->WidgetEvent(watched, event) : false;
}

TQtControlPeer::TQtControlPeer(TControl& control, QWidget* widget)
    : control_(control), widget_(widget), relay_(new TQtEventRelay(this)) {
  Watch(widget);
}

// Connections and relay are cut before the widget is hidden, so that neither a tracked signal nor
// an event caused by hiding reaches this half-destroyed peer. The relay is deleted later because
// its eventFilter may still be on the call stack. widget_ is null if Qt has already deleted the
// widget, for example along with its parent.
TQtControlPeer::~TQtControlPeer() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  relay_->Detach();
  relay_->deleteLater();
  if (widget_) {
    widget_->hide();
    widget_->deleteLater();
  }
}

TQtControlPeer* TQtControlPeer::Of(const TControl* control) {
  return control ? dynamic_cast<TQtControlPeer*>(control->Peer()) : nullptr;
}

void TQtControlPeer::Watch(QObject* target) {
  if (target) target->installEventFilter(relay_);
}

TWinControl* TQtControlPeer::WinControl() const {
  return control_.ClassType()->InheritsFromName("TWinControl")
             ? static_cast<TWinControl*>(&control_)
             : nullptr;
}

// Items and Content come before ItemIndex, so that the entry to select is there by then. Focus is
// left out, so replaying the values does not move it.
void TQtControlPeer::MirrorAll() {
  for (TPeerAspect aspect :
       {TPeerAspect::Parent, TPeerAspect::Bounds, TPeerAspect::Font, TPeerAspect::Color,
        TPeerAspect::Enabled, TPeerAspect::Hint, TPeerAspect::Style, TPeerAspect::Items,
        TPeerAspect::Content, TPeerAspect::Text, TPeerAspect::Checked, TPeerAspect::ItemIndex,
        TPeerAspect::ReadOnly, TPeerAspect::ImageIndex, TPeerAspect::WindowState,
        TPeerAspect::Visible})
    Changed(aspect);
}

// Mirror gets each aspect after the base has dealt with it, those handled here included. The
// blocker covers widget_ alone, not inner widgets or models, which need their own guard.
void TQtControlPeer::Changed(TPeerAspect aspect) {
  if (!widget_) return;
  const QSignalBlocker blocker(widget_);
  switch (aspect) {
    case TPeerAspect::Parent:
      MirrorParent();
      break;
    case TPeerAspect::Bounds:
      MirrorBounds();
      break;
    case TPeerAspect::Visible:
      MirrorVisible();
      break;
    case TPeerAspect::Enabled:
      widget_->setEnabled(control_.Enabled());
      break;
    case TPeerAspect::Font:
      MirrorFont();
      break;
    case TPeerAspect::Color:
      MirrorColor();
      break;
    case TPeerAspect::Hint:
      widget_->setToolTip(ToQString(control_.Hint()));
      break;
    case TPeerAspect::Focus:
      MirrorFocus();
      break;
    default:
      break;
  }
  Mirror(aspect);
}

void TQtControlPeer::MirrorParent() {
  TQtControlPeer* parent = Of(control_.Parent());
  QWidget* container = parent ? parent->ChildContainer() : nullptr;
  if (container && widget_->parentWidget() != container) {
    widget_->setParent(container);
    // setParent hides the widget and resets its position, so both are mirrored again.
    MirrorBounds();
    MirrorVisible();
  }
}

void TQtControlPeer::MirrorBounds() {
  widget_->setGeometry(control_.Left(), control_.Top(), std::max(0, control_.Width()),
                       std::max(0, control_.Height()));
}

void TQtControlPeer::MirrorVisible() {
  // A child without a parent widget would become a window of its own.
  widget_->setVisible(control_.Visible() && (widget_->parentWidget() || widget_->isWindow()));
}

void TQtControlPeer::MirrorFont() {
  widget_->setFont(QtFont(*control_.Font()));
  QPalette palette = widget_->palette();
  const QColor color = QtColor(control_.Font()->Color());
  // For clWindowText the palette's text colours are left as they are.
  if (color.isValid() && control_.Font()->Color() != clWindowText) {
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
  }
  widget_->setPalette(palette);
}

void TQtControlPeer::MirrorColor() {
  const TColor color = control_.Color();
  if (!ShowsOwnColor(color)) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, QtColor(color));
  palette.setColor(QPalette::Base, QtColor(color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TQtControlPeer::MirrorFocus() {
  QWidget* target = widget_->focusProxy() ? widget_->focusProxy() : widget_.data();
  if (!target->hasFocus()) target->setFocus(Qt::OtherFocusReason);
}

bool TQtControlPeer::WidgetEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      return HandleKey(*watched, static_cast<QKeyEvent&>(*event));
    case QEvent::FocusIn:
      // Focus that moves because a popup opened or closed is not the user going to another
      // control.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) ReportFocus();
      return false;
    case QEvent::ContextMenu:
      return ReportContextPopup(static_cast<QContextMenuEvent*>(event)->globalPos());
    default:
      return false;
  }
}

// Without a form the key takes Qt's normal way. UserKeyDown runs only for a key with a virtual key
// code and UserKeyPress only for one with a character, so a plain arrow key gives the first call
// alone.
bool TQtControlPeer::HandleKey(QObject& target, QKeyEvent& event) {
  TCustomForm* form = control_.ParentForm();
  if (!form) return false;
  const uint16_t key = VirtualKeyOf(event);
  const TShiftState shift = ShiftStateOf(event.modifiers());
  const char typed = KeyCharOf(event);
  bool used = false;
  RunUserInput([&] {
    if (key) used = form->UserKeyDown(key, shift);
    if (typed) form->UserKeyPress(typed);
  });
  if (used || key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) return true;
  // The widget gets the key now and the event stops here: left to
  // propagate, an ignored key would reach the form a second time through
  // the widgets around.
  static_cast<QObject*>(&target)->event(&event);
  // The direct call to event() bypasses event filters, so the key does not come back to
  // WidgetEvent.
  return true;
}

void TQtControlPeer::ReportFocus() {
  TWinControl* self = WinControl();
  TCustomForm* form = control_.ParentForm();
  // A control the form already holds as active needs no report, which also ends the round trip
  // when the form moved the focus itself. The form's own widget is not one of its controls.
  if (!self || !form || form->ActiveControl() == self || form == &control_) return;
  RunUserInput([&] { form->UserFocus(self); });
  // The form may have kept the focus where it was (an OnExit refused).
  if (form->ActiveControl() != self)
    if (TQtControlPeer* holder = Of(form->ActiveControl())) holder->MirrorFocus();
}

bool TQtControlPeer::ReportContextPopup(const QPoint& globalPos) {
  // Returning false lets Qt offer the event to the parent widget, whose control may have a menu.
  if (!control_.PopupMenu()) return false;
  const QPoint at = widget_->mapFromGlobal(globalPos);
  TControl& control = control_;
  RunUserInput([&control, at] { control.UserContextPopup(at.x(), at.y()); });
  return true;
}

QPoint TQtControlPeer::PopupPosition(const TPopupPlace& place) const {
  return widget_->mapToGlobal(place.FromKeyboard ? QPoint(0, 0) : QPoint(place.X, place.Y));
}

// The common part of every Qt peer of a visual control.
//
// The peer owns one widget and mirrors the control's stored values into it:
// bounds, visibility, enabled state, font, colour, hint, parent and focus
// here, the rest in the peer of each control class. Writes to the widget run
// with its signals blocked, so mirroring never reports input back.
//
// Input goes to the control only through its user-input entry points, inside
// RunUserInput. Keys typed into any widget of a form go to the form
// (UserKeyDown, then UserKeyPress) first; Tab, Enter and Esc, and the keys
// the model used (the short cuts of the form's menu, the control's own keys
// such as Shift+F10), stop there, other keys then reach the widget (typing,
// arrow keys) and go no further. A widget that gets the focus tells the
// form (UserFocus). A right click is UserContextPopup.
//
// On destruction the widget is hidden and deleted later, since the control
// may go while one of the widget's own signals is being delivered.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Peers.h"

class TQtControlPeer;

// Hands the events of the watched widgets to the peer while it lives.
class TQtEventRelay : public QObject {
  Q_OBJECT

 public:
  explicit TQtEventRelay(TQtControlPeer* peer) : peer_(peer) {}
  void Detach() { peer_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TQtControlPeer* peer_;
};

class TQtControlPeer : public TControlPeer {
 public:
  TQtControlPeer(TControl& control, QWidget* widget);
  ~TQtControlPeer() override;

  TControl& Control() const { return control_; }
  QWidget* Widget() const { return widget_; }
  // Where the widgets of the control's children go.
  virtual QWidget* ChildContainer() const { return widget_; }

  void Changed(TPeerAspect aspect) final;
  // Reads every stored value once; the backend calls it right after making
  // the peer.
  void MirrorAll();

  // The peer of a control, when it is a Qt peer.
  static TQtControlPeer* Of(const TControl* control);

  // Events of the watched widgets; true stops the event.
  virtual bool WidgetEvent(QObject* watched, QEvent* event);

  // Where on the screen a pop-up menu opened on the control at that place
  // shows: the point of a right click; from the keyboard the top left
  // corner (controls with a selection override it).
  virtual QPoint PopupPosition(const TPopupPlace& place) const;

 protected:
  // The aspects the base does not mirror.
  virtual void Mirror(TPeerAspect aspect) {}
  // Puts the widget where the control's bounds say (forms override).
  virtual void MirrorBounds();
  virtual void MirrorVisible();
  // Watches another widget of the control (an inner edit, a viewport).
  void Watch(QObject* target);
  // Keeps a connection so that it ends with the peer.
  void Track(QMetaObject::Connection connection) { connections_.push_back(connection); }
  // The control as a window control; nullptr for a graphic control, which
  // takes no focus.
  TWinControl* WinControl() const;
  // Gives a key to the form, then to the widget it was sent to.
  bool HandleKey(QObject& target, QKeyEvent& event);

 private:
  void MirrorParent();
  void MirrorFont();
  void MirrorColor();
  void MirrorFocus();
  void ReportFocus();
  bool ReportContextPopup(const QPoint& globalPos);

  TControl& control_;
  QPointer<QWidget> widget_;
  TQtEventRelay* relay_;
  std::vector<QMetaObject::Connection> connections_;
};

// The Qt peer of a form: a top-level window, or, for an MDI child, a
// sub-window of the frame's MDI area (a top-level window when there is no
// frame). The frame window itself is TQtMdiFramePeer.
//
// The window's close box asks the form (UserClose) and leaves the rest to
// it: hiding, freeing or staying open. When the window system resizes the
// window (maximised in the frame, dragged by the user) the form takes the
// new size, so that its aligned controls follow.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtMenuPeer.h"

class TCustomForm;
class TQtBackend;

class TQtFormPeer : public TQtControlPeer {
 public:
  TQtFormPeer(TCustomForm& form, TQtBackend& backend);
  ~TQtFormPeer() override;

  TCustomForm& Form() const;
  // The top items of the form's main menu, for the frame's menu bar.
  std::vector<TQtMenuEntry> MenuEntries() const;
  // The window the user sees: the sub-window of an MDI child, else the
  // form's own widget.
  QWidget* Window() const;

  bool WidgetEvent(QObject* watched, QEvent* event) override;

 protected:
  // For a frame that brings its own window widget.
  TQtFormPeer(TCustomForm& form, TQtBackend& backend, QWidget* window);

  void Mirror(TPeerAspect aspect) override;
  void MirrorBounds() override;
  void MirrorVisible() override;
  TQtBackend& Backend() const { return backend_; }

 private:
  void TakeWindowSize(const QSize& size);

  TQtBackend& backend_;
  QPointer<QMdiSubWindow> subWindow_;
  bool applyingBounds_ = false;
};

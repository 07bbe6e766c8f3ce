/*
 * Presents a form either as a window of its own or wrapped in a sub-window of the MDI frame, a
 * choice made once in the constructor. Window() hides that difference from the code that shows,
 * hides or closes the form. State flows from the form to the window through the Mirror methods,
 * and user closing and resizing flow back through WidgetEvent. Changes that affect the frame's
 * menus are passed on to the backend.
 */
#include "platform/qt/QtFormPeer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

TQtFormPeer::TQtFormPeer(TCustomForm& form, TQtBackend& backend)
    : TQtFormPeer(form, backend, new QWidget(nullptr, Qt::Window)) {
  TQtMdiFramePeer* frame = backend.MdiFrame();
  // This test needs the frame to exist already; an MDI child made before it stays a top-level
  // window.
  if (form.FormStyle() == fsMDIChild && frame) {
    subWindow_ = frame->AddChild(*this);
    Watch(subWindow_);
  }
}

TQtFormPeer::TQtFormPeer(TCustomForm& form, TQtBackend& backend, QWidget* window)
    : TQtControlPeer(form, window), backend_(backend) {
  window->setFocusPolicy(Qt::StrongFocus);
}

TQtFormPeer::~TQtFormPeer() {
  // The frame is told first, while the sub-window and the form's widget still exist; the base
  // destructor then disposes of the widget.
  if (TQtMdiFramePeer* frame = backend_.MdiFrame(); frame && subWindow_) frame->RemoveChild(*this);
  if (subWindow_) {
    subWindow_->hide();
    subWindow_->deleteLater();
  }
}

TCustomForm& TQtFormPeer::Form() const { return static_cast<TCustomForm&>(Control()); }

QWidget* TQtFormPeer::Window() const {
  return subWindow_ ? static_cast<QWidget*>(subWindow_) : Widget();
}

std::vector<TQtMenuEntry> TQtFormPeer::MenuEntries() const {
  const TMainMenu* menu = Form().Menu();
  const auto* menuPeer = menu ? dynamic_cast<const TQtMenuPeer*>(menu->Peer()) : nullptr;
  return menuPeer ? menuPeer->TopEntries() : std::vector<TQtMenuEntry>{};
}

void TQtFormPeer::Mirror(TPeerAspect aspect) {
  switch (aspect) {
    case TPeerAspect::Text:
      Widget()->setWindowTitle(ToQString(Form().Caption()));
      if (subWindow_) {
        subWindow_->setWindowTitle(ToQString(Form().Caption()));
        backend_.MenusChanged();
      }
      break;
    case TPeerAspect::WindowState:
      // A hidden form needs nothing now, since MirrorVisible reads the state when the form is
      // shown.
      if (Form().Visible()) MirrorVisible();
      break;
    case TPeerAspect::ModalResult:
      backend_.ModalResultChanged(Form());
      break;
    case TPeerAspect::Items:
      backend_.MenusChanged();
      break;
    default:
      break;
  }
}

void TQtFormPeer::MirrorBounds() {
  const TCustomForm& form = Form();
  // Resizing can deliver a resize event at once; the flag keeps TakeWindowSize from feeding it
  // back to the form.
  applyingBounds_ = true;
  if (subWindow_) {
    // A maximised or minimised window keeps the geometry that state gave it, so the stored bounds
    // apply only to a normal one.
    if (form.WindowState() == wsNormal)
      subWindow_->setGeometry(form.Left(), form.Top(), form.Width(), form.Height());
  } else if (Widget()->isWindow()) {
    if (form.WindowState() == wsNormal) {
      Widget()->move(form.Left(), form.Top());
      Widget()->resize(std::max(1, form.Width()), std::max(1, form.Height()));
    }
  } else {
    TQtControlPeer::MirrorBounds();
  }
  applyingBounds_ = false;
}

void TQtFormPeer::MirrorVisible() {
  const TCustomForm& form = Form();
  QWidget* window = Window();
  if (!form.Visible()) {
    window->hide();
    if (subWindow_) backend_.MenusChanged();
    return;
  }
  // A change of modality takes effect only when the window is next shown, so it is set before the
  // show calls.
  if (!subWindow_)
    Widget()->setWindowModality(form.FormState().Contains(fsModal) ? Qt::ApplicationModal
                                                                   : Qt::NonModal);
  if (subWindow_) {
    // Maximised in the frame, the child has no title bar of its own: the
    // frame shows its caption and a close button in the menu bar.
    const Qt::WindowFlags flags =
        form.WindowState() == wsMaximized ? Qt::SubWindow | Qt::FramelessWindowHint : Qt::SubWindow;
    // setWindowFlags hides the window, so it runs only on a real change and before the show calls
    // below.
    if (subWindow_->windowFlags() != flags) subWindow_->setWindowFlags(flags);
  }
  switch (form.WindowState()) {
    case wsMaximized:
      window->showMaximized();
      break;
    case wsMinimized:
      window->showMinimized();
      break;
    case wsNormal:
      window->showNormal();
      break;
  }
  if (subWindow_) {
    Widget()->show();
    backend_.MdiFrame()->ActivateChild(*this);
  } else {
    // The offscreen platform has no stacking order (and says so each time).
    if (QGuiApplication::platformName() != "offscreen") window->raise();
    window->activateWindow();
  }
}

void TQtFormPeer::TakeWindowSize(const QSize& size) {
  TCustomForm& form = Form();
  // A size equal to the form's is the echo of its own bounds and needs no report.
  if (applyingBounds_ || (size.width() == form.Width() && size.height() == form.Height())) return;
  RunUserInput([&] { form.SetBounds(form.Left(), form.Top(), size.width(), size.height()); });
}

bool TQtFormPeer::WidgetEvent(QObject* watched, QEvent* event) {
  const bool isWindow = watched == Window();
  if (event->type() == QEvent::Close && isWindow) {
    // Ignoring and stopping the event keeps Qt from closing the window by itself. If UserClose
    // hides the form, that comes back through MirrorVisible.
    event->ignore();
    RunUserInput([this] { Form().UserClose(); });
    return true;
  }
  // For an MDI child the sub-window is watched too, but its size includes the title bar and
  // border, so only the form's own widget counts.
  if (event->type() == QEvent::Resize && watched == Widget()) {
    TakeWindowSize(static_cast<QResizeEvent*>(event)->size());
    return false;
  }
  return TQtControlPeer::WidgetEvent(watched, event);
}

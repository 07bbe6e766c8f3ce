/*
 * Turns mouse drags on a frame into distances for the splitter. A left press starts the drag and
 * stores the mouse position, each move reports the step since the stored position, and a release
 * ends it. The model does the resizing; the frame takes its look and cursor from it.
 */
#include "platform/qt/QtSplitterPeer.h"

#include <QFrame>
#include <QMouseEvent>

#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Splitter.h"

TQtSplitterPeer::TQtSplitterPeer(TSplitter& splitter)
    : TQtControlPeer(splitter, new QFrame), splitter_(splitter) {}

bool TQtSplitterPeer::Horizontal() const {
  return splitter_.Align() == alLeft || splitter_.Align() == alRight;
}

void TQtSplitterPeer::Mirror(TPeerAspect aspect) {
  if (aspect != TPeerAspect::Style && aspect != TPeerAspect::Bounds) return;
  auto* frame = static_cast<QFrame*>(Widget());
  frame->setFrameStyle(splitter_.Beveled() ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
  frame->setCursor(Horizontal() ? Qt::SplitHCursor : Qt::SplitVCursor);
}

bool TQtSplitterPeer::WidgetEvent(QObject* watched, QEvent* event) {
  if (watched != Widget()) return TQtControlPeer::WidgetEvent(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      dragging_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
      // Global coordinates are used because the bar itself may move under the mouse during the
      // drag, which would shift local ones.
      last_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      return dragging_;
    case QEvent::MouseMove: {
      if (!dragging_) return false;
      const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      const int offset = Horizontal() ? now.x() - last_.x() : now.y() - last_.y();
      // Moved on before UserDrag runs, so steps do not add up twice: 100, 104, 109 reports 4, then
      // 5.
      last_ = now;
      if (offset != 0) RunUserInput([&] { splitter_.UserDrag(offset); });
      return true;
    }
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return true;
    default:
      return TQtControlPeer::WidgetEvent(watched, event);
  }
}

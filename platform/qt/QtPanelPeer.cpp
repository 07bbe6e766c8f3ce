/*
 * Shows a panel as a frame that paints its own caption. Mirror writes the caption and alignment
 * into the widget's plain fields, and paintEvent reads them at the next repaint. Writing a field
 * repaints nothing, so each change must be followed by update().
 */
#include "platform/qt/QtPanelPeer.h"

#include <QFrame>
#include <QPainter>

#include "platform/qt/QtAccelText.h"
#include "platform/qt/QtAlignment.h"
#include "platform/vcl/Panel.h"

namespace {
// A frame that draws the panel's caption behind its children.
class TQtPanelWidget : public QFrame {
 public:
  QString caption;
  Qt::Alignment alignment = Qt::AlignCenter;

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The frame comes first and the caption goes over it, kept inside the frame by contentsRect.
    QFrame::paintEvent(event);
    if (caption.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), static_cast<int>(alignment), caption);
  }
};

// Anything but bvLowered counts as raised, so the caller sorts out bvNone and bvSpace beforehand.
int ShadowOf(TBevelCut cut) { return cut == bvLowered ? QFrame::Sunken : QFrame::Raised; }
}  // namespace

TQtPanelPeer::TQtPanelPeer(TPanel& panel)
    : TQtControlPeer(panel, new TQtPanelWidget), panel_(panel) {}

void TQtPanelPeer::Mirror(TPeerAspect aspect) {
  auto* widget = static_cast<TQtPanelWidget*>(Widget());
  switch (aspect) {
    case TPeerAspect::Text:
      widget->caption = PlainCaption(panel_.Caption());
      widget->update();
      break;
    case TPeerAspect::Style: {
      // One bevel is shown: the outer, or the inner if there is no outer. Outer bvNone with inner
      // bvLowered gives a sunken panel.
      const TBevelCut outer =
          panel_.BevelOuter() != bvNone ? panel_.BevelOuter() : panel_.BevelInner();
      // A single border takes precedence over both bevels.
      if (panel_.BorderStyle() == bsSingle)
        widget->setFrameStyle(QFrame::Box | QFrame::Plain);
      else if (outer == bvNone || outer == bvSpace)
        widget->setFrameStyle(QFrame::NoFrame);
      else
        widget->setFrameStyle(QFrame::Panel | ShadowOf(outer));
      widget->setLineWidth(panel_.BevelWidth());
      widget->alignment = HorizontalAlignment(panel_.Alignment()) | Qt::AlignVCenter;
      widget->update();
      break;
    }
    default:
      break;
  }
}

/*
 * Copies a label's caption, alignment, wrapping and background into a QLabel. The size the text
 * needs depends on both caption and font, so a change of either runs MirrorBounds again.
 */
#include "platform/qt/QtLabelPeer.h"

#include <QLabel>

#include "platform/qt/QtAccelText.h"
#include "platform/qt/QtAlignment.h"
#include "platform/qt/QtColors.h"
#include "platform/vcl/Label.h"

TQtLabelPeer::TQtLabelPeer(TLabel& label) : TQtControlPeer(label, new QLabel), label_(label) {}

void TQtLabelPeer::Mirror(TPeerAspect aspect) {
  auto* widget = static_cast<QLabel*>(Widget());
  switch (aspect) {
    case TPeerAspect::Text:
    case TPeerAspect::Font:
      widget->setText(PlainCaption(label_.Caption()));
      MirrorBounds();
      break;
    case TPeerAspect::Style: {
      const Qt::Alignment vertical = label_.Layout() == tlCenter   ? Qt::AlignVCenter
                                     : label_.Layout() == tlBottom ? Qt::AlignBottom
                                                                   : Qt::AlignTop;
      widget->setAlignment(HorizontalAlignment(label_.Alignment()) | vertical);
      widget->setWordWrap(label_.WordWrap());
      // The background is filled only for a label that is not transparent and whose colour passes
      // ShowsOwnColor.
      widget->setAutoFillBackground(!label_.Transparent() && ShowsOwnColor(label_.Color()));
      break;
    }
    default:
      break;
  }
}

void TQtLabelPeer::MirrorBounds() {
  TQtControlPeer::MirrorBounds();
  auto* widget = static_cast<QLabel*>(Widget());
  // The widget only grows: a model width of 40 with a hint of 65 gives 65, a width of 100 stays
  // 100. A wrapped label is left out, since its text must break at the model's width.
  if (label_.AutoSize() && !label_.WordWrap())
    widget->resize(std::max(label_.Width(), widget->sizeHint().width()),
                   std::max(label_.Height(), widget->sizeHint().height()));
}

/*
 * Maps alignments to horizontal Qt flags; values without a case become left.
 */
#include "platform/qt/QtAlignment.h"

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify:
      return Qt::AlignRight;
    case taCenter:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

/*
 * Turns control colours into Qt colours: exact ones by unpacking their bytes, system ones by
 * looking them up in the application palette at the time of the call.
 */
#include "platform/qt/QtColors.h"

#include <QApplication>
#include <QPalette>

bool ShowsOwnColor(TColor color) {
  return color != clNone && color != clDefault && color != clBtnFace;
}

QColor QtColor(TColor color) {
  if (color == clNone || color == clDefault) return {};
  if (!IsSystemColor(color)) {
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128 and blue 255.
    const auto bgr = static_cast<uint32_t>(color);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  }
  const QPalette palette = QApplication::palette();
  switch (color) {
    case clWindow:
      return palette.color(QPalette::Base);
    case clWindowText:
    case clMenuText:
    case clBtnText:
    case clCaptionText:
      return palette.color(QPalette::WindowText);
    case clHighlight:
      return palette.color(QPalette::Highlight);
    case clHighlightText:
      return palette.color(QPalette::HighlightedText);
    case clGrayText:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case clBtnShadow:
      return palette.color(QPalette::Mid);
    case clInfoBk:
      return palette.color(QPalette::ToolTipBase);
    case clInfoText:
      return palette.color(QPalette::ToolTipText);
    // clBtnFace lands here, as does any system colour without a case above.
    default:
      return palette.color(QPalette::Button);
  }
}

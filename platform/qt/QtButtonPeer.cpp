/*
 * Joins a button to a QPushButton in both directions: Qt's clicks reach UserClick through
 * RunUserInput, and Mirror copies the caption and picture back to the widget.
 */
#include "platform/qt/QtButtonPeer.h"

#include <QPushButton>

#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Buttons.h"

namespace {
// The standard picture of a bitmap button's kind when it names none.
std::string GlyphOf(const TBitBtn& button) {
  // A name set on the button wins over the picture of its kind.
  if (!button.GlyphName().empty()) return button.GlyphName();
  switch (button.Kind()) {
    case bkOK:
    case bkYes:
      return "dialog-ok";
    case bkCancel:
    case bkNo:
    case bkAbort:
      return "dialog-cancel";
    case bkClose:
      return "window-close";
    default:
      return {};
  }
}
}  // namespace

TQtButtonPeer::TQtButtonPeer(TButton& button)
    : TQtControlPeer(button, new QPushButton), button_(button) {
  Track(QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked,
                         [this] { RunUserInput([this] { button_.UserClick(); }); }));
}

void TQtButtonPeer::Mirror(TPeerAspect aspect) {
  auto* widget = static_cast<QPushButton*>(Widget());
  switch (aspect) {
    case TPeerAspect::Text:
      // The "&" marks stay in the text, as QPushButton reads them as accelerators too.
      widget->setText(ToQString(button_.Caption()));
      break;
    case TPeerAspect::Style:
    case TPeerAspect::ImageIndex:
      // The class is checked before the cast, because only a TBitBtn has a glyph and a kind to
      // read.
      if (button_.ClassType()->InheritsFromName("TBitBtn"))
        widget->setIcon(QtIconNamed(GlyphOf(static_cast<const TBitBtn&>(button_))));
      break;
    default:
      break;
  }
}

/*
 * Shows a check box or radio button whose state the control decides, not Qt. A click runs
 * UserClick inside RunUserInput; if the control then changes its state, the Checked aspect brings
 * the new value to Mirror, which writes it to the widget. The caption and the side of the text
 * arrive by the same route.
 */
#include "platform/qt/QtCheckPeer.h"

#include <QCheckBox>
#include <QRadioButton>

#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/CheckBoxes.h"

namespace {
// A button whose click leaves its state alone.
template <class QButton>
class TQtModelStateButton : public QButton {
 protected:
  // Qt calls this on a click before it emits clicked; left empty, the signal still comes but the
  // mark stays put.
  void nextCheckState() override {}
};

QAbstractButton* MakeButton(bool radio) {
  if (!radio) return new TQtModelStateButton<QCheckBox>;
  auto* button = new TQtModelStateButton<QRadioButton>;
  // Otherwise Qt would itself uncheck sibling radio buttons when one is checked.
  button->setAutoExclusive(false);
  return button;
}
}  // namespace

TQtCheckPeer::TQtCheckPeer(TButtonControl& button, bool radio)
    : TQtControlPeer(button, MakeButton(radio)), button_(button) {
  Track(QObject::connect(static_cast<QAbstractButton*>(Widget()), &QAbstractButton::clicked,
                         [this] { RunUserInput([this] { button_.UserClick(); }); }));
}

void TQtCheckPeer::Mirror(TPeerAspect aspect) {
  auto* widget = static_cast<QAbstractButton*>(Widget());
  switch (aspect) {
    case TPeerAspect::Text:
      widget->setText(ToQString(button_.Caption()));
      break;
    case TPeerAspect::Checked:
      widget->setChecked(button_.Checked());
      break;
    case TPeerAspect::Style:
      // taLeftJustify puts the text left of the box.
      widget->setLayoutDirection(button_.Alignment() == taLeftJustify ? Qt::RightToLeft
                                                                      : Qt::LeftToRight);
      break;
    default:
      break;
  }
}

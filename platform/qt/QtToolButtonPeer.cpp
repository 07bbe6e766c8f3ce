/*
 * Shows a tool button as a QToolButton, or as a plain line when it is a separator. The widget kind
 * is settled once, at construction, and the other methods test for it with qobject_cast. Text,
 * picture and style are always mirrored together, since each affects how the others are shown and
 * part of the look comes from the parent bar.
 */
#include "platform/qt/QtToolButtonPeer.h"

#include <QFrame>
#include <QToolButton>

#include "platform/qt/QtImages.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/ToolBar.h"

namespace {
QWidget* MakeWidget(const TToolButton& button) {
  if (button.IsSeparator()) {
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    return line;
  }
  return new QToolButton;
}

// Tests the class by name, so the cast does not depend on type information shared between
// libraries. Gives nullptr for a button with no parent or another kind of parent.
const TToolBar* BarOf(const TToolButton& button) {
  const TWinControl* parent = button.Parent();
  return parent && parent->ClassType()->InheritsFromName("TToolBar")
             ? static_cast<const TToolBar*>(parent)
             : nullptr;
}
}  // namespace

TQtToolButtonPeer::TQtToolButtonPeer(TToolButton& button)
    : TQtControlPeer(button, MakeWidget(button)), button_(button) {
  if (auto* tool = qobject_cast<QToolButton*>(Widget()))
    Track(QObject::connect(tool, &QToolButton::clicked,
                           [this] { RunUserInput([this] { button_.UserClick(); }); }));
}

void TQtToolButtonPeer::Mirror(TPeerAspect aspect) {
  auto* tool = qobject_cast<QToolButton*>(Widget());
  if (!tool) return;
  switch (aspect) {
    case TPeerAspect::Text:
    case TPeerAspect::ImageIndex:
    case TPeerAspect::Style:
    case TPeerAspect::Parent:
      MirrorLook();
      break;
    case TPeerAspect::Checked:
      // Must come before setChecked, which Qt ignores on a button that is not checkable.
      tool->setCheckable(button_.Style() == tbsCheck);
      tool->setChecked(button_.Down());
      break;
    default:
      break;
  }
}

void TQtToolButtonPeer::MirrorLook() {
  auto* tool = static_cast<QToolButton*>(Widget());
  const TToolBar* bar = BarOf(button_);
  const TImageList* images = bar ? bar->Images() : nullptr;
  const QIcon icon = QtImage(images, button_.ImageIndex());
  tool->setText(ToQString(button_.Caption()));
  tool->setIcon(icon);
  if (images) tool->setIconSize(QSize(images->Width(), images->Height()));
  // A button without a picture keeps its caption even on a bar that hides captions; otherwise it
  // would be blank.
  const bool captions = !bar || bar->ShowCaptions() || icon.isNull();
  tool->setToolButtonStyle(!captions       ? Qt::ToolButtonIconOnly
                           : icon.isNull() ? Qt::ToolButtonTextOnly
                                           : Qt::ToolButtonTextUnderIcon);
  tool->setAutoRaise(!bar || bar->Flat());
  tool->setCheckable(button_.Style() == tbsCheck);
}

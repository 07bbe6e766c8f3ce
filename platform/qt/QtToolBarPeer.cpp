/*
 * Draws the bar as a frame and passes changes of style or images on to the peers of its buttons,
 * which read the bar's settings themselves.
 */
#include "platform/qt/QtToolBarPeer.h"

#include <QFrame>

#include "platform/vcl/ToolBar.h"

TQtToolBarPeer::TQtToolBarPeer(TToolBar& bar) : TQtControlPeer(bar, new QFrame), bar_(bar) {}

void TQtToolBarPeer::Mirror(TPeerAspect aspect) {
  if (aspect != TPeerAspect::Style && aspect != TPeerAspect::ImageIndex) return;
  // An image change leaves the frame alone and goes straight to the buttons.
  if (aspect == TPeerAspect::Style) {
    auto* frame = static_cast<QFrame*>(Widget());
    frame->setFrameStyle(bar_.EdgeOuter() == esNone ? QFrame::NoFrame
                                                    : QFrame::StyledPanel | QFrame::Raised);
  }
  // The buttons draw the bar's look and the pictures of its image list.
  for (TToolButton* button : bar_.Buttons())
    if (button->Peer()) button->Peer()->Changed(aspect);
}

/*
 * Makes a QFrame, raised and styled when `framed` and frameless otherwise, and leaves all
 * mirroring to the base peer.
 */
#include "platform/qt/QtContainerPeer.h"

#include <QFrame>

namespace {
QWidget* MakeContainer(bool framed) {
  auto* frame = new QFrame;
  frame->setFrameStyle(framed ? QFrame::StyledPanel | QFrame::Raised : QFrame::NoFrame);
  return frame;
}
}  // namespace

TQtContainerPeer::TQtContainerPeer(TControl& control, bool framed)
    : TQtControlPeer(control, MakeContainer(framed)) {}

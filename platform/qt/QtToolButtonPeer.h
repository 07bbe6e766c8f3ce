// The Qt peer of a tool button: caption (shown under the picture when the
// bar shows captions), picture from the bar's image list, hint, the pressed
// state of a check button; a separator draws as a line. A click is
// UserClick.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TToolButton;

class TQtToolButtonPeer : public TQtControlPeer {
 public:
  explicit TQtToolButtonPeer(TToolButton& button);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  void MirrorLook();

  TToolButton& button_;
};

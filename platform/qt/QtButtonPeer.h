// The Qt peer of a push button or a bitmap button: a click is UserClick.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TButton;

class TQtButtonPeer : public TQtControlPeer {
 public:
  explicit TQtButtonPeer(TButton& button);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  TButton& button_;
};

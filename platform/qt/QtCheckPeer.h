// The Qt peer of a check box or a radio button. The widget never changes
// its own state: a click is UserClick, and the state the model then holds
// comes back through the Checked aspect (a radio button's group is the
// model's business too).
#pragma once

#include "platform/qt/QtControlPeer.h"

class TButtonControl;

class TQtCheckPeer : public TQtControlPeer {
 public:
  TQtCheckPeer(TButtonControl& button, bool radio);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  TButtonControl& button_;
};

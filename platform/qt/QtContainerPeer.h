// The Qt peer of a window control that only holds others (a cool bar, a
// tool bar, any container without a look of its own): a plain widget,
// framed when `framed`.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TQtContainerPeer : public TQtControlPeer {
 public:
  TQtContainerPeer(TControl& control, bool framed);
};

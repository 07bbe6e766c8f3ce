// The Qt peer of a panel: a frame with its bevel and caption.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TPanel;

class TQtPanelPeer : public TQtControlPeer {
 public:
  explicit TQtPanelPeer(TPanel& panel);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  TPanel& panel_;
};

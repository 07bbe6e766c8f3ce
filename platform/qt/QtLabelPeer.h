// The Qt peer of a label: its caption, alignment, layout and word wrap.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TLabel;

class TQtLabelPeer : public TQtControlPeer {
 public:
  explicit TQtLabelPeer(TLabel& label);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  TLabel& label_;
};

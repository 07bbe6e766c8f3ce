// The Qt peer of a label: its caption, alignment, layout and word wrap. An
// AutoSize label shows its whole caption: its widget grows to the text's
// width from the control's left edge (the model has no text metrics).
#pragma once

#include "platform/qt/QtControlPeer.h"

class TLabel;

class TQtLabelPeer : public TQtControlPeer {
 public:
  explicit TQtLabelPeer(TLabel& label);

 protected:
  void Mirror(TPeerAspect aspect) override;
  void MirrorBounds() override;

 private:
  TLabel& label_;
};

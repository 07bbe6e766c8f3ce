// A splitter: a bar between aligned controls that the user drags to resize
// the control before it (the one aligned to the same side right next to it).
#pragma once

#include "platform/vcl/Controls.h"

class TSplitter : public TGraphicControl {
  QS_CLASS(TSplitter, TGraphicControl)

 public:
  explicit TSplitter(TComponent* owner);
  static void RegisterPublished(TClass* c);

  // The smallest size the resized control keeps.
  int MinSize() const { return minSize_; }
  void SetMinSize(int size) { minSize_ = size; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool value);

  // The control the splitter resizes, or nullptr.
  TControl* ResizedControl() const;
  // The user dragged the bar by `offset` pixels (right or down positive).
  void UserDrag(int offset);

  TNotifyEvent OnMoved;

 private:
  int minSize_ = 30;
  bool beveled_ = false;
};

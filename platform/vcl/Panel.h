// A panel: a container with bevelled edges and an optional caption.
#pragma once

#include "platform/vcl/Forms.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
  QS_CLASS(TPanel, TWinControl)

 public:
  explicit TPanel(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  // Where the caption is drawn.
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // Children lie inside the bevels and the border.
  TRect ClientRect() const override;

 private:
  void StyleChanged();

  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  int borderWidth_ = 0;
  TFormBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
};

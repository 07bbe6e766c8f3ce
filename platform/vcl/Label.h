// A text on a form; it takes no focus.
#pragma once

#include "platform/vcl/Controls.h"

// A value added here also needs an entry in the identifier table of Label.cpp, or a resource
// cannot name it.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
  QS_CLASS(TLabel, TGraphicControl)

 public:
  explicit TLabel(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { autoSize_ = value; }
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value);

 private:
  // A property the form resource leaves out keeps the value given here, so a new default changes
  // each label that relies on it.
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool autoSize_ = true;
  bool transparent_ = false;
  bool wordWrap_ = false;
};

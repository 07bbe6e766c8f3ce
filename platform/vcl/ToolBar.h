// A tool bar and its buttons. The bar places its buttons from left to right
// in the order of their Left positions: buttons ButtonWidth wide, separators
// SeparatorWidth wide, all ButtonHeight high.
#pragma once

#include "platform/vcl/Controls.h"

class TImageList;

enum TToolButtonStyle { tbsButton, tbsCheck, tbsDropDown, tbsSeparator, tbsDivider };
enum TEdgeStyle { esNone, esRaised, esLowered };

class TToolButton : public TGraphicControl {
  QS_CLASS(TToolButton, TGraphicControl)

 public:
  explicit TToolButton(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TToolButtonStyle Style() const { return style_; }
  void SetStyle(TToolButtonStyle style);
  bool IsSeparator() const { return style_ == tbsSeparator || style_ == tbsDivider; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  // The pressed state of a tbsCheck button.
  bool Down() const { return down_; }
  void SetDown(bool down);

  void SetVisible(bool visible) override;
  // A button put on a bar in code goes after the bar's last button.
  void SetParent(TWinControl* parent) override;
  // A separator does nothing when clicked; a check button toggles Down.
  void UserClick() override;

 private:
  TToolButtonStyle style_ = tbsButton;
  int imageIndex_ = -1;
  bool down_ = false;
};

class TToolBar : public TWinControl {
  QS_CLASS(TToolBar, TWinControl)

 public:
  static constexpr int SeparatorWidth = 8;

  explicit TToolBar(TComponent* owner);
  static void RegisterPublished(TClass* c);

  int ButtonHeight() const { return buttonHeight_; }
  void SetButtonHeight(int height);
  int ButtonWidth() const { return buttonWidth_; }
  void SetButtonWidth(int width);
  bool Flat() const { return flat_; }
  void SetFlat(bool value);
  bool ShowCaptions() const { return showCaptions_; }
  void SetShowCaptions(bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool DockSite() const { return dockSite_; }
  void SetDockSite(bool value) { dockSite_ = value; }
  TEdgeStyle EdgeInner() const { return edgeInner_; }
  void SetEdgeInner(TEdgeStyle edge);
  TEdgeStyle EdgeOuter() const { return edgeOuter_; }
  void SetEdgeOuter(TEdgeStyle edge);
  TImageList* Images() const { return images_; }
  void SetImages(TImageList* images);

  // The buttons in their order on the bar.
  std::vector<TToolButton*> Buttons() const;

 protected:
  void AlignControls() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  void StyleChanged();

  int buttonHeight_ = 22;
  int buttonWidth_ = 23;
  bool flat_ = false;
  bool showCaptions_ = false;
  bool autoSize_ = false;
  bool dockSite_ = false;
  TEdgeStyle edgeInner_ = esRaised;
  TEdgeStyle edgeOuter_ = esLowered;
  TImageList* images_ = nullptr;
};

// A cool bar: a row of bands, each holding one control (a tool bar) behind
// a grip. With AutoSize the bar takes the height of its highest band.
#pragma once

#include <vector>

#include "platform/vcl/Controls.h"

class TCoolBar;

class TCoolBand : public TPersistent {
  QS_CLASS(TCoolBand, TPersistent)

 public:
  static constexpr int GripWidth = 9;
  static constexpr int EndMargin = 4;

  explicit TCoolBand(TCoolBar& bar) : bar_(bar) {}
  ~TCoolBand() override = default;
  static void RegisterPublished(TClass* c);

  TWinControl* Control() const { return control_; }
  void SetControl(TWinControl* control);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index) { imageIndex_ = index; }
  int MinHeight() const { return minHeight_; }
  void SetMinHeight(int height);
  int Width() const { return width_; }
  void SetWidth(int width);
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  // The band starts a new row.
  bool Break() const { return break_; }
  void SetBreak(bool value);
  int Height() const;

 private:
  friend class TCoolBar;
  TCoolBar& bar_;
  TWinControl* control_ = nullptr;
  int imageIndex_ = -1;
  int minHeight_ = 25;
  int width_ = 150;
  std::string text_;
  bool break_ = true;
};

class TCoolBar : public TWinControl {
  QS_CLASS(TCoolBar, TWinControl)

 public:
  static constexpr int BorderHeight = 4;

  explicit TCoolBar(TComponent* owner);
  static void RegisterPublished(TClass* c);

  int BandCount() const { return static_cast<int>(bands_.size()); }
  // The band at that position; EListError outside.
  TCoolBand* Bands(int index) const;
  TCoolBand* AddBand();
  void ClearBands();

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

 protected:
  void AlignControls() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  friend class TCoolBand;
  std::vector<TOwned<TCoolBand>> bands_;
  bool autoSize_ = false;
};

// An image list: the pictures of tool buttons, menu items and tree nodes,
// addressed by position. The layer keeps each picture's name (a standard
// icon name the backend draws); a position without a picture draws nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/Components.h"

class TImageList : public TComponent {
  QS_CLASS(TImageList, TComponent)

 public:
  using TComponent::TComponent;

  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }

  int Count() const { return static_cast<int>(names_.size()); }
  // The picture's name, empty outside the list.
  std::string ImageName(int index) const;
  void SetImageNames(std::vector<std::string> names) { names_ = std::move(names); }

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<std::string> names_;
};

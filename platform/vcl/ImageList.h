// An image list: the pictures of tool buttons, menu items and tree nodes,
// addressed by position. The form resource names the picture at each
// position (ImageNames, one name a line, an empty name for a position
// without one); the program reading the resource finds the pictures of the
// names (SetPictureLookup: the plug-in gives the pictures compiled into it),
// and a name it has no picture of fails the reading of the resource. A
// position without a picture draws nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vcl/Components.h"

// One picture: the PNG files of an icon at the sizes it is drawn in, so
// that a backend can draw the one that fits the screen's scale. The files'
// bytes belong to the program that found the picture and live as long as it.
struct TPicture {
  struct TFile {
    int Size;  // width and height in pixels
    std::string_view Png;
  };
  std::string Name;
  std::vector<TFile> Files;  // smallest first
};

// The picture of that name, or nothing.
using TPictureLookup = std::function<std::optional<TPicture>(const std::string& name)>;
// Sets where image lists find their pictures; returns the previous lookup.
// Without one no name has a picture.
TPictureLookup SetPictureLookup(TPictureLookup lookup);

class TImageList : public TComponent {
  QS_CLASS(TImageList, TComponent)

 public:
  using TComponent::TComponent;

  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }

  int Count() const { return static_cast<int>(pictures_.size()); }
  // The picture at that position; nullptr outside the list or where the
  // list has none.
  const TPicture* Picture(int index) const;
  // The picture's name, empty where Picture is nullptr.
  std::string ImageName(int index) const;
  // One picture name a position; EInvalidOperation "Picture NAME not found"
  // for a name the lookup has no picture of (the list stays as it was).
  void SetImageNames(const std::vector<std::string>& names);

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<std::optional<TPicture>> pictures_;
};

// The pictures compiled into the binary: icons of an icon theme, found by
// their name ("edit-undo"), each as PNG files at the sizes the theme has.
#pragma once

#include <cstddef>
#include <string>

struct TEmbeddedPictureSize {
  int Size;  // width and height in pixels
  const char* Png;
  size_t Length;
};

struct TEmbeddedPicture {
  const char* Name;
  const TEmbeddedPictureSize* Sizes;  // smallest first
  int SizeCount;
};

// The picture of that name (exact case), or nullptr.
const TEmbeddedPicture* FindEmbeddedPicture(const std::string& name);

/*
 * Holds a font's attributes and reports a change through OnChange when a value really differs.
 * Each setter compares, stores, then reports, so a handler already reads the new value. Assign
 * covers all five attributes with one report.
 */
#include "platform/vcl/Graphics.h"

QS_IMPLEMENT_CLASS(TFont, TPersistent)

void TFont::SetName(const std::string& name) {
  if (name == name_) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height == height_) return;
  height_ = height;
  Changed();
}

int TFont::Size() const {
  // Rounded to the nearest point, as a font dialog shows it.
  const int magnitude = (height_ < 0 ? -height_ : height_) * 72;
  // Half the divisor is added to round: height -11 gives 792 + 48 = 840, and 840 / 96 is 8 points.
  return (magnitude + DefaultPixelsPerInch / 2) / DefaultPixelsPerInch;
}

// The negative sign marks a character height: 8 points give (768 + 36) / 72 = 11, stored as -11,
// which Size reads back as 8.
void TFont::SetSize(int points) { SetHeight(-((points * DefaultPixelsPerInch + 36) / 72)); }

void TFont::SetCharset(TFontCharset charset) {
  if (charset == charset_) return;
  charset_ = charset;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

void TFont::Assign(const TFont& source) {
  if (source == *this) return;
  name_ = source.name_;
  height_ = source.height_;
  charset_ = source.charset_;
  color_ = source.color_;
  style_ = source.style_;
  Changed();
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && charset_ == other.charset_ &&
         color_ == other.color_ && style_ == other.style_;
}

void TFont::Changed() {
  if (OnChange) OnChange();
}

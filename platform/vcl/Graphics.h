// Colours, fonts and cursors of the window layer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/vcl/Components.h"
#include "platform/vcl/Sets.h"

// A colour: 0x00BBGGRR for an exact colour; system colours have the high byte
// 0xFF and the system colour index in the low byte.
enum TColor : int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clScrollBar = static_cast<int32_t>(0xFF000000),
  clBackground = static_cast<int32_t>(0xFF000001),
  clActiveCaption = static_cast<int32_t>(0xFF000002),
  clInactiveCaption = static_cast<int32_t>(0xFF000003),
  clMenu = static_cast<int32_t>(0xFF000004),
  clWindow = static_cast<int32_t>(0xFF000005),
  clWindowFrame = static_cast<int32_t>(0xFF000006),
  clMenuText = static_cast<int32_t>(0xFF000007),
  clWindowText = static_cast<int32_t>(0xFF000008),
  clCaptionText = static_cast<int32_t>(0xFF000009),
  clActiveBorder = static_cast<int32_t>(0xFF00000A),
  clInactiveBorder = static_cast<int32_t>(0xFF00000B),
  clAppWorkSpace = static_cast<int32_t>(0xFF00000C),
  clHighlight = static_cast<int32_t>(0xFF00000D),
  clHighlightText = static_cast<int32_t>(0xFF00000E),
  clBtnFace = static_cast<int32_t>(0xFF00000F),
  clBtnShadow = static_cast<int32_t>(0xFF000010),
  clGrayText = static_cast<int32_t>(0xFF000011),
  clBtnText = static_cast<int32_t>(0xFF000012),
  clInactiveCaptionText = static_cast<int32_t>(0xFF000013),
  clBtnHighlight = static_cast<int32_t>(0xFF000014),
  cl3DDkShadow = static_cast<int32_t>(0xFF000015),
  cl3DLight = static_cast<int32_t>(0xFF000016),
  clInfoText = static_cast<int32_t>(0xFF000017),
  clInfoBk = static_cast<int32_t>(0xFF000018),
  clHotLight = static_cast<int32_t>(0xFF00001A),
  clGradientActiveCaption = static_cast<int32_t>(0xFF00001B),
  clGradientInactiveCaption = static_cast<int32_t>(0xFF00001C),
  clMenuHighlight = static_cast<int32_t>(0xFF00001D),
  clMenuBar = static_cast<int32_t>(0xFF00001E),
  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,
};

constexpr TColor RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<TColor>(red | (green << 8) | (blue << 16));
}
constexpr bool IsSystemColor(TColor color) { return (static_cast<uint32_t>(color) >> 24) == 0xFF; }

enum TFontCharset : uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
  SHIFTJIS_CHARSET = 128,
  HANGEUL_CHARSET = 129,
  GB2312_CHARSET = 134,
  CHINESEBIG5_CHARSET = 136,
  OEM_CHARSET = 255,
};

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

// Screen cursors (the component library's numbers).
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crHandPoint = -21;

// The pixels per inch the layer works in; a font's Size and Height convert
// through it.
constexpr int DefaultPixelsPerInch = 96;

// A font. Height is in pixels (negative: character height without internal
// leading, as the component library stores it); Size is in points.
class TFont : public TPersistent {
  QS_CLASS(TFont, TPersistent)

 public:
  TFont() = default;
  ~TFont() override = default;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  int Size() const;
  void SetSize(int points);
  TFontCharset Charset() const { return charset_; }
  void SetCharset(TFontCharset charset);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);

  // Copies every attribute and reports one change.
  void Assign(const TFont& source);
  bool operator==(const TFont& other) const;

  // Runs after any attribute has changed.
  std::function<void()> OnChange;

 private:
  void Changed();

  std::string name_ = "MS Sans Serif";
  int height_ = -11;
  TFontCharset charset_ = DEFAULT_CHARSET;
  TColor color_ = clWindowText;
  TFontStyles style_;
};

#include "platform/cell/XlsFormatTable.h"

#include <array>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

namespace {

// Excel expects XF 0 to 14 to be style formats and XF 15 (kDefaultCellXf)
// the default cell format; our own formats follow.
constexpr uint16_t kStyleXfCount = 15;
constexpr size_t kMaxXfCount = 4050;
// Font index 4 does not exist in BIFF: the fifth FONT record gets index 5.
constexpr uint16_t kDefaultFontCopies = 4;
constexpr size_t kMaxFontCount = 510;

constexpr uint8_t kGbCharset = 134;
constexpr uint16_t kAutomaticColour = 0x7FFF;

// The eight basic entries of the default palette, by index.
struct PaletteEntry {
  uint8_t index;
  uint32_t rgb;
};
constexpr std::array<PaletteEntry, 8> kBasicPalette{{{8, 0x000000},
                                                     {9, 0xFFFFFF},
                                                     {10, 0xFF0000},
                                                     {11, 0x00FF00},
                                                     {12, 0x0000FF},
                                                     {13, 0xFFFF00},
                                                     {14, 0xFF00FF},
                                                     {15, 0x00FFFF}}};

uint8_t NearestPaletteIndex(uint32_t rgb) {
  auto distance = [rgb](uint32_t other) {
    long sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const long d =
          static_cast<long>((rgb >> shift) & 0xFF) - static_cast<long>((other >> shift) & 0xFF);
      sum += d * d;
    }
    return sum;
  };
  const PaletteEntry* best = &kBasicPalette[0];
  for (const auto& entry : kBasicPalette)
    if (distance(entry.rgb) < distance(best->rgb)) best = &entry;
  return best->index;
}

uint8_t HorizontalCode(XlsHAlign align) {
  switch (align) {
    case XlsHAlign::Left:
      return 1;
    case XlsHAlign::Centre:
      return 2;
    case XlsHAlign::Right:
      return 3;
    case XlsHAlign::General:
      break;
  }
  return 0;
}

uint8_t VerticalCode(XlsVAlign align) {
  switch (align) {
    case XlsVAlign::Top:
      return 0;
    case XlsVAlign::Centre:
      return 1;
    case XlsVAlign::Bottom:
      break;
  }
  return 2;
}

void WriteFont(biff::BiffStream& stream, const XlsFont& font) {
  ByteBuffer data;
  data.U16(static_cast<uint16_t>(font.points * 20));  // twips
  data.U16(font.bold ? 0x0001 : 0);  // bold flag, read by some readers beside the weight
  data.U16(kAutomaticColour);
  data.U16(font.bold ? 700 : 400);
  data.U16(0);  // no super- or subscript
  data.U8(0);   // no underline
  data.U8(0);   // font family unknown
  data.U8(kGbCharset);
  data.U8(0);
  biff::AppendShortString(data, Utf8ToUtf16(font.name));
  stream.Record(biff::kFont, data);
}

void WriteBorderAndFill(ByteBuffer& data, const XlsCellFormat& format) {
  const uint32_t styles = (format.left.style & 0xF) | (format.right.style & 0xF) << 4 |
                          (format.top.style & 0xF) << 8 | (format.bottom.style & 0xF) << 12;
  data.U32(styles | uint32_t{NearestPaletteIndex(format.left.colour)} << 16 |
           uint32_t{NearestPaletteIndex(format.right.colour)} << 23);
  data.U32(uint32_t{NearestPaletteIndex(format.top.colour)} |
           uint32_t{NearestPaletteIndex(format.bottom.colour)} << 7);  // no diagonal, no fill
  data.U16(0x20C0);  // pattern colours: automatic foreground (64) and background (65)
}

void WriteXf(biff::BiffStream& stream, uint16_t fontIndex, const XlsCellFormat& format,
             bool styleXf) {
  ByteBuffer data;
  data.U16(fontIndex);
  data.U16(0);                          // number format: General
  data.U16(styleXf ? 0xFFF5 : 0x0001);  // locked; a style has no parent, a cell's parent is XF 0
  data.U8(static_cast<uint8_t>(HorizontalCode(format.hAlign) | VerticalCode(format.vAlign) << 4));
  data.U8(0);                   // no rotation
  data.U8(0);                   // no indent
  data.U8(styleXf ? 0 : 0xFC);  // a cell format sets all its attributes itself
  WriteBorderAndFill(data, format);
  stream.Record(biff::kXf, data);
}

}  // namespace

XlsFormatTable::XlsFormatTable(const XlsSheet& sheet) {
  const XlsCellFormat defaults;
  fonts_.push_back(defaults.font);
  fontIndexes_[defaults.font] = 0;
  xfIndexes_[defaults] = kDefaultCellXf;
  for (const auto& [key, cell] : sheet.Cells()) Add(cell.format);
}

void XlsFormatTable::Add(const XlsCellFormat& format) {
  if (xfIndexes_.contains(format)) return;
  if (!fontIndexes_.contains(format.font)) {
    if (fonts_.size() >= kMaxFontCount) throw Exception("表格中的字体种类过多");
    // Index 4 does not exist, so the fonts after the default's copies start at 5.
    fontIndexes_[format.font] = static_cast<uint16_t>(fonts_.size() + kDefaultFontCopies);
    fonts_.push_back(format.font);
  }
  if (kDefaultCellXf + 1 + formats_.size() >= kMaxXfCount) throw Exception("表格中的格式种类过多");
  xfIndexes_[format] = static_cast<uint16_t>(kDefaultCellXf + 1 + formats_.size());
  formats_.push_back(format);
}

void XlsFormatTable::Write(biff::BiffStream& stream) const {
  for (uint16_t i = 0; i < kDefaultFontCopies; ++i) WriteFont(stream, fonts_[0]);
  for (size_t i = 1; i < fonts_.size(); ++i) WriteFont(stream, fonts_[i]);
  const XlsCellFormat defaults;
  for (uint16_t i = 0; i < kStyleXfCount; ++i) WriteXf(stream, 0, defaults, true);
  WriteXf(stream, 0, defaults, false);
  for (const auto& format : formats_) WriteXf(stream, fontIndexes_.at(format.font), format, false);
  ByteBuffer style;
  style.U16(0x8000);  // built-in style on XF 0
  style.U8(0);        // "Normal"
  style.U8(0xFF);
  stream.Record(biff::kStyle, style);
}

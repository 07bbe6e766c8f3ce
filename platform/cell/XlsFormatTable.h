// The fonts and cell formats (XF records) of a workbook, gathered from its
// sheet so that every distinct format is written once.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/cell/BiffStream.h"
#include "platform/cell/XlsSheet.h"

class XlsFormatTable {
 public:
  // The XF of cells in the default format.
  static constexpr uint16_t kDefaultCellXf = 15;

  // Collects the formats of every cell of the sheet.
  explicit XlsFormatTable(const XlsSheet& sheet);

  // The XF index of a format collected before.
  uint16_t XfIndex(const XlsCellFormat& format) const { return xfIndexes_.at(format); }

  // Writes the FONT, XF and STYLE records of the workbook globals.
  void Write(biff::BiffStream& stream) const;

 private:
  void Add(const XlsCellFormat& format);

  std::vector<XlsFont> fonts_;
  std::map<XlsFont, uint16_t> fontIndexes_;
  std::vector<XlsCellFormat> formats_;
  std::map<XlsCellFormat, uint16_t> xfIndexes_;
};

// An Excel 97-2003 workbook of one worksheet, saved as a BIFF8 stream inside
// an OLE2 compound file (.xls).
#pragma once

#include <string>

#include "platform/cell/XlsSheet.h"

class XlsWorkbook {
 public:
  XlsSheet& Sheet() { return sheet_; }
  const XlsSheet& Sheet() const { return sheet_; }

  // The bytes of the .xls file.
  std::string FileBytes() const;
  // Writes the file; raises Exception when it cannot be written, and then
  // leaves no partly written file behind.
  void Save(const std::string& path) const;

 private:
  XlsSheet sheet_;
};

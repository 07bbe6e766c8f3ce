// The record stream of a BIFF8 workbook: each record is a 16-bit id, a
// 16-bit length and at most 8224 bytes of data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/cell/ByteBuffer.h"

namespace biff {

constexpr size_t kMaxRecordData = 8224;

constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kContinue = 0x003C;
constexpr uint16_t kCodePage = 0x0042;
constexpr uint16_t kWindow1 = 0x003D;
constexpr uint16_t kFont = 0x0031;
constexpr uint16_t kXf = 0x00E0;
constexpr uint16_t kStyle = 0x0293;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kSst = 0x00FC;
constexpr uint16_t kExtSst = 0x00FF;
constexpr uint16_t kLeftMargin = 0x0026;
constexpr uint16_t kRightMargin = 0x0027;
constexpr uint16_t kTopMargin = 0x0028;
constexpr uint16_t kBottomMargin = 0x0029;
constexpr uint16_t kDefaultRowHeight = 0x0225;
constexpr uint16_t kDefColWidth = 0x0055;
constexpr uint16_t kColInfo = 0x007D;
constexpr uint16_t kDimensions = 0x0200;
constexpr uint16_t kRow = 0x0208;
constexpr uint16_t kLabelSst = 0x00FD;
constexpr uint16_t kNumber = 0x0203;
constexpr uint16_t kBlank = 0x0201;
constexpr uint16_t kWindow2 = 0x023E;
constexpr uint16_t kMergedCells = 0x00E5;

// Substream kinds of the BOF record.
constexpr uint16_t kGlobalsSubstream = 0x0005;
constexpr uint16_t kWorksheetSubstream = 0x0010;

class BiffStream {
 public:
  // Appends one record; raises when the data do not fit into a record
  // (callers that may exceed the limit split their data themselves).
  void Record(uint16_t id, const ByteBuffer& data);
  void Bof(uint16_t substreamKind);
  void Eof();

  size_t Position() const { return out_.Size(); }
  void PatchU32(size_t offset, uint32_t value) { out_.PatchU32(offset, value); }
  const std::string& Data() const { return out_.Data(); }

 private:
  ByteBuffer out_;
};

// A text with an 8-bit character count, stored as UTF-16 (ShortXLUnicodeString).
void AppendShortString(ByteBuffer& data, const std::u16string& text);

}  // namespace biff

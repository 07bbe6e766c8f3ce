#include "platform/cell/BiffStream.h"

#include "platform/rtl/Exceptions.h"

namespace biff {

void BiffStream::Record(uint16_t id, const ByteBuffer& data) {
  if (data.Size() > kMaxRecordData) throw Exception("BIFF 记录超出长度限制");
  out_.U16(id);
  out_.U16(static_cast<uint16_t>(data.Size()));
  out_.Bytes(data.Data());
}

void BiffStream::Bof(uint16_t substreamKind) {
  ByteBuffer data;
  data.U16(0x0600);  // BIFF8
  data.U16(substreamKind);
  data.U16(0x0DBB);      // build identifier
  data.U16(0x07CC);      // build year
  data.U32(0x000100C1);  // file history flags
  data.U32(0x00000006);  // lowest BIFF version that can read the file
  Record(kBof, data);
}

void BiffStream::Eof() { Record(kEof, ByteBuffer()); }

void AppendShortString(ByteBuffer& data, const std::u16string& text) {
  if (text.size() > 255) throw Exception("名称过长（最多 255 个字符）");
  data.U8(static_cast<uint8_t>(text.size()));
  data.U8(0x01);  // uncompressed UTF-16
  data.Utf16(text);
}

}  // namespace biff

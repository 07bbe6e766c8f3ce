/*
 * Builds wider values from narrower ones, low half first, so the byte order does not depend on the
 * machine: 0x000100C1 becomes C1 00 01 00.
 */
#include "platform/cell/ByteBuffer.h"

#include <bit>

void ByteBuffer::U8(uint8_t value) { data_.push_back(static_cast<char>(value)); }

void ByteBuffer::U16(uint16_t value) {
  U8(static_cast<uint8_t>(value));
  U8(static_cast<uint8_t>(value >> 8));
}

void ByteBuffer::U32(uint32_t value) {
  U16(static_cast<uint16_t>(value));
  U16(static_cast<uint16_t>(value >> 16));
}

void ByteBuffer::F64(double value) {
  // Keeps the exact bit pattern of the double, which is then stored like any integer.
  const auto bits = std::bit_cast<uint64_t>(value);
  U32(static_cast<uint32_t>(bits));
  U32(static_cast<uint32_t>(bits >> 32));
}

void ByteBuffer::Utf16(std::u16string_view text) {
  for (char16_t unit : text) U16(static_cast<uint16_t>(unit));
}

void ByteBuffer::Bytes(std::string_view bytes) { data_.append(bytes); }

void ByteBuffer::Zeros(size_t count) { data_.append(count, '\0'); }

// All four bytes must already exist: the offset is not checked and the buffer does not grow.
void ByteBuffer::PatchU32(size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) data_[offset + i] = static_cast<char>(value >> (8 * i));
}

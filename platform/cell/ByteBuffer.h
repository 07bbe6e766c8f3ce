// A growing byte string written in little-endian order, as both the
// compound file and the BIFF records store their numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ByteBuffer {
 public:
  void U8(uint8_t value);
  void U16(uint16_t value);
  void U32(uint32_t value);
  void F64(double value);
  void Utf16(std::u16string_view text);
  void Bytes(std::string_view bytes);
  void Zeros(size_t count);
  // Overwrites four bytes written earlier.
  void PatchU32(size_t offset, uint32_t value);

  size_t Size() const { return data_.size(); }
  const std::string& Data() const { return data_; }

 private:
  std::string data_;
};

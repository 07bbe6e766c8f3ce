// Counted 8-bit texts as the host hands them over: the characters are
// preceded by a reference count and a length and followed by a zero byte; a
// nil reference is the empty text. Header-only, so the host can use it
// without linking the plug-in's units.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shell/HostRecords.h"

struct TCountedTextHeader {
  int32_t RefCount;
  int32_t Length;
};

// A new counted text holding `text` (nil for the empty text); free it with
// FreeCountedText.
inline TCountedText NewCountedText(std::string_view text) {
  if (text.empty()) return nullptr;
  char* block = new char[sizeof(TCountedTextHeader) + text.size() + 1];
  const TCountedTextHeader header{1, static_cast<int32_t>(text.size())};
  std::memcpy(block, &header, sizeof header);
  char* chars = block + sizeof(TCountedTextHeader);
  std::memcpy(chars, text.data(), text.size());
  chars[text.size()] = '\0';
  return chars;
}

inline void FreeCountedText(TCountedText text) {
  if (text) delete[](text - sizeof(TCountedTextHeader));
}

// The bytes of a counted text, its length taken from the header.
inline std::string ReadCountedText(const char* text) {
  if (!text) return {};
  TCountedTextHeader header;
  std::memcpy(&header, text - sizeof(TCountedTextHeader), sizeof header);
  return std::string(text, static_cast<size_t>(header.Length));
}

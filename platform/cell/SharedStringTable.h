// The shared string table (SST) of a workbook: every distinct cell text once,
// referred to by index from the cells. Written as an SST record continued in
// CONTINUE records when it exceeds one record, followed by its EXTSST index.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cell/BiffStream.h"

class SharedStringTable {
 public:
  // The index of the text, added on first use; every call counts as one
  // reference from a cell.
  uint32_t Add(const std::string& text);
  // The index of a text added before.
  uint32_t IndexOf(const std::string& text) const { return indexes_.at(text); }

  void Write(biff::BiffStream& stream) const;

 private:
  std::vector<std::u16string> strings_;
  std::unordered_map<std::string, uint32_t> indexes_;
  uint32_t references_ = 0;
};

#include "platform/cell/SharedStringTable.h"

#include <algorithm>

#include "platform/rtl/Utf8.h"

namespace {

// EXTSST: at most 128 buckets, each of at least 8 strings.
constexpr size_t kMaxBuckets = 128;
constexpr size_t kMinBucketSize = 8;
constexpr size_t kRecordHeaderSize = 4;
constexpr size_t kStringHeaderSize = 3;  // character count and option flags
constexpr uint8_t kUncompressed = 0x01;

// Lays the strings out over an SST record and as many CONTINUE records as
// needed. A string header never splits; the characters of a string may, and
// each continued part starts with the option flags byte again.
class SstLayout {
 public:
  explicit SstLayout(ByteBuffer first) { records_.push_back(std::move(first)); }

  // Places one string and answers where it starts: the index of its record
  // and its offset in that record, record header included.
  std::pair<size_t, size_t> Place(const std::u16string& text) {
    const size_t needed = kStringHeaderSize + (text.empty() ? 0 : 2);
    if (Room() < needed) records_.emplace_back();
    const std::pair<size_t, size_t> start{records_.size() - 1,
                                          records_.back().Size() + kRecordHeaderSize};
    records_.back().U16(static_cast<uint16_t>(text.size()));
    records_.back().U8(kUncompressed);
    size_t done = 0;
    while (done < text.size()) {
      if (Room() < 2) {
        records_.emplace_back();
        records_.back().U8(kUncompressed);
      }
      const size_t count = std::min(Room() / 2, text.size() - done);
      records_.back().Utf16(std::u16string_view(text).substr(done, count));
      done += count;
    }
    return start;
  }

  const std::vector<ByteBuffer>& Records() const { return records_; }

 private:
  size_t Room() const { return biff::kMaxRecordData - records_.back().Size(); }

  std::vector<ByteBuffer> records_;
};

}  // namespace

uint32_t SharedStringTable::Add(const std::string& text) {
  ++references_;
  const auto [it, added] = indexes_.try_emplace(text, static_cast<uint32_t>(strings_.size()));
  if (added) strings_.push_back(Utf8ToUtf16(text));
  return it->second;
}

void SharedStringTable::Write(biff::BiffStream& stream) const {
  ByteBuffer header;
  header.U32(references_);
  header.U32(static_cast<uint32_t>(strings_.size()));
  SstLayout layout(std::move(header));
  const size_t bucketSize =
      std::max(kMinBucketSize, (strings_.size() + kMaxBuckets - 1) / kMaxBuckets);
  std::vector<std::pair<size_t, size_t>> bucketStarts;
  for (size_t i = 0; i < strings_.size(); ++i) {
    const auto start = layout.Place(strings_[i]);
    if (i % bucketSize == 0) bucketStarts.push_back(start);
  }

  std::vector<size_t> recordPositions;
  for (size_t i = 0; i < layout.Records().size(); ++i) {
    recordPositions.push_back(stream.Position());
    stream.Record(i == 0 ? biff::kSst : biff::kContinue, layout.Records()[i]);
  }

  ByteBuffer index;
  index.U16(static_cast<uint16_t>(bucketSize));
  for (const auto& [record, offset] : bucketStarts) {
    index.U32(static_cast<uint32_t>(recordPositions[record] + offset));
    index.U16(static_cast<uint16_t>(offset));
    index.U16(0);
  }
  stream.Record(biff::kExtSst, index);
}

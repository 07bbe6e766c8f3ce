/*
 * Builds a whole compound file in memory, front to back, around one stream. BuildCompoundFile pads
 * the content, has PlanLayout fix the sector number of each part, then appends header, stream,
 * directory, FAT and DIFAT in exactly that order. The writers take their sector numbers from the
 * Layout and do not compare them with the position in the buffer, so a part that is moved or has
 * the wrong length puts the parts after it at places the numbers no longer match. Sector 0 begins
 * right after the 512-byte header.
 */
#include "platform/cell/CompoundFile.h"

#include <cstdint>
#include <vector>

#include "platform/cell/ByteBuffer.h"
#include "platform/rtl/Exceptions.h"

namespace {

constexpr size_t kSectorSize = 512;
constexpr size_t kMiniStreamCutoff = 4096;
constexpr size_t kEntriesPerFatSector = kSectorSize / 4;
constexpr size_t kHeaderDifatEntries = 109;
constexpr size_t kDifatEntriesPerSector = kEntriesPerFatSector - 1;  // last: next DIFAT sector
constexpr size_t kDirectoryEntrySize = 128;

constexpr uint32_t kFreeSect = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kDifSect = 0xFFFFFFFC;
constexpr uint32_t kNoStream = 0xFFFFFFFF;

constexpr uint8_t kStorageRoot = 5;
constexpr uint8_t kStreamObject = 2;
constexpr uint8_t kBlack = 1;

size_t SectorsFor(size_t bytes) { return (bytes + kSectorSize - 1) / kSectorSize; }

// Where each part of the file goes: stream sectors first, then the one
// directory sector, the FAT sectors and the DIFAT sectors.
struct Layout {
  size_t streamSectors = 0;
  // A sector number, unlike the other fields, which are counts.
  size_t directorySector = 0;
  size_t fatSectors = 0;
  size_t difatSectors = 0;

  size_t FirstFatSector() const { return directorySector + 1; }
  size_t FirstDifatSector() const { return FirstFatSector() + fatSectors; }
  size_t TotalSectors() const { return FirstDifatSector() + difatSectors; }
};

Layout PlanLayout(size_t streamBytes) {
  Layout layout;
  layout.streamSectors = SectorsFor(streamBytes);
  layout.directorySector = layout.streamSectors;
  // The FAT must also map its own sectors and the DIFAT's: grow until it fits.
  layout.fatSectors = 1;
  // Each FAT sector brings 128 entries but also occupies a sector that needs one. A stream of 8
  // sectors plus directory and one FAT sector makes 10, which fits at once. A stream of 127
  // sectors makes 129, so a second FAT sector is added and 130 sectors fit 256 entries.
  for (;;) {
    const size_t beyondHeader =
        layout.fatSectors > kHeaderDifatEntries ? layout.fatSectors - kHeaderDifatEntries : 0;
    layout.difatSectors = (beyondHeader + kDifatEntriesPerSector - 1) / kDifatEntriesPerSector;
    if (layout.TotalSectors() <= layout.fatSectors * kEntriesPerFatSector) break;
    ++layout.fatSectors;
  }
  return layout;
}

std::vector<uint32_t> BuildFat(const Layout& layout) {
  std::vector<uint32_t> fat(layout.fatSectors * kEntriesPerFatSector, kFreeSect);
  for (size_t i = 0; i + 1 < layout.streamSectors; ++i) fat[i] = static_cast<uint32_t>(i + 1);
  // Needs at least one stream sector, or the index wraps around; the padding to 4096 bytes ensures
  // eight. Entries beyond the last sector of the file stay free.
  fat[layout.streamSectors - 1] = kEndOfChain;
  fat[layout.directorySector] = kEndOfChain;
  for (size_t i = 0; i < layout.fatSectors; ++i) fat[layout.FirstFatSector() + i] = kFatSect;
  for (size_t i = 0; i < layout.difatSectors; ++i) fat[layout.FirstDifatSector() + i] = kDifSect;
  return fat;
}

void WriteHeader(ByteBuffer& out, const Layout& layout) {
  out.Bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
  out.Zeros(16);    // class id
  out.U16(0x003E);  // minor version
  out.U16(0x0003);  // major version: 512-byte sectors
  out.U16(0xFFFE);  // little-endian byte order mark
  out.U16(9);       // sector size 2^9
  out.U16(6);       // mini sector size 2^6
  out.Zeros(6);     // reserved
  out.U32(0);       // directory sector count (always 0 in version 3)
  out.U32(static_cast<uint32_t>(layout.fatSectors));
  out.U32(static_cast<uint32_t>(layout.directorySector));
  out.U32(0);  // transaction signature
  out.U32(kMiniStreamCutoff);
  out.U32(kEndOfChain);  // no mini FAT
  out.U32(0);
  out.U32(layout.difatSectors ? static_cast<uint32_t>(layout.FirstDifatSector()) : kEndOfChain);
  out.U32(static_cast<uint32_t>(layout.difatSectors));
  // The 76 bytes before this and 109 entries of 4 bytes make exactly 512, so sector 0 starts where
  // it should.
  for (size_t i = 0; i < kHeaderDifatEntries; ++i)
    out.U32(i < layout.fatSectors ? static_cast<uint32_t>(layout.FirstFatSector() + i) : kFreeSect);
}

void WriteDirectoryEntry(ByteBuffer& out, const std::u16string& name, uint8_t type, uint32_t child,
                         uint32_t startSector, uint32_t size) {
  const size_t start = out.Size();
  out.Utf16(name);
  out.U16(0);  // terminating null
  // The name field is 64 bytes. A name of more than 31 units plus its null would make this
  // subtraction wrap around, so callers must keep to that limit.
  out.Zeros(64 - (out.Size() - start));
  // The length is in bytes and includes the null: the 10 units of "Root Entry" give 22.
  out.U16(static_cast<uint16_t>(2 * (name.size() + 1)));
  out.U8(type);
  out.U8(kBlack);
  out.U32(kNoStream);  // left sibling
  out.U32(kNoStream);  // right sibling
  out.U32(child);
  out.Zeros(16 + 4 + 8 + 8);  // class id, state bits, creation and modification times
  out.U32(startSector);
  out.U32(size);
  out.U32(0);  // high half of the size
}

void WriteUnusedDirectoryEntry(ByteBuffer& out) {
  // Covers name, name length, type and colour (64 + 2 + 1 + 1). The three links after it cannot be
  // zero as well, because 0 is the number of the root entry.
  out.Zeros(68);
  out.U32(kNoStream);
  out.U32(kNoStream);
  out.U32(kNoStream);
  out.Zeros(kDirectoryEntrySize - 80);
}

void WriteDifatSectors(ByteBuffer& out, const Layout& layout) {
  // Carries on after the FAT sectors listed in the header. With 110 FAT sectors, the one DIFAT
  // sector holds a single number, 126 free entries and the end mark.
  size_t fatIndex = kHeaderDifatEntries;
  for (size_t d = 0; d < layout.difatSectors; ++d) {
    for (size_t i = 0; i < kDifatEntriesPerSector; ++i, ++fatIndex)
      out.U32(fatIndex < layout.fatSectors
                  ? static_cast<uint32_t>(layout.FirstFatSector() + fatIndex)
                  : kFreeSect);
    const bool last = d + 1 == layout.difatSectors;
    out.U32(last ? kEndOfChain : static_cast<uint32_t>(layout.FirstDifatSector() + d + 1));
  }
}

}  // namespace

std::string BuildCompoundFile(const std::u16string& streamName, const std::string& content) {
  if (streamName.size() > 31) throw Exception("复合文档的流名称过长");
  std::string stream = content;
  // The directory entry records the padded size, so a reader receives the added zeros as part of
  // the stream.
  if (stream.size() < kMiniStreamCutoff) stream.resize(kMiniStreamCutoff, '\0');
  // Sizes are written as 32 bits with a zero high half; a larger one would be cut off silently.
  if (stream.size() > UINT32_MAX) throw Exception("数据过大，无法写入复合文档");
  const Layout layout = PlanLayout(stream.size());

  ByteBuffer out;
  WriteHeader(out, layout);
  out.Bytes(stream);
  // Fills the last stream sector: 5000 bytes take 10 sectors, so 120 zeros follow.
  out.Zeros(layout.streamSectors * kSectorSize - stream.size());
  // Child 1 is the position of the stream's entry, written next; the root has no data of its own.
  WriteDirectoryEntry(out, u"Root Entry", kStorageRoot, 1, kEndOfChain, 0);
  WriteDirectoryEntry(out, streamName, kStreamObject, kNoStream, 0,
                      static_cast<uint32_t>(stream.size()));
  // Four entries of 128 bytes fill the one directory sector that the layout reserves.
  WriteUnusedDirectoryEntry(out);
  WriteUnusedDirectoryEntry(out);
  for (uint32_t entry : BuildFat(layout)) out.U32(entry);
  WriteDifatSectors(out, layout);
  return out.Data();
}

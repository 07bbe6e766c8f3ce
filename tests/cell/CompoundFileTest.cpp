// The compound file container alone, read back by xlrd's OLE2 reader, which
// follows the FAT and its extension sectors and reports inconsistencies.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "XlsReadBack.h"
#include "platform/cell/CompoundFile.h"

namespace {

constexpr const char* kCheckScript = R"PY(
import io, sys, xlrd.compdoc
data = open(sys.argv[1], "rb").read()
raw = open(sys.argv[2], "rb").read()
log = io.StringIO()
stream = xlrd.compdoc.CompDoc(data, logfile=log).get_named_stream("Workbook")
same = stream[:len(raw)] == raw and stream[len(raw):].count(0) == len(stream) - len(raw)
print(int(same), len(stream), len(data) % 512, repr(log.getvalue()))
)PY";

class CompoundFile : public ::testing::TestWithParam<size_t> {};

TEST_P(CompoundFile, StreamReadsBackWhole) {
  const size_t size = GetParam();
  std::string content(size, '\0');
  for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>((i * 7 + i / 509) % 251);
  const TTempPath filePath("file.cfb");
  const TTempPath rawPath("raw.bin");
  std::ofstream(filePath.Path(), std::ios::binary) << BuildCompoundFile(u"Workbook", content);
  std::ofstream(rawPath.Path(), std::ios::binary) << content;

  const std::string expected = "1 " + std::to_string(std::max<size_t>(size, 4096)) + " 0 ''\n";
  EXPECT_EQ(RunPython(kCheckScript, {filePath, rawPath}), expected);
}

// Below the 4096-byte cutoff (padded), just above it, the largest stream whose
// FAT fits the 109 header entries, and one sector more, which needs a DIFAT
// sector.
constexpr size_t kLargestWithoutDifat = (109 * 128 - 109 - 1) * 512;
INSTANTIATE_TEST_SUITE_P(Sizes, CompoundFile,
                         ::testing::Values(100, 4097, kLargestWithoutDifat,
                                           kLargestWithoutDifat + 512, 9 * 1024 * 1024),
                         ::testing::PrintToStringParamName());

}  // namespace

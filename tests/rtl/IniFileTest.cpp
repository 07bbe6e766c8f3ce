/*
 * Runs the layout file reader against real files on disk. The fixture makes a folder for each
 * test, Open writes the given bytes there and returns a TIniFile for that path, and the tests then
 * query it by section and key. Several tests share kLayout, which mixes line ends, padding,
 * quotes, non-numbers and a repeated section; the others supply their own bytes for GBK, damaged
 * or marked input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/rtl/Gbk.h"
#include "platform/rtl/IniFiles.h"

namespace {

// Writes a layout file into a fresh folder and reads it back.
class IniFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep test processes running side by side from writing to,
    // or deleting, each other's folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("qs-ini-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  TOwned<TIniFile> Open(const std::string& bytes) {
    const std::string path = (folder_ / "dtbBudget.for").string();
    // Binary mode keeps line ends and raw bytes as given. The stream is a temporary, so it is
    // flushed and closed at the end of this statement, before the reader opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
    return TOwned<TIniFile>(New<TIniFile>(path));
  }

  std::filesystem::path folder_;
};

// The keys under [Width] cover the outcomes of ReadInteger: 80 and -5 parse, while abc, an empty
// value and 12x do not.
const char* const kLayout =
    "; layout of the quota grid\r\n"
    "[DTFormatInfo]\r\n"
    "high = 24 \r\n"
    "[Width]\r\n"
    "0=80\r\n"
    "1=abc\r\n"
    "2=\r\n"
    "3= 12x\r\n"
    "4=-5\r\n"
    "[ClSt]\n"
    "isExist=1\n"
    "TopCenter=\"  额度划分  \"\n"
    "Key=a=b\n"
    "[width]\n"
    "0=999\n";

TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
  TOwned<TIniFile> ini(New<TIniFile>((folder_ / "absent.for").string()));
  EXPECT_FALSE(ini->SectionExists("DTFormatInfo"));
  EXPECT_EQ(ini->ReadInteger("DTFormatInfo", "high", 7), 7);
  EXPECT_EQ(ini->ReadString("ClSt", "TopCenter", "none"), "none");
}

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
  auto ini = Open(kLayout);
  EXPECT_TRUE(ini->SectionExists("dtformatinfo"));
  EXPECT_TRUE(ini->ValueExists("DTFORMATINFO", "HIGH"));
  EXPECT_EQ(ini->ReadInteger("DTFormatInfo", "High", 0), 24);
  EXPECT_EQ(ini->ReadString("ClSt", "topcenter", ""), "  额度划分  ");  // quotes keep the blanks
  // Only the first equals sign separates key from value.
  EXPECT_EQ(ini->ReadString("ClSt", "Key", ""), "a=b");
  // The first of two sections spelt alike counts.
  EXPECT_EQ(ini->ReadInteger("Width", "0", 0), 80);
}

TEST_F(IniFileTest, MissingKeysAndNonIntegerValuesGiveTheDefault) {
  auto ini = Open(kLayout);
  // The default -1 differs from the stored -5, so a negative number that was read cannot be
  // mistaken for a fallback. The last row asks for the text of the comment line, which must not
  // have become a section.
  const struct {
    const char* section;
    const char* key;
    int expected;
  } cases[] = {
      {"Width", "1", -1},
      {"Width", "2", -1},
      {"Width", "3", -1},
      {"Width", "4", -5},
      {"Width", "9", -1},
      {"Nowhere", "0", -1},
      {"layout of the quota grid", "0", -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ini->ReadInteger(c.section, c.key, -1), c.expected) << c.section << "/" << c.key;
  }
  // A key with nothing after the equals sign exists: ReadString returns its empty text and not the
  // default, although ReadInteger falls back for the same key.
  EXPECT_TRUE(ini->ValueExists("Width", "2"));
  EXPECT_EQ(ini->ReadString("Width", "2", "default"), "");
  EXPECT_FALSE(ini->ValueExists("Width", "9"));
  EXPECT_TRUE(ini->ReadBool("ClSt", "isExist", false));
  EXPECT_FALSE(ini->ReadBool("Width", "absent", false));
}

TEST_F(IniFileTest, GbkFileIsConverted) {
  auto ini = Open(Utf8ToGbk("[ClSt]\r\nTopLeft=单位：万元\r\n"));
  EXPECT_EQ(ini->ReadString("ClSt", "TopLeft", ""), "单位：万元");
}

TEST_F(IniFileTest, DamagedBytesNeitherCrashNorHideTheRest) {
  // Each bad byte turns into one question mark. A header without its closing bracket still opens
  // the section, and the line without a key after x leaves x readable.
  auto ini = Open("[ClSt]\r\nTopLeft=\xFF\xFF\r\nhigh=3\r\n[broken\r\nx=1\r\n=2\r\n");
  EXPECT_EQ(ini->ReadString("ClSt", "TopLeft", ""), "??");
  EXPECT_EQ(ini->ReadInteger("ClSt", "high", 0), 3);
  EXPECT_TRUE(ini->SectionExists("broken"));
  EXPECT_EQ(ini->ReadInteger("broken", "x", 0), 1);
}

TEST_F(IniFileTest, ByteOrderMarkAndKeysBeforeAnySectionAreIgnored) {
  auto ini = Open(
      "\xEF\xBB\xBF"
      "orphan=1\n[DTFormatInfo]\nhigh=5\n");
  EXPECT_EQ(ini->ReadInteger("DTFormatInfo", "high", 0), 5);
  // The orphan key must not create a section with an empty name to hold it.
  EXPECT_FALSE(ini->SectionExists(""));
}

}  // namespace

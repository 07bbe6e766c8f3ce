// Texts and colours reach the file as the system means them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "XlsReadBack.h"
#include "platform/cell/Cell.h"

namespace {

TEST(CellText, Utf8TextsReadBackAsTheSameCharacters) {
  struct Case {
    std::string written, read;
  };
  const std::vector<Case> cases{
      {"市财政局（本级）", "市财政局（本级）"},
      {"", ""},
      {"a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},      // outside the BMP: a surrogate pair
      {"a\xC3", "a\xEF\xBF\xBD"},                        // cut short
      {"\xC0\xAF", "\xEF\xBF\xBD"},                      // overlong form
      {"\xED\xA0\x80x", "\xEF\xBF\xBDx"},                // encoded surrogate
      {"\x80\xE9\xA2\x84", "\xEF\xBF\xBD\xE9\xA2\x84"},  // stray continuation byte
  };
  TOwned<TCell> cell(New<TCell>(nullptr));
  cell->SetCols(1);
  cell->SetRows(static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i)
    cell->PutCellText(0, static_cast<int>(i), cases[i].written);
  const TTempPath path("texts.xls");
  cell->SaveSheetFile(path);
  const XlsFileFacts file = ReadXlsFile(path);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(file.cells.at({static_cast<int>(i), 0}).text, cases[i].read) << "case " << i;
}

TEST(CellText, LineColoursAreWindowsColourValues) {
  struct Case {
    int colorRef;
    int palette;
  };
  // 0x00BBGGRR: red is 0x0000FF, blue 0xFF0000; near colours take the basic one.
  const std::vector<Case> cases{{0x000000, 8},  {0x0000FF, 10}, {0x00FF00, 11},
                                {0xFF0000, 12}, {0x1010E0, 10}, {0xF0F0F0, 9}};
  TOwned<TCell> cell(New<TCell>(nullptr));
  cell->SetCols(static_cast<int>(cases.size()));
  cell->SetRows(1);
  for (size_t i = 0; i < cases.size(); ++i) {
    const int col = static_cast<int>(i);
    cell->DrawRangeLines(col, 0, col, 0, 0, 1, cases[i].colorRef);
  }
  const TTempPath path("colours.xls");
  cell->SaveSheetFile(path);
  const XlsFileFacts file = ReadXlsFile(path);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(file.cells.at({0, static_cast<int>(i)}).borderColour, cases[i].palette)
        << std::hex << cases[i].colorRef;
}

}  // namespace

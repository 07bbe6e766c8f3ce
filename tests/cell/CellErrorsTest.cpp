// Failures of the spreadsheet control: files that cannot be written and
// operations the sheet cannot carry out, none of which may change the sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "XlsReadBack.h"
#include "platform/cell/Cell.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Drives a 3 by 3 sheet of known texts into failures and limits, then checks what was raised and
// what survived. Each test starts from a fresh control filled by SetUp; outcomes are judged from
// the getters, the file system or a saved file read back with ReadXlsFile. Setters take column
// before row, while the cells read back are keyed by row, then column.
class CellErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    cell->SetCols(3);
    cell->SetRows(3);
    // Numbers the cells row by row: column 2 of row 1 gets 1 * 3 + 2 = 5, so a misplaced text
    // shows up.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) cell->PutCellText(c, r, "原值" + std::to_string(r * 3 + c));
  }

  TOwned<TCell> cell{New<TCell>(nullptr)};
};

TEST_F(CellErrors, UnwritablePathRaisesNamingTheFileAndLeavesNothingBehind) {
  const TTempPath target("target-folder");
  const std::filesystem::path folder = target.Path();
  std::filesystem::create_directory(folder);
  // The first path lacks its parent folder, so there is nowhere to write; the second is itself a
  // folder, which a file cannot replace.
  const std::vector<std::string> paths{"/nonexistent-folder-of-the-test/导出.xls", folder.string()};
  for (const auto& path : paths) {
    try {
      cell->SaveSheetFile(path);
      // Reached only if the save returned; without it a silent success would pass.
      ADD_FAILURE() << "saved to " << path;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find("无法保存文件"), std::string::npos) << e.Message();
    }
  }
  // The temporary file written beside the folder is gone, the folder untouched.
  for (const auto& entry : std::filesystem::directory_iterator(folder.parent_path()))
    EXPECT_EQ(entry.path().string().find(folder.string() + ".~"), std::string::npos)
        << entry.path();
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(CellErrors, SavingOverAnExistingFileReplacesIt) {
  const TTempPath path("existing.xls");
  cell->SaveSheetFile(path);
  cell->PutCellText(0, 0, "新值");
  cell->SaveSheetFile(path);
  EXPECT_EQ(ReadXlsFile(path).cells.at({0, 0}).text, "新值");
}

TEST_F(CellErrors, MoreFontsThanTheFormatHoldsRaiseAtSaveAndWriteNoFile) {
  cell->SetCols(256);
  // Gives 768 cells 768 distinct fonts: sizes run 1 to 409 with style 0, and from i = 409 restart
  // at 1 with style 1, ending at size 359.
  for (int i = 0; i < 256 * 3; ++i) cell->PutCellFont(i % 256, i / 256, 1 + i % 409, i / 409, "");
  const TTempPath path("fonts.xls");
  // The setters accept every font; the limit is met only when the file is built.
  EXPECT_THROW(cell->SaveSheetFile(path), Exception);
  EXPECT_FALSE(std::filesystem::exists(path.Path()));
}

TEST_F(CellErrors, WidthsAndHeightsBeyondTheFormatAreKeptAsItsLargest) {
  cell->SetCols(4);
  cell->SetRows(3);
  // Straddles the largest width: 1785 pixels is 255 characters of 7 pixels, so 1786 and the int
  // maximum must come back as 1785.
  const int widths[] = {0, 1785, 1786, std::numeric_limits<int>::max()};
  for (int col = 0; col < 4; ++col) cell->PutColWidth(col, widths[col]);
  // 546 pixels at 15 twips each is 8190, the largest height; row 1 asks for more and row 2 is left
  // unset, so it is missing from the file's heights.
  cell->PutRowHeight(0, 546);
  cell->PutRowHeight(1, std::numeric_limits<int>::max());
  std::vector<int> read;
  for (int col = 0; col < 4; ++col) {
    int width = -1;
    cell->GetColWidth(col, width);
    read.push_back(width);
  }
  EXPECT_EQ(read, (std::vector<int>{0, 1785, 1785, 1785}));
  EXPECT_EQ(cell->GetRowHeight(1), 546);
  const TTempPath path("widest.xls");
  cell->SaveSheetFile(path);
  const XlsFileFacts file = ReadXlsFile(path);
  // 255 characters, in 1/256 of one; 8190 twips.
  EXPECT_EQ(file.colWidths, (std::map<int, int>{{0, 0}, {1, 65280}, {2, 65280}, {3, 65280}}));
  EXPECT_EQ(file.rowHeights, (std::map<int, int>{{0, 8190}, {1, 8190}}));
}

TEST_F(CellErrors, BadOperationsRaiseAndChangeNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(TCell&)> run;
    bool outsideSheet;  // EListError, else EInvalidOperation
  };
  // Out-of-range cells sit one step past the valid indexes 0 to 2, at 3 or -1, so off-by-one
  // checks are caught.
  const std::vector<Case> cases{
      {"text right of the sheet", [](TCell& c) { c.PutCellText(3, 0, "x"); }, true},
      {"number above the sheet", [](TCell& c) { c.PutCellNumber(0, -1, 1); }, true},
      {"NaN", [&](TCell& c) { c.PutCellNumber(0, 0, nan); }, false},
      {"infinity", [&](TCell& c) { c.PutCellNumber(0, 0, inf); }, false},
      {"font size 0", [](TCell& c) { c.PutCellFont(0, 0, 0, 1, ""); }, false},
      {"negative width", [](TCell& c) { c.PutColWidth(0, -5); }, false},
      {"width of a missing column", [](TCell& c) { c.PutColWidth(3, 10); }, true},
      {"height of a missing row", [](TCell& c) { c.PutRowHeight(-1, 10); }, true},
      {"reading a missing row", [](TCell& c) { c.GetRowHeight(3); }, true},
      {"merge past the last column", [](TCell& c) { c.MergeRange(0, 0, 3, 0); }, true},
      {"merge ending before it starts", [](TCell& c) { c.MergeRange(2, 0, 0, 0); }, false},
      {"lines past the last column", [](TCell& c) { c.DrawRangeLines(0, 0, 3, 2, 0, 1, 0); }, true},
      {"unknown line kind", [](TCell& c) { c.DrawRangeLines(0, 0, 2, 2, 5, 1, 0); }, false},
      {"unknown line style", [](TCell& c) { c.DrawRangeLines(0, 0, 2, 2, 0, 14, 0); }, false},
      {"negative colour", [](TCell& c) { c.DrawRangeLines(0, 0, 2, 2, 0, 1, -1); }, false},
      {"too many columns", [](TCell& c) { c.SetCols(257); }, false},
      {"negative rows", [](TCell& c) { c.SetRows(-1); }, false},
      {"text over 32767 characters", [](TCell& c) { c.PutCellText(0, 0, std::string(32768, 'a')); },
       false},
      {"negative margin", [](TCell& c) { c.PutPageMargins(15, -1, 15, 15); }, false},
  };
  // All cases share one sheet, so a change left by any of them reaches the checks below.
  for (const auto& test : cases) {
    if (test.outsideSheet)
      EXPECT_THROW(test.run(*cell), EListError) << test.what;
    else
      EXPECT_THROW(test.run(*cell), EInvalidOperation) << test.what;
  }

  EXPECT_EQ(cell->Cols(), 3);
  EXPECT_EQ(cell->Rows(), 3);
  const TTempPath path("unchanged.xls");
  cell->SaveSheetFile(path);
  const XlsFileFacts file = ReadXlsFile(path);
  EXPECT_TRUE(file.merges.empty());
  EXPECT_TRUE(file.rowHeights.empty());
  // Still the default 64 pixels: 64 * 256 / 7 = 2340.6, rounded to 2341.
  EXPECT_EQ(file.colWidths, (std::map<int, int>{{0, 2341}, {1, 2341}, {2, 2341}}));
  ASSERT_EQ(file.cells.size(), 9u);
  for (const auto& [key, facts] : file.cells) {
    EXPECT_EQ(facts.text, "原值" + std::to_string(key.first * 3 + key.second));
    EXPECT_EQ(facts.fontPoints, 10);
    EXPECT_EQ(facts.borders, (std::array<int, 4>{0, 0, 0, 0}));
  }
  // A margin call that kept its valid 15s before raising would read 15 / 25.4 = 0.59 here on at
  // least one side.
  for (const char* side : {"left", "right"}) EXPECT_DOUBLE_EQ(file.margins.at(side), 0.75);
}

}  // namespace

// Exporting a loaded grid to an .xls file, read back with python3-xlrd.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GridManagerFixture.h"
#include "support/CaseName.h"

namespace {

// One line a row: the cells separated by '|', numbers as n:value, texts as
// they are; then the merged blocks, then each row's bottom line style in
// column 0, and the column widths ("-" for the default).
constexpr const char* kDumpScript = R"PY(
import sys, xlrd
book = xlrd.open_workbook(sys.argv[1], formatting_info=True)
sheet = book.sheet_by_index(0)
for r in range(sheet.nrows):
    cells = []
    for c in range(sheet.ncols):
        cell = sheet.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_NUMBER:
            cells.append("n:%.15g" % cell.value)
        elif cell.ctype == xlrd.XL_CELL_TEXT:
            cells.append(cell.value)
        else:
            cells.append("")
    print("|".join(cells))
for rlo, rhi, clo, chi in sorted(sheet.merged_cells):
    print("merge %d-%d %d-%d" % (rlo, rhi - 1, clo, chi - 1))
print("widths " + ",".join(str(sheet.colinfo_map[c].width) if c in sheet.colinfo_map else "-"
                           for c in range(sheet.ncols)))
print("lines " + ",".join(str(book.xf_list[sheet.cell(r, 0).xf_index].border.bottom_line_style)
                          for r in range(sheet.nrows)))
)PY";

// Writes the script next to the workbook, runs it through a pipe and returns what it prints, split
// into lines. Error output is merged into the same pipe, so a Python traceback shows up in the
// failed comparison. The result is empty when the pipe can't be opened or nothing is printed.
std::vector<std::string> DumpXls(const std::string& path) {
  const std::string script = path + ".py";
  // The stream is a temporary that ends with this statement, so the script is flushed and closed
  // before Python opens it.
  std::ofstream(script) << kDumpScript;
  std::vector<std::string> lines;
  FILE* pipe = popen(("/usr/bin/python3 " + script + " " + path + " 2>&1").c_str(), "r");
  if (!pipe) return lines;
  std::array<char, 4096> buffer{};
  // fgets hands over at most 4095 characters at a time. Pieces of a longer line are joined here
  // before the text is split, so the buffer size never breaks a line.
  std::string all;
  while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) all += buffer.data();
  pclose(pipe);
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Each test starts with a grid already loaded with two data rows and a totals row, and with a
// folder of its own that serves both as the program's folder and as the place for exports.
class GridExportTest : public GridManagerFixture {
 protected:
  GridExportTest() : folder(std::filesystem::temp_directory_path() / FolderName()) {
    std::filesystem::create_directories(folder);
    // The layout file is looked for beside the host program. Naming the program inside the folder
    // lets a test switch a layout on by writing dtbTest.for there.
    host.HostApplication()->SetExeName((folder / "host").string());
    // The base fixture made its manager before the program had this name, so a new one takes its
    // place.
    manager.reset(MakeManager(StandardDefinitions()));
    InsertRow("'001', '隐', '一', 12.5, 1, 'True', 0");
    InsertRow("'002', '', '二', 3, 2.25, 'False', 0");
    manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  }
  ~GridExportTest() override { std::filesystem::remove_all(folder); }

  // One folder for the test, removed with all in it: a parameterised
  // test's name holds a '/', which must not make a folder inside another.
  static std::string FolderName() {
    // The process id keeps test programs that run at the same time apart; the test name separates
    // the tests within one program.
    std::string name = "qs-export-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
  }

  // The dialog's answer must be queued before the export asks for it. The answer has no extension,
  // because the export appends ".xls" itself; the returned path is the one the file should then
  // have.
  std::string Export(const std::string& name) {
    const std::string base = (folder / name).string();
    host.Backend().PushSaveDialogAnswer(base);
    manager->ExportToExcel(grid.get(), "已划分预算指标Excel格式");
    return base + ".xls";
  }

  std::filesystem::path folder;
};

// Expected lines for the rows the constructor inserted. Check cells come out as 是 or 否, and the
// empty check cell of the totals row also as 否. The row number is a text cell, so it reads 1 and
// not n:1. The totals are 12.5 + 3 = 15.5 and 1 + 2.25 = 3.25.
const std::string kHeadings = "编码|隐藏|名称|金额|隐藏金额|选择|序号";
const std::string kRow1 = "001|隐|一|n:12.5|n:1|是|1";
const std::string kRow2 = "002||二|n:3|n:2.25|否|2";
const std::string kTotals = "||合计|n:15.5|n:3.25|否|";

TEST_F(GridExportTest, WritesTitleHeadingsRowsAndTotalsWithHiddenColumns) {
  const std::string file = Export("quotas");
  ASSERT_TRUE(std::filesystem::exists(file));
  // Row 0 holds the title merged over all seven columns, row 1 is blank, then come headings, data
  // and totals with a bottom line each. Widths count 1/256 of a character and fit 7 pixels a
  // character: the code column is 60 + 50 = 110 pixels, and 110 * 256 / 7 rounds to 4023. A hidden
  // column at 64 pixels gives 2341.
  EXPECT_EQ(DumpXls(file), (std::vector<std::string>{
                               "已划分预算指标Excel格式||||||", "||||||", kHeadings, kRow1, kRow2,
                               kTotals, "merge 0-0 0-6",
                               // Shown columns are 50 pixels wider than in the grid;
                               // the hidden ones keep the default.
                               "widths 4023,2341,6217,5120,2341,3291,3291", "lines 0,0,1,1,1,1"}));
  EXPECT_EQ(host.Backend().SaveDialogs().at(0).Filter, "文件类型 (*.xls)|*.xls");
  EXPECT_EQ(TakeCursors().back(), crDefault);
}

// Adding the usual 50 pixels to 2147483600 would pass the 32-bit limit of 2147483647, so the width
// has to be capped without overflowing. The cap is 255 characters of 256 units, which is 65280.
TEST_F(GridExportTest, AColumnWidthNearTheIntegerLimitExportsAsTheWidestTheFormatHolds) {
  // A layout file with the name column almost as wide as an integer goes.
  std::ofstream(folder / "dtbTest.for")
      << "[DTFormatInfo]\nhigh=6\n"
         "[strFieldTital]\n0=编码\n1=隐藏\n2=名称\n3=金额\n4=隐藏金额\n5=选择\n6=序号\n"
         "[strFieldName]\n0=code\n1=hname\n2=name\n3=money\n4=hmoney\n5=chk\n6=NumId\n"
         "[xcFieldType]\n0=1\n1=0\n2=1\n3=1\n4=0\n5=1\n6=1\n"
         "[xcFieldDataType]\n0=3\n1=1\n2=1\n3=0\n4=0\n5=2\n6=1\n"
         "[intFieldLen]\n0=60\n1=60\n2=2147483600\n3=90\n4=90\n5=40\n6=40\n";
  // The grid already has seven columns from the constructor, and a load keeps the columns of such
  // a grid. The file's widths therefore reach it only through an explicit build.
  manager->BuildColumns(grid.get(), 0, 0);
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  const std::vector<std::string> dump = DumpXls(Export("wide"));
  ASSERT_FALSE(dump.empty());
  // The script prints the widths just before the closing line of border styles, hence the last but
  // one.
  EXPECT_EQ(dump.at(dump.size() - 2), "widths 4023,2341,65280,5120,2341,3291,3291");
}

TEST_F(GridExportTest, ANameWithItsExtensionGetsASecondOne) {
  EXPECT_TRUE(Export("picked.xls").ends_with("picked.xls.xls"));
  // The helper puts its returned path together by itself, so it is the file on disk that shows
  // which name the export used.
  EXPECT_TRUE(std::filesystem::exists(folder / "picked.xls.xls"));
}

TEST_F(GridExportTest, ACancelledDialogSavesNothing) {
  host.Backend().PushSaveDialogAnswer(std::nullopt);
  manager->ExportToExcel(grid.get(), "标题");
  // Counting the folder's entries also catches a partial or temporary file under some other name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                          std::filesystem::directory_iterator()),
            0);
  EXPECT_EQ(TakeCursors().back(), crDefault);
}

// The section is the full text of the layout file; top and bottom are the texts expected in the
// merged edge rows.
struct EdgeCase {
  const char* name;
  std::string section;
  std::string top;
  std::string bottom;
};

class GridExportEdgeTest : public GridExportTest, public ::testing::WithParamInterface<EdgeCase> {};

// GoogleTest calls this to show the parameter in its messages; without it the struct would be
// printed as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(GridExportEdgeTest, ALayoutFileReplacesTheTitleByEdgeLines) {
  // An export with a title first: nothing of it may stay in the sheet.
  Export("before");
  // Written after the first export, so the same manager has to notice the section at the second
  // one.
  std::ofstream(folder / "dtbTest.for") << GetParam().section;
  const std::string file = Export("edges");
  // In the padded case the top texts take 4 + 4 + 2 = 10 of 37 characters; the other 27 give two
  // gaps of 13. The bottom texts take 8, and half of the remaining 29 gives one gap of 14. Texts
  // of 30 + 12 = 42 characters exceed the width and are joined without a gap. With no texts at
  // all, the two top gaps of 18 make 36 spaces.
  EXPECT_EQ(DumpXls(file),
            (std::vector<std::string>{"||||||", GetParam().top + "||||||", kHeadings, kRow1, kRow2,
                                      kTotals, GetParam().bottom + "||||||", "merge 1-1 0-6",
                                      "merge 6-6 0-6", "widths 2341,2341,2341,2341,2341,2341,2341",
                                      "lines 0,0,1,1,1,1,0"}));
}

// Seven columns at the sheet's default width of 64 pixels and a 10-point
// font make 448 / 12 = 37 characters; a Chinese character counts two.
INSTANTIATE_TEST_SUITE_P(
    Layouts, GridExportEdgeTest,
    ::testing::Values(
        EdgeCase{"Padded",
                 "[ClSt]\nisExist=1\nedtTopLeft=单位\nedtTopCenter=标题\nedtTopRight=右\n"
                 "edtBottomCenter=制表\nedtBottomRight=日期\n",
                 "单位" + std::string(13, ' ') + "标题" + std::string(13, ' ') + "右",
                 "制表" + std::string(14, ' ') + "日期"},
        EdgeCase{"TooLongForPadding",
                 "[ClSt]\nisExist=1\nedtTopLeft=" + std::string(30, 'a') +
                     "\nedtTopCenter=" + std::string(12, 'b') + "\n",
                 std::string(30, 'a') + std::string(12, 'b'), ""},
        EdgeCase{"NoTexts", "[ClSt]\nisExist=1\n", std::string(36, ' '), ""}),
    CaseName());

// Only the value 1 switches the section on; with 2 its texts are ignored and row 0 keeps the
// title.
TEST_F(GridExportTest, ASectionThatIsNotSwitchedOnLeavesTheTitle) {
  std::ofstream(folder / "dtbTest.for") << "[ClSt]\nisExist=2\nedtTopLeft=x\n";
  EXPECT_EQ(DumpXls(Export("plain")).at(0), "已划分预算指标Excel格式||||||");
}

}  // namespace

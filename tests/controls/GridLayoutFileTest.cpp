// The optional layout file "<name>.for" beside the host program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GridManagerFixture.h"
#include "controls/gunGridLayoutFile.h"
#include "platform/grid/NxColumnClasses.h"

namespace {

// Gives each test its own program folder without a layout file in it. Nothing is loaded up front,
// so a test can write its file before the manager first reads it.
class GridLayoutFileTest : public GridManagerFixture {
 protected:
  // The test name goes into the folder name unchanged, which suits plain tests. The name of a
  // parameterised one would bring in a '/'.
  GridLayoutFileTest()
      : folder(std::filesystem::temp_directory_path() /
               ("qs-layout-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder);
    host.HostApplication()->SetExeName((folder / "host").string());
    manager.reset(MakeManager(StandardDefinitions()));
  }
  ~GridLayoutFileTest() override { std::filesystem::remove_all(folder); }

  // Binary mode keeps line ends and GBK bytes as given. Each call replaces the earlier file, and
  // the temporary stream closes it before the manager reads.
  void WriteLayout(const std::string& text) {
    std::ofstream(folder / "dtbTest.for", std::ios::binary) << text;
  }

  std::vector<std::string> FieldNames() const {
    std::vector<std::string> names;
    for (const auto& definition : manager->Fields()) names.push_back(definition->strFieldName);
    return names;
  }

  std::filesystem::path folder;
};

TEST_F(GridLayoutFileTest, TheFileIsNamedAfterTheManagerBesideTheHostProgram) {
  EXPECT_EQ(manager->IniFileName(), (folder / "dtbTest.for").string());
}

TEST_F(GridLayoutFileTest, WithoutAFileTheWindowsDefinitionsStand) {
  // False means the file gave nothing for that mode, so the definitions passed to the constructor
  // stay in force.
  for (int mode : {0, 1, 2}) EXPECT_FALSE(manager->LoadSettings(mode)) << mode;
  manager->BuildColumns(grid.get(), 0, 0);
  EXPECT_EQ(grid->Columns().Count(), 7);
  EXPECT_EQ(FieldNames()[kMoney], "money");
}

TEST_F(GridLayoutFileTest, ReplacesTheDefinitionsWithDefaultsForMissingOrBadValues) {
  WriteLayout(
      "[DTFormatInfo]\r\nhigh=2\r\n"
      "[strFieldTital]\r\n0=金额\r\n1=名称\r\n2=选择\r\n"
      "[strFieldName]\r\n0=money\r\n1=name\r\n2=chk\r\n"
      "[xcFieldType]\r\n0=1\r\n1=5\r\n2=x\r\n"
      "[xcFieldDataType]\r\n1=7\r\n2=2\r\n"
      "[intFieldLen]\r\n0=80\r\n1=abc\r\n");
  EXPECT_TRUE(manager->LoadSettings(1));
  // The value of high is the last index and not a count: 2 stands for the entries 0, 1 and 2.
  ASSERT_EQ(manager->Fields().size(), 3u);
  const TDTFieldType& money = *manager->Fields()[0];
  EXPECT_EQ(money.strFieldTital, "金额");
  EXPECT_EQ(money.xcFieldType, 1);
  // A missing kind makes a number column, kind 7 a text column.
  EXPECT_EQ(money.xcFieldDataType, 0);
  EXPECT_EQ(money.intFieldLen, 80);
  // Keys that the file lacks altogether fall back to an output flag of 1 and a reserved value of
  // 0.
  EXPECT_EQ(money.intOutputFlag, 1);
  EXPECT_EQ(money.Reserved, 0);
  const TDTFieldType& name = *manager->Fields()[1];
  EXPECT_EQ(name.xcFieldDataType, 1);
  // A field type outside the known codes, here 5, becomes 0, and so does the text "x" of the third
  // entry. A length that is no number becomes 0 as well.
  EXPECT_EQ(name.xcFieldType, 0);
  EXPECT_EQ(name.intFieldLen, 0);
  // Without an order section each definition takes its own index as its order.
  EXPECT_EQ(name.intOrder, 1);
  EXPECT_EQ(manager->Fields()[2]->xcFieldType, 0);
  // The same file serves modes 1 and 2, while mode 0 finds nothing in it.
  EXPECT_TRUE(manager->LoadSettings(2));
  // A file with only the column sections leaves the export alone.
  EXPECT_FALSE(manager->LoadSettings(0));
}

TEST_F(GridLayoutFileTest, BuildColumnsAndLoadGridFollowTheFile) {
  WriteLayout(
      "[DTFormatInfo]\nhigh=2\n[strFieldName]\n0=name\n1=money\n2=code\n"
      "[xcFieldType]\n0=1\n1=1\n2=1\n[xcFieldDataType]\n0=1\n1=0\n2=3\n");
  InsertRow("'001', '', 'a', 2.5, 0, '', 0");
  // The grid has no columns yet, so the load builds them from the file. Row numbers stay off, as
  // they would overwrite the last column, which is the code here.
  manager->LoadGrid(grid.get(), "select name, money, code from t", {.AddTotalRow = true});
  ASSERT_EQ(grid->Columns().Count(), 3);
  EXPECT_TRUE(grid->Columns()[1]->InheritsFrom(TNxNumberColumn::StaticClass()));
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(0, 0), "a");
  // The caption lands in column 0, the first shown text column of the file's order, and the money
  // total beside it is the single row's 2.5.
  EXPECT_EQ(grid->Cells(0, 1), "合计");
  EXPECT_EQ(grid->Cells(1, 1), "2.5");
}

// The file asks for a field "amount" that the statement doesn't select. This has its own exception
// type, so that the message can point the user to the file.
TEST_F(GridLayoutFileTest, AFieldTheStatementLacksNamesTheFieldAndTheFile) {
  WriteLayout(
      "[DTFormatInfo]\nhigh=2\n[strFieldName]\n0=name\n1=amount\n2=code\n"
      "[xcFieldType]\n0=1\n1=1\n2=1\n[xcFieldDataType]\n0=1\n1=0\n2=3\n");
  InsertRow("'001', '', 'a', 2.5, 0, '', 0");
  // Even a result without rows tells the file is wrong.
  for (const char* where : {"", " where 1=0"}) {
    try {
      manager->LoadGrid(grid.get(), std::string("select name, money, code from t") + where,
                        {.AddTotalRow = true});
      // Reached only when the load returns normally; an exception of another type would fail the
      // test by leaving it.
      ADD_FAILURE() << "no error" << where;
    } catch (const TExceptGridLayoutFile& e) {
      EXPECT_EQ(e.Message(), "表格格式文件" + (folder / "dtbTest.for").string() +
                                 "中的字段amount不在表格的数据中，请改正或删除这个文件！");
    }
    // The first statement does find a row, yet none may remain in the grid after the error.
    EXPECT_EQ(grid->RowCount(), 0);
  }
}

// The text is pasted after "high=" as it stands, so the cases can be empty or not a number.
struct HighCase {
  const char* high;
  bool used;
};

TEST_F(GridLayoutFileTest, HighMustLieFromOneToTwoHundred) {
  for (const HighCase& c :
       {HighCase{"", false}, HighCase{"0", false}, HighCase{"1", true}, HighCase{"200", true},
        HighCase{"201", false}, HighCase{"-3", false}, HighCase{"many", false}}) {
    SCOPED_TRACE(c.high);
    // A successful load replaces the definitions. Without a new manager, a refused value would be
    // checked against the previous case's count instead of the original seven.
    manager.reset(MakeManager(StandardDefinitions()));
    WriteLayout(std::string("[DTFormatInfo]\nhigh=") + c.high + "\n");
    EXPECT_EQ(manager->LoadSettings(1), c.used);
    // The accepted limits give 1 + 1 = 2 and 200 + 1 = 201 definitions. The text is converted only
    // for accepted cases, since std::stoi throws on "" and "many".
    const size_t expected = c.used ? static_cast<size_t>(std::stoi(c.high)) + 1 : 7u;
    EXPECT_EQ(manager->Fields().size(), expected);
  }
}

struct OrderCase {
  const char* name;
  const char* orders;
  std::vector<std::string> fields;
};

TEST_F(GridLayoutFileTest, DefinitionsTakeTheirOrderOrFileOrderWhenOrdersAreBroken) {
  const std::vector<std::string> fileOrder{"a", "b", "c"};
  // Orders count only as a whole, when they use each of 0 to 2 exactly once. In the permutation a
  // gets place 2, b place 0 and c place 1, which gives b, c, a. One repeated, negative or too
  // large value discards them all.
  for (const OrderCase& c : {OrderCase{"no orders", "", fileOrder},
                             OrderCase{"permutation", "0=2\n1=0\n2=1\n", {"b", "c", "a"}},
                             OrderCase{"used twice", "0=1\n1=1\n2=0\n", fileOrder},
                             OrderCase{"outside", "0=0\n1=1\n2=3\n", fileOrder},
                             OrderCase{"negative", "0=-1\n1=0\n2=1\n", fileOrder}}) {
    SCOPED_TRACE(c.name);
    WriteLayout(std::string("[DTFormatInfo]\nhigh=2\n[strFieldName]\n0=a\n1=b\n2=c\n[intOrder]\n") +
                c.orders);
    // One manager serves all cases, because each successful load replaces the full set of
    // definitions.
    ASSERT_TRUE(manager->LoadSettings(1));
    EXPECT_EQ(FieldNames(), c.fields);
  }
}

TEST_F(GridLayoutFileTest, ReadsGbkTexts) {
  // "名称" in GBK.
  WriteLayout("[DTFormatInfo]\nhigh=1\n[strFieldTital]\n0=\xC3\xFB\xB3\xC6\n");
  // Nothing in the file names its encoding. The other tests write their Chinese texts as they
  // stand in this source, so the reader has to cope with both forms.
  ASSERT_TRUE(manager->LoadSettings(1));
  EXPECT_EQ(manager->Fields()[0]->strFieldTital, "名称");
}

}  // namespace

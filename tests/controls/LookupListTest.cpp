// Code-table lists and name-to-code lookups on the host's database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/gunLookupList.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/ComboBox.h"
#include "support/CaseName.h"
#include "support/TestHost.h"

namespace {

// Seeds four code tables in the host's database, then checks the combo-box fills and the
// name-to-code lookups by what they return and by the SQL that reaches the engine. The constructor
// starts the statement trace after its inserts, so `statements` begins empty and gathers only what
// a test causes to run. The parameterized suites inherit this fixture and get fresh tables, a
// fresh combo and an empty trace for each case. The destructor has to stop the trace, since the
// callback writes into a member of the fixture.
class LookupListTest : public ::testing::Test {
 protected:
  LookupListTest() : combo(New<TComboBox>(nullptr)) {
    TTestDatabase& db = host.Database();
    // Row 99 is the only one with leafflag '1' and must stay out of the lists. The row with a null
    // code and the one with an apostrophe serve the lookup tests as well.
    db.Exec(
        "insert into pubmoneykind (mid, mname, leafflag) values ('11', '一般预算', '0'),"
        " ('12', '基金预算', '0'), ('21', '专户资金', '0'), ('31', '其他资金', '0'),"
        " ('99', '上级资金', '1'), (null, '无代码', '0'), ('41', 'O''Brien', '0')");
    // Code 12 goes in before 11, so an ascending list cannot pass merely by returning the rows in
    // insertion order.
    db.Exec(
        "insert into PubIncomePay (ipid, ipname, leafflag) values ('12', '基本支出', '0'),"
        " ('11', '工资福利', '0'), ('17', '项目支出', '0'), ('22', '上级往来', '1')");
    db.Exec(
        "insert into pubbudgetkind (bkid, bkname, leafflag) values ('21', '年初预算', '0'),"
        " ('22', '追加预算', '0'), ('23', '结转', '0')");
    // Only 01 meets all three conditions of the bureau list: 02 fails on useflag and 03 on
    // mainBurview.
    db.Exec(
        "insert into PubBureaux (burid, burname, leafflag, useflag, mainBurview) values"
        " ('01', '预算处', '0', '0', '1'), ('02', '国库处', '0', '1', '1'),"
        " ('03', '综合处', '0', '0', '0')");
    sqlite3_trace_v2(db.Def()->Handle(), SQLITE_TRACE_STMT, &LookupListTest::Trace, &statements);
  }
  ~LookupListTest() override {
    // Members are destroyed in reverse order, so `statements` goes before `host`. Without this
    // call, a statement run while the host shuts down would be pushed into a dead vector.
    sqlite3_trace_v2(host.Database().Def()->Handle(), 0, nullptr, nullptr);
  }

  // Records each statement the engine runs, without the line end that the
  // query's SQL lines add.
  static int Trace(unsigned, void* context, void* statement, void*) {
    // For SQLITE_TRACE_STMT the third callback argument is the prepared statement, and sqlite3_sql
    // returns its text as it was prepared, with parameters unexpanded.
    std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    if (sql.ends_with("\r\n")) sql.resize(sql.size() - 2);
    static_cast<std::vector<std::string>*>(context)->push_back(sql);
    return 0;
  }

  std::vector<std::string> Collect() const {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->Items()->Count(); ++i) entries.push_back(combo->Items()->Strings(i));
    return entries;
  }

  // Declared first, so it is built before the combo and outlives it.
  TTestHost host;
  TOwned<TComboBox> combo;
  std::vector<std::string> statements;
};

// One fill call with the exact SQL it must send, blanks included, and the entries it must leave,
// with "<全部>" among them where it is added.
struct ListCase {
  const char* name;
  std::function<int(TComboBox*)> fill;
  std::string statement;
  std::vector<std::string> entries;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class CodeTableListTest : public LookupListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(CodeTableListTest, RunsItsStatementAndListsTheNames) {
  const ListCase& c = GetParam();
  // A leftover entry shows that a fill replaces the list and does not append to it.
  combo->Items()->Add("old entry");
  const int rows = c.fill(combo.get());
  // Fatal on purpose, because the next line indexes the vector.
  ASSERT_EQ(statements.size(), 1u);
  EXPECT_EQ(statements[0], c.statement);
  EXPECT_EQ(Collect(), c.entries);
  const bool all = !c.entries.empty() && c.entries[0] == kAllEntry;
  // The return value counts database rows only. MoneyKindThreeCodesDescending lists four entries,
  // the first being "<全部>", so the fill must return 3.
  EXPECT_EQ(rows, static_cast<int>(c.entries.size()) - (all ? 1 : 0));
  EXPECT_EQ(combo->ItemIndex(), c.entries.empty() ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CodeTableListTest,
    ::testing::Values(
        ListCase{"MoneyKindAllCodes",
                 [](TComboBox* b) {
                   // Kind 0 adds neither a code list nor an ordering, even though Ascending is
                   // passed, so the names are expected in the order they were inserted.
                   return FillMoneyKindCombo(b, TAllEntry::Without, 0, TCodeOrder::Ascending, "");
                 },
                 "select mid as id,mname as name from pubmoneykind where leafflag='0' ",
                 {"一般预算", "基金预算", "专户资金", "其他资金", "无代码", "O'Brien"}},
        ListCase{"MoneyKindThreeCodesDescending",
                 [](TComboBox* b) {
                   return FillMoneyKindCombo(b, TAllEntry::With, 1, TCodeOrder::Descending, "");
                 },
                 "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in "
                 "('11','12','31')order by mid desc ",
                 {"<全部>", "其他资金", "基金预算", "一般预算"}},
        ListCase{"MoneyKindTwoIsAlwaysDescending",
                 [](TComboBox* b) {
                   // Kind 2 ignores the requested order: Ascending goes in, yet code 21 is listed
                   // before 11.
                   return FillMoneyKindCombo(b, TAllEntry::Without, 2, TCodeOrder::Ascending, "");
                 },
                 "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in "
                 "('11','21')order by mid desc ",
                 {"专户资金", "一般预算"}},
        ListCase{"MoneyKindExtraBeforeOrdering",
                 [](TComboBox* b) {
                   // The extra condition is spliced in before "order by", so it must bring its own
                   // leading " and". Here it narrows codes 11 and 12 down to 12.
                   return FillMoneyKindCombo(b, TAllEntry::Without, 3, TCodeOrder::Descending,
                                             " and mid='12' ");
                 },
                 "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in "
                 "('11','12') and mid='12' order by mid desc ",
                 {"基金预算"}},
        ListCase{"IncomePayAscending",
                 [](TComboBox* b) {
                   // Kind 4 names five codes but only 11, 12 and 17 have rows. Codes without a row
                   // are simply absent from the list.
                   return FillIncomePayCombo(b, TAllEntry::With, 4, "", TCodeOrder::Ascending);
                 },
                 "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid "
                 " in ('11','12','17','18','19')  order by ipid",
                 {"<全部>", "工资福利", "基本支出", "项目支出"}},
        ListCase{"IncomePayDescending",
                 [](TComboBox* b) {
                   return FillIncomePayCombo(b, TAllEntry::Without, 2, "", TCodeOrder::Descending);
                 },
                 "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid "
                 " in ('11','12')  order by ipid desc ",
                 {"基本支出", "工资福利"}},
        ListCase{"IncomePayNoRowsNoAllEntry",
                 [](TComboBox* b) {
                   // The added condition is false for every row. An empty result suppresses "<全部>"
                   // even though it was requested, so the count is 0 and nothing is selected.
                   return FillIncomePayCombo(b, TAllEntry::With, 1, " and 1=0",
                                             TCodeOrder::Ascending);
                 },
                 "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid "
                 "in ('11','12','22')  and 1=0 order by ipid",
                 {}},
        ListCase{"BudgetKindTwoCodes",
                 [](TComboBox* b) { return FillBudgetKindCombo(b, TAllEntry::With, 0, ""); },
                 "select bkid as id,bkname as name from pubbudgetkind where leafflag='0' and BKid "
                 "in('21','22') ",
                 {"<全部>", "年初预算", "追加预算"}},
        ListCase{"BudgetKindOneCode",
                 [](TComboBox* b) { return FillBudgetKindCombo(b, TAllEntry::Without, 2, ""); },
                 "select bkid as id,bkname as name from pubbudgetkind where leafflag='0' and "
                 "bkid='21' ",
                 {"年初预算"}},
        ListCase{"BureauxInUseWithMainView",
                 [](TComboBox* b) { return FillBureauxCombo(b, TAllEntry::Without, ""); },
                 "select burid as id,burname as name from pubBureaux where leafflag='0'  and "
                 "useflag='0' and mainBurview='1' ",
                 {"预算处"}}),
    CaseName());

TEST_F(LookupListTest, FillComboBySqlFailsQuietlyAndRaisesWithoutANameColumn) {
  combo->Items()->Add("old");
  // Selecting the old entry lets the test see that a failed fill resets the selection as well as
  // the list.
  combo->SetItemIndex(0);
  EXPECT_EQ(FillComboBySql(combo.get(), "select * from no_such_table", TAllEntry::With), 0);
  EXPECT_EQ(combo->Items()->Count(), 0);
  EXPECT_EQ(combo->ItemIndex(), -1);
  // A kind the routine does not know leaves only the ordering text.
  combo->Items()->Add("old");
  EXPECT_EQ(FillIncomePayCombo(combo.get(), TAllEntry::With, 9, "", TCodeOrder::Ascending), 0);
  EXPECT_EQ(combo->Items()->Count(), 0);
  // This statement opens but returns no "name" column. Unlike a statement the engine rejects, that
  // raises an exception, and not even "<全部>" is left behind.
  EXPECT_THROW(FillComboBySql(combo.get(), "select mid as id from pubmoneykind", TAllEntry::With),
               EDatabaseError);
  EXPECT_EQ(combo->Items()->Count(), 0);
}

TEST_F(LookupListTest, DuplicateAndNullNamesAreListedAsTheyCome) {
  host.Database().Exec(
      "insert into pubbudgetkind (bkid, bkname) values ('31', '结转'), ('32', null)");
  // Three seeded rows and two new ones make 5. The duplicate name is kept twice and the null name
  // becomes an empty entry, so list positions still correspond to rows.
  EXPECT_EQ(FillBudgetKindCombo(combo.get(), TAllEntry::Without, 1, " order by bkid"), 5);
  EXPECT_EQ(Collect(), (std::vector<std::string>{"年初预算", "追加预算", "结转", "结转", ""}));
}

// One lookup with its expected result. `found` and `code` are separate because a row may exist and
// still have no code, as in MidNullCode: true with an empty string.
struct NameCase {
  const char* name;
  std::function<bool(const std::string&, std::string&)> lookup;
  std::string text;
  bool found;
  std::string code;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameToCodeTest : public LookupListTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameToCodeTest, FindsTheCodeOfTheNameLiterally) {
  const NameCase& c = GetParam();
  // The preset value proves that the lookup overwrites its output even when it finds nothing.
  std::string code = "stale";
  EXPECT_EQ(c.lookup(c.text, code), c.found);
  EXPECT_EQ(code, c.code);
}

// MidInjection passes text that would match every row if it were pasted unquoted into the
// condition. It has to be compared as an ordinary name and find nothing.
INSTANTIATE_TEST_SUITE_P(
    Lookups, NameToCodeTest,
    ::testing::Values(NameCase{"MidExact", GetMidByName, "基金预算", true, "12"},
                      NameCase{"MidTrimmed", GetMidByName, " \t基金预算 \r\n", true, "12"},
                      NameCase{"MidAllEntry", GetMidByName, "<全部>", false, ""},
                      NameCase{"MidUnknown", GetMidByName, "没有", false, ""},
                      NameCase{"MidQuote", GetMidByName, "O'Brien", true, "41"},
                      NameCase{"MidInjection", GetMidByName, "x' or '1'='1", false, ""},
                      NameCase{"MidNullCode", GetMidByName, "无代码", true, ""},
                      NameCase{"IPid", GetIPidByName, "项目支出", true, "17"},
                      NameCase{"BKid", GetBKidByName, "追加预算 ", true, "22"},
                      NameCase{"BurId", GetBurIdByName, "国库处", true, "02"}),
    CaseName());

TEST_F(LookupListTest, ANameAsListedFindsItsOwnRowBeforeTheTrimmedOne) {
  // These names differ from the seeded "结转" (code 23) only by a blank or control character at one
  // end, so a lookup that trimmed first could not tell them all apart.
  host.Database().Exec(
      "insert into pubbudgetkind (bkid, bkname, leafflag) values ('31', '结转 ', '0'),"
      " ('32', '结转\t', '0'), ('33', ' 结转', '0'), ('34', '结转\x01', '0')");
  // Sorting by code fixes the entry order that the final comparison relies on.
  FillBudgetKindCombo(combo.get(), TAllEntry::Without, 1, " order by bkid");
  const struct {
    std::string text;
    const char* code;
  } cases[] = {
      {"结转", "23"},
      {"结转 ", "31"},
      {"结转\t", "32"},
      {" 结转", "33"},
      {"结转\x01", "34"},
      // Blanks that no stored name has: the trimmed name's row.
      {"  结转\r\n", "23"},
  };
  for (const auto& c : cases) {
    std::string code;
    EXPECT_TRUE(GetBKidByName(c.text, code)) << c.text;
    EXPECT_EQ(code, c.code) << c.text;
  }
  // Each entry of the list finds its own code.
  std::vector<std::string> codes;
  for (int i = 0; i < combo->Items()->Count(); ++i) {
    std::string code;
    // The entry goes back exactly as listed. Had the lookup trimmed it first, the entries for 31,
    // 32 and 33 would have come back as 23.
    GetBKidByName(combo->Items()->Strings(i), code);
    codes.push_back(code);
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"21", "22", "23", "31", "32", "33", "34"}));
}

// The result tells apart two cases that both give an empty code: true means no restriction, false
// means the chosen name has no code and the filter must match nothing. Without it, picking "无代码"
// would look the same as picking "<全部>".
TEST_F(LookupListTest, AFilterEntryWithoutACodeMatchesNothingAndAllMatchesEverything) {
  struct Case {
    std::string text;  // the entry to select; "" for none
    bool found;
    const char* code;
  };
  const Case cases[] = {
      {"<全部>", true, ""},  {"", true, ""},        {"基金预算", true, "12"},
      {"无代码", false, ""}, {"已改名", false, ""},
  };
  // Set by hand because "已改名" is in no table; it stands for an entry whose name can no longer be
  // found.
  combo->Items()->SetStrings({"<全部>", "基金预算", "无代码", "已改名"});
  for (const Case& c : cases) {
    // No entry is empty, so IndexOf("") gives -1 and the combo is left with no selection, which
    // counts as "all".
    combo->SetItemIndex(combo->Items()->IndexOf(c.text));
    std::string code = "stale";
    EXPECT_EQ(GetFilterCode(*combo, GetMidByName, code), c.found) << c.text;
    EXPECT_EQ(code, c.code) << c.text;
  }
}

TEST_F(LookupListTest, LookupFieldValueStatementAndBlankCondition) {
  std::string value = "stale";
  // A condition made only of blanks is dropped, leaving "where 1=1", and the value comes from the
  // first row.
  EXPECT_TRUE(LookupFieldValue("PubBureaux", "burname", " \t ", value));
  EXPECT_EQ(value, "预算处");
  EXPECT_TRUE(LookupFieldValue("PubBureaux", "burname", "burid='03'", value));
  EXPECT_EQ(value, "综合处");
  // A failed statement returns false and clears the old value.
  EXPECT_FALSE(LookupFieldValue("no_such_table", "x", "", value));
  EXPECT_EQ(value, "");
  // Two and not three: the statement on the missing table fails while being prepared, so it never
  // starts and the trace does not see it.
  ASSERT_EQ(statements.size(), 2u);
  EXPECT_EQ(statements[0], " select burname from PubBureaux where 1=1");
  EXPECT_EQ(statements[1], " select burname from PubBureaux where 1=1 and burid='03'");
}

// One fill of the figure-type list: its options, the host's default number, and the entries and
// item index that must result.
struct BTypeCase {
  TAllEntry addAll;
  TTempBType withTemp;
  int32_t hostDefault;
  std::vector<std::string> entries;
  int selected;
};

TEST_F(LookupListTest, FigureTypesSelectTheHostsDefault) {
  constexpr TAllEntry kAll = TAllEntry::With, kNoAll = TAllEntry::Without;
  constexpr TTempBType kTemp = TTempBType::With, kNoTemp = TTempBType::Without;
  const std::vector<std::string> two{"控制数", "预算数"};
  const std::vector<std::string> three{"控制数", "预算数", "临时指标"};
  const std::vector<std::string> allTwo{"<全部>", "控制数", "预算数"};
  // Default 2 selects the temporary entry when it is listed and falls back to index 0 when it is
  // not; 5 selects nothing. Default 1 gives index 1 with or without "<全部>" at the top.
  for (const BTypeCase& c :
       {BTypeCase{kNoAll, kNoTemp, 0, two, 0}, BTypeCase{kNoAll, kNoTemp, 1, two, 1},
        BTypeCase{kNoAll, kNoTemp, 2, two, 0}, BTypeCase{kNoAll, kTemp, 2, three, 2},
        BTypeCase{kNoAll, kNoTemp, 5, two, -1}, BTypeCase{kAll, kNoTemp, 1, allTwo, 1}}) {
    SCOPED_TRACE(testing::Message()
                 << (c.addAll == kAll) << (c.withTemp == kTemp) << c.hostDefault);
    host.Options().DefaultBType = c.hostDefault;
    // The same combo is refilled for each case, so entries left from the previous round would show
    // up in the comparison.
    FillBTypeCombo(combo.get(), c.addAll, c.withTemp);
    EXPECT_EQ(Collect(), c.entries);
    EXPECT_EQ(combo->ItemIndex(), c.selected);
  }
  // These entries are fixed text, so filling them must not touch the database.
  EXPECT_TRUE(statements.empty());
}

}  // namespace

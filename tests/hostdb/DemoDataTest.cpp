/*
 * Fills in-memory SQLite databases through FillDemoData and checks the result with SQL:
 * repeatability for a seed, the unit tree, code lists, quotas, divisions, sizes and what failures
 * leave behind. The base fixture opens db and creates the schema before each test body, so a body
 * fills first and then queries. Many checks count the rows that break a rule and expect 0. The
 * last test opens its own connection because it needs a database that lacks most of the schema.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "HostDb.h"
#include "host/database/DemoData.h"
#include "host/database/HostDatabaseError.h"

namespace {

// Dump reads exactly these tables, so a table not listed here takes no part in the comparisons of
// whole databases. The mixed case is harmless: SQLite ignores case in table names.
const char* const kTables[] = {"pubdept",      "sysuser",    "pubbudgetkind",  "pubmoneykind",
                               "PubIncomePay", "PubBureaux", "PubSubject",     "PubItem",
                               "PubSecret",    "busibudget", "busibudgetDivid"};

class DemoDataTest : public HostDbTest {
 protected:
  // Every row of every table, in insertion order.
  std::string Dump() {
    // Ordering by rowid makes the dump sensitive to insertion order as well as content, and the
    // table name before each row keeps equal rows of two tables apart.
    std::string dump;
    for (const char* table : kTables)
      for (const std::string& row : Rows(std::string("select * from ") + table + " order by rowid"))
        dump += std::string(table) + ':' + row + '\n';
    return dump;
  }

  // Fills a second database beside the test's own. SetUp overwrites db, so the test's connection
  // is kept in saved and put back after TearDown has closed the temporary one; without that the
  // fixture's final TearDown would close the wrong handle.
  std::string DumpOf(const DemoDataOptions& options) {
    sqlite3* saved = db;
    SetUp();
    FillDemoData(db, options);
    std::string dump = Dump();
    TearDown();
    db = saved;
    return dump;
  }

  // Big enough for the rare cases the tests look for, small enough to fill repeatedly. The year
  // stays at its default, which the queries below expect to be 2024.
  static DemoDataOptions Small() {
    DemoDataOptions options;
    options.seed = 7;
    options.quotaCount = 600;
    options.unitCount = 150;
    return options;
  }
};

// The first comparison uses two separate databases with equal options, the second changes nothing
// but the seed from 7 to 8.
TEST_F(DemoDataTest, SameOptionsGiveTheSameRowsAndAnotherSeedOthers) {
  const std::string first = DumpOf(Small());
  EXPECT_EQ(DumpOf(Small()), first);
  DemoDataOptions other = Small();
  other.seed = 8;
  EXPECT_NE(DumpOf(other), first);
}

TEST_F(DemoDataTest, UnitsFormATreeOfThreeCharacterSegments) {
  FillDemoData(db, Small());
  EXPECT_EQ(Integer("select count(*) from pubdept"), 150);
  // Three characters make one level, so a longest code of nine characters gives 9 / 3 = 3 levels.
  EXPECT_GE(Integer("select max(length(eid)) / 3 from pubdept"), 3);
  EXPECT_EQ(Integer("select count(*) from pubdept where length(eid) % 3 <> 0"
                    " or eid glob '*[^0-9]*' or ename = ''"),
            0);
  // The parent is the code without its last segment and exists.
  EXPECT_EQ(
      Integer("select count(*) from pubdept u where u.peid <> substr(u.eid, 1, length(u.eid) - 3)"
              " or (u.peid <> '' and not exists (select 1 from pubdept p where p.eid = u.peid))"),
      0);
  // leafflag '0' exactly for units without units below them.
  EXPECT_EQ(Integer("select count(*) from pubdept u where (u.leafflag = '0') ="
                    " exists (select 1 from pubdept c where c.peid = u.eid)"),
            0);
  // The department's own unit: six characters ending in 001.
  EXPECT_EQ(Text("select ename from pubdept where eid = '001001'"),
            Text("select ename from pubdept where eid = '001'") + "本级");
  // The inner joins drop a user whose unit or bureau has no row, which would make the left count
  // smaller than the number of users.
  EXPECT_EQ(Integer("select count(*) from sysuser u join pubdept d on d.eid = u.eid"
                    " join PubBureaux b on b.burid = u.burid"),
            Integer("select count(*) from sysuser"));
}

TEST_F(DemoDataTest, CodeTablesHoldTheCodesTheListsAsk) {
  FillDemoData(db, Small());
  struct Case {
    const char* list;
    int rows;
  };
  // Each query is paired with the exact number of rows it must find. A code that is absent, or
  // stored with a leafflag other than '0', lowers the count.
  const std::vector<Case> lists = {
      {"select mid from pubmoneykind where leafflag='0' and mid in ('11','12','31')", 3},
      {"select mid from pubmoneykind where leafflag='0' and mid in ('11','21')", 2},
      {"select ipid from pubincomepay where leafflag='0' and ipid in ('11','12','17','18','19')",
       5},
      {"select ipid from pubincomepay where leafflag='0' and ipid in ('11','12','22')", 3},
      {"select bkid from pubbudgetkind where leafflag='0' and BKid in('21','22')", 2},
      {"select burid from pubBureaux where leafflag='0' and useflag='0' and mainBurview='1'", 10},
  };
  for (const Case& list : lists)
    EXPECT_EQ(Integer("select count(*) from (" + std::string(list.list) + ")"), list.rows)
        << list.list;
  // Every parent code also stands in its table, not offered by the lists.
  EXPECT_GT(Integer("select count(*) from pubmoneykind where leafflag='1'"), 0);
}

TEST_F(DemoDataTest, QuotasCoverTheCasesTheWindowShows) {
  FillDemoData(db, Small());
  // Counting through the view rather than the table also shows that its joins neither lose nor
  // double a quota.
  EXPECT_EQ(Integer("select count(*) from vwBalaPidBudgetName where datayear = 2024"), 600);
  struct Case {
    const char* what;
    const char* condition;
  };
  // Each condition must match at least one quota, so a change to the generator that no longer
  // produces a case is noticed here.
  const std::vector<Case> present = {
      {"控制数", "btype = '0'"},
      {"预算数", "btype = '1'"},
      {"with project", "iid <> ''"},
      {"without project", "iid = ''"},
      {"fund nature 11", "mid = '11'"},
      {"fund nature 12", "mid = '12'"},
      {"fund nature 21", "mid = '21'"},
      {"fund nature 31", "mid = '31'"},
      {"undivided", "splitmoney = 0"},
      {"partly divided", "splitmoney > 0 and sparemoney > 0"},
      {"fully divided", "sparemoney = 0"},
      {"the department's own unit", "length(eid) = 6 and eid like '%001'"},
      {"a unit three levels down", "length(eid) >= 9"},
  };
  for (const Case& c : present)
    EXPECT_GT(Integer(std::string("select count(*) from vwBalaPidBudgetName where ") + c.condition),
              0)
        << c.what;
  // No quota may match any of these. The decimals check scales by 10000: 0.12345 becomes 1234.5,
  // which is 0.5 away from a whole number, while 0.1234 differs by rounding noise at most, which
  // the 1e-6 allows for.
  const std::vector<Case> absent = {
      {"over-divided", "sparemoney < 0"},
      {"not positive", "budgmoney <= 0"},
      {"more than four decimals", "abs(budgmoney * 10000 - round(budgmoney * 10000)) > 1e-6"},
      {"a name missing",
       "ename is null or bname is null or mname is null or bkname is null or ipname is null"
       " or secret is null or (iid <> '' and iname is null)"},
  };
  for (const Case& c : absent)
    EXPECT_EQ(Integer(std::string("select count(*) from vwBalaPidBudgetName where ") + c.condition),
              0)
        << c.what;
}

TEST_F(DemoDataTest, DivisionsAreThoseTheWindowsWould) {
  // The ASSERT on count keeps the later checks from passing on an empty table, where counts of
  // rule breakers would be 0 anyway.
  FillDemoData(db, Small());
  const int64_t count = Integer("select count(*) from busibudgetDivid");
  ASSERT_GT(count, 0);
  // Ids run 1, 2, ... within the year.
  EXPECT_EQ(Integer("select max(cast(budgid as integer)) from busibudgetDivid where datayear=2024"),
            count);
  // Payment methods are limited to three codes, and fund nature 21 goes with method 31 alone.
  EXPECT_EQ(Integer("select count(*) from busibudgetDivid where Pid not in ('10','20','31')"), 0);
  EXPECT_EQ(Integer("select count(*) from busibudgetDivid where Mid = '21' and Pid <> '31'"), 0);
  EXPECT_EQ(Integer("select count(*) from busibudgetDivid where InputDate not like '2024-__-__'"
                    " or UserId not in (select userid from sysuser) or Memoo not like '划分%CS'"),
            0);
  // Every division belongs to a quota and is listed by its view.
  EXPECT_EQ(Integer("select count(*) from vwBudgetDivid where inibudgid is not null"), count);
}

TEST_F(DemoDataTest, SizeFollowsTheOptions) {
  // Uses the default seed with sizes of its own. With dividedPercent 0 no division row may appear,
  // and 100 of the 10000 units are roots, recognised by an empty peid.
  DemoDataOptions options;
  options.quotaCount = 3000;
  options.unitCount = 10000;
  options.dividedPercent = 0;
  FillDemoData(db, options);
  EXPECT_EQ(Integer("select count(*) from pubdept"), 10000);
  EXPECT_EQ(Integer("select count(*) from busibudget"), 3000);
  EXPECT_EQ(Integer("select count(*) from busibudgetDivid"), 0);
  EXPECT_EQ(Integer("select count(*) from pubdept where length(peid) = 0"), 100);
}

TEST_F(DemoDataTest, OptionsOutOfRangeWriteNothing) {
  struct Case {
    const char* what;
    DemoDataOptions options;
  };
  // Each case starts from default options and puts one field out of range, so the exception can be
  // traced to that field. The cases share one database: a case that wrote rows would make its own
  // count fail.
  std::vector<Case> cases(5);
  cases[0] = {"too few units", {}};
  cases[0].options.unitCount = 3;
  cases[1] = {"negative quota count", {}};
  cases[1].options.quotaCount = -1;
  cases[2] = {"share above 100", {}};
  cases[2].options.dividedPercent = 101;
  cases[3] = {"five-digit year", {}};
  cases[3].options.year = 10000;
  cases[4] = {"too many units", {}};
  cases[4].options.unitCount = 200001;
  for (const Case& c : cases) {
    EXPECT_THROW(FillDemoData(db, c.options), std::invalid_argument) << c.what;
    EXPECT_EQ(Integer("select count(*) from pubdept"), 0) << c.what;
  }
}

// The other seed matters: had the second fill replaced or added rows, the dump would differ from
// the first. The dump is compared after the exception, so partly written rows would show too.
TEST_F(DemoDataTest, SecondFillFailsAndKeepsTheFirst) {
  FillDemoData(db, Small());
  const std::string before = Dump();
  DemoDataOptions other = Small();
  other.seed = 99;
  EXPECT_THROW(FillDemoData(db, other), HostDatabaseError);
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(sqlite3_get_autocommit(db), 1) << "no transaction may stay open";
}

// A plain TEST, since HostDbTest would create the schema. The one table made here accepts rows, so
// the count of 0 shows that the fill left nothing in it, although the other tables do not exist.
TEST(DemoData, WithoutTheSchemaNothingIsWritten) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "create table pubbudgetkind (bkid text, bkname text, leafflag text)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  EXPECT_THROW(FillDemoData(db, DemoDataOptions{}), HostDatabaseError);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "select count(*) from pubbudgetkind", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
  // The statement has to be finalized before the close; sqlite3_close refuses a connection that
  // still has statements.
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

}  // namespace

/*
 * Checks the tables, indexes, triggers and views of the host schema against a real SQLite engine.
 * QuotaViewTest stores one quota with its code rows, writes divisions in various ways and reads
 * the divided and remaining amounts back through vwBalaPidBudgetName. The tests on HostDbTest
 * itself start from empty tables and cover unique keys, refused amounts, index use, and repeated
 * or completing runs of the schema code. The final tests check that a failed creation throws and
 * leaves nothing behind.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "HostDb.h"
#include "host/database/HostDatabaseError.h"
#include "host/database/HostSchema.h"

namespace {

// One quota of 0.3 万元 (unit 001001, project P1) with its code tables.
class QuotaViewTest : public HostDbTest {
 protected:
  // The base comes first because it opens db and creates the tables the inserts need. Most code
  // tables are filled without column lists, so these values depend on the column order of the
  // schema.
  void SetUp() override {
    HostDbTest::SetUp();
    Exec(
        "insert into pubdept (eid, peid, ename, ecode, leafflag) values "
        "('001','','教育部','40000001-1','1'), ('001001','001','教育部本级','40000002-X','0');"
        "insert into pubmoneykind values ('11','一般公共预算','0');"
        "insert into pubbudgetkind values ('21','年初预算','0');"
        "insert into PubIncomePay values ('12','项目支出','0');"
        "insert into PubSubject values ('2050101','行政运行','0');"
        "insert into PubItem values ('P1','信息化建设','001001');"
        "insert into PubSecret values ('1','非涉密');"
        "insert into PubBureaux values ('01','预算处','0','0','1');"
        "insert into busibudget (datayear, BudgId, btype, eid, bid, iid, bkid, ipid, mid,"
        " issecret, burid, budgmoney, duemoney) values"
        " (2024,'1','1','001001','2050101','P1','21','12','11','1','01',0.3,0.3);");
  }

  // Stores one division. The key is a ready-made SQL list of nine values from DataYear to
  // IsSecret, in column order, and defaults to the quota's own key. The amount is inserted without
  // quotes, so it reaches SQLite as a number.
  void InsertDivid(const std::string& budgId, const std::string& pid, const std::string& money,
                   const std::string& keyOverride = "") {
    std::string key =
        keyOverride.empty() ? "2024,'1','001001','2050101','P1','21','12','11','1'" : keyOverride;
    Exec(
        "insert into busibudgetDivid (DataYear, BType, Eid, Bid, Iid, BKid, IPid, Mid, IsSecret,"
        " BudgId, Pid, budgMoney) values (" +
        key + ",'" + budgId + "','" + pid + "'," + money + ")");
  }

  // splitmoney|sparemoney of the quota, as the quota grid reads them.
  std::string Amounts() {
    return Text(
        "select splitmoney || '|' || sparemoney from vwBalaPidBudgetName"
        " where datayear=2024 and eid='001001' and iid='P1'");
  }
};

TEST_F(QuotaViewTest, SplitAndSpareFollowEveryWriteOfTheDivisions) {
  struct Step {
    const char* sql;
    const char* amounts;
  };
  // The steps build on each other. After the inserts of 0.1 and 0.2 nothing is left of 0.3;
  // setting division 2 to 0.05 gives 0.1 + 0.05 = 0.15; adding 0.15 brings it to 0.2 and the sum
  // back to 0.3; deleting division 1 leaves 0.2 divided.
  const std::vector<Step> steps = {
      {"", "0.0|0.3"},
      {"insert into busibudgetDivid (DataYear,BType,Eid,Bid,Iid,BKid,IPid,Mid,IsSecret,BudgId,"
       "Pid,budgMoney) values (2024,'1','001001','2050101','P1','21','12','11','1','1','20',0.1)",
       "0.1|0.2"},
      {"insert into busibudgetDivid (DataYear,BType,Eid,Bid,Iid,BKid,IPid,Mid,IsSecret,BudgId,"
       "Pid,budgMoney) values (2024,'1','001001','2050101','P1','21','12','11','1','2','10',0.2)",
       "0.3|0.0"},
      {"update busibudgetDivid set budgMoney=0.05 where DataYear=2024 and BudgId='2'", "0.15|0.15"},
      {"update busibudgetDivid set budgMoney=budgMoney+0.15 where BudgId='2'", "0.3|0.0"},
      {"delete from busibudgetDivid where DataYear=2024 and BudgId='1'", "0.2|0.1"},
      {"delete from busibudgetDivid", "0.0|0.3"},
  };
  for (const Step& step : steps) {
    // The empty first step runs nothing and checks the amounts before any division exists.
    if (*step.sql) Exec(step.sql);
    EXPECT_EQ(Amounts(), step.amounts) << step.sql;
  }
}

TEST_F(QuotaViewTest, FullyDividedQuotaHasExactlyNoRemainder) {
  // 0.1 + 0.2 is not 0.3 in binary floating point; the view must not care.
  InsertDivid("1", "20", "0.1");
  // Summed as doubles these give 0.30000000000000004, so a plain subtraction from 0.3 would leave
  // a tiny negative remainder and fail both counts below.
  InsertDivid("2", "10", "0.2");
  EXPECT_EQ(Integer("select count(*) from vwBalaPidBudgetName where sparemoney = 0"), 1);
  EXPECT_EQ(Integer("select count(*) from vwBalaPidBudgetName where sparemoney <> 0"), 0);
  // The remainder is zero here and must still be a real, not an integer, or it would be rendered
  // as 0 instead of 0.0.
  EXPECT_EQ(Text("select typeof(budgmoney) || typeof(splitmoney) || typeof(sparemoney)"
                 " from vwBalaPidBudgetName"),
            "realrealreal");
}

TEST_F(QuotaViewTest, OnlyDivisionsWithTheQuotasKeyCount) {
  struct Case {
    const char* what;
    const char* key;
  };
  // Each key differs from the quota's in exactly one of its nine fields; the project is tried both
  // empty and null.
  const std::vector<Case> others = {
      {"other year", "2025,'1','001001','2050101','P1','21','12','11','1'"},
      {"other figure type", "2024,'0','001001','2050101','P1','21','12','11','1'"},
      {"other unit", "2024,'1','001','2050101','P1','21','12','11','1'"},
      {"other subject", "2024,'1','001001','2050102','P1','21','12','11','1'"},
      {"no project", "2024,'1','001001','2050101','','21','12','11','1'"},
      {"null project", "2024,'1','001001','2050101',null,'21','12','11','1'"},
      {"other budget source", "2024,'1','001001','2050101','P1','22','12','11','1'"},
      {"other expenditure class", "2024,'1','001001','2050101','P1','21','11','11','1'"},
      {"other fund nature", "2024,'1','001001','2050101','P1','21','12','12','1'"},
      {"other secret flag", "2024,'1','001001','2050101','P1','21','12','11','2'"},
  };
  // Ids start at 101, clear of the id 1 used at the end, because an id may occur once per year.
  // The rows are kept, so by the last check ten foreign divisions are stored and still add
  // nothing.
  int id = 100;
  for (const Case& other : others) {
    InsertDivid(std::to_string(++id), "20", "0.1", other.key);
    EXPECT_EQ(Amounts(), "0.0|0.3") << other.what;
  }
  // Every payment method counts.
  InsertDivid("1", "31", "0.1");
  EXPECT_EQ(Amounts(), "0.1|0.2");
}

TEST_F(QuotaViewTest, DivisionsCountForTheKeyTheyHaveNowWhicheverWasWrittenFirst) {
  const char* const otherUnit = "2024,'1','001','2050101','P1','21','12','11','1'";
  // Division 7 (0.1) starts on the quota's unit and division 8 (0.1) on unit 001. Moving 7 away
  // leaves 0; moving it back with 0.2 gives 0.2. Giving the quota unit 001 makes it count 8 alone,
  // 0.1, and the way back restores 0.2.
  const std::vector<std::pair<const char*, const char*>> steps = {
      // A division moved to another unit leaves the quota.
      {"update busibudgetDivid set Eid='001' where BudgId='7'", "0.0|0.3"},
      {"update busibudgetDivid set Eid='001001', budgMoney=0.2 where BudgId='7'", "0.2|0.1"},
      // The quota given another key takes that key's divisions.
      {"update busibudget set eid='001'", "0.1|0.2"},
      {"update busibudget set eid='001001'", "0.2|0.1"},
      // A quota stored after its divisions counts them.
      {"delete from busibudget; insert into busibudget (datayear, BudgId, btype, eid, bid, iid,"
       " bkid, ipid, mid, issecret, burid, budgmoney, duemoney) values"
       " (2024,'1','1','001001','2050101','P1','21','12','11','1','01',0.3,0.3)",
       "0.2|0.1"},
  };
  // The quota's amounts, whatever its key.
  const auto amounts = [this] {
    return Text("select splitmoney || '|' || sparemoney from vwBalaPidBudgetName where budgid='1'");
  };
  InsertDivid("7", "20", "0.1");
  InsertDivid("8", "20", "0.1", otherUnit);
  EXPECT_EQ(amounts(), "0.1|0.2");
  for (const auto& [sql, expected] : steps) {
    Exec(sql);
    EXPECT_EQ(amounts(), expected) << sql;
  }
}

TEST_F(QuotaViewTest, AnOlderDatabaseGetsTheSumsOfItsQuotasAndTheViewThatReadsThem) {
  InsertDivid("1", "20", "0.1");
  InsertDivid("2", "10", "0.05");
  // The quota table and view as they were before the sums were kept.
  for (const std::string& trigger : Rows("select name from sqlite_master where type='trigger'"))
    Exec("drop trigger " + trigger);
  // SQLite refuses to drop a column that an index, trigger or view still uses, so the column has
  // to go last.
  Exec(
      "drop view vwBalaPidBudgetName; drop index ixBusiBudgetQuotaList;"
      " alter table busibudget drop column dividunits");
  // The result names what was added, a column as table.column. The column comes first in the list,
  // ahead of the view.
  const std::vector<std::string> made = CompleteHostSchema(db);
  ASSERT_FALSE(made.empty());
  EXPECT_EQ(made.front(), "busibudget.dividunits");
  EXPECT_NE(std::find(made.begin(), made.end(), "vwBalaPidBudgetName"), made.end());
  // The divisions were stored before the column was removed, so 0.1 + 0.05 = 0.15 shows that
  // completing recomputes the sum for existing quotas.
  EXPECT_EQ(Amounts(), "0.15|0.15");
  // A further write must be followed as well, 0.15 + 0.15 = 0.3, which shows that the sums are
  // kept up to date again and not just computed once.
  InsertDivid("3", "31", "0.15");
  EXPECT_EQ(Amounts(), "0.3|0.0");
}

TEST_F(QuotaViewTest, QuotaRowCarriesTheNamesOfItsCodes) {
  EXPECT_EQ(
      Rows("select btype, eid, ecode, ename, bid, bname, iid, iname, mid, mname, bkid,"
           " bkname, ipid, ipname, issecret, secret, burid, burname, budgmoney, duemoney"
           " from vwBalaPidBudgetName"),
      std::vector<std::string>{"1|001001|40000002-X|教育部本级|2050101|行政运行|P1|信息化建设|"
                               "11|一般公共预算|21|年初预算|12|项目支出|1|非涉密|01|预算处|0.3|"
                               "0.3"});
  // A code without a code-table row keeps the quota in the view, without name.
  Exec("update busibudget set mid='99'");
  // Joining text with a null gives null in SQL, so without coalesce the whole result would be null
  // and the code 99 could not be checked.
  EXPECT_EQ(Text("select mid || '|' || coalesce(mname, '<null>') from vwBalaPidBudgetName"),
            "99|<null>");
}

TEST_F(QuotaViewTest, DivisionRowCarriesNamesPaymentMethodAndItsQuota) {
  // The amounts go far beyond the quota's 0.3 and are still accepted: the tables themselves set no
  // limit on dividing. They cover a fraction, four decimals and a whole number, which must come
  // back as the real 100.0.
  InsertDivid("7", "20", "12.5");
  InsertDivid("8", "10", "0.0001");
  InsertDivid("9", "31", "100");
  // There is no where clause, so all three divisions get the same user, date and bureau, which the
  // expected rows repeat.
  Exec("update busibudgetDivid set UserId='u1', InputDate='2024-03-05', BurId='01'");
  EXPECT_EQ(
      Rows("select budgid, pid, pname, budgmoney, typeof(budgmoney), ename, bname, iname,"
           " mname, bkname, ipname, secret, burname, userid, inputdate, inibudgid"
           " from vwBudgetDivid where datayear=2024 order by budgid"),
      (std::vector<std::string>{
          "7|20|授权支付|12.5|real|教育部本级|行政运行|信息化建设|一般公共预算|年初预算|项目支出|"
          "非涉密|预算处|u1|2024-03-05|1",
          "8|10|直接支付|0.0001|real|教育部本级|行政运行|信息化建设|一般公共预算|年初预算|项目支出|"
          "非涉密|预算处|u1|2024-03-05|1",
          "9|31|实拨支付|100.0|real|教育部本级|行政运行|信息化建设|一般公共预算|年初预算|项目支出|"
          "非涉密|预算处|u1|2024-03-05|1"}));
}

TEST_F(HostDbTest, DivisionIdIsUniqueWithinItsYear) {
  // The unique key is year plus id: the same id is refused in 2024 and accepted in 2025.
  Exec("insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024, '1', 1)");
  EXPECT_FALSE(
      TryExec("insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024, '1', 2)"));
  EXPECT_TRUE(
      TryExec("insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2025, '1', 2)"));
  // A number given for the id is stored as its text, so it meets the same key.
  EXPECT_FALSE(
      TryExec("insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024, 1, 3)"));
  EXPECT_EQ(Integer("select count(*) from busibudgetDivid"), 2);
}

TEST_F(HostDbTest, QuotaKeyIsUniqueWithinItsYear) {
  const char* quota =
      "insert into busibudget (datayear, BudgId, btype, eid, bid, iid, bkid, ipid, mid, issecret,"
      " budgmoney) values ";
  // Two rules hold at once. The second row has a new id but the same key fields and is refused;
  // the third has a new btype but the old id and is refused; the fourth changes both and is
  // accepted.
  Exec(std::string(quota) + "(2024,'1','1','001001','2050101','','21','11','11','1',5)");
  EXPECT_FALSE(
      TryExec(std::string(quota) + "(2024,'2','1','001001','2050101','','21','11','11','1',5)"));
  EXPECT_FALSE(
      TryExec(std::string(quota) + "(2024,'1','0','001001','2050101','','21','11','11','1',5)"));
  EXPECT_TRUE(
      TryExec(std::string(quota) + "(2024,'2','0','001001','2050101','','21','11','11','1',5)"));
}

TEST_F(HostDbTest, AmountColumnsRefuseTextThatIsNoNumber) {
  struct Case {
    const char* sql;
    bool accepted;
  };
  // Text that reads as a number is converted, other text is refused, including a number with a
  // thousands separator. An explicit null is refused too.
  const std::vector<Case> cases = {
      {"insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024,'1','12.5')", true},
      {"insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024,'2','abc')", false},
      {"insert into busibudgetDivid (DataYear, BudgId, budgMoney) values (2024,'3',null)", false},
      {"insert into busibudget (datayear, BudgId, budgmoney) values (2024,'1','1,000')", false},
      {"insert into busibudget (datayear, BudgId, budgmoney, duemoney) values (2024,'2',1,'x')",
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(TryExec(c.sql), c.accepted) << c.sql;
  // The first case is the one division that was accepted, so this reads its type: the text '12.5'
  // was stored as a real.
  EXPECT_EQ(Text("select typeof(budgMoney) from busibudgetDivid"), "real");
}

TEST_F(HostDbTest, LookupsOfTheWindowsUseAnIndex) {
  // The statements are planned but not run, so the delete needs no rows. A changed query or index
  // that forces a plain table scan shows up here.
  const std::vector<std::string> lookups = {
      // The divisions of one quota (division grid, dialog, batch, revoke).
      "select budgid from busibudgetDivid where datayear=2024 and bkid='21' and eid='001001'"
      " and mid='11' and ipid='12' and pid='20' and bid='2050101' and iid='' and issecret='1'"
      " and BType='1'",
      "delete from busibudgetDivid where datayear=2024 and eid='001001' and bid='2050101'"
      " and iid='' and bkid='21' and mid='11' and ipid='12' and issecret='1' and BType='1'",
      // The next division number of a year.
      "select max(cast(iif(trim(coalesce(budgid,'0'))='',0,trim(coalesce(budgid,'0'))) as"
      " numeric))+1 from busiBudgetDivid where  datayear= 2024",
      // The unit tree's children of one unit.
      "select eid, ename from pubdept where peid='001' order by eid",
      // The division grid's user name.
      "select username from sysuser where userid='u1'",
  };
  for (const std::string& lookup : lookups) {
    std::string plan;
    // Each plan row ends in a text such as "SEARCH ... USING INDEX ...". A sort appears as "USE
    // TEMP B-TREE", which the second check refuses, so the order by of the unit tree must come
    // from the index.
    for (const std::string& row : Rows("explain query plan " + lookup)) plan += row + "\n";
    EXPECT_NE(plan.find("USING"), std::string::npos) << lookup << "\n" << plan;
    EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << lookup << "\n" << plan;
  }
}

TEST_F(HostDbTest, CreatingTheSchemaAgainKeepsTheData) {
  Exec("insert into pubdept (eid, ename) values ('001', '教育部')");
  // SetUp has already created the schema, so this is the second run on the same database; it must
  // neither throw nor replace the table.
  CreateHostSchema(db);
  EXPECT_EQ(Text("select ename from pubdept"), "教育部");
}

TEST_F(HostDbTest, CompletingTheSchemaAddsOnlyWhatItLacks) {
  // The amount is left out and the row is still accepted, unlike an explicit null. The row then
  // shows that completing the schema keeps stored data.
  Exec("insert into busibudgetDivid (DataYear, BudgId) values (2024, '7')");
  EXPECT_EQ(CompleteHostSchema(db), std::vector<std::string>{});
  Exec("drop index ixBusiBudgetDividNextId; drop index ixPubDeptParent");
  // The names come back in an order that does not follow the drops: the index dropped second is
  // listed first.
  EXPECT_EQ(CompleteHostSchema(db),
            (std::vector<std::string>{"ixPubDeptParent", "ixBusiBudgetDividNextId"}));
  EXPECT_EQ(Text("select BudgId from busibudgetDivid"), "7");
  EXPECT_EQ(CompleteHostSchema(db), std::vector<std::string>{});
}

// Uses its own connection, because the fixture would already have created the proper table. The
// suite name differs from the fixture's, as GoogleTest does not let TEST and TEST_F share one.
TEST(HostSchema, FailedCreationLeavesNothingBehind) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  // A divisions table of another shape makes the index statement fail.
  ASSERT_EQ(sqlite3_exec(db, "create table busibudgetDivid (DataYear integer)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  EXPECT_THROW(CreateHostSchema(db), HostDatabaseError);
  sqlite3_stmt* statement = nullptr;
  // Every table, index, trigger and view has a row in sqlite_master, so a single name means that
  // all objects created before the failure were undone.
  sqlite3_prepare_v2(db, "select group_concat(name) from sqlite_master", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "busibudgetDivid");
  sqlite3_finalize(statement);
  EXPECT_EQ(sqlite3_get_autocommit(db), 1) << "no transaction may stay open";
  sqlite3_close(db);
}

TEST(HostSchema, NoConnectionIsAnError) {
  EXPECT_THROW(CreateHostSchema(nullptr), HostDatabaseError);
}

}  // namespace

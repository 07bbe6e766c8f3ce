// The next division id of the year and the money-unit conversion.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "controls/gunNextKeyValue.h"
#include "support/StatementTrace.h"
#include "support/TestDatabase.h"

namespace {

// Every test starts on its own database. GetNewDividBudgId is given neither a connection nor a
// year, so it works on what db has set up: its statement shows up in a trace of db.Def(), and the
// year it counts in is TTestDatabase::kYear.
class NextKeyValueTest : public ::testing::Test {
 protected:
  TTestDatabase db;

  // The id goes into the statement as written, so the caller passes an SQL literal: "'7'" stores
  // text, "null" stores a null.
  void AddDivision(int year, const std::string& id) {
    db.Exec("insert into busibudgetDivid (DataYear, BudgId) values (" + std::to_string(year) + "," +
            id + ")");
  }
  // Starting from "unset" makes a call that never writes its argument fail the comparison, rather
  // than pass for an empty id.
  std::string NextId() {
    std::string id = "unset";
    GetNewDividBudgId(id);
    return id;
  }
};

// The virtual-machine steps one run of a statement takes.
int StepsOf(TTestDatabase& db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.Def()->Handle(), sql.c_str(), -1, &statement, nullptr);
  // The rows are not needed. Stepping to the end makes the counter cover the whole run.
  while (sqlite3_step(statement) == SQLITE_ROW) {
  }
  // Read before the finalize, which destroys the counter with the statement. The last argument, 0,
  // leaves the counter as it is.
  const int steps = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 0);
  sqlite3_finalize(statement);
  return steps;
}

// The host's index serves the dialect's next-number expression exactly: the
// draw reads the largest id off the index, whatever the number of the
// year's divisions. A change in the expression's text fails here.
TEST_F(NextKeyValueTest, TheDrawIsAnIndexSearchThatDoesNotGrowWithTheYear) {
  std::string statement;
  {
    const TStatementTrace trace(db.Def());
    NextId();
    // The draw has to be a single statement; otherwise the one copied out here would not stand for
    // all its work.
    ASSERT_EQ(trace.Statements().size(), 1u);
    statement = trace.Statements().front();
  }
  std::vector<int> steps;
  // A scan of the year would take far more steps for 2000 rows than for 10, so equal counts show a
  // search that goes straight to the largest id.
  for (int divisions : {10, 2000}) {
    db.Exec("delete from busibudgetDivid");
    // The recursive query yields 1, 2, ... up to divisions, so the largest id equals the number of
    // rows. After the last round that is 2000, hence the 2001 below.
    db.Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
            std::to_string(divisions) + ") insert into busibudgetDivid (DataYear, BudgId) select " +
            std::to_string(TTestDatabase::kYear) + ", i from n");
    const std::string plan = QueryPlan(db.Def(), statement);
    EXPECT_NE(plan.find("USING INDEX ixBusiBudgetDividNextId"), std::string::npos)
        << statement << "\n"
        << plan;
    steps.push_back(StepsOf(db, statement));
  }
  EXPECT_EQ(steps[0], steps[1]) << statement;
  EXPECT_EQ(NextId(), "2001");
}

TEST_F(NextKeyValueTest, FirstIdOfAYearIsOne) {
  // The id 7 belongs to the year before. If the draw ignored the year, it would give 8.
  AddDivision(TTestDatabase::kYear - 1, "'7'");
  EXPECT_EQ(NextId(), "1");
}

TEST_F(NextKeyValueTest, IdsCompareAsNumbers) {
  // Compared as text, '2' would be the largest and the result 3. As numbers the largest is 10,
  // giving 11; the 99 of the following year must not count.
  for (const char* id : {"'1'", "'2'", "'10'"}) AddDivision(TTestDatabase::kYear, id);
  AddDivision(TTestDatabase::kYear + 1, "'99'");
  EXPECT_EQ(NextId(), "11");
}

TEST_F(NextKeyValueTest, EmptyAndPaddedIdsCountAsTheirNumbers) {
  // The padded text counts as 4, so the next id is 5. The null and the empty id must not turn the
  // maximum into a null or an error.
  for (const char* id : {"null", "''", "' 4 '"}) AddDivision(TTestDatabase::kYear, id);
  EXPECT_EQ(NextId(), "5");
}

TEST_F(NextKeyValueTest, AResultOfZeroGivesOne) {
  // The largest id is -1, so the next-number expression gives "0".
  AddDivision(TTestDatabase::kYear, "'-1'");
  EXPECT_EQ(NextId(), "1");
}

// The next id is counted exactly up to the largest whole number the engine
// holds; one past it is refused instead of given as a rounded float.
TEST_F(NextKeyValueTest, LargeIdsAreCountedExactlyOrRefused) {
  struct Case {
    const char* largest;
    // A null pointer marks a case in which the draw must refuse.
    const char* next;
  };
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so a detour through
  // floating point would show. 9223372036854775807 is the largest signed 64-bit number: it can
  // still be given, but not counted on from.
  const Case cases[] = {
      {"'9007199254740993'", "9007199254740994"},
      {"'9223372036854775806'", "9223372036854775807"},
      {"'9223372036854775807'", nullptr},
      {"'99999999999999999999'", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    db.Exec("delete from busibudgetDivid");
    // With an ordinary id beside the large one, a draw that skipped the large one would give 2 and
    // fail the case.
    AddDivision(TTestDatabase::kYear, "'1'");
    AddDivision(TTestDatabase::kYear, c.largest);
    if (c.next) {
      EXPECT_EQ(NextId(), c.next);
      continue;
    }
    std::string id = "unset";
    EXPECT_THROW(GetNewDividBudgId(id), EKeyValueOverflow);
    // The refusal also clears the argument, so a caller that catches the error holds no stale id.
    EXPECT_EQ(id, "");
  }
}

TEST_F(NextKeyValueTest, IdsInsertedInOneTransactionFollowEachOther) {
  AddDivision(TTestDatabase::kYear, "'3'");
  ASSERT_TRUE(BeginDefTrans());
  std::vector<std::string> ids;
  // Each draw must see the uncommitted row of the round before: 3 gives 4, the inserted 4 gives 5,
  // and 5 gives 6.
  for (int i = 0; i < 3; ++i) {
    ids.push_back(NextId());
    AddDivision(TTestDatabase::kYear, "'" + ids.back() + "'");
  }
  RollbackDefTrans();
  EXPECT_EQ(ids, (std::vector<std::string>{"4", "5", "6"}));
  // The rollback removes the three rows and 3 is the largest again. Drawing an id reserves
  // nothing, so 4 is given a second time.
  EXPECT_EQ(NextId(), "4");
}

TEST_F(NextKeyValueTest, KeyOfAnyTableUnderACondition) {
  db.Exec("insert into pubbudgetkind (bkid, bkname) values ('8', 'a')");
  db.Exec("insert into pubbudgetkind (bkid, bkname) values ('20', 'b')");
  std::string value;
  // The condition leaves only the row with key 8, so the result is 9. The empty condition further
  // down takes in the whole table, where 20 is the largest.
  GetNextKeyValue("pubbudgetkind", "bkid", "bkname = 'a'", value);
  EXPECT_EQ(value, "9");
  GetNextKeyValue("pubbudgetkind", "bkid", "", value);
  EXPECT_EQ(value, "21");
}

TEST_F(NextKeyValueTest, FailingStatementRaisesWithAnEmptyValue) {
  std::string value = "old";
  EXPECT_THROW(GetNextKeyValue("nosuchtable", "budgid", "", value), EDatabaseError);
  EXPECT_EQ(value, "");
}

TEST(ConvertMoneyUnitTest, ConvertsBetweenYuanAndTenThousandYuan) {
  struct Case {
    int from, to;
    double value, expected;
  };
  // Going from unit 1 to 0 multiplies by 10000 (1.5 becomes 15000) and 0 to 1 divides. Equal units
  // leave the value alone. With unit 2 on either side the value is divided: 30000 becomes 3 both
  // from 2 to 1 and from 1 to 2.
  const Case cases[] = {
      {1, 0, 1.5, 15000}, {0, 1, 15000, 1.5}, {1, 1, 2.25, 2.25},
      {0, 0, 2.25, 2.25}, {2, 1, 30000, 3},   {1, 2, 30000, 3},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ConvertMoneyUnit(c.from, c.to, c.value), c.expected) << c.from << "->" << c.to;
}

}  // namespace

/*
 * Checks which rows DeleteDivid removes, by its statement and by the ids left in the table. The
 * year of the passed division always limits the delete, and its id does so only when the where
 * text is empty. The row of the year before shows that the limit on the year holds.
 */
#include <string>

#include "quota_model/QuotaModelFixture.h"

namespace {

// Divisions of two units in the fixture's year, and one of the first unit
// with the same id in the year before.
class DividDeleteTest : public QuotaModelTest {
 protected:
  DividDeleteTest() {
    StoreDivid(kYear, "1", "101001");
    StoreDivid(kYear, "2", "101001");
    StoreDivid(kYear, "3", "101002");
    StoreDivid(kYear - 1, "1", "101001");
    TakeStatements();
  }

  std::string StoredIds() {
    // The inner select sorts the rows before they are joined, which gives a list such as "2025:1
    // 2026:2 2026:3".
    return db.Text(
        "select group_concat(DataYear||':'||BudgId, ' ') from "
        "(select * from busibudgetDivid order by DataYear, BudgId)");
  }

  TOwned<TBudgetDividManage> writer{New<TBudgetDividManage>(nullptr)};
};

TEST_F(DividDeleteTest, EmptyWhereTextDeletesTheOneDivisionOfTheYearAndId) {
  EXPECT_TRUE(writer->DeleteDivid(*NewDivid("1"), ""));

  EXPECT_EQ(
      TakeStatements(),
      std::vector<std::string>{"delete from busibudgetDivid where datayear=2026 and BudgId='1'"});
  EXPECT_EQ(StoredIds(), "2025:1 2026:2 2026:3");
}

TEST_F(DividDeleteTest, WhereTextTakesThePlaceOfTheIdCondition) {
  // The object's id 3 is ignored: divisions 1 and 2 of unit 101001 go, and 3 of unit 101002 stays.
  EXPECT_TRUE(writer->DeleteDivid(*NewDivid("3"), " and Eid='101001'"));

  EXPECT_EQ(
      TakeStatements(),
      std::vector<std::string>{"delete from busibudgetDivid where datayear=2026 and Eid='101001'"});
  EXPECT_EQ(StoredIds(), "2025:1 2026:3");
}

TEST_F(DividDeleteTest, IdHoldingAQuoteDeletesOnlyThatId) {
  // Pasted in without doubled quotes, this id would make the condition true for every row.
  StoreDivid(kYear, "9' or '1'='1", "101001");

  EXPECT_TRUE(writer->DeleteDivid(*NewDivid("9' or '1'='1"), ""));

  EXPECT_EQ(StoredIds(), "2025:1 2026:1 2026:2 2026:3");
}

TEST_F(DividDeleteTest, DeleteOfNoStoredRowHasRun) {
  EXPECT_TRUE(writer->DeleteDivid(*NewDivid("99"), ""));
  EXPECT_EQ(DividCount(), "4");
}

}  // namespace

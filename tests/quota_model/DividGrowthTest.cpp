/*
 * Checks UpdateDividSet, which puts a caller's set text into an update of one year's divisions, so
 * an amount can grow relative to its stored value. The amounts are compared in units of 1/10000,
 * starting from the 3 that StoreDivid writes, which reads as 30000.
 */
#include <string>

#include "quota_model/QuotaModelFixture.h"

namespace {

class DividGrowthTest : public QuotaModelTest {
 protected:
  DividGrowthTest() {
    StoreDivid(kYear, "1", "101001");
    StoreDivid(kYear, "2", "101001");
    StoreDivid(kYear - 1, "1", "101001");
    TakeStatements();
  }

  TOwned<TBudgetDividManage> writer{New<TBudgetDividManage>(nullptr)};
};

TEST_F(DividGrowthTest, AddsToTheAmountOfTheSelectedDivisionOnly) {
  auto divid = NewDivid("1");
  divid->Memoo = "划分指标CS";
  divid->UserId = "u09";

  EXPECT_TRUE(writer->UpdateDividSet(*divid, "budgMoney=budgMoney+2.5", " and budgid='1'"));

  EXPECT_EQ(TakeStatements(),
            std::vector<std::string>{"update busibudgetDivid set budgMoney=budgMoney+2.5 "
                                     "where datayear=2026 and budgid='1'"});
  // 3 plus 2.5 is 5.5, or 55000 units.
  EXPECT_EQ(DividUnits("1"), "55000");
  // The memo and user set on the object are not written, since only the set text names columns.
  EXPECT_EQ(Divid("InputDate,UserId,Memoo,Status,BurId", "1"), "2026-01-02|u00|old memo|1|B0");
  EXPECT_EQ(DividUnits("2"), "30000");
  EXPECT_EQ(DividUnits("1", kYear - 1), "30000");
}

TEST_F(DividGrowthTest, EmptyWhereTextSelectsTheRowsOwnId) {
  EXPECT_TRUE(writer->UpdateDividSet(*NewDivid("2"), "budgMoney=budgMoney+0.0001", ""));

  EXPECT_EQ(DividUnits("2"), "30001");
  EXPECT_EQ(DividUnits("1"), "30000");
}

}  // namespace

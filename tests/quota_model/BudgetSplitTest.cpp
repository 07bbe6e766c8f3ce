/*
 * Checks how UpdateBudget builds its update of busibudget from a set text and a where text. The
 * year always comes from the budget object, while the where text, when given, replaces the
 * condition on the object's own id. Each test runs one update and reads the rows back through
 * Split, including rows that must stay at 40 and '1'.
 */
#include <string>

#include "quota/gunBudget.h"
#include "quota_model/QuotaModelFixture.h"

namespace {

// Two quotas of the fixture's year with a divided amount, and one of the
// year before with the same id.
class BudgetSplitTest : public QuotaModelTest {
 protected:
  BudgetSplitTest() {
    StoreQuota(kYear, "Q1", "0");
    StoreQuota(kYear, "Q2", "1");
    StoreQuota(kYear - 1, "Q1", "0");
    // Empties the log of the three inserts, so a test sees only the statements of the writer.
    TakeStatements();
    budget->DataYear = kYear;
    budget->BudgId = "Q1";
  }

  void StoreQuota(int year, const std::string& budgId, const std::string& btype) {
    db.Exec(
        "insert into busibudget (datayear,BudgId,btype,eid,budgmoney,splitmoney,splitType) "
        "values (" +
        std::to_string(year) + ",'" + budgId + "','" + btype + "','101001',100,40,'1')");
  }

  std::string Split(int year, const std::string& budgId) {
    return db.Text("select splitmoney||'|'||splitType from busibudget where datayear=" +
                   std::to_string(year) + " and BudgId='" + budgId + "'");
  }

  TOwned<TBudget> budget{New<TBudget>(nullptr)};
  TOwned<TBudgetManage> writer{New<TBudgetManage>(nullptr)};
};

TEST_F(BudgetSplitTest, SetsTheSplitAmountOfTheQuotaTheWhereTextSelects) {
  // The object holds id Q1, yet Q2 changes, because the where text decides. The set text is pasted
  // in with its own blanks, hence the double spaces in the expected statement.
  EXPECT_TRUE(writer->UpdateBudget(*budget, " splitmoney=100 ", " and budgid='Q2' and BType='1'"));

  EXPECT_EQ(TakeStatements(),
            std::vector<std::string>{"update busibudget set  splitmoney=100  "
                                     "where datayear=2026 and budgid='Q2' and BType='1'"});
  EXPECT_EQ(Split(kYear, "Q2"), "100|1");
  EXPECT_EQ(Split(kYear, "Q1"), "40|1");
}

TEST_F(BudgetSplitTest, EmptyWhereTextSelectsTheQuotasOwnIdInItsYear) {
  EXPECT_TRUE(writer->UpdateBudget(*budget, " splitType='',splitmoney=0 ", ""));

  EXPECT_EQ(Split(kYear, "Q1"), "0|");
  EXPECT_EQ(Split(kYear, "Q2"), "40|1");
  EXPECT_EQ(Split(kYear - 1, "Q1"), "40|1");
}

// An update that matches no row still counts as run and gives true.
TEST_F(BudgetSplitTest, WhereTextMatchingNoQuotaHasRun) {
  EXPECT_TRUE(writer->UpdateBudget(*budget, " splitmoney=0 ", " and budgid='Q1' and BType='2'"));
  EXPECT_EQ(Split(kYear, "Q1"), "40|1");
}

}  // namespace

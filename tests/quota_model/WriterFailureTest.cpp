/*
 * Covers the writers that answer a refused statement with false, unlike InsertDivid and
 * UpdateDivid, which raise. A table of cases runs DeleteDivid, UpdateDividSet and UpdateBudget
 * with texts the engine cannot carry out, then one set of checks at the end confirms that the
 * stored rows survived all of them.
 */
#include <functional>
#include <string>

#include "quota/gunBudget.h"
#include "quota_model/QuotaModelFixture.h"

namespace {

using WriterFailureTest = QuotaModelTest;

// The writers that report a statement that does not run as False raise
// nothing and leave the tables as they were.
TEST_F(WriterFailureTest, StatementsThatDoNotRunGiveFalse) {
  StoreDivid(kYear, "1", "101001");
  db.Exec("insert into busibudget (datayear,BudgId,splitmoney) values (2026,'Q1',40)");
  TOwned<TBudgetDividManage> dividWriter(New<TBudgetDividManage>(nullptr));
  TOwned<TBudgetManage> budgetWriter(New<TBudgetManage>(nullptr));
  // This division and the budget below name stored rows, so a false result comes from the
  // statement and not from a missing row.
  auto divid = NewDivid("1");
  TOwned<TBudget> budget(New<TBudget>(nullptr));
  budget->DataYear = kYear;
  budget->BudgId = "Q1";

  struct Case {
    const char* name;
    std::function<bool()> run;
  };
  const Case cases[] = {
      {"delete with a where text naming no column",
       [&] { return dividWriter->DeleteDivid(*divid, " and NoSuchColumn='1'"); }},
      {"growth with a set text naming no column",
       [&] { return dividWriter->UpdateDividSet(*divid, "NoSuchColumn=1", ""); }},
      {"growth that writes text into the amount",
       [&] { return dividWriter->UpdateDividSet(*divid, "budgMoney='much'", ""); }},
      {"split amount with an incomplete set text",
       [&] { return budgetWriter->UpdateBudget(*budget, " splitmoney= ", ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts as true so that a writer that throws, and never assigns it, fails the second check
    // too.
    bool ran = true;
    EXPECT_NO_THROW(ran = c.run());
    EXPECT_FALSE(ran);
  }
  EXPECT_EQ(DividCount(), "1");
  // 30000 units are the amount of 3 that StoreDivid wrote.
  EXPECT_EQ(DividUnits("1"), "30000");
  EXPECT_EQ(db.Text("select splitmoney from busibudget"), "40");
}

}  // namespace

#include "quota/gunBudget.h"
#include "quota/gunBudgetDivid.h"

#include <gtest/gtest.h>

namespace {

// Rows made through the class's virtual constructor, as a factory makes
// them, carry the defaults the windows rely on.
TEST(QuotaRowDefaults, NewRowsCarryTheirDefaultCodesAndZeroAmounts) {
  TOwned<TComponent> budgetObject(TBudget::StaticClass()->Create(nullptr));
  TOwned<TComponent> dividObject(TBudgetDivid::StaticClass()->Create(nullptr));
  const TBudget* budget = ObjectAs<TBudget>(budgetObject.get());
  const TBudgetDivid* divid = ObjectAs<TBudgetDivid>(dividObject.get());
  ASSERT_NE(budget, nullptr);
  ASSERT_NE(divid, nullptr);

  EXPECT_EQ(budget->BType, "1");
  EXPECT_EQ(budget->IsSecret, "1");
  EXPECT_EQ(budget->BudgMoney, Currency());
  EXPECT_EQ(budget->SplitMoney, Currency());
  EXPECT_EQ(budget->DataYear, 0);

  EXPECT_EQ(divid->Status, "1");
  EXPECT_EQ(divid->BType, "0");
  EXPECT_EQ(divid->IsSecret, "1");
  EXPECT_EQ(divid->BudgMoney, Currency());
  EXPECT_TRUE(divid->BudgId.empty() && divid->Pid.empty() && divid->InputDate.empty());
}

}  // namespace

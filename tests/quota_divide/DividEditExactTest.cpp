// The division dialog works on exact money: amounts of four decimals (one
// 元 in 万元) are shown, proposed, balanced and saved as they are, and a
// save writes only the payment methods whose amount differs from the
// stored one.
#include <string>
#include <vector>

#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/ToolBar.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"

namespace {

struct StoredDivid {
  std::string budgId, pid, amount;
};

struct ExactCase {
  const char* name;
  std::string iid, budgMoney;
  std::vector<StoredDivid> stored;
  // Typed into the direct amount (left by pressing 保存); empty: nothing.
  std::string direct;
  // The total as the dialog shows it.
  std::string totalShown;
  std::vector<std::string> writes;
  // "budgid|pid|amount in 1/10000 万元|btype".
  std::vector<std::string> rows;
};

class ExactAmountTest : public DivideTest, public ::testing::WithParamInterface<ExactCase> {};

TEST_P(ExactAmountTest, WhatTheDialogShowsIsWhatIsSaved) {
  const ExactCase& c = GetParam();
  TQuotaRow quota;
  quota.Iid = c.iid;
  quota.BudgMoney = c.budgMoney;
  StoreQuota(quota);
  for (const StoredDivid& s : c.stored) StoreDivid(quota, s.budgId, s.pid, s.amount);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnBudgetMoney->Text(), c.totalShown);
    if (!c.direct.empty()) Type(d, d.pbnCurDirMoney, c.direct);
    PressSave(d);
    EXPECT_FALSE(IsOpen(d));
  });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(TakeWrites(), c.writes);
  EXPECT_EQ(Divids(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ExactAmountTest,
    ::testing::Values(
        ExactCase{"ProposalOfFourDecimals",
                  "P01",
                  "4471.8041",
                  {},
                  "",
                  "4,471.8041",
                  {"insert 1 10"},
                  {"1|10|44718041|0"}},
        ExactCase{"LargestAmount",
                  "P01",
                  "99999999.9999",
                  {},
                  "",
                  "99,999,999.9999",
                  {"insert 1 10"},
                  {"1|10|999999999999|0"}},
        ExactCase{"OneYuan", "P01", "0.0001", {}, "", "0.0001", {"insert 1 10"}, {"1|10|1|0"}},
        // As the batch splits 1.2345 by half: saving unchanged writes nothing.
        ExactCase{"BatchSplitSavedUnchanged",
                  "P01",
                  "1.2345",
                  {{"1", "20", "0.6172"}, {"2", "10", "0.6173"}},
                  "",
                  "1.2345",
                  {},
                  {"1|20|6172|0", "2|10|6173|0"}},
        // The authorised amount takes the exact rest 1000.1178, so the quota
        // ends divided exactly.
        ExactCase{"EditOfAPartlyDividedQuota",
                  "",
                  "1234.5678",
                  {{"1", "20", "1000.1234"}, {"2", "10", "0.0004"}},
                  "234.45",
                  "1,234.5678",
                  {"update 1 20", "update 2 10"},
                  {"1|20|10001178|0", "2|10|2344500|0"}}),
    CaseName());

// The quota grid shows the exact amount of the quota and hands it to the
// dialog.
TEST_F(DivideTest, WindowDividesAFourDecimalQuotaExactly) {
  TQuotaRow quota;
  quota.BudgMoney = "4471.8041";
  StoreQuota(quota);
  TbfrmQuotaScoper& w = OpenWindow();
  ASSERT_EQ(w.dtbBudget->RowCount(), 2);
  const int amountColumn = w.dtbBudget->Columns().ColumnByName("budgmoney")->Position();
  EXPECT_EQ(w.dtbBudget->DisplayText(amountColumn, 0), "4,471.8041");
  ExpectDialog([](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "4471.8041");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.0000");
    PressSave(d);
  });
  w.tbtnDivid->UserClick();
  EXPECT_EQ(Divids(), std::vector<std::string>{"1|10|44718041|0"});
  // Divided exactly, the quota has left the undivided list.
  EXPECT_EQ(w.dtbBudget->RowCount(), 0);
}

}  // namespace

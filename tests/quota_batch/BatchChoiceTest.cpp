// Which quota rows a batch divides, and what it does when it divides none.
#include "platform/vcl/ComboBox.h"
#include "quota_batch/BatchFixture.h"

namespace {
// One set of ticks that leaves the batch nothing to divide. Ticked holds project codes as Quota()
// builds them, so "P02" is the row stored with n = 2.
struct TNothingChosenCase {
  const char* Name;
  std::vector<const char*> Ticked;
};

class NothingChosenTest : public BatchDividTest,
                          public testing::WithParamInterface<TNothingChosenCase> {};

// P01 can be divided but stays unticked in both cases, while P02 and P03 carry Mid "21". Ticking
// just those two must end like ticking nothing: one warning, no division and no transaction left
// open.
TEST_P(NothingChosenTest, AsksForAChoiceAndWritesNothing) {
  StoreQuota(Quota(1, "100"));
  StoreQuota(Quota(2, "100", "21"));
  StoreQuota(Quota(3, "100", "21"));
  OpenWindow();
  for (const char* iid : GetParam().Ticked) Tick(iid);
  // Empties the record of message boxes, so that the count of one below covers the batch alone.
  TakeMessages();

  ClickBatch();

  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "请选择要划分的数据！");
  EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-操作确认");
  EXPECT_EQ(shown[0].Flags, MB_OK | MB_ICONWARNING);
  EXPECT_TRUE(Divids().empty());
  EXPECT_FALSE(host.Database().Def()->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingChosenTest,
                         testing::Values(TNothingChosenCase{"NoneTicked", {}},
                                         TNothingChosenCase{"OnlyFundNature21Ticked",
                                                            {"P02", "P03"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A ticked row with Mid "21" does not hold up the others: P01's 4.00 becomes division 1, listed as
// 40000, and P02's 5.00 gets no row.
TEST_F(BatchDividTest, FundNature21IsPassedOverBesideOtherTickedQuotas) {
  StoreQuota(Quota(1, "4"));
  StoreQuota(Quota(2, "5", "21"));
  OpenWindow();
  Tick("P01");
  Tick("P02");

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|40000"}));
}

// The totals row is the grid's last, and TickAll() ticks it too. The assertion on its check proves
// that; without it the test could pass merely because the tick never reached the row.
TEST_F(BatchDividTest, TickAllNeverDividesTheTotalsRow) {
  StoreQuota(Quota(1, "1.5"));
  StoreQuota(Quota(2, "2.5"));
  OpenWindow();
  TickAll();
  TNextGrid* grid = Window().dtbBudget;
  ASSERT_EQ(BudgetGridManager->GetCellText(grid, grid->RowCount() - 1, "chk"), "True");
  TakeMessages();

  ClickBatchButton();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|15000", "2|P02|20|25000"}));
  // Divids() reads one year; this count looks for a division of another unit in every year.
  EXPECT_EQ(host.Database().Text("select count(*) from busibudgetDivid where Eid<>'001001'"), "0");
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "自动批量划分为授权支付成功！");
}

// P02 shows that the batch carries on past P01: it gets the next id, 2, while P01's division stays
// at 60000. The message is the plain success one.
TEST_F(BatchDividTest, ANegativeRemainderIsPassedOverAndTheBatchSucceeds) {
  // Divided beyond its amount: 5.00 with 6.00 divided leaves -1.00.
  const TQuotaRow overdivided = Quota(1, "5");
  StoreQuota(overdivided);
  StoreDivid(overdivided, "1", "10", "6");
  StoreQuota(Quota(2, "2"));
  OpenWindow();
  ChooseMode("10");
  Tick("P01");
  Tick("P02");
  TakeMessages();

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|10|60000", "2|P02|10|20000"}));
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "自动批量划分为直接支付成功！");
  EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-提示信息");
  EXPECT_EQ(shown[0].Flags, MB_OK | MB_ICONINFORMATION);
}

TEST_F(BatchDividTest, AnOpenTransactionOnDefStopsTheBatchSilentlyAndTheWindowRefreshes) {
  StoreQuota(Quota(1, "3"));
  OpenWindow();
  Tick("P01");
  TakeMessages();
  host.Database().Def()->BeginTrans();

  ClickBatch();
  host.Database().Def()->RollbackTrans();

  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Divids().empty());
  // The refresh reloaded the grid, which cleared the tick.
  EXPECT_NE(BudgetGridManager->GetCellText(Window().dtbBudget, 0, "chk"), "True");
}
// P02 has its own insert because StoreQuota() writes source 21 for every row. The two grid rows
// expected are P01 and the totals, so TickAll() cannot reach P02.
TEST_F(BatchDividTest, ASourceWhoseNameEndsInABlankKeepsTheOtherSourcesOutOfTheBatch) {
  host.Database().Exec("update pubbudgetkind set bkname='年初预算 ' where bkid='21'");
  StoreQuota(Quota(1, "4"));
  // A quota of source 22, which the list of 控制数 does not offer.
  host.Database().Exec(
      "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,"
      "budgmoney) values (" +
      std::to_string(kYear) + ",'Q2','0','001001','2050102','P02','22','2','11','1',3)");
  OpenWindow();
  ASSERT_EQ(Window().cobbkid->Text(), "年初预算 ");
  TNextGrid* grid = Window().dtbBudget;
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(BudgetGridManager->GetCellText(grid, 0, "iid"), "P01");
  TickAll();
  TakeMessages();

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|40000"}));
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "自动批量划分为授权支付成功！");
}
}  // namespace

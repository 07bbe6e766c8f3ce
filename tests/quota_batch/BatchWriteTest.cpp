// What a batch writes for each quota in a single payment method: a grown
// division or a new one, and the values a new one carries.
#include "host/database/HostSchema.h"
#include "platform/vcl/Screen.h"
#include "quota_batch/BatchFixture.h"

namespace {
const TQuotaRow kQuota = Quota(1, "5.5");

struct TExistingCase {
  const char* Name;
  const char* Pid;    // the stored division's payment method
  const char* BType;  // and figure type, with 3.00 万元
  std::vector<std::string> After;
};

class ExistingDividTest : public BatchDividTest,
                          public testing::WithParamInterface<TExistingCase> {};

TEST_P(ExistingDividTest, Mode20GrowsOnlyTheQuotasAuthorisedDivisionOfTheWindowsFigureType) {
  StoreQuota(kQuota);
  StoreDivid(kQuota, "7", GetParam().Pid, "3", GetParam().BType);
  OpenWindow();
  Tick("P01");

  ClickBatch();

  EXPECT_EQ(Divids(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingDividTest,
    testing::Values(
        // 3.00 stored of 5.50 leaves 2.50: the division becomes 5.50.
        TExistingCase{"Authorised", "20", "0", {"7|P01|20|55000"}},
        TExistingCase{"DirectOnly", "10", "0", {"7|P01|10|30000", "8|P01|20|25000"}},
        // A division of the figure type 预算数 is not this quota's: the
        // remainder is the whole 5.50.
        TExistingCase{"OtherFigureType", "20", "1", {"7|P01|20|30000", "8|P01|20|55000"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BatchDividTest, AGrownDivisionKeepsEverythingButItsAmount) {
  StoreQuota(kQuota);
  StoreDivid(kQuota, "7", "20", "3");
  OpenWindow();
  Tick("P01");

  ClickBatch();

  EXPECT_EQ(DividColumns("7", "budgMoney,InputDate,UserId,Memoo,Status,BSource,BurId"),
            "5.5|2025-12-01|0009|旧划分|1|2|B7");
}

TEST_F(BatchDividTest, ANewDivisionCarriesTheQuotaKeyTheUserAndTheBatchMemo) {
  StoreQuota(kQuota);
  OpenWindow();
  ChooseMode("10");
  Tick("P01");

  ClickBatch();

  EXPECT_EQ(
      DividColumns("1",
                   "DataYear,Eid,BKid,Mid,IPid,Pid,Bid,Iid,IsSecret,budgMoney,BType,InputDate,"
                   "UserId,DeptClass,Status,BSource,Memoo,BurId"),
      "2026|001001|21|11|2|10|2050101|P01|1|5.5|0|2026-03-05|0001|1|1|1|划分指标CS|<null>");
}

TEST_F(BatchDividTest, OneBatchGrowsOneQuotaAndGivesTheNextConsecutiveIds) {
  const TQuotaRow grown = Quota(1, "4");
  StoreQuota(grown);
  StoreDivid(grown, "9", "20", "1");
  StoreQuota(Quota(2, "2"));
  StoreQuota(Quota(3, "3"));
  OpenWindow();
  TickAll();

  ClickBatch();

  EXPECT_EQ(Divids(),
            (std::vector<std::string>{"9|P01|20|40000", "10|P02|20|20000", "11|P03|20|30000"}));
}

TEST_F(BatchDividTest, KeyTextsWithQuotesAreMatchedLiterally) {
  TQuotaRow quoted = Quota(1, "5.5");
  quoted.Iid = "P'01";
  StoreQuota(quoted);
  StoreDivid(quoted, "it's", "20", "3");
  OpenWindow();
  Tick("P'01");

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"it's|P'01|20|55000"}));
}

TEST_F(BatchDividTest, ADivisionWhoseStoredAmountIsNullGrowsToTheRemainder) {
  // A host whose divisions table lets an amount be null: the view counts
  // such a division as nothing divided, so the whole quota remains.
  UseDividTableAllowingNullAmounts();
  StoreQuota(kQuota);
  StoreDivid(kQuota, "7", "20", "null");
  // As the host starts on that database.
  CompleteHostSchema(host.Database().Def()->Handle());
  OpenWindow();
  Tick("P01");
  TakeMessages();

  ClickBatch();

  ASSERT_EQ(TakeMessages().at(0).Text, "自动批量划分为授权支付成功！");
  EXPECT_EQ(Divids(), (std::vector<std::string>{"7|P01|20|55000"}));
  EXPECT_EQ(host.Database().Text("select sparemoney from vwBalaPidBudgetName"), "0");
}

TEST_F(BatchDividTest, TheQuotaTableIsNeverWritten) {
  const TQuotaRow grown = Quota(1, "4");
  StoreQuota(grown);
  StoreDivid(grown, "1", "20", "1");
  StoreQuota(Quota(2, "2"));
  // Any write on busibudget would fail the batch, but for the sum of the
  // divisions that the host's own triggers keep.
  for (const char* event :
       {"insert", "delete",
        "update of datayear, BudgId, btype, eid, bid, iid, bkid, ipid, mid, issecret, burid,"
        " budgmoney, splitmoney, duemoney, splitType"})
    host.Database().Exec(std::string("create trigger \"busibudget ") + event + "\" before " +
                         event +
                         " on busibudget begin select raise(abort, 'busibudget written'); end");
  OpenWindow();
  TickAll();
  TakeMessages();

  ClickBatch();

  ASSERT_EQ(TakeMessages().at(0).Text, "自动批量划分为授权支付成功！");
  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|40000", "2|P02|20|20000"}));
}

TEST_F(BatchDividTest, TheHourglassShowsWhileTheBatchRunsAndGoesAfterwards) {
  StoreQuota(kQuota);
  OpenWindow();
  Tick("P01");
  const size_t before = host.Backend().Cursors().size();

  ClickBatch();

  const std::vector<TCursor>& cursors = host.Backend().Cursors();
  ASSERT_GT(cursors.size(), before);
  EXPECT_EQ(cursors[before], crHourGlass);
  EXPECT_EQ(cursors.back(), crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}
}  // namespace

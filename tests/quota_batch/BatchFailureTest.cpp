// A batch that fails part-way keeps none of its writes and names its mode.
#include <sqlite3.h>
#include <strings.h>

#include "quota_batch/BatchFixture.h"

namespace {
struct TFailureCase {
  const char* Name;
  const char* Mode;
  const char* Trigger;  // fails the write of the quota with project P03, or all
  const char* Message;
  const char* AccPercent = nullptr;  // typed in mode "4"
};

class FailedBatchTest : public BatchDividTest, public testing::WithParamInterface<TFailureCase> {
 protected:
  // Five quotas of 2.00, in the grid in the order P01 to P05; P03 and P05
  // have an authorised division of 1.00 already, so they grow in mode "20".
  void StoreFiveQuotas() {
    for (int n = 1; n <= 5; ++n) {
      const TQuotaRow quota = Quota(n, "2");
      StoreQuota(quota);
      if (n == 3 || n == 5) StoreDivid(quota, "10" + std::to_string(n), "20", "1");
    }
  }
};

TEST_P(FailedBatchTest, RollsBackEveryQuotaOfTheBatch) {
  StoreFiveQuotas();
  host.Database().Exec(GetParam().Trigger);
  const std::vector<std::string> before = Divids();
  OpenWindow();
  ChooseMode(GetParam().Mode);
  if (GetParam().AccPercent) TypeAccPercent(GetParam().AccPercent);
  TickAll();
  TakeMessages();

  ClickBatch();

  EXPECT_EQ(Divids(), before);
  EXPECT_FALSE(host.Database().Def()->InTransaction());
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, GetParam().Message);
  EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
  EXPECT_EQ(shown[0].Flags, MB_OK | MB_ICONWARNING);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedBatchTest,
    testing::Values(
        TFailureCase{"Insert", "10",
                     "create trigger failP03 before insert on busibudgetDivid when new.Iid='P03'"
                     " begin select raise(abort, 'refused'); end",
                     "自动批量划分为直接支付失败！"
                     "\n指标（单位编码 001001，科目编码 2050103，项目编码 P03）未能划分。"},
        TFailureCase{"Growth", "20",
                     "create trigger failP03 before update on busibudgetDivid when new.Iid='P03'"
                     " begin select raise(abort, 'refused'); end",
                     "自动批量划分为授权支付失败！"
                     "\n指标（单位编码 001001，科目编码 2050103，项目编码 P03）未能划分。"},
        // The direct share of P03 fails after its authorised share was written.
        TFailureCase{"SecondShareOfASplit", "4",
                     "create trigger failP03 before insert on busibudgetDivid"
                     " when new.Iid='P03' and new.Pid='10'"
                     " begin select raise(abort, 'refused'); end",
                     "自动批量划分为组合设置失败！"
                     "\n指标（单位编码 001001，科目编码 2050103，项目编码 P03）未能划分。",
                     "50"},
        // Another division holds the largest id the engine counts: no new id.
        TFailureCase{"IdsExhausted", "10",
                     "insert into busibudgetDivid (DataYear, BudgId, Pid)"
                     " values (2026, '9223372036854775807', '10')",
                     "划分编号已达到最大值，不能再新增划分！"}),
    [](const auto& info) { return std::string(info.param.Name); });
// Refuses the Refused-th statement that reads the payment method of the
// divisions table directly, not through a view: the batch's lookups of an
// existing division.
struct TLookupRefusal {
  int Refused;
  int Seen = 0;
};

int RefuseNthLookup(void* data, int action, const char* table, const char* column, const char*,
                    const char* viewOrTrigger) {
  auto* refusal = static_cast<TLookupRefusal*>(data);
  const bool lookup = action == SQLITE_READ && !viewOrTrigger && table && column &&
                      strcasecmp(table, "busibudgetDivid") == 0 && strcasecmp(column, "pid") == 0;
  return lookup && ++refusal->Seen == refusal->Refused ? SQLITE_DENY : SQLITE_OK;
}

TEST_F(BatchDividTest, ALookupThatCannotRunFailsTheBatchAndKeepsNoWrite) {
  for (int n = 1; n <= 3; ++n) StoreQuota(Quota(n, "2"));
  OpenWindow();
  TickAll();
  TakeMessages();
  sqlite3* engine = host.Database().Def()->Handle();
  TLookupRefusal refusal{3};
  sqlite3_set_authorizer(engine, RefuseNthLookup, &refusal);

  ClickBatch();
  sqlite3_set_authorizer(engine, nullptr, nullptr);

  // The first two quotas were inserted before the third lookup failed.
  EXPECT_EQ(refusal.Seen, 3);
  EXPECT_TRUE(Divids().empty());
  EXPECT_FALSE(host.Database().Def()->InTransaction());
  ASSERT_EQ(TakeMessages().at(0).Text,
            "自动批量划分为授权支付失败！\n指标（单位编码 001001，科目编码 2050103，项目编码 "
            "P03）未能划分。");
}

TEST_F(BatchDividTest, AHostItemThatCannotBeReadFailsTheBatch) {
  StoreQuota(Quota(1, "2"));
  OpenWindow();
  Tick("P01");
  TakeMessages();
  // The user id reads Null, which the reader refuses.
  host.UserInfo().SetValue(0, Variant::Null());

  ClickBatch();

  EXPECT_TRUE(Divids().empty());
  EXPECT_FALSE(host.Database().Def()->InTransaction());
  ASSERT_EQ(TakeMessages().at(0).Text,
            "自动批量划分为授权支付失败！\n指标（单位编码 001001，科目编码 2050101，项目编码 "
            "P01）未能划分。");
}

// A project code holding a NUL byte cannot go into a statement: the batch
// of ten keeps none of its writes and names the quota it could not divide.
TEST_F(BatchDividTest, AQuotaWhoseCodeTheEngineRefusesIsNamedAndTheBatchKeepsNothing) {
  for (int n = 1; n <= 10; ++n) StoreQuota(Quota(n, "2"));
  host.Database().Exec("update busibudget set iid='P0'||char(0)||'5' where BudgId='Q5'");
  const std::vector<std::string> before = Divids();
  OpenWindow();
  TickAll();
  TakeMessages();

  ClickBatch();

  EXPECT_EQ(Divids(), before);
  EXPECT_FALSE(host.Database().Def()->InTransaction());
  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  // The NUL byte shows as a blank.
  EXPECT_EQ(shown[0].Text,
            "自动批量划分为授权支付失败！\n指标（单位编码 001001，科目编码 2050105，项目编码 P0 "
            "5）未能划分。");
  EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
}
}  // namespace

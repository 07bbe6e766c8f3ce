// The bureau and status the batch gives new divisions in bureau mode.
#include "quota_batch/BatchFixture.h"

namespace {
struct TBureauCase {
  const char* Name;
  const char* BureauFlag;
  int BureauSource;
  const char* StatusFlag;
  // BurId|Status of the new division; the grown one keeps B7|1.
  const char* NewDivid;
};

class BureauTest : public BatchDividTest, public testing::WithParamInterface<TBureauCase> {};

TEST_P(BureauTest, NewDivisionsTakeTheBureauAndStatusGrownOnesKeepTheirs) {
  host.SetOption(&TSysOptions::BureauFlag, GetParam().BureauFlag);
  host.SetOption(&TSysOptions::StatusFlag, GetParam().StatusFlag);
  host.Options().BureauSource = GetParam().BureauSource;
  const TQuotaRow grown = Quota(1, "4");
  StoreQuota(grown);
  StoreDivid(grown, "1", "20", "1");
  TQuotaRow ownBureau = Quota(2, "2");
  ownBureau.BurId = "B2";
  StoreQuota(ownBureau);
  OpenWindow();
  TickAll();

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|40000", "2|P02|20|20000"}));
  EXPECT_EQ(DividColumns("1", "BurId,Status"), "B7|1");
  EXPECT_EQ(DividColumns("2", "BurId,Status"), GetParam().NewDivid);
}

INSTANTIATE_TEST_SUITE_P(Cases, BureauTest,
                         testing::Values(
                             // The user's bureau is item 7 of the user list: "001".
                             TBureauCase{"FromUserAwaitingReview", "0", 1, "0", "001|0"},
                             TBureauCase{"FromUser", "0", 1, "1", "001|1"},
                             // Chosen per quota: the quota's own bureau.
                             TBureauCase{"FromQuota", "0", 0, "0", "B2|1"},
                             // Outside bureau mode no bureau is written; the status still follows
                             // StatusFlag with BureauSource 1.
                             TBureauCase{"NoBureauMode", "1", 1, "0", "<null>|0"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BatchDividTest, AUserBureauThatIsNullIsWrittenAsNone) {
  host.SetOption(&TSysOptions::BureauFlag, "0");
  host.Options().BureauSource = 1;
  host.UserInfo().SetValue(7, Variant::Null());
  StoreQuota(Quota(1, "2"));
  OpenWindow();
  Tick("P01");

  ClickBatch();

  EXPECT_EQ(DividColumns("1", "BurId"), "<null>");
}
}  // namespace

// The batch in 比例划分: each remainder split between authorised ("20") and
// direct ("10") payment by the authorised percentage typed by the user.
#include "quota_batch/BatchFixture.h"

namespace {
struct TPercentCase {
  const char* Name;
  const char* Remainder;
  const char* Percent;
  std::vector<std::string> Divids;
};

class PercentModeTest : public BatchDividTest, public testing::WithParamInterface<TPercentCase> {};

TEST_P(PercentModeTest, SplitsTheRemainderByTheAuthorisedPercentage) {
  StoreQuota(Quota(1, GetParam().Remainder));
  OpenWindow();
  ChooseMode("4");
  TypeAccPercent(GetParam().Percent);
  Tick("P01");
  TakeMessages();

  ClickBatch();

  EXPECT_EQ(Divids(), GetParam().Divids);
  ASSERT_EQ(TakeMessages().at(0).Text, "自动批量划分为组合设置成功！");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PercentModeTest,
    testing::Values(
        // 6172.5 units: the half goes to the even 6172.
        TPercentCase{"HalfToEven", "1.2345", "50", {"1|P01|20|6172", "2|P01|10|6173"}},
        TPercentCase{"Third", "10", "33.33", {"1|P01|20|33330", "2|P01|10|66670"}},
        TPercentCase{"NoneAuthorised", "10", "0", {"1|P01|10|100000"}},
        TPercentCase{"AllAuthorised", "10", "100", {"1|P01|20|100000"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(BatchDividTest, PercentModeGrowsExistingDivisionsOfBothMethods) {
  const TQuotaRow quota = Quota(1, "12");
  StoreQuota(quota);
  StoreDivid(quota, "1", "20", "1");
  StoreDivid(quota, "2", "10", "1");
  OpenWindow();
  ChooseMode("4");
  TypeAccPercent("25");
  Tick("P01");

  ClickBatch();

  // 10.00 remain: 2.50 authorised, 7.50 direct.
  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|35000", "2|P01|10|85000"}));
}

TEST_F(BatchDividTest, TheDirectPercentageFieldIsNotRead) {
  StoreQuota(Quota(1, "10"));
  OpenWindow();
  ChooseMode("4");
  TypeAccPercent("40");
  Tick("P01");
  // 90 typed into the direct field, which the user does not leave before
  // starting the batch from the menu: the authorised field still holds 40.
  Window().UserFocus(Window().pbDirPercent);
  Window().pbDirPercent->UserType("90");

  ClickBatch();

  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|P01|20|40000", "2|P01|10|60000"}));
}
}  // namespace

// The amounts a write's stale-data check reads of a quota are those the
// quota view shows: the quota's amount, the sum of the divisions with its
// key and figure type (a null amount as nothing), and the rest, to 1/10000.
#include "host/database/HostSchema.h"
#include "platform/rtl/Text.h"
#include "quota/untStoredAmounts.h"
#include "quota_batch/BatchFixture.h"

namespace {
struct TStoredDivid {
  std::string Pid;
  std::string Amount;  // an SQL numeral or null
  std::string BType = "0";
};

struct TAmountsCase {
  const char* Name;
  std::string QuotaMoney;
  std::vector<TStoredDivid> Divids;
  std::string Spare;  // as the view shows it
};

const TAmountsCase kCases[] = {
    {"NotDivided", "5.5", {}, "5.5"},
    {"OneDivision", "4", {{"20", "1.5"}}, "2.5"},
    {"EveryMethodWithFourDecimals",
     "4471.8041",
     {{"10", "1000.1234"}, {"20", "3471.6803"}, {"31", "0.0003"}},
     "0.0001"},
    {"TenthsThatDoublesDoNotAddUp", "0.3", {{"10", "0.1"}, {"20", "0.2"}}, "0"},
    {"NullAmountCountsAsNothing", "3", {{"10", "null"}, {"20", "1"}}, "2"},
    {"OtherFigureTypeIsNotCounted", "4", {{"10", "1"}, {"20", "2", "1"}}, "3"},
    {"OverDivided", "1", {{"10", "1.0001"}}, "-0.0001"},
    {"LargestAmount", "99999999.9999", {{"10", "0.0001"}, {"20", "99999999.9997"}}, "0.0001"},
};

TEST_F(BatchDividTest, AQuotasStoredAmountsAreTheViewsAmounts) {
  UseDividTableAllowingNullAmounts();
  int n = 0;
  int dividId = 0;
  for (const TAmountsCase& c : kCases) {
    const TQuotaRow quota = Quota(++n, c.QuotaMoney);
    StoreQuota(quota);
    for (const TStoredDivid& d : c.Divids)
      StoreDivid(quota, std::to_string(++dividId), d.Pid, d.Amount, d.BType);
  }
  // A division of another quota (another project) counts for none of them.
  StoreDivid(Quota(++n, "1"), std::to_string(++dividId), "10", "7");
  CompleteHostSchema(host.Database().Def()->Handle());

  n = 0;
  for (const TAmountsCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    const TQuotaRow quota = Quota(++n, c.QuotaMoney);
    const std::string view =
        "from vwBalaPidBudgetName where iid=" + QuotedStr(quota.Iid) + " and btype='0'";
    TQuotaAmounts stored;
    ASSERT_TRUE(ReadQuotaAmounts(kYear, "0",
                                 {kEid, quota.Bid, quota.Iid, "21", "2", quota.Mid, "1"}, stored));
    EXPECT_EQ(stored.Spare, StrToCurr(c.Spare));
    EXPECT_EQ(stored.Spare, StrToCurr(host.Database().Text("select sparemoney " + view)));
    EXPECT_EQ(stored.Split, StrToCurr(host.Database().Text("select splitmoney " + view)));
    EXPECT_EQ(stored.Budg, StrToCurr(host.Database().Text("select budgmoney " + view)));
  }

  // No quota of that key, or of that figure type: nothing read.
  TQuotaAmounts none;
  const TQuotaRow first = Quota(1, "5.5");
  EXPECT_FALSE(ReadQuotaAmounts(kYear, "0", {kEid, first.Bid, "P09", "21", "2", "11", "1"}, none));
  EXPECT_FALSE(
      ReadQuotaAmounts(kYear, "1", {kEid, first.Bid, first.Iid, "21", "2", "11", "1"}, none));
}
}  // namespace

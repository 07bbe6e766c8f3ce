#include <gtest/gtest.h>

#include "quota/gunProportionalSplit.h"

namespace {
struct TSplitCase {
  const char* Total;
  const char* Percent;
  const char* Authorised;
  const char* Direct;
};

class ProportionalSplitTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(ProportionalSplitTest, AuthorisedShareRoundsHalfToEvenAndDirectTakesTheRest) {
  const TSplitCase& c = GetParam();
  const TProportionalSplit split = SplitByPercent(StrToCurr(c.Total), StrToCurr(c.Percent));
  EXPECT_EQ(split.Authorised, StrToCurr(c.Authorised));
  EXPECT_EQ(split.Direct, StrToCurr(c.Direct));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProportionalSplitTest,
    testing::Values(
        // 6172.5 units: the half goes down to the even 6172.
        TSplitCase{"1.2345", "50", "0.6172", "0.6173"},
        // 6173.5 units: the half goes up to the even 6174.
        TSplitCase{"1.2347", "50", "0.6174", "0.6173"},
        // 33.33 has no exact binary form; the share still comes out whole.
        TSplitCase{"10.00", "33.33", "3.3330", "6.6670"}, TSplitCase{"10.00", "0", "0", "10.00"},
        TSplitCase{"10.00", "100", "10.00", "0"}, TSplitCase{"0.0001", "50", "0", "0.0001"},
        TSplitCase{"0.0003", "50", "0.0002", "0.0001"},
        // A large remaining amount keeps every unit of the total.
        TSplitCase{"999999999.9999", "33.33", "333300000", "666699999.9999"},
        TSplitCase{"999999999.9999", "50", "500000000", "499999999.9999"},
        // A negative remainder splits into two negative shares, which the
        // batch writes neither of.
        TSplitCase{"-1", "50", "-0.5", "-0.5"}, TSplitCase{"0", "12.34", "0", "0"}));
}  // namespace

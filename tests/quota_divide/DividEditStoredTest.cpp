// The stored divisions the dialog writes over: those it cannot match one to
// one with the payment methods are never written over, and a save finds
// them as the dialog read them or writes nothing.
#include <string>
#include <vector>

#include "data/untDataBaseDef.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/Buttons.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"
#include "support/TestOtherUser.h"

namespace {

constexpr char kUnmatched[] = "该指标的已划分数据不能与支付方式一一对应，不能保存划分！";
constexpr char kChanged[] = "该指标已被其他用户修改，请刷新后重新操作！";

struct UnmatchedCase {
  const char* name;
  // Two stored divisions of the quota of 55: ids as SQL values, methods.
  std::string firstId, firstPid, secondId, secondPid;
};

class UnmatchedTest : public DivideTest, public ::testing::WithParamInterface<UnmatchedCase> {};

TEST_P(UnmatchedTest, QuotaIsShownButNeverWrittenOver) {
  const UnmatchedCase& c = GetParam();
  TQuotaRow quota;
  quota.BudgMoney = "55";
  StoreQuota(quota);
  StoreDivid(quota, "a", c.firstPid, "20");
  StoreDivid(quota, "b", c.secondPid, "15");
  host.Database().Exec("update busibudgetDivid set BudgId=" + c.firstId + " where BudgId='a'");
  host.Database().Exec("update busibudgetDivid set BudgId=" + c.secondId + " where BudgId='b'");
  TakeWrites();
  const std::vector<std::string> before = Divids();
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kUnmatched});
    EXPECT_FALSE(d.btnOk->Enabled());
    TypeAndLeave(d, d.pbnCurAccMoney, "40");
    PressSave(d);
    EXPECT_TRUE(IsOpen(d));
    PressClose(d);
  });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
  EXPECT_EQ(Divids(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Divisions, UnmatchedTest,
    ::testing::Values(UnmatchedCase{"NullId", "null", "10", "'2'", "20"},
                      UnmatchedCase{"BlankId", "'  '", "10", "'2'", "20"},
                      UnmatchedCase{"TwoOfOneMethod", "'1'", "10", "'2'", "10"},
                      UnmatchedCase{"UnknownMethod", "'1'", "10", "'2'", "99"}),
    CaseName());

struct ChangedCase {
  const char* name;
  // The other user's change once both have read the quota of 100, whose
  // authorised division 1 holds 30 and direct division 2 holds 70.
  std::string change;
  // The change as the log of writes on the divisions shows it: the only
  // writes there are.
  std::vector<std::string> logged;
};

class ChangedMeanwhileTest : public DivideTest,
                             public ::testing::WithParamInterface<ChangedCase> {};

// Another user's change since the dialog read the quota refuses the save:
// one message, nothing written, the dialog closes so the window refreshes.
TEST_P(ChangedMeanwhileTest, SaveWritesNothingAndTellsTheUser) {
  TQuotaRow quota;
  StoreQuota(quota);
  StoreDivid(quota, "1", "20", "30");
  StoreDivid(quota, "2", "10", "70");
  TTestOtherUser other(host.Database());
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    other.Def()->Execute(GetParam().change);
    TypeAndLeave(d, d.pbnCurAccMoney, "60");
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kChanged});
    EXPECT_FALSE(IsOpen(d));
    EXPECT_FALSE(InDefTrans());
  });
  EXPECT_EQ(TakeWrites(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedMeanwhileTest,
    ::testing::Values(
        ChangedCase{"Grown",
                    "update busibudgetDivid set budgMoney=30.0001 where BudgId='1'",
                    {"update 1 20"}},
        ChangedCase{"Deleted", "delete from busibudgetDivid where BudgId='2'", {"delete 2 10"}},
        // The quota itself lowered or removed: dividing the amount read
        // would divide more than it holds.
        ChangedCase{
            "QuotaLowered", "update busibudget set budgmoney=99.9999 where BudgId='Q1'", {}},
        ChangedCase{"QuotaRemoved", "delete from busibudget where BudgId='Q1'", {}}),
    CaseName());

// Two users open the same quota; the first saves, the second's save finds
// the divisions changed and writes nothing.
TEST_F(DivideTest, SecondOfTwoDialogsOnOneQuotaIsRefused) {
  TQuotaRow quota;
  quota.Iid = "";
  StoreQuota(quota);
  TTestOtherUser other(host.Database());
  RunDialog(quota, [&](TbfrmDividEdit& second) {
    other.Act([&] {
      RunDialog(quota, [](TbfrmDividEdit& first) {
        TypeAndLeave(first, first.pbnCurAccMoney, "60");
        PressSave(first);
        EXPECT_FALSE(IsOpen(first));
      });
    });
    EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"insert 1 20", "insert 2 10"}));
    // The second user divides the whole quota to authorised payment.
    PressSave(second);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kChanged});
    EXPECT_FALSE(IsOpen(second));
  });
  EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|20|600000|0", "2|10|400000|0"}));
}

}  // namespace

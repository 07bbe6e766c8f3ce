// Balancing the division dialog's amounts as the user leaves each current
// amount: the recomputed amount, the messages and the remainder shown.
#include <string>
#include <utility>
#include <vector>

#include "platform/numedit/PBNumEdit.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"

namespace {

constexpr char kNegative[] = "划分金额应大于零，请重新输入！";
constexpr char kOverAllocated[] = "超出可用指标金额。";

enum class TBox { Acc, Dir, Plea };

TPBNumEdit* BoxOf(TbfrmDividEdit& d, TBox box) {
  switch (box) {
    case TBox::Acc:
      return d.pbnCurAccMoney;
    case TBox::Dir:
      return d.pbnCurDirMoney;
    case TBox::Plea:
      break;
  }
  return d.pbnCurPleaMoney;
}

struct BalanceCase {
  const char* name;
  TQuotaRow quota;
  // "1": allocated payment allowed for the logged-in unit.
  std::string pleaFlag;
  std::vector<std::pair<TBox, std::string>> entries;
  std::string acc, dir, plea, spare;
  std::vector<std::string> messages;
};

TQuotaRow Quota(const std::string& iid, const std::string& mid, const std::string& eid = "001001") {
  TQuotaRow quota;
  quota.Iid = iid;
  quota.Mid = mid;
  quota.Eid = eid;
  return quota;
}

class BalanceTest : public DivideTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(BalanceTest, LeavingAnAmountBalancesTheOthers) {
  const BalanceCase& c = GetParam();
  host.SetOption(&TSysOptions::PleaFlag, c.pleaFlag);
  StoreQuota(c.quota);
  RunDialog(c.quota, [&](TbfrmDividEdit& d) {
    for (const auto& [box, text] : c.entries) TypeAndLeave(d, BoxOf(d, box), text);
    EXPECT_EQ(d.pbnCurAccMoney->Value(), c.acc);
    EXPECT_EQ(d.pbnCurDirMoney->Value(), c.dir);
    EXPECT_EQ(d.pbnCurPleaMoney->Value(), c.plea);
    EXPECT_EQ(d.pbnSpareMoney->Value(), c.spare);
    EXPECT_EQ(TakeMessages(), c.messages);
    for (const TShownMessageBox& box : host.Backend().MessageBoxes()) {
      const bool notice = box.Text == kOverAllocated;
      EXPECT_EQ(box.Caption, notice ? "Ostervale 7.1-提示信息" : "Ostervale 7.1-错误提示");
      EXPECT_EQ(box.Flags, MB_OK | (notice ? MB_ICONINFORMATION : MB_ICONWARNING));
    }
    PressClose(d);
  });
  EXPECT_TRUE(Divids().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, BalanceTest,
    ::testing::Values(BalanceCase{"AuthorisedTakesFromDirect",
                                  Quota("", "11"),
                                  "0",
                                  {{TBox::Acc, "60"}},
                                  "60.00",
                                  "40.00",
                                  "0.00",
                                  "0.00",
                                  {}},
                      BalanceCase{"NegativeAuthorisedIsResetAndShowsItsExcess",
                                  Quota("", "11"),
                                  "0",
                                  {{TBox::Acc, "-5"}},
                                  "0.00",
                                  "105.00",
                                  "0.00",
                                  "-5.00",
                                  {kNegative}},
                      BalanceCase{"DirectMayTurnNegativeWithoutMessage",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Plea, "30"}, {TBox::Acc, "80"}},
                                  "80.00",
                                  "-10.00",
                                  "30.00",
                                  "0.00",
                                  {}},
                      BalanceCase{"DirectGivesTheRestToAllocatedWhenShown",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Dir, "70"}},
                                  "0.00",
                                  "70.00",
                                  "30.00",
                                  "0.00",
                                  {}},
                      BalanceCase{"DirectGivesTheRestToAuthorisedWhenNotAllowed",
                                  Quota("P01", "11"),
                                  "0",
                                  {{TBox::Dir, "70"}},
                                  "30.00",
                                  "70.00",
                                  "0.00",
                                  "0.00",
                                  {}},
                      // Allowed for the unit, but the quota's unit code is too long for the
                      // allocated row: the rest goes to the authorised amount the user sees.
                      BalanceCase{"DirectGivesTheRestToAuthorisedWhenAllocatedHidden",
                                  Quota("P01", "11", "001001001"),
                                  "1",
                                  {{TBox::Dir, "70"}},
                                  "30.00",
                                  "70.00",
                                  "0.00",
                                  "0.00",
                                  {}},
                      BalanceCase{"NegativeDirectStays",
                                  Quota("P01", "11"),
                                  "0",
                                  {{TBox::Dir, "-1"}},
                                  "101.00",
                                  "-1.00",
                                  "0.00",
                                  "0.00",
                                  {kNegative}},
                      BalanceCase{"AllocatedTakesFromAuthorised",
                                  Quota("", "11"),
                                  "1",
                                  {{TBox::Plea, "25.5"}},
                                  "74.50",
                                  "0.00",
                                  "25.50",
                                  "0.00",
                                  {}},
                      BalanceCase{"NegativeAllocatedIsReset",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Plea, "-5"}},
                                  "5.00",
                                  "100.00",
                                  "0.00",
                                  "-5.00",
                                  {kNegative}},
                      BalanceCase{"OverAllocatedNature21IsReset",
                                  Quota("P01", "21"),
                                  "1",
                                  {{TBox::Plea, "100.01"}},
                                  "0.00",
                                  "0.00",
                                  "0.00",
                                  "100.00",
                                  {kOverAllocated}},
                      BalanceCase{"LoweredNature21LeavesARemainder",
                                  Quota("P01", "21"),
                                  "1",
                                  {{TBox::Plea, "99.99"}},
                                  "0.00",
                                  "0.00",
                                  "99.99",
                                  "0.01",
                                  {}}),
    CaseName());

TEST_F(DivideTest, EnterInTheAuthorisedAmountMovesOnAndBalances) {
  TQuotaRow quota = Quota("", "11");
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    d.UserFocus(d.pbnCurAccMoney);
    d.pbnCurAccMoney->UserType("60");
    d.UserKeyPress('\r');
    EXPECT_EQ(d.ActiveControl(), d.pbnCurDirMoney);
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "40.00");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.00");
    EXPECT_TRUE(TakeMessages().empty());
    PressClose(d);
  });
}

}  // namespace

// Balancing the division dialog's amounts as the user leaves each current
// amount: the recomputed amount, the messages and the remainder shown.
#include <string>
#include <utility>
#include <vector>

#include "platform/numedit/PBNumEdit.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"

namespace {

// Expected when a typed current amount is below zero, whichever of the three boxes it was typed
// in. The text does not tell whether the amount was reset: a negative authorised or allocated
// amount goes back to zero, while a negative direct amount stays.
constexpr char kNegative[] = "划分金额应大于零，请重新输入！";
constexpr char kOverAllocated[] = "超出可用指标金额。";

enum class TBox { Acc, Dir, Plea };

// The allocated case breaks out to the final return, so every path returns a box. There is no
// default label, which lets a compiler that checks enum switches point out a new enumerator
// without a case here.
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

// One run of the dialog: the quota to open, the amounts typed and what the boxes hold afterwards.
// The four expected amounts are compared as text, so they need all four decimals: "40.0000", not
// "40".
struct BalanceCase {
  const char* name;
  TQuotaRow quota;
  // "1": allocated payment allowed for the logged-in unit.
  std::string pleaFlag;
  // Typed and left in this order, each entry being balanced against what the earlier ones left.
  // With 30 allocated first and 80 authorised next, direct ends at 100 - 30 - 80 = -10.
  std::vector<std::pair<TBox, std::string>> entries;
  std::string acc, dir, plea, spare;
  std::vector<std::string> messages;
};

// Leaves the quota's money at its default, which the expected amounts take to be 100. The default
// unit code has six characters, short enough for the allocated row to show.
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
  // Set before the dialog opens, because the flag helps decide whether the allocated row shows,
  // and with it which box takes the rest when direct is lowered.
  host.SetOption(&TSysOptions::PleaFlag, c.pleaFlag);
  StoreQuota(c.quota);
  RunDialog(c.quota, [&](TbfrmDividEdit& d) {
    for (const auto& [box, text] : c.entries) TypeAndLeave(d, BoxOf(d, box), text);
    EXPECT_EQ(d.pbnCurAccMoney->Value(), c.acc);
    EXPECT_EQ(d.pbnCurDirMoney->Value(), c.dir);
    EXPECT_EQ(d.pbnCurPleaMoney->Value(), c.plea);
    EXPECT_EQ(d.pbnSpareMoney->Value(), c.spare);
    // Compares the whole list over all entries of the case. An empty list therefore also proves
    // that a balance which turned direct to -10 raised nothing.
    EXPECT_EQ(TakeMessages(), c.messages);
    for (const TShownMessageBox& box : host.Backend().MessageBoxes()) {
      // The over-allocation text must come as information under its own caption; a box with
      // another text must be a warning under the error caption.
      const bool notice = box.Text == kOverAllocated;
      EXPECT_EQ(box.Caption, notice ? "Ostervale 7.1-提示信息" : "Ostervale 7.1-错误提示");
      EXPECT_EQ(box.Flags, MB_OK | (notice ? MB_ICONINFORMATION : MB_ICONWARNING));
    }
    PressClose(d);
  });
  // The dialog was closed without saving, so balancing alone must leave no division behind.
  EXPECT_TRUE(Divids().empty());
}

// The total is 100 throughout. A reset leaves a remainder because the other box was computed from
// the typed amount: authorised -5 makes direct 100 + 5 = 105, then becomes 0, so 100 - 105 = -5
// remains. Allocated -5 beside direct 100 makes authorised 5 and also leaves -5. Direct -1 is not
// reset, so authorised 101 brings the remainder to 0. With nature 21 no other box takes the rest:
// 99.99 leaves 0.01, and an excess is reset with the whole 100 remaining.
INSTANTIATE_TEST_SUITE_P(
    Entries, BalanceTest,
    ::testing::Values(BalanceCase{"AuthorisedTakesFromDirect",
                                  Quota("", "11"),
                                  "0",
                                  {{TBox::Acc, "60"}},
                                  "60.0000",
                                  "40.0000",
                                  "0.0000",
                                  "0.0000",
                                  {}},
                      BalanceCase{"NegativeAuthorisedIsResetAndShowsItsExcess",
                                  Quota("", "11"),
                                  "0",
                                  {{TBox::Acc, "-5"}},
                                  "0.0000",
                                  "105.0000",
                                  "0.0000",
                                  "-5.0000",
                                  {kNegative}},
                      BalanceCase{"DirectMayTurnNegativeWithoutMessage",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Plea, "30"}, {TBox::Acc, "80"}},
                                  "80.0000",
                                  "-10.0000",
                                  "30.0000",
                                  "0.0000",
                                  {}},
                      BalanceCase{"DirectGivesTheRestToAllocatedWhenShown",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Dir, "70"}},
                                  "0.0000",
                                  "70.0000",
                                  "30.0000",
                                  "0.0000",
                                  {}},
                      BalanceCase{"DirectGivesTheRestToAuthorisedWhenNotAllowed",
                                  Quota("P01", "11"),
                                  "0",
                                  {{TBox::Dir, "70"}},
                                  "30.0000",
                                  "70.0000",
                                  "0.0000",
                                  "0.0000",
                                  {}},
                      // Allowed for the unit, but the quota's unit code is too long for the
                      // allocated row: the rest goes to the authorised amount the user sees.
                      BalanceCase{"DirectGivesTheRestToAuthorisedWhenAllocatedHidden",
                                  Quota("P01", "11", "001001001"),
                                  "1",
                                  {{TBox::Dir, "70"}},
                                  "30.0000",
                                  "70.0000",
                                  "0.0000",
                                  "0.0000",
                                  {}},
                      BalanceCase{"NegativeDirectStays",
                                  Quota("P01", "11"),
                                  "0",
                                  {{TBox::Dir, "-1"}},
                                  "101.0000",
                                  "-1.0000",
                                  "0.0000",
                                  "0.0000",
                                  {kNegative}},
                      BalanceCase{"AllocatedTakesFromAuthorised",
                                  Quota("", "11"),
                                  "1",
                                  {{TBox::Plea, "25.5"}},
                                  "74.5000",
                                  "0.0000",
                                  "25.5000",
                                  "0.0000",
                                  {}},
                      BalanceCase{"NegativeAllocatedIsReset",
                                  Quota("P01", "11"),
                                  "1",
                                  {{TBox::Plea, "-5"}},
                                  "5.0000",
                                  "100.0000",
                                  "0.0000",
                                  "-5.0000",
                                  {kNegative}},
                      BalanceCase{"OverAllocatedNature21IsReset",
                                  Quota("P01", "21"),
                                  "1",
                                  {{TBox::Plea, "100.0100"}},
                                  "0.0000",
                                  "0.0000",
                                  "0.0000",
                                  "100.0000",
                                  {kOverAllocated}},
                      // Exact money: one 元 (0.0001 万元) over the total is an excess.
                      BalanceCase{"OverAllocatedByOneYuanIsReset",
                                  Quota("P01", "21"),
                                  "1",
                                  {{TBox::Plea, "100.0001"}},
                                  "0.0000",
                                  "0.0000",
                                  "0.0000",
                                  "100.0000",
                                  {kOverAllocated}},
                      BalanceCase{"LoweredNature21LeavesARemainder",
                                  Quota("P01", "21"),
                                  "1",
                                  {{TBox::Plea, "99.9900"}},
                                  "0.0000",
                                  "0.0000",
                                  "99.9900",
                                  "0.0100",
                                  {}}),
    CaseName());

// Enter must do both jobs of leaving the box: move the focus to the direct amount and run the
// balance, 100 - 60 = 40. The quota has no project, so the authorised amount held the whole 100
// before the typing.
TEST_F(DivideTest, EnterInTheAuthorisedAmountMovesOnAndBalances) {
  TQuotaRow quota = Quota("", "11");
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    d.UserFocus(d.pbnCurAccMoney);
    d.pbnCurAccMoney->UserType("60");
    d.UserKeyPress('\r');
    EXPECT_EQ(d.ActiveControl(), d.pbnCurDirMoney);
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "40.0000");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.0000");
    EXPECT_TRUE(TakeMessages().empty());
    PressClose(d);
  });
}

}  // namespace

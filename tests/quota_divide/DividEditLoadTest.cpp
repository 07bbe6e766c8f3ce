// Opening the division dialog: the total, the proposal for a quota never
// divided, the stored divisions, the allocated-payment row and the bureau.
#include <string>

#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"

namespace {

// A quota without stored divisions, described by the two fields that decide where its money is
// proposed: the project and the fund nature.
struct ProposalCase {
  const char* name;
  std::string iid;
  std::string mid;
  // Which current amount holds the whole quota: "acc", "dir" or "plea".
  std::string proposedIn;
};

class ProposalTest : public DivideTest, public ::testing::WithParamInterface<ProposalCase> {};

// Exactly one current amount holds the whole 100 and the other two hold zero, so the remainder is
// zero from the start. The existing amounts stay at zero too, because a proposal is not yet a
// stored division.
TEST_P(ProposalTest, WholeRemainderGoesToOnePaymentMethod) {
  const ProposalCase& c = GetParam();
  TQuotaRow quota;
  quota.Iid = c.iid;
  quota.Mid = c.mid;
  StoreQuota(quota);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnBudgetMoney->Value(), "100.0000");
    EXPECT_EQ(d.pbnCurAccMoney->Value(), c.proposedIn == "acc" ? "100.0000" : "0.0000");
    EXPECT_EQ(d.pbnCurDirMoney->Value(), c.proposedIn == "dir" ? "100.0000" : "0.0000");
    EXPECT_EQ(d.pbnCurPleaMoney->Value(), c.proposedIn == "plea" ? "100.0000" : "0.0000");
    for (TPBNumEdit* existing : {d.pbnAccMoney, d.pbnDirMoney, d.pbnPleaMoney})
      EXPECT_EQ(existing->Value(), "0.0000");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.0000");
    // Fund nature "21" is divided to allocated payment only.
    EXPECT_EQ(d.pbnCurAccMoney->Enabled(), c.mid != "21");
    EXPECT_EQ(d.pbnCurDirMoney->Enabled(), c.mid != "21");
    // The label's hint carries the id of the stored division; with nothing stored there is no id
    // to show.
    EXPECT_TRUE(d.lblAcc->Hint().empty());
    PressClose(d);
  });
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Divids().empty());
}

// A quota with a project is proposed as direct payment and one without as authorised payment.
// Nature 21 goes before the project: its case has project P01 and still ends in the allocated
// amount.
INSTANTIATE_TEST_SUITE_P(Quotas, ProposalTest,
                         ::testing::Values(ProposalCase{"WithProject", "P01", "11", "dir"},
                                           ProposalCase{"WithoutProject", "", "11", "acc"},
                                           // Allocated payment is not allowed for the unit here, so
                                           // the row is hidden, yet the proposal goes there.
                                           ProposalCase{"FundNature21", "P01", "21", "plea"}),
                         CaseName());

// Pid 20 fills the authorised amounts and pid 10 the direct ones, both the existing and the
// current box. 30 + 70 uses up the total, so nothing remains and nothing is proposed on top.
TEST_F(DivideTest, StoredDivisionsFillExistingAndCurrentAmounts) {
  TQuotaRow quota;
  StoreQuota(quota);
  StoreDivid(quota, "7", "20", "30");
  StoreDivid(quota, "8", "10", "70");
  // Another figure type's division of the same key is not this quota's.
  TQuotaRow otherType = quota;
  // The copy differs from the quota in this field alone, so its 5 can be kept out by the figure
  // type and by nothing else. Were it read as well, the direct amount or its id below would no
  // longer match.
  otherType.BType = "1";
  StoreDivid(otherType, "9", "10", "5");
  RunDialog(quota, [](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnAccMoney->Value(), "30.0000");
    EXPECT_EQ(d.pbnCurAccMoney->Value(), "30.0000");
    EXPECT_EQ(d.pbnDirMoney->Value(), "70.0000");
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "70.0000");
    EXPECT_EQ(d.pbnCurPleaMoney->Value(), "0.0000");
    EXPECT_EQ(d.lblAcc->Hint(), "7");
    EXPECT_EQ(d.lblDir->Hint(), "8");
    EXPECT_EQ(d.lblPlea->Hint(), "");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.0000");
    PressClose(d);
  });
}

// The quote in the project code must reach the query as plain text, or the stored row would not be
// found. The 75.0000 left of 100 also shows that a partly divided quota gets no proposal for its
// rest.
TEST_F(DivideTest, KeyWithSingleQuoteFindsItsDivisionsLiterally) {
  TQuotaRow quota;
  quota.Iid = "P'01";
  StoreQuota(quota);
  StoreDivid(quota, "3", "20", "25");
  RunDialog(quota, [](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnCurAccMoney->Value(), "25.0000");
    EXPECT_EQ(d.lblAcc->Hint(), "3");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "75.0000");
    PressClose(d);
  });
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DivideTest, UnreadableDivisionsAreReportedAndNothingIsSaved) {
  TQuotaRow quota;
  StoreQuota(quota);
  // Without the view the read of the stored divisions fails when the dialog opens. The table
  // itself remains, so the last check can still look for rows.
  host.Database().Exec("drop view vwBudgetDivid");
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"读取已划分指标失败，不能保存划分！"});
    EXPECT_FALSE(d.btnOk->Enabled());
    // After a failed read the dialog proposes nothing, although this quota has no division: the
    // amounts already divided are unknown, and a proposal could divide the same money twice.
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "0.0000");
    // The button is disabled, so pressing it must have no effect: the dialog stays open and no row
    // appears.
    PressSave(d);
    EXPECT_TRUE(IsOpen(d));
    PressClose(d);
  });
  EXPECT_TRUE(Divids().empty());
}

struct AllocatedRowCase {
  const char* name;
  std::string eid;
  std::string mid;
  std::string pleaFlag;
  bool shown;
};

class AllocatedRowTest : public DivideTest,
                         public ::testing::WithParamInterface<AllocatedRowCase> {};

// All three conditions must hold together: the option is "1", the nature is 11 or 21, and the unit
// code is at most six characters long.
TEST_P(AllocatedRowTest, ShownForShortUnitCodesOfNature11Or21WhenAllowed) {
  const AllocatedRowCase& c = GetParam();
  host.SetOption(&TSysOptions::PleaFlag, c.pleaFlag);
  TQuotaRow quota;
  quota.Eid = c.eid;
  quota.Mid = c.mid;
  StoreQuota(quota);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pnlPlea->Visible(), c.shown);
    PressClose(d);
  });
}

// Each hidden case breaks one condition and keeps the others: nature 12, a seven-character code,
// or the option at "0". The six- and seven-character codes mark the two sides of the length limit.
INSTANTIATE_TEST_SUITE_P(
    Units, AllocatedRowTest,
    ::testing::Values(AllocatedRowCase{"Nature11", "001001", "11", "1", true},
                      AllocatedRowCase{"Nature21", "001001", "21", "1", true},
                      AllocatedRowCase{"Nature12", "001001", "12", "1", false},
                      AllocatedRowCase{"SixCharacterCode", "001002", "11", "1", true},
                      AllocatedRowCase{"SevenCharacterCode", "0010011", "11", "1", false},
                      AllocatedRowCase{"NotAllowedForTheUnit", "001001", "11", "0", false}),
    CaseName());

// The selected text is the name shown in the box, while burId is the id the dialog keeps for it.
// The two must agree: both are filled or both are empty.
struct BureauCase {
  const char* name;
  int bureauSource;
  std::string quotaBurId;
  std::string selected;
  std::string burId;
  bool enabled;
};

class BureauTest : public DivideTest, public ::testing::WithParamInterface<BureauCase> {};

TEST_P(BureauTest, BureauBoxPreselectsTheQuotasBureau) {
  const BureauCase& c = GetParam();
  // Turns the bureau box on for these cases. The test at the end of the file leaves the option
  // alone and finds the box hidden.
  host.SetOption(&TSysOptions::BureauFlag, "0");
  host.Options().BureauSource = c.bureauSource;
  TQuotaRow quota;
  quota.BurId = c.quotaBurId;
  StoreQuota(quota);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    EXPECT_TRUE(d.cbBurId->Visible());
    EXPECT_TRUE(d.lblBurId->Visible());
    EXPECT_EQ(d.cbBurId->Items()->Count(), 2);
    EXPECT_EQ(d.cbBurId->Text(), c.selected);
    EXPECT_EQ(d.FBurId, c.burId);
    EXPECT_EQ(d.cbBurId->Enabled(), c.enabled);
    PressClose(d);
  });
}

// Source 0 lets the user choose, while source 1 shows the same bureau but locks the box. An id
// missing from the list, such as B9, is dropped rather than kept: the text and the id both come
// out empty, as for a quota without a bureau.
INSTANTIATE_TEST_SUITE_P(
    Modes, BureauTest,
    ::testing::Values(BureauCase{"ChosenInTheDialog", 0, "B2", "国库处", "B2", true},
                      BureauCase{"TakenFromTheUser", 1, "B2", "国库处", "B2", false},
                      BureauCase{"QuotaWithoutBureau", 0, "", "", "", true},
                      BureauCase{"NameNotInTheList", 0, "B9", "", "", true}),
    CaseName());

// The quota does have bureau B1, yet the dialog must not pick it up while the box is hidden, so
// the kept id is empty.
TEST_F(DivideTest, OutsideBureauModeTheBureauBoxStaysHidden) {
  TQuotaRow quota;
  quota.BurId = "B1";
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) {
    EXPECT_FALSE(d.cbBurId->Visible());
    EXPECT_FALSE(d.lblBurId->Visible());
    EXPECT_EQ(d.FBurId, "");
    // The focus opens on the first amount the user can change.
    EXPECT_EQ(d.ActiveControl(), d.pbnCurAccMoney);
    PressClose(d);
  });
}

}  // namespace

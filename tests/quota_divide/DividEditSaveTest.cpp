// 保存 in the division dialog: the checks and their messages, the statements
// written to busibudgetDivid in one transaction, and the failures that keep
// the dialog open with nothing written.
#include <string>
#include <utility>
#include <vector>

#include "data/untDataBaseDef.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Graphics.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"

namespace {

// Raised when the remainder is below zero. The next message is raised for a remainder that is not
// zero, so a remainder of -5 brings both, in this order.
constexpr char kOverRemainder[] = "划分金额不能大于剩余金额，请重新输入！";
constexpr char kNotWhole[] = "请一次划分完相应指标，重新输入！";
constexpr char kNegative[] = "划分金额应大于零，请重新输入！";
constexpr char kSaveFailed[] = "指标划分失败！";

// A division to store before the dialog opens. Pid "20" is the authorised payment and "10" the
// direct one; the amount is text in 万元, such as "0.6172".
struct StoredDivid {
  std::string budgId, pid, amount;
};

struct Entry {
  // "acc", "dir" or "plea".
  std::string box;
  std::string text;
};

// Any name other than "acc" or "dir" selects the allocated amount, so a misspelt name in a case
// would type there without an error.
TPBNumEdit* BoxNamed(TbfrmDividEdit& d, const std::string& box) {
  return box == "acc" ? d.pbnCurAccMoney : box == "dir" ? d.pbnCurDirMoney : d.pbnCurPleaMoney;
}

// Types each entry into its box; the box is left by whatever the user does
// next (the next entry, or a button).
void Enter(TbfrmDividEdit& d, const std::vector<Entry>& entries) {
  for (const Entry& e : entries) Type(d, BoxNamed(d, e.box), e.text);
}

// The messages are listed in the order they appear, and they include those raised by leaving the
// last box as well as those of the check itself. The remainder is the one shown after the refused
// save.
struct CheckCase {
  const char* name;
  std::string iid, mid, pleaFlag;
  std::vector<Entry> entries;
  std::vector<std::string> messages;
  std::string spareAfter;
};

class CheckTest : public DivideTest, public ::testing::WithParamInterface<CheckCase> {};

// The last entry is still being edited when 保存 is pressed, so a single press first balances the
// amounts and then checks them. Both steps add to the one message list compared here.
TEST_P(CheckTest, FailedCheckKeepsTheDialogOpenAndWritesNothing) {
  const CheckCase& c = GetParam();
  host.SetOption(&TSysOptions::PleaFlag, c.pleaFlag);
  TQuotaRow quota;
  quota.Iid = c.iid;
  quota.Mid = c.mid;
  StoreQuota(quota);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    Enter(d, c.entries);
    PressSave(d);
    EXPECT_EQ(TakeMessages(), c.messages);
    for (const TShownMessageBox& box : host.Backend().MessageBoxes()) {
      EXPECT_EQ(box.Caption, "Ostervale 7.1-错误提示");
      EXPECT_EQ(box.Flags, MB_OK | MB_ICONWARNING);
    }
    EXPECT_EQ(d.pbnSpareMoney->Value(), c.spareAfter);
    EXPECT_TRUE(IsOpen(d));
    PressEscape(d);
  });
  EXPECT_TRUE(Divids().empty());
}

// In the last case the typed 110 is itself positive, so leaving the box raises nothing. Direct
// becomes 100 - 110 = -10 and the sum still matches the total, which leaves the check for negative
// amounts as the one that stops the save. In the nature 21 case 100 - 99.99 = 0.01 stays open,
// because the other two boxes are disabled and cannot take it.
INSTANTIATE_TEST_SUITE_P(
    Checks, CheckTest,
    ::testing::Values(
        // Authorised -5.00, left by pressing 保存, is reset to 0.00 with
        // direct 105.00: the remainder of -5.00 brings both messages.
        CheckCase{"NegativeRemainder",
                  "",
                  "11",
                  "0",
                  {{"acc", "-5"}},
                  {kNegative, kOverRemainder, kNotWhole},
                  "-5.0000"},
        CheckCase{"AmountsShortOfTheTotal",
                  "P01",
                  "21",
                  "1",
                  {{"plea", "99.9900"}},
                  {kNotWhole},
                  "0.0100"},
        // Leaving the negative direct amount for 保存 reports it; the check
        // of the same press does not report it again.
        CheckCase{
            "NegativeAmountLeftForSave", "P01", "11", "0", {{"dir", "-1"}}, {kNegative}, "0.0000"},
        // The sum matches, but direct became -10.00.
        CheckCase{"NegativeAmount", "", "11", "0", {{"acc", "110"}}, {kNegative}, "0.0000"}),
    CaseName());

// Leaving the box resets -5 to 0 with direct at 105, so the sum does not match the total. The
// refused save must put the focus back on the authorised amount instead of leaving it on the
// button.
TEST_F(DivideTest, ShortOfTheTotalMovesTheFocusToTheAuthorisedAmount) {
  TQuotaRow quota;
  quota.Iid = "";
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) {
    Enter(d, {{"acc", "-5"}});
    PressSave(d);
    EXPECT_EQ(d.ActiveControl(), d.pbnCurAccMoney);
    PressClose(d);
  });
}

// A later press, with the focus on 保存 or after it moved through the other
// controls, reports the negative amount again, once.
TEST_F(DivideTest, EveryPressReportsANegativeAmountOnce) {
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    Enter(d, {{"dir", "-1"}});
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNegative});
    // The focus is already on the button, so no box is left this time and the message must come
    // from the check itself. At the first press it came from leaving the box, and the check kept
    // quiet.
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNegative});
    // Tab leaves the box for 关闭.
    TypeAndLeave(d, d.pbnCurDirMoney, "-2");
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNegative});
    // Tab has already reported the -2, outside a press of 保存. That earlier message must not
    // silence this press, which has to report the amount once more.
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kNegative});
    EXPECT_TRUE(IsOpen(d));
    PressClose(d);
  });
  EXPECT_TRUE(Divids().empty());
}

// Each write reads "verb id pid", in the order the statements ran. Each row reads "id|pid|amount
// in 1/10000 万元|figure type", so 100 万元 appears as 1000000.
struct SaveCase {
  const char* name;
  std::string iid;
  std::string budgMoney;
  std::vector<StoredDivid> stored;
  std::vector<Entry> entries;
  std::vector<std::string> writes;
  std::vector<std::string> rows;
};

class SaveTest : public DivideTest, public ::testing::WithParamInterface<SaveCase> {};

// The statements and the resulting rows are checked separately: the rows alone would not show a
// needless update that wrote an unchanged amount. The transaction must also be finished once the
// dialog has closed.
TEST_P(SaveTest, SaveWritesTheChangesAndCloses) {
  const SaveCase& c = GetParam();
  TQuotaRow quota;
  quota.Iid = c.iid;
  quota.BudgMoney = c.budgMoney;
  StoreQuota(quota);
  for (const StoredDivid& s : c.stored) StoreDivid(quota, s.budgId, s.pid, s.amount);
  RunDialog(quota, [&](TbfrmDividEdit& d) {
    Enter(d, c.entries);
    PressSave(d);
    EXPECT_FALSE(IsOpen(d));
  });
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(TakeWrites(), c.writes);
  EXPECT_EQ(Divids(), c.rows);
  EXPECT_FALSE(InDefTrans());
}

// The authorised payment is written before the direct one, so with two inserts it gets the lower
// id. Authorised 50 of 100 lowers direct from 70 to 50, and both rows are updated. Authorised 0
// gives direct the full 100: row 5 is deleted and, with the table then empty, the new row gets id
// 1. An amount equal to its stored one yields no statement, and a payment method at zero without a
// stored row yields none either.
INSTANTIATE_TEST_SUITE_P(
    Divisions, SaveTest,
    ::testing::Values(
        SaveCase{
            "FirstDivisionAsProposed", "P01", "100", {}, {}, {"insert 1 10"}, {"1|10|1000000|0"}},
        SaveCase{"StoredDivisionsUpdatedAuthorisedFirst",
                 "P01",
                 "100",
                 {{"7", "20", "30"}, {"8", "10", "70"}},
                 {{"acc", "50"}},
                 {"update 7 20", "update 8 10"},
                 {"7|20|500000|0", "8|10|500000|0"}},
        SaveCase{"ZeroedDivisionDeletedAndNewOneInserted",
                 "P01",
                 "100",
                 {{"5", "20", "100"}},
                 {{"acc", "0"}},
                 // The id is drawn after the delete, inside the transaction.
                 {"delete 5 20", "insert 1 10"},
                 {"1|10|1000000|0"}},
        SaveCase{"TwoInsertsWithSuccessiveIds",
                 "",
                 "100",
                 {},
                 {{"acc", "60"}},
                 {"insert 1 20", "insert 2 10"},
                 {"1|20|600000|0", "2|10|400000|0"}},
        // 0.1 + 0.2 is not 0.3 in floating point; money adds exactly.
        SaveCase{"CentsAddUpExactly",
                 "",
                 "0.3",
                 {},
                 {{"acc", "0.1"}},
                 {"insert 1 20", "insert 2 10"},
                 {"1|20|1000|0", "2|10|2000|0"}},
        SaveCase{"NothingChanged", "P01", "100", {{"4", "10", "100"}}, {}, {}, {"4|10|1000000|0"}},
        // Amounts of four decimals, one 元 being 0.0001 万元, are proposed and
        // saved exactly.
        SaveCase{"ProposalOfFourDecimals",
                 "P01",
                 "4471.8041",
                 {},
                 {},
                 {"insert 1 10"},
                 {"1|10|44718041|0"}},
        SaveCase{"LargestAmount",
                 "P01",
                 "99999999.9999",
                 {},
                 {},
                 {"insert 1 10"},
                 {"1|10|999999999999|0"}},
        SaveCase{"OneYuan", "P01", "0.0001", {}, {}, {"insert 1 10"}, {"1|10|1|0"}},
        // As the batch splits 1.2345 by half: saving unchanged writes nothing.
        SaveCase{"BatchSplitSavedUnchanged",
                 "P01",
                 "1.2345",
                 {{"1", "20", "0.6172"}, {"2", "10", "0.6173"}},
                 {},
                 {},
                 {"1|20|6172|0", "2|10|6173|0"}},
        // The authorised amount takes the exact rest 1000.1178, so the quota
        // ends divided exactly.
        SaveCase{"EditOfAPartlyDividedQuota",
                 "",
                 "1234.5678",
                 {{"1", "20", "1000.1234"}, {"2", "10", "0.0004"}},
                 {{"dir", "234.45"}},
                 {"update 1 20", "update 2 10"},
                 {"1|20|10001178|0", "2|10|2344500|0"}}),
    CaseName());

TEST_F(DivideTest, NewDivisionCarriesTheDialogsFields) {
  // Fixes the date before the save so that the input date can be compared with a constant. The
  // call at the end of the test undoes it, or later tests would go on with this date.
  SetTodayForTesting(2026, 3, 5);
  TQuotaRow quota;
  // Differs from the "0" seen in the other tests' rows, so the check below shows that the figure
  // type is taken from the quota.
  quota.BType = "1";
  quota.IsSecret = "2";
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) { PressSave(d); });
  EXPECT_EQ(DividColumn("1", "Eid||'|'||Mid||'|'||BKid||'|'||IPid||'|'||Bid||'|'||Iid"),
            "001001|11|21|2|2050101|P01");
  EXPECT_EQ(DividColumn("1", "BType||'|'||IsSecret||'|'||Status||'|'||BSource"), "1|2|1|1");
  EXPECT_EQ(DividColumn("1", "Memoo"), "划分预算数CS");
  EXPECT_EQ(DividColumn("1", "UserId"), "0001");
  EXPECT_EQ(DividColumn("1", "DeptClass"), "1");
  EXPECT_EQ(DividColumn("1", "InputDate"), "2026-03-05");
  // Outside the bureau mode the column is left null, not written as an empty text.
  EXPECT_EQ(DividColumn("1", "BurId"), "<null>");
  ResetToday();
}

TEST_F(DivideTest, WithoutAUnitListTheClassIsWrittenEmpty) {
  // A missing unit list does not stop the save: the row is inserted with an empty class. A list
  // whose class is null is a different matter and refuses the save, as the next group of cases
  // shows.
  host.Database().Context().UnitInfo = nullptr;
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) { PressSave(d); });
  EXPECT_EQ(TakeWrites(), std::vector<std::string>{"insert 1 10"});
  EXPECT_EQ(DividColumn("1", "DeptClass"), "");
}

struct DeptClassCase {
  const char* name;
  Variant unitClass;
  // The new division's DeptClass; "<none>" when the save was refused.
  std::string written;
};

class DeptClassTest : public DivideTest, public ::testing::WithParamInterface<DeptClassCase> {};

// The unit class is the host's item read as an integer, as the batch
// division reads it.
TEST_P(DeptClassTest, UnitClassIsWrittenAsAnInteger) {
  const DeptClassCase& c = GetParam();
  // Item 4 of the unit list is the class that ends up in DeptClass.
  host.UnitInfo().SetValue(4, c.unitClass);
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) {
    PressSave(d);
    // A refused save leaves the dialog open, and it has to be closed for the run to end; after a
    // successful save it is already gone.
    if (IsOpen(d)) PressClose(d);
  });
  EXPECT_EQ(DividColumn("1", "DeptClass"), c.written);
  // A class that is no integer is reported, not written as some text.
  EXPECT_EQ(TakeMessages().size(), c.written == "<none>" ? 1u : 0u);
}

// Text holding a number is converted, 2.6 is rounded to 3 rather than cut to 2, and an empty
// variant counts as 0. Null has no integer value, so that save is refused with one message and no
// row exists to read.
INSTANTIATE_TEST_SUITE_P(UnitClasses, DeptClassTest,
                         ::testing::Values(DeptClassCase{"Integer", Variant(3), "3"},
                                           DeptClassCase{"Text", Variant("2"), "2"},
                                           DeptClassCase{"Fraction", Variant(2.6), "3"},
                                           DeptClassCase{"Empty", Variant(), "0"},
                                           DeptClassCase{"Null", Variant::Null(), "<none>"}),
                         CaseName());

struct THostKindCase {
  const char* name;
  THostVariant unitClass;
  std::string written;
};

class HostKindTest : public DivideTest, public ::testing::WithParamInterface<THostKindCase> {};

// A host that keeps the user as an OLE text and the unit class in another
// integer kind than 32 bits.
TEST_P(HostKindTest, TheUserAndTheUnitClassAreReadWhateverTheirKind) {
  // A named local, so that the text object lives to the end of the test, past the save that reads
  // the user.
  const TTestOleText user(u"0042");
  host.UserInfo().SetHostValue(0, user.Value());
  host.UnitInfo().SetHostValue(4, GetParam().unitClass);
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) {
    PressSave(d);
    if (IsOpen(d)) PressClose(d);
  });
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
  EXPECT_EQ(DividColumn("1", "UserId"), "0042");
  EXPECT_EQ(DividColumn("1", "DeptClass"), GetParam().written);
}

// The braces clear the whole record first, so the fields not set here are zero and not leftover
// memory. The raw number is stored as given, without scaling it for the type.
THostVariant HostValue(THostVarType type, int64_t raw) {
  THostVariant value{};
  value.VType = type;
  value.VRaw = raw;
  return value;
}

// Currency holds its value in ten-thousandths, so the raw 50000 is 50000 / 10000 = 5. The other
// kinds hold the integer itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HostKindTest,
    ::testing::Values(THostKindCase{"Smallint", HostValue(hvtSmallint, 2), "2"},
                      THostKindCase{"Byte", HostValue(hvtByte, 3), "3"},
                      THostKindCase{"Int64", HostValue(hvtInt64, 4), "4"},
                      THostKindCase{"Currency", HostValue(hvtCurrency, 50000), "5"}),
    CaseName());

// The trigger refuses pid 10 alone. The authorised 60 is inserted first and succeeds, then the
// direct 40 fails, so an empty table afterwards proves that the first insert was undone with it.
TEST_F(DivideTest, FailingSecondInsertRollsBackTheFirst) {
  host.Database().Exec(
      "create trigger refuseDirect before insert on busibudgetDivid when new.Pid='10' "
      "begin select raise(abort, 'refused'); end");
  TQuotaRow quota;
  quota.Iid = "";
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    Enter(d, {{"acc", "60"}});
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kSaveFailed});
    EXPECT_TRUE(IsOpen(d));
    EXPECT_FALSE(InDefTrans());
    // The hourglass of the save is gone again.
    EXPECT_EQ(host.Backend().Cursors(), (std::vector<TCursor>{crHourGlass, crDefault}));
    // The typed and the balanced amount both survive the failed save, so the user can press 保存
    // again without entering them anew.
    EXPECT_EQ(d.pbnCurAccMoney->Value(), "60.0000");
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "40.0000");
    PressClose(d);
  });
  EXPECT_TRUE(Divids().empty());
  EXPECT_TRUE(TakeWrites().empty());
}

// Authorised 100 leaves direct at 0, which means an update of row 1 followed by a delete of row 2.
// The trigger stops the delete, and row 1 must then be back at its old 40, that is 400000.
TEST_F(DivideTest, FailingDeleteRollsBackTheUpdate) {
  TQuotaRow quota;
  StoreQuota(quota);
  StoreDivid(quota, "1", "20", "40");
  StoreDivid(quota, "2", "10", "60");
  host.Database().Exec(
      "create trigger keepDirect before delete on busibudgetDivid when old.Pid='10' "
      "begin select raise(abort, 'kept'); end");
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    Enter(d, {{"acc", "100"}});
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{kSaveFailed});
    EXPECT_TRUE(IsOpen(d));
    PressClose(d);
  });
  EXPECT_EQ(Divids(), (std::vector<std::string>{"1|20|400000|0", "2|10|600000|0"}));
}

TEST_F(DivideTest, ExhaustedDivisionIdsAreReportedAndNothingIsWritten) {
  TQuotaRow other;
  other.Bid = "2050102";
  // This id is the largest signed 64-bit integer, so no higher one can be drawn. The row belongs
  // to another quota by its Bid, which shows that ids are shared by all quotas, while the dialog
  // still opens on an undivided one.
  StoreDivid(other, "9223372036854775807", "10", "1");
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    PressSave(d);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"划分编号已达到最大值，不能再新增划分！"});
    EXPECT_TRUE(IsOpen(d));
    EXPECT_FALSE(InDefTrans());
    PressClose(d);
  });
  EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
}

TEST_F(DivideTest, RunningTransactionRefusesTheSaveSilently) {
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    // Begun after the dialog has loaded, so that only the save meets the open transaction. It is
    // rolled back below before the dialog closes, since the refused save must leave a transaction
    // it did not begin alone.
    host.Database().Def()->BeginTrans();
    PressSave(d);
    EXPECT_TRUE(IsOpen(d));
    host.Database().Def()->RollbackTrans();
    PressClose(d);
  });
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Divids().empty());
}

TEST_F(DivideTest, FailureWhileFillingTheRowIsReportedAndRolledBack) {
  // Without a user list the user id cannot be read.
  host.Database().Context().UserInfo = nullptr;
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [this](TbfrmDividEdit& d) {
    PressSave(d);
    const auto& shown = host.Backend().MessageBoxes();
    // Stops here when the count is wrong, because the lines below read the first element and would
    // otherwise index an empty list.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, kSaveFailed);
    EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
    EXPECT_TRUE(IsOpen(d));
    EXPECT_FALSE(InDefTrans());
    PressClose(d);
  });
  EXPECT_TRUE(Divids().empty());
}

// Holds the way out as a plain function pointer, so one test body covers the button and the key
// alike.
struct LeaveCase {
  const char* name;
  void (*leave)(TbfrmDividEdit&);
};

class LeaveWithoutSaveTest : public DivideTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveWithoutSaveTest, WritesNothing) {
  TQuotaRow quota;
  StoreQuota(quota);
  RunDialog(quota, [](TbfrmDividEdit& d) {
    // The 60 is still in the box being edited when the dialog is left. Neither way out may turn
    // it, or the proposal already shown, into a stored division.
    Enter(d, {{"acc", "60"}});
    GetParam().leave(d);
    EXPECT_FALSE(IsOpen(d));
  });
  EXPECT_TRUE(Divids().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveWithoutSaveTest,
                         ::testing::Values(LeaveCase{"Close", PressClose},
                                           LeaveCase{"Escape", PressEscape}),
                         CaseName());

// The expected ids are in the order inserted, updated. The name has a default, so a case states it
// just when the stored name itself matters.
struct BureauSaveCase {
  const char* name;
  int bureauSource;
  // The bureau the stored authorised division had, and what both divisions
  // carry afterwards.
  std::string insertedBurId, updatedBurId;
  // The name of bureau B2 as the host holds it, which the dialog lists.
  std::string b2Name = "国库处";
};

class BureauSaveTest : public DivideTest, public ::testing::WithParamInterface<BureauSaveCase> {};

TEST_P(BureauSaveTest, ChosenBureauReachesNewAndUpdatedDivisions) {
  const BureauSaveCase& c = GetParam();
  host.SetOption(&TSysOptions::BureauFlag, "0");
  host.Options().BureauSource = c.bureauSource;
  TQuotaRow quota;
  quota.BurId = "B1";
  StoreQuota(quota);
  StoreDivid(quota, "1", "20", "100");
  // Gives the stored row a bureau different from the quota's B1 and the chosen B2, so the value
  // read afterwards tells where it came from.
  host.Database().Exec("update busibudgetDivid set BurId='B0'");
  // Renamed before the dialog opens, so that its list holds the name exactly as the case gives it,
  // a blank at the end included.
  host.Database().Exec("update PubBureaux set burname='" + c.b2Name + "' where burid='B2'");
  // Drops the statements recorded so far, so that the list compared below holds those of the
  // dialog alone.
  TakeWrites();
  RunDialog(quota, [&c](TbfrmDividEdit& d) {
    // With source 1 the box is locked and the choice is skipped; the preselected bureau then stays
    // as it is.
    if (d.cbBurId->Enabled()) d.cbBurId->UserChoose(d.cbBurId->Items()->IndexOf(c.b2Name));
    // Authorised falls from 100 to 40 and direct takes the other 60, so a single save both updates
    // row 1 and inserts row 2.
    Enter(d, {{"acc", "40"}});
    PressSave(d);
  });
  EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"update 1 20", "insert 2 10"}));
  EXPECT_EQ(DividColumn("1", "BurId"), c.updatedBurId);
  EXPECT_EQ(DividColumn("2", "BurId"), c.insertedBurId);
}

// A bureau chosen in the dialog reaches both rows, even when its name ends in a blank: a lookup
// that trimmed the name would lose the id. With source 1 the dialog writes no bureau at all, so
// the new row holds null and the updated one keeps its B0.
INSTANTIATE_TEST_SUITE_P(Sources, BureauSaveTest,
                         ::testing::Values(BureauSaveCase{"ChosenInTheDialog", 0, "B2", "B2"},
                                           BureauSaveCase{"ChosenNameEndingInABlank", 0, "B2", "B2",
                                                          "国库处 "},
                                           BureauSaveCase{"TakenFromTheUser", 1, "<null>", "B0"}),
                         CaseName());

}  // namespace

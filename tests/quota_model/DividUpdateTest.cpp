/*
 * Checks UpdateDivid, which finds its row by the year and id of the passed division. Seven columns
 * are always set, even to empty text, while the optional ones are set only when their field is not
 * empty, so an empty field means keep the stored value. The stored rows carry Eid 100001 and
 * NewDivid gives 101001, so reading Eid shows which rows an update reached.
 */
#include <string>

#include "quota_model/QuotaModelFixture.h"

namespace {

// Three stored divisions: the one updated (year, "1"), another id of the
// year and the same id in the year before; only the first may change.
class DividUpdateTest : public QuotaModelTest {
 protected:
  DividUpdateTest() {
    StoreDivid(kYear, "1", "100001");
    StoreDivid(kYear, "2", "100001");
    StoreDivid(kYear - 1, "1", "100001");
    TakeStatements();
  }

  // An update that lost its condition on the id would change the first of these rows, and one that
  // lost the year would change the second.
  void ExpectOthersUnchanged() {
    EXPECT_EQ(Divid("Eid,Memoo", "2"), "100001|old memo");
    EXPECT_EQ(Divid("Eid,Memoo", "1", kYear - 1), "100001|old memo");
  }

  // The values StoreDivid writes, in the order of kOptionalColumns; the two constants must change
  // together.
  static constexpr char kStoredOptional[] = "21|20|2026-01-02|u00|1|0|1|old memo|B0|3";
  static constexpr char kOptionalColumns[] =
      "BKid,Pid,InputDate,UserId,Status,BType,BSource,Memoo,BurId,DeptClass";

  TOwned<TBudgetDividManage> writer{New<TBudgetDividManage>(nullptr)};
};

TEST_F(DividUpdateTest, EmptyFieldsKeepTheirStoredValuesAndTheSevenFixedColumnsAreSet) {
  auto divid = NewDivid("1");
  divid->Eid = "101002";
  divid->Mid = "12";
  divid->Bid = "2050102";
  // Iid is one of the fixed columns, so its empty text overwrites the stored P01.
  divid->Iid = "";
  divid->IPid = "3";
  divid->IsSecret = "2";
  divid->BudgMoney = Currency(50);
  // These fields have to be cleared by hand, since NewDivid gives a new row codes that would
  // otherwise be written.
  divid->BKid = divid->Pid = divid->Status = divid->BType = divid->BSource = divid->DeptClass = "";

  EXPECT_TRUE(writer->UpdateDivid(*divid, 0));

  EXPECT_EQ(TakeStatements(),
            std::vector<std::string>{"update busibudgetDivid set Eid='101002',Mid='12',"
                                     "Bid='2050102',Iid='',IPid='3',IsSecret='2',BudgMoney=50 "
                                     "where datayear=2026 and BudgId='1'"});
  EXPECT_EQ(Divid("Eid,Mid,Bid,Iid,IPid,IsSecret", "1"), "101002|12|2050102||3|2");
  EXPECT_EQ(DividUnits("1"), "500000");
  EXPECT_EQ(Divid(kOptionalColumns, "1"), kStoredOptional);
  ExpectOthersUnchanged();
}

TEST_F(DividUpdateTest, SetFieldsAreWrittenInTheirOrderButDeptClassNever) {
  auto divid = NewDivid("1");
  divid->BKid = "22";
  divid->Pid = kPidDirect;
  divid->InputDate = "2026-04-01";
  divid->UserId = "u02";
  divid->Status = "0";
  divid->BType = kBTypeBudget;
  divid->BSource = "2";
  divid->Memoo = "new memo";
  divid->BurId = "B2";
  // The 9 must not reach the table: the statement ends its set list with BurId, and the row read
  // below still shows the stored 3.
  divid->DeptClass = "9";

  writer->UpdateDivid(*divid, 3);

  const auto statements = TakeStatements();
  ASSERT_EQ(statements.size(), 1u);
  // The match runs from the last fixed column to the end of the condition, so an extra, missing or
  // misplaced column would break it. NewDivid's amount of 125000 units appears as 12.5.
  EXPECT_NE(statements[0].find(",BudgMoney=12.5,Bkid='22',Pid='10',InputDate='2026-04-01',"
                               "UserId='u02',Status='0',BType='1',BSource='2',Memoo='new memo',"
                               "BurId='B2' where datayear=2026 and BudgId='1'"),
            std::string::npos)
      << statements[0];
  EXPECT_EQ(Divid(kOptionalColumns, "1"), "22|10|2026-04-01|u02|0|1|2|new memo|B2|3");
  ExpectOthersUnchanged();
}

TEST_F(DividUpdateTest, IdHoldingAQuoteMatchesOnlyThatId) {
  // Without doubled quotes the condition would hold for every row, and the checks on the other
  // divisions would fail.
  StoreDivid(kYear, "7' or '1'='1", "100001");
  auto divid = NewDivid("7' or '1'='1");

  writer->UpdateDivid(*divid, 0);

  EXPECT_EQ(Divid("Eid", "7' or '1'='1"), "101001");
  EXPECT_EQ(Divid("Eid", "1"), "100001");
  ExpectOthersUnchanged();
}

TEST_F(DividUpdateTest, UpdateOfNoStoredRowHasRun) {
  // Matching no row is not a failure; only a statement that is refused raises.
  EXPECT_TRUE(writer->UpdateDivid(*NewDivid("99"), 0));
  EXPECT_EQ(DividCount(), "3");
}

TEST_F(DividUpdateTest, FailedUpdateRaisesAndChangesNothing) {
  // The trigger aborts each update of the table, which makes a well-formed statement fail inside
  // the engine.
  db.Exec(
      "create trigger refuseUpdate before update on busibudgetDivid "
      "begin select raise(abort, 'refused'); end");

  try {
    writer->UpdateDivid(*NewDivid("1"), 0);
    FAIL() << "a refused update must raise";
  } catch (const TExceptBudgetDividManage& e) {
    EXPECT_EQ(e.Message(), "指标修改失败!");
  }
  EXPECT_EQ(Divid("Eid", "1"), "100001");
}

}  // namespace

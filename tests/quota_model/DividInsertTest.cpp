/*
 * Checks InsertDivid from the statement it builds to the row that results. Fifteen columns are
 * written whatever they hold, and four optional ones are added only when they are not empty. The
 * tests start from NewDivid, change a few fields, insert, and then read the log or the stored row.
 * A refused insert raises TExceptBudgetDividManage rather than returning false.
 */
#include <string>

#include "quota_model/QuotaModelFixture.h"

namespace {

using DividInsertTest = QuotaModelTest;

TEST_F(DividInsertTest, WritesTheFifteenFixedColumnsAndLeavesEmptyOptionalOnesOut) {
  auto divid = NewDivid("1");
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));

  EXPECT_TRUE(writer->InsertDivid(*divid));

  EXPECT_EQ(TakeStatements(),
            std::vector<std::string>{
                "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,"
                "budgMoney,Status,BType,BSource,DeptClass,IsSecret) values (2026,'1','101001',"
                "'11','21','2','20','2050101','P01',12.5,'1','0','1','3','1')"});
  // Columns left out of the insert end up null, which Divid shows as "<null>" and so keeps apart
  // from empty text.
  EXPECT_EQ(Divid("InputDate,UserId,Memoo,BurId", "1"), "<null>|<null>|<null>|<null>");
}

TEST_F(DividInsertTest, WritesTheFourOptionalColumnsLastWhenSet) {
  auto divid = NewDivid("1");
  divid->InputDate = "2026-03-05";
  divid->UserId = "u01";
  divid->Memoo = "划分控制数CS";
  divid->BurId = "B1";
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));

  writer->InsertDivid(*divid);

  const auto statements = TakeStatements();
  ASSERT_EQ(statements.size(), 1u);
  EXPECT_NE(statements[0].find("IsSecret,InputDate,UserId,Memoo,BurId) values ("),
            std::string::npos);
  // The leading '1' is IsSecret, the last fixed value, so this match also pins the place where the
  // optional values begin.
  EXPECT_NE(statements[0].find(",'1','2026-03-05','u01','划分控制数CS','B1')"), std::string::npos);
  EXPECT_EQ(Divid("InputDate,UserId,Memoo,BurId", "1"), "2026-03-05|u01|划分控制数CS|B1");
}

TEST_F(DividInsertTest, EmptyFixedFieldsAreStoredAsEmptyTextNotAsColumnDefaults) {
  auto divid = NewDivid("1");
  divid->Status = divid->BType = divid->BSource = divid->DeptClass = divid->IsSecret = "";
  divid->Iid = "";
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));

  writer->InsertDivid(*divid);

  // Six empty texts joined by five bars; a null among them would show as "<null>".
  EXPECT_EQ(Divid("Status,BType,BSource,DeptClass,IsSecret,Iid", "1"), "|||||");
}

TEST_F(DividInsertTest, AmountsAreWrittenAsPlainNumeralsAndStoredExactly) {
  // raw counts units of 1/10000, so 125000 is written as 12.5 and 1 as 0.0001. A numeral with an
  // exponent or padded zeros would fail the match.
  struct Case {
    int64_t raw;
    const char* numeral;
  };
  const Case cases[] = {
      {125000, "12.5"}, {1000000, "100"}, {1, "0.0001"}, {123456789, "12345.6789"}, {0, "0"}};
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.numeral);
    // Each case needs an id of its own, because an insert on a stored year and id raises.
    auto divid = NewDivid(std::to_string(++id));
    divid->BudgMoney = Currency::FromRaw(c.raw);
    // Empties the log, so that the size check below counts this insert alone.
    TakeStatements();

    writer->InsertDivid(*divid);

    const auto statements = TakeStatements();
    ASSERT_EQ(statements.size(), 1u);
    // The amount stands between Iid 'P01' and Status '1'. Matching both neighbours keeps 100 from
    // passing as part of a longer number.
    EXPECT_NE(statements[0].find("'P01'," + std::string(c.numeral) + ",'1'"), std::string::npos)
        << statements[0];
    EXPECT_EQ(DividUnits(divid->BudgId), std::to_string(c.raw));
  }
}

TEST_F(DividInsertTest, QuotesInsideTextsAreStoredLiterally) {
  auto divid = NewDivid("1");
  divid->Memoo = "it's 'quoted'";
  divid->Iid = "P'01";
  // Without doubled quotes this text would close the literal and the values list, and the rest
  // would be read as a further statement.
  divid->UserId = "'); delete from busibudgetDivid; --";
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));

  writer->InsertDivid(*divid);

  EXPECT_EQ(Divid("Memoo,Iid,UserId", "1"),
            "it's 'quoted'|P'01|'); delete from busibudgetDivid; --");
}

TEST_F(DividInsertTest, TheDateGoesInAsTheDateLiteralOfDefsDialect) {
  // "Def" now speaks Access, whose date literal #2026-03-05# the embedded
  // engine cannot read: only the insert that writes a date fails.
  db.Def()->Close();
  db.Def()->SetConnectionString(db.ConnectionString("Microsoft.Jet.OLEDB.4.0"));
  db.Def()->Open();
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));
  auto undated = NewDivid("1");
  auto dated = NewDivid("2");
  dated->InputDate = "2026-03-05";

  EXPECT_TRUE(writer->InsertDivid(*undated));
  EXPECT_THROW(writer->InsertDivid(*dated), TExceptBudgetDividManage);

  // The one row is the undated division; the dated one left nothing behind.
  EXPECT_EQ(DividCount(), "1");
}

TEST_F(DividInsertTest, FailedInsertRaisesAndKeepsTheStoredDivision) {
  // The stored row has Eid 100001 and NewDivid gives 101001, so the Eid read at the end tells
  // whether the failed insert replaced the row.
  StoreDivid(kYear, "1", "100001");
  auto divid = NewDivid("1");
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));

  try {
    writer->InsertDivid(*divid);
    // FAIL ends the test here, so an insert that does not raise cannot pass unnoticed.
    FAIL() << "an insert on a stored year and id must raise";
  } catch (const TExceptBudgetDividManage& e) {
    EXPECT_EQ(e.Message(), "插入指标数据失败!");
  }
  EXPECT_EQ(DividCount(), "1");
  EXPECT_EQ(Divid("Eid", "1"), "100001");
}

}  // namespace

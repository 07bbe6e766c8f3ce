// TADOQuery: rows held in memory, navigation, typed field values and errors.
#include <gtest/gtest.h>

#include <thread>

#include "platform/db/ADOQuery.h"
#include "platform/rtl/Exceptions.h"
#include "support/TestDatabase.h"

namespace {

// Each test starts with the keys 01, 02 and 03, the last with a null name. Many expected counts
// and values below rest on exactly these three rows.
class QueryTest : public ::testing::Test {
 protected:
  TTestDatabase db;
  TOwned<TADOQuery> query{New<TADOQuery>(nullptr)};

  void SetUp() override {
    query->SetConnection(db.Def());
    db.Exec("insert into pubbudgetkind (bkid, bkname) values ('01', '财政拨款')");
    db.Exec("insert into pubbudgetkind (bkid, bkname) values ('02', '预算外')");
    db.Exec("insert into pubbudgetkind (bkid, bkname) values ('03', null)");
  }

  // May be called while a result is open, since setting new text closes it.
  void OpenSql(const std::string& sql) {
    query->SetSQLText(sql);
    query->Open();
  }
};

TEST_F(QueryTest, NavigatesTheRowsHeldInMemory) {
  OpenSql("select bkid, bkname from pubbudgetkind order by bkid");
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RecordCount(), 3);
  EXPECT_TRUE(query->Bof());
  std::vector<std::string> seen;
  // Next on the last row sets Eof without moving, so the loop sees each row once and the query
  // remains on row 3.
  for (; !query->Eof(); query->Next())
    seen.push_back(std::to_string(query->RecNo()) + ":" + query->FieldByName("bkid")->AsString());
  EXPECT_EQ(seen, (std::vector<std::string>{"1:01", "2:02", "3:03"}));
  // Eof stays on the last row; First goes back.
  EXPECT_EQ(query->FieldByName("BKID")->AsString(), "03");
  query->First();
  EXPECT_EQ(query->RecNo(), 1);
  EXPECT_FALSE(query->Eof());
  EXPECT_EQ(query->Fields()[1]->AsString(), "财政拨款");
}

TEST_F(QueryTest, AForwardOnlyQueryReadsItsRowsAsItMoves) {
  query->SetCursorKind(TCursorKind::ForwardOnly);
  OpenSql("select bkid, bkname from pubbudgetkind order by bkid");
  EXPECT_TRUE(query->Bof());
  EXPECT_FALSE(query->IsEmpty());
  query->First();  // still on the first row: allowed
  std::vector<std::string> seen;
  for (; !query->Eof(); query->Next())
    seen.push_back(std::to_string(query->RecNo()) + ":" + query->FieldByName("bkid")->AsString());
  EXPECT_EQ(seen, (std::vector<std::string>{"1:01", "2:02", "3:03"}));
  EXPECT_EQ(query->FieldByName("bkid")->AsString(), "03");
  // Rows already passed are not kept, so there is no way back once the query has moved. The number
  // of rows is refused as well, even with all of them read.
  EXPECT_THROW(query->First(), EDatabaseError);
  EXPECT_THROW(query->RecordCount(), EDatabaseError);
  // The statement was let go: the table can be written and the query opens
  // again on its new rows.
  query->Close();
  db.Exec("delete from pubbudgetkind where bkid <> '02'");
  query->Open();
  EXPECT_EQ(query->Fields()[0]->AsString(), "02");
  query->Next();
  EXPECT_TRUE(query->Eof());
}

TEST_F(QueryTest, AForwardOnlyRowThatCannotBeReadEndsTheRowsWithTheEnginesError) {
  query->SetCursorKind(TCursorKind::ForwardOnly);
  // Taking abs of the smallest 64-bit integer overflows and makes the engine fail. The case
  // expression reaches it only for row 02, so the open and row 01 succeed and the error comes in
  // the middle of the rows.
  OpenSql(
      "select bkid, case when bkid = '02' then abs(-9223372036854775808) end from pubbudgetkind"
      " order by bkid");
  EXPECT_EQ(query->Fields()[0]->AsString(), "01");
  EXPECT_THROW(query->Next(), EDatabaseError);
  // The failed move ends the rows, so a loop that tests Eof stops even if it catches the error.
  // The field values stay those of row 01.
  EXPECT_TRUE(query->Eof());
  EXPECT_EQ(query->Fields()[0]->AsString(), "01");
}

TEST_F(QueryTest, AnEmptyForwardOnlyResultOpensWithItsFields) {
  query->SetCursorKind(TCursorKind::ForwardOnly);
  OpenSql("select bkid from pubbudgetkind where bkid = 'none'");
  EXPECT_TRUE(query->IsEmpty());
  EXPECT_TRUE(query->Eof());
  // The columns are known although no row came, so a field can be fetched and reads as null.
  EXPECT_TRUE(query->Fields()[0]->IsNull());
}

TEST_F(QueryTest, NewStatementTextClosesTheOldResult) {
  OpenSql("select 'old'");
  query->SetSQLText("select 'new'");
  // The old rows go as soon as the text changes, not at the next Open, so the text and the rows
  // never disagree.
  EXPECT_FALSE(query->Active());
  query->Open();
  EXPECT_EQ(query->Fields()[0]->AsString(), "new");
}

TEST_F(QueryTest, RowsStayAfterTheTableChanges) {
  OpenSql("select bkid from pubbudgetkind order by bkid");
  db.Exec("delete from pubbudgetkind");
  // The table is empty by now, so both the move to row 02 and the count of 3 can only come from
  // the rows read at Open.
  query->Next();
  EXPECT_EQ(query->RecordCount(), 3);
  EXPECT_EQ(query->Fields()[0]->AsString(), "02");
}

TEST_F(QueryTest, FieldsConvertTheirValues) {
  OpenSql(
      "select 7 as i, 2.5 as f, 11.0 as whole, 'abc' as t, null as n, ' 12 ' as padded, "
      "'3.14159' as money, 123456789.12345 as big");
  const TFields& f = query->Fields();
  ASSERT_EQ(f.Count(), 8);
  EXPECT_EQ(f[0]->FieldName(), "i");
  EXPECT_EQ(f[0]->AsString(), "7");
  EXPECT_EQ(f[0]->AsFloat(), 7.0);
  // Currency holds ten-thousandths as a whole number; FromRaw takes that number directly.
  EXPECT_EQ(f[0]->AsCurrency(), Currency(7));
  EXPECT_EQ(f[1]->AsString(), "2.5");
  EXPECT_EQ(f[1]->AsInteger(), 2);  // half to even
  // A whole floating value is written without a fraction: 11.0 gives "11".
  EXPECT_EQ(f[2]->AsString(), "11");
  EXPECT_EQ(f[3]->AsString(), "abc");
  // Text that is no number raises an error instead of reading as 0, while the padded ' 12 '
  // further down is accepted as 12.
  EXPECT_THROW(f[3]->AsInteger(), EConvertError);
  EXPECT_THROW(f[3]->AsFloat(), EConvertError);
  EXPECT_TRUE(f[4]->IsNull());
  // A null reads as "" or 0 without an error, so only IsNull tells it from a real empty text or
  // zero.
  EXPECT_EQ(f[4]->AsString(), "");
  EXPECT_EQ(f[4]->AsInteger(), 0);
  EXPECT_TRUE(f[4]->Value().IsNull());
  EXPECT_FALSE(f[5]->IsNull());
  EXPECT_EQ(f[5]->AsInteger(), 12);
  // 3.14159 has one digit too many and rounds to 3.1416, raw 31416.
  EXPECT_EQ(f[6]->AsCurrency(), Currency::FromRaw(31416));
  // 123456789.12345 is 1234567891234.5 ten-thousandths. The result is the even neighbour
  // 1234567891234, where rounding half up would give ...235.
  EXPECT_EQ(f[7]->AsCurrency(), Currency::FromRaw(1234567891234));
  // Value keeps the kind of number the engine returned, integer or floating, rather than turning
  // everything into one type.
  EXPECT_EQ(f[0]->Value().VarType(), TVarType::varInteger);
  EXPECT_EQ(f[1]->Value().VarType(), TVarType::varDouble);
  EXPECT_EQ(query->FieldValues("T").AsString(), "abc");
}

TEST_F(QueryTest, FieldLookUpIgnoresCaseAndNamesTheMissingField) {
  OpenSql("select bkid, bkname from pubbudgetkind");
  // Both ways lead to the same field object, not to equal copies.
  EXPECT_EQ(query->FindField("BkName"), query->Fields()[1]);
  // FindField answers a missing name with null, so a caller can test for it; FieldByName raises an
  // error that names the field.
  EXPECT_EQ(query->FindField("nothing"), nullptr);
  try {
    query->FieldByName("nothing");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'nothing' not found");
  }
  // Index 2 is one past the last of the two fields. A bad position raises a list error, unlike a
  // bad name.
  EXPECT_THROW(query->Fields()[2], EListError);
}

TEST_F(QueryTest, EmptyResultOpensWithItsFields) {
  OpenSql("select bkid from pubbudgetkind where bkid = 'none'");
  EXPECT_TRUE(query->IsEmpty());
  EXPECT_TRUE(query->Eof());
  EXPECT_TRUE(query->Bof());
  EXPECT_EQ(query->RecordCount(), 0);
  // Rows count from 1, so 0 means there is no current row. Bof and Eof both hold in this state.
  EXPECT_EQ(query->RecNo(), 0);
  EXPECT_TRUE(query->FieldByName("bkid")->IsNull());
  EXPECT_EQ(query->FieldByName("bkid")->AsString(), "");
}

TEST_F(QueryTest, FailedOpenLeavesTheQueryClosed) {
  const char* failing[] = {
      "select * from nosuchtable",
      "delete from pubbudgetkind",  // no result set: refused before it runs
      "select 1; delete from pubbudgetkind",
  };
  for (const char* sql : failing) {
    query->SetSQLText(sql);
    EXPECT_THROW(query->Open(), EDatabaseError) << sql;
    EXPECT_FALSE(query->Active()) << sql;
    // A failed open leaves no fields behind either, so nothing can be mistaken for a result.
    EXPECT_EQ(query->Fields().Count(), 0) << sql;
  }
  // All three rows are left, so neither the lone delete nor the one after the semicolon ran.
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "3");
}

TEST_F(QueryTest, ClosedQueryRefusesReadsAndOpensAgain) {
  OpenSql("select bkid from pubbudgetkind order by bkid");
  TField* field = query->Fields()[0];
  query->Close();
  // The field was fetched while the query was open. Reading it after Close raises an error instead
  // of giving the old value.
  EXPECT_THROW(field->AsString(), EDatabaseError);
  EXPECT_THROW(query->RecordCount(), EDatabaseError);
  EXPECT_THROW(query->Next(), EDatabaseError);
  // The statement can also be built line by line. The lines are joined with a break between them,
  // so bkname and from stay separate words.
  query->SQL()->Clear();
  query->SQL()->Add("select bkname");
  query->SQL()->Add("from pubbudgetkind where bkid = '02'");
  query->Open();
  EXPECT_EQ(query->Fields()[0]->AsString(), "预算外");
}

TEST_F(QueryTest, OpensAClosedConnectionAndForgetsAFreedOne) {
  db.Def()->Close();
  OpenSql("select count(*) from pubbudgetkind");
  EXPECT_TRUE(db.Def()->Connected());

  TADOConnection* own = New<TADOConnection>(nullptr);
  own->SetConnectionString(db.ConnectionString());
  query->SetConnection(own);
  // The query is linked to this connection while it still shows rows read through the first one.
  // Freeing it must clear the link but leave the rows.
  TObject::Free(own);
  EXPECT_EQ(query->Connection(), nullptr);
  EXPECT_EQ(query->Fields()[0]->AsString(), "3");  // the rows stay
  query->Close();
  // Reading held rows needs no connection, but opening does.
  EXPECT_THROW(query->Open(), EDatabaseError);
}

TEST_F(QueryTest, WorkerThreadsOpenQueriesOnTheSharedConnection) {
  // As the background loader does: the queries are made and linked to the
  // connection here, opened on workers while this thread writes.
  constexpr int kRounds = 50;
  auto makeQueries = [this] {
    std::vector<TOwned<TADOQuery>> queries;
    for (int i = 0; i < kRounds; ++i) {
      queries.emplace_back(New<TADOQuery>(nullptr));
      queries.back()->SetConnection(db.Def());
      // The filter makes the answer independent of timing: the rows written meanwhile have keys
      // starting with x, which sort after '04', so the count is 3 whenever a worker gets to run.
      queries.back()->SetSQLText("select count(*) from pubbudgetkind where bkid < '04'");
    }
    return queries;
  };
  auto first = makeQueries(), second = makeQueries();
  auto openAll = [](std::vector<TOwned<TADOQuery>>* queries) {
    for (auto& q : *queries) q->Open();
  };
  // Each worker has its own list, so no query is touched by two threads; the connection is what
  // all three share.
  std::thread a(openAll, &first), b(openAll, &second);
  for (int i = 0; i < kRounds; ++i)
    db.Def()->Execute("insert into pubbudgetkind (bkid) values ('x" + std::to_string(i) + "')");
  // Both workers must be done before this thread reads the fields they filled.
  a.join();
  b.join();
  for (auto* queries : {&first, &second})
    for (auto& q : *queries) EXPECT_EQ(q->Fields()[0]->AsString(), "3");
}

}  // namespace

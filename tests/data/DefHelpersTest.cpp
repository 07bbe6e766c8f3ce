// The helpers on "Def": failures become False, transactions do not nest.
#include <gtest/gtest.h>

#include "platform/rtl/Text.h"
#include "support/TestDatabase.h"

namespace {

// Exercises the free functions that run SQL and transactions on "Def". They take no connection and
// find it through the context's manager, so tests redirect or break them by changing that manager.
// ExecDefSQL and OpenDefQuery turn failures into false, while GetDefConnection, BeginDefTrans and
// CommitDefTrans can throw.
class DefHelpersTest : public ::testing::Test {
 protected:
  TTestDatabase db;

  std::string Count(const std::string& table) { return db.Text("select count(*) from " + table); }
};

TEST_F(DefHelpersTest, GetDefConnectionIsTheManagersDef) {
  EXPECT_EQ(GetDefConnection(), db.Def());
}

TEST_F(DefHelpersTest, NoManagerYetIsAFailureNotACrash) {
  db.Context().DbManager = nullptr;
  EXPECT_THROW(GetDefConnection(), EInvalidOperation);
  EXPECT_FALSE(ExecDefSQL("select 1"));
  IARQueryPtr query;
  EXPECT_FALSE(OpenDefQuery("select 1", query));
  EXPECT_THROW(BeginDefTrans(), EInvalidOperation);
}

TEST_F(DefHelpersTest, ExecDefSqlTurnsFailuresIntoFalse) {
  EXPECT_FALSE(ExecDefSQL("insert into pubbudgetkind (bkid, nosuchcolumn) values ('01', 'x')"));
  EXPECT_TRUE(ExecDefSQL("insert into pubbudgetkind (bkid, bkname) values ('01', 'x')"));
  // A select is accepted too; success means only that the statement ran.
  EXPECT_TRUE(ExecDefSQL("select * from pubbudgetkind"));
  EXPECT_EQ(Count("pubbudgetkind"), "1");
}

TEST_F(DefHelpersTest, OpenDefQueryLeavesTheHandleAloneOnFailure) {
  IARQueryPtr held;
  ASSERT_TRUE(OpenDefQuery("select 'kept' as k", held));
  TARQuery* kept = held->GetQuery();
  // The handle holds the sole reference, so the query lives exactly as long as the handle does.
  EXPECT_EQ(kept->RefCount(), 1);

  // The handle may be replaced only after the new query has opened. The caller therefore keeps its
  // earlier, still readable result when the open fails.
  EXPECT_FALSE(OpenDefQuery("select * from nosuchtable", held));
  EXPECT_EQ(held->GetQuery(), kept);
  EXPECT_EQ(kept->FieldByName("k")->AsString(), "kept");

  IARQueryPtr empty;
  EXPECT_FALSE(OpenDefQuery("select * from nosuchtable", empty));
  EXPECT_FALSE(empty);
}

TEST_F(DefHelpersTest, OpenDefQueryOfNoRowsGivesAnOpenEmptyQuery) {
  IARQueryPtr query;
  ASSERT_TRUE(OpenDefQuery("select * from pubbudgetkind", query));
  EXPECT_TRUE(query->GetQuery()->Active());
  EXPECT_TRUE(query->GetQuery()->IsEmpty());
  EXPECT_EQ(query->GetQuery()->RefCount(), 1);
}

TEST_F(DefHelpersTest, BeginDefTransRefusesASecondTransaction) {
  EXPECT_FALSE(InDefTrans());
  EXPECT_TRUE(BeginDefTrans());
  EXPECT_TRUE(InDefTrans());
  // False means a transaction was already running and goes on. A caller that gets false must not
  // commit or roll back, or it would end the outer transaction.
  EXPECT_FALSE(BeginDefTrans());
  EXPECT_TRUE(InDefTrans());
  CommitDefTrans();
  EXPECT_FALSE(InDefTrans());
  EXPECT_TRUE(BeginDefTrans());
  RollbackDefTrans();
  EXPECT_FALSE(InDefTrans());
  EXPECT_THROW(CommitDefTrans(), EDatabaseError);
}

TEST_F(DefHelpersTest, RollbackLeavesNothingWritten) {
  ASSERT_TRUE(BeginDefTrans());
  EXPECT_TRUE(ExecDefSQL("insert into pubbudgetkind (bkid) values ('01')"));
  EXPECT_TRUE(ExecDefSQL("insert into pubbudgetkind (bkid) values ('02')"));
  // The duplicate undoes only its own insert; the two earlier rows stay in the open transaction
  // until the rollback.
  EXPECT_FALSE(ExecDefSQL("insert into pubbudgetkind (bkid) values ('01')"));  // unique
  EXPECT_EQ(Count("pubbudgetkind"), "2");  // the transaction goes on
  RollbackDefTrans();
  EXPECT_EQ(Count("pubbudgetkind"), "0");
}

TEST_F(DefHelpersTest, QuotedTextIsStoredAndMatchedLiterally) {
  const std::string texts[] = {"O'Brien", "'); delete from pubbudgetkind; --", "''", "财政'拨款"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    // The byte length serves as a unique bkid: 7, 33, 2 and 13 for these four texts in UTF-8.
    ASSERT_TRUE(ExecDefSQL("insert into pubbudgetkind (bkid, bkname) values (" +
                           QuotedStr(IntToStr(text.size())) + "," + QuotedStr(text) + ")"));
    IARQueryPtr query;
    ASSERT_TRUE(
        OpenDefQuery("select bkname from pubbudgetkind where bkname = " + QuotedStr(text), query));
    ASSERT_EQ(query->GetQuery()->RecordCount(), 1);
    EXPECT_EQ(query->GetQuery()->Fields()[0]->AsString(), text);
  }
  EXPECT_EQ(Count("pubbudgetkind"), "4");
}

TEST_F(DefHelpersTest, BusyDatabaseFailsBeginningAndWritesNothing) {
  TOwned<TADOConnection> other(New<TADOConnection>(nullptr));
  other->SetConnectionString(db.ConnectionString());
  // The second connection's open transaction blocks writers on "Def".
  other->BeginTrans();
  // Keeps the wait for the lock short, in milliseconds.
  db.Def()->SetBusyTimeout(50);

  // A busy database throws, whereas a transaction already open on "Def" returns false.
  EXPECT_THROW(BeginDefTrans(), EDatabaseError);
  EXPECT_FALSE(InDefTrans());
  EXPECT_FALSE(ExecDefSQL("insert into pubbudgetkind (bkid) values ('01')"));
  other->RollbackTrans();
  EXPECT_EQ(Count("pubbudgetkind"), "0");
}

TEST_F(DefHelpersTest, UnregisteredDefIsCreatedClosedWithTheManagersString) {
  TAdoConn* hostDef = db.Def();
  // Only the list entry goes; the fixture's connection object still exists, so its address can be
  // compared with the new one.
  db.Manager()->Connections()->Delete(db.Manager()->IndexOfConnection("Def"));
  TAdoConn* created = GetDefConnection();
  EXPECT_NE(created, hostDef);
  EXPECT_FALSE(created->Connected());
  EXPECT_EQ(created->ConnectionString(), db.ConnectionString());
  // The components connect on first use.
  EXPECT_TRUE(ExecDefSQL("insert into pubbudgetkind (bkid) values ('01')"));
  EXPECT_EQ(GetDefConnection(), created);

  // A string without a data source: the "Def" created from it cannot connect, and both helpers
  // report that as false.
  db.Manager()->SetConnectionString("Provider=SQLite");
  db.Manager()->Connections()->Delete(db.Manager()->IndexOfConnection("Def"));
  IARQueryPtr query;
  EXPECT_FALSE(OpenDefQuery("select 1", query));
  EXPECT_FALSE(ExecDefSQL("select 1"));
}

}  // namespace

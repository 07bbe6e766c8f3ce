// TADOConnection and TADOCommand over a fresh host database: connection
// strings, statements, transactions and a database another connection holds.
#include <gtest/gtest.h>

#include "platform/db/ADOCommand.h"
#include "platform/db/ConnectionString.h"
#include "support/TestDatabase.h"

namespace {

// One look-up: the connection string, the key asked for and the value expected. A missing key and
// an empty text both give an empty value.
struct ConnectionStringCase {
  const char* text;
  const char* key;
  const char* value;
};

TEST(ConnectionStringTest, ReadsKeysWithoutRegardToCaseAndQuotes) {
  // An unquoted value loses its outer blanks, while a quoted one keeps them along with any
  // semicolon or equals sign. Inside quotes a doubled quote stands for one, so "say ""hi"".db"
  // reads as say "hi".db. A quote opens a quoted value only at its start, which is why it's.db
  // stays whole. A quote that never closes takes the rest of the text, and a part without an
  // equals sign is skipped.
  const ConnectionStringCase cases[] = {
      {"Provider=SQLite;Data Source=/tmp/a.db", "Provider", "SQLite"},
      {"Provider=SQLite;Data Source=/tmp/a.db", "Data Source", "/tmp/a.db"},
      {"provider = MSDAORA.1 ; data source = x.db ;", "Provider", "MSDAORA.1"},
      {"Provider=SQLOLEDB.1;Data Source=\"a;b.db\";User ID=sa", "Data Source", "a;b.db"},
      {"Provider=SQLOLEDB.1;Data Source='a b.db'", "DATA SOURCE", "a b.db"},
      {"Data Source=\"say \"\"hi\"\".db\";Provider=SQLite", "Provider", "SQLite"},
      {"Data Source=\"say \"\"hi\"\".db\";Provider=SQLite", "Data Source", "say \"hi\".db"},
      {"Data Source=' it''s;x=1 '", "Data Source", " it's;x=1 "},
      {"Data Source=it's.db;Provider=SQLite", "Data Source", "it's.db"},
      {"Data Source=it's.db;Provider=SQLite", "Provider", "SQLite"},
      {"Data Source=\"a=b.db\"", "Data Source", "a=b.db"},
      {"Data Source=\"unclosed;Provider=X", "Data Source", "unclosed;Provider=X"},
      {"junk;Provider=SQLite", "Provider", "SQLite"},
      {"Data Source=x.db", "Provider", ""},
      {"", "Data Source", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConnectionStringValue(c.text, c.key), c.value) << c.text << " / " << c.key;
}

TEST(ConnectionStringTest, AQuotedValueReadsBackAsItWas) {
  // These are the values that plain joining would damage: separators, both kinds of quote, outer
  // blanks, a lone quote, text outside ASCII and nothing at all.
  const std::string values[] = {
      "folder/a;b.db",     "x=1.db", "say \"hi\".db",  "it's.db",
      "  blanks around  ", "\"",     "预算 数据库.db", "",
  };
  for (const std::string& value : values) {
    // User ID comes after the quoted value on purpose: a quote closed in the wrong place would
    // swallow it or cut it off.
    const std::string text =
        "Provider=SQLite;Data Source=" + QuotedConnectionValue(value) + ";User ID=sa";
    EXPECT_EQ(ConnectionStringValue(text, "Data Source"), value) << text;
    EXPECT_EQ(ConnectionStringValue(text, "User ID"), "sa") << text;
  }
}

class ConnectionTest : public ::testing::Test {
 protected:
  TTestDatabase db;
  // Borrowed from db, which has to be declared first because this initializer calls it.
  TAdoConn* conn = db.Def();

  // A second connection to the same file, as another client would hold it.
  TOwned<TADOConnection> OtherClient() {
    TOwned<TADOConnection> other(New<TADOConnection>(nullptr));
    // The same file but a separate connection, so it sees only committed rows and competes for the
    // write lock.
    other->SetConnectionString(db.ConnectionString());
    other->Open();
    return other;
  }
};

TEST_F(ConnectionTest, OpenFailuresRaiseDatabaseErrors) {
  TOwned<TADOConnection> c(New<TADOConnection>(nullptr));
  // Without a Data Source there is no file to open, and that has to be an error.
  c->SetConnectionString("Provider=SQLite");
  EXPECT_THROW(c->Open(), EDatabaseError);
  // The same object is used again, so a failed Open must leave it unconnected, with its connection
  // string free to change.
  c->SetConnectionString("Provider=SQLite;Data Source=/nonexistent-dir/x/y.db");
  try {
    c->Open();
    FAIL() << "opened a file in a missing folder";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("unable to open"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(c->Connected());
}

TEST_F(ConnectionTest, ConnectionStringIsFixedWhileConnected) {
  // The new string must be refused rather than stored, as it would no longer describe the open
  // database. After Close it is accepted, and Provider can be read from it without opening.
  EXPECT_THROW(conn->SetConnectionString("Provider=SQLite;Data Source=:memory:"), EDatabaseError);
  conn->Close();
  EXPECT_FALSE(conn->Connected());
  conn->SetConnectionString("Provider=SQLite;Data Source=:memory:");
  EXPECT_EQ(conn->Provider(), "SQLite");
}

TEST_F(ConnectionTest, ExecuteCountsChangedRowsAndConnectsWhenNeeded) {
  conn->Close();
  // The connection was closed just above, so Execute has to open it by itself. The result is the
  // number of rows changed.
  EXPECT_EQ(conn->Execute("insert into pubbudgetkind (bkid, bkname) values ('01', 'a')"), 1);
  EXPECT_TRUE(conn->Connected());
  conn->Execute("insert into pubbudgetkind (bkid, bkname) values ('02', 'b')");
  EXPECT_EQ(conn->Execute("update pubbudgetkind set bkname = 'c'"), 2);
  // SQLite keeps the count of the last insert, update or delete, here 2. A select has to report 0
  // instead of that leftover.
  EXPECT_EQ(conn->Execute("select * from pubbudgetkind"), 0);
  EXPECT_EQ(conn->Execute("delete from pubbudgetkind where bkid = 'none'"), 0);
}

TEST_F(ConnectionTest, EngineErrorsCarryTheEngineText) {
  try {
    conn->Execute("select * from nosuchtable");
    FAIL();
  } catch (const EDatabaseError& e) {
    // The whole message is compared, so nothing may be put before or after the engine's own words.
    EXPECT_EQ(e.Message(), "no such table: nosuchtable");
  }
}

TEST_F(ConnectionTest, TextWithSeveralStatementsRunsNothing) {
  // In the first two texts the insert alone is valid, so the tail has to be checked before
  // anything runs. Text with no statement in it is an error too, not a silent success.
  const char* refused[] = {
      "insert into pubbudgetkind (bkid) values ('01'); delete from pubbudgetkind",
      "insert into pubbudgetkind (bkid) values ('01'); garbage",
      "",
      "  -- only a comment",
  };
  for (const char* sql : refused) EXPECT_THROW(conn->Execute(sql), EDatabaseError) << sql;
  // The length 26 takes the 25 characters of the delete and the zero byte after them. The engine
  // stops reading at a zero byte, so unless the byte is refused, the delete would run as if the
  // text ended there.
  EXPECT_THROW(conn->Execute(std::string("delete from pubbudgetkind\0x", 26)), EDatabaseError);
  // A count of 0 proves that not even the leading inserts ran.
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "0");
  // A trailing semicolon and comment are no second statement.
  EXPECT_EQ(conn->Execute("insert into pubbudgetkind (bkid) values ('01'); -- done"), 1);
}

TEST_F(ConnectionTest, TransactionsCommitAndRollBack) {
  EXPECT_EQ(conn->BeginTrans(), 1);
  EXPECT_TRUE(conn->InTransaction());
  // Transactions do not nest. The refused call leaves the running one intact, as the insert and
  // rollback after it show.
  EXPECT_THROW(conn->BeginTrans(), EDatabaseError);
  conn->Execute("insert into pubbudgetkind (bkid) values ('01')");
  conn->RollbackTrans();
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "0");

  conn->BeginTrans();
  conn->Execute("insert into pubbudgetkind (bkid) values ('02')");
  conn->CommitTrans();
  // The update goes through another connection, which finds the row only if the commit has reached
  // the file.
  EXPECT_EQ(OtherClient()->Execute("update pubbudgetkind set bkname = 'x' where bkid = '02'"), 1);

  // With no transaction running, both ends of one are refused rather than ignored.
  EXPECT_THROW(conn->CommitTrans(), EDatabaseError);
  EXPECT_THROW(conn->RollbackTrans(), EDatabaseError);
}

TEST_F(ConnectionTest, ClosingRollsBackTheRunningTransaction) {
  conn->BeginTrans();
  conn->Execute("insert into pubbudgetkind (bkid) values ('01')");
  // Close needs no commit or rollback first; work left uncommitted is undone, not saved.
  conn->Close();
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "0");
}

TEST_F(ConnectionTest, BusyDatabaseFailsClearlyWithinTheTimeoutAndWritesNothing) {
  auto other = OtherClient();
  other->BeginTrans();
  // From this write on, the other connection surely holds the lock that conn is going to ask for.
  other->Execute("insert into pubbudgetkind (bkid) values ('other')");
  // A short wait keeps the test quick; the calls below have to give up instead of waiting for the
  // other client.
  conn->SetBusyTimeout(50);

  try {
    // The lock is asked for at the start of the transaction, so the conflict shows here and not at
    // a later write.
    conn->BeginTrans();
    FAIL() << "took the write lock another connection holds";
  } catch (const EDatabaseError& e) {
    EXPECT_NE(e.Message().find("busy"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("database is locked"), std::string::npos) << e.Message();
  }
  // A failed start must not count as a running transaction, or the next BeginTrans would be
  // refused as nested.
  EXPECT_FALSE(conn->InTransaction());
  EXPECT_THROW(conn->Execute("insert into pubbudgetkind (bkid) values ('mine')"), EDatabaseError);

  other->RollbackTrans();
  // Neither row is there: 'other' was rolled back and 'mine' was refused.
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "0");
  // Once the lock is gone the connection works again.
  EXPECT_EQ(conn->BeginTrans(), 1);
  conn->CommitTrans();
}

TEST_F(ConnectionTest, CommandRunsItsTextAndForgetsAFreedConnection) {
  TOwned<TADOCommand> command(New<TADOCommand>(nullptr));
  command->SetCommandText("insert into pubbudgetkind (bkid) values ('01')");
  // The command has its text but no connection yet, so it has nothing to run on.
  EXPECT_THROW(command->Execute(), EDatabaseError);

  TADOConnection* own = New<TADOConnection>(nullptr);
  own->SetConnectionString(db.ConnectionString());
  command->SetConnection(own);
  EXPECT_EQ(command->Execute(), 1);
  // The command only points at the connection. It has to drop that pointer when the connection is
  // freed, or the next Execute would use a destroyed object.
  TObject::Free(own);
  EXPECT_EQ(command->Connection(), nullptr);
  EXPECT_THROW(command->Execute(), EDatabaseError);
  // One row from three calls: those without a connection wrote nothing.
  EXPECT_EQ(db.Text("select count(*) from pubbudgetkind"), "1");
}

}  // namespace

// The dialect tests and expression builders of TAdoConn: the exact texts of
// each dialect, and the other-provider forms running on SQLite.
#include <gtest/gtest.h>

#include "support/TestDatabase.h"

namespace {

// Compares the SQL fragments that a connection builds for each provider, then runs the fallback
// forms on SQLite. This helper sets only a connection string and never connects, so providers that
// are not installed can be tested and "x.db" need not exist. The text tests get their connections
// here, while SqliteFormsTest uses the test database, because exact text alone does not show that
// an expression computes the right value.
TOwned<TAdoConn> ConnectionOf(const std::string& provider) {
  TOwned<TAdoConn> conn(New<TAdoConn>(nullptr));
  conn->SetConnectionString("Provider=" + provider + ";Data Source=x.db");
  return conn;
}

// The three flags are independent of each other: a provider name may set two of them or none.
struct ProviderCase {
  const char* provider;
  bool oracle, access, mssql;
  const char* nvl;         // of Nvl("X", "0")
  const char* quotedDate;  // of QuotedDate("2026-03-05")
};

TEST(DialectTest, ProviderNamesChooseTheForms) {
  // Markers are found inside the name in any letter case, as "msdaora.1" and "sql server native"
  // show. A name without a marker, even an empty one, gets the COALESCE form.
  const ProviderCase cases[] = {
      {"OraOLEDB.Oracle.1", true, false, false, "NVL(X,'0')", "'2026-03-05'"},
      {"msdaora.1", true, false, false, "NVL(X,'0')", "'2026-03-05'"},
      {"Microsoft.Jet.OLEDB.4.0", false, true, false, "IIF(ISNULL(X),'0',X)", "#2026-03-05#"},
      {"SQLOLEDB.1", false, false, true, "ISNULL(X,'0')", "'2026-03-05'"},
      {"sql server native", false, false, true, "ISNULL(X,'0')", "'2026-03-05'"},
      // Two markers: Oracle wins the builders, the date literal is Access's.
      {"Oracle Access Bridge", true, true, false, "NVL(X,'0')", "#2026-03-05#"},
      {"SQLite", false, false, false, "COALESCE(X,'0')", "'2026-03-05'"},
      {"", false, false, false, "COALESCE(X,'0')", "'2026-03-05'"},
  };
  for (const auto& c : cases) {
    auto conn = ConnectionOf(c.provider);
    EXPECT_EQ(conn->IsOracle(), c.oracle) << c.provider;
    EXPECT_EQ(conn->IsAccess(), c.access) << c.provider;
    EXPECT_EQ(conn->IsMSSQL(), c.mssql) << c.provider;
    EXPECT_EQ(conn->Nvl("X", "0"), c.nvl) << c.provider;
    EXPECT_EQ(conn->QuotedDate("2026-03-05"), c.quotedDate) << c.provider;
  }
}

TEST(DialectTest, ProviderIsReadAfreshOnEveryCall) {
  auto conn = ConnectionOf("SQLOLEDB.1");
  EXPECT_TRUE(conn->IsMSSQL());
  EXPECT_EQ(conn->ProviderName(), "SQLOLEDB.1");
  // Changing the string must switch the dialect at once, so nothing derived from the old provider
  // may be cached. The name comes back in upper case.
  conn->SetConnectionString("Provider=msdaora;Data Source=x.db");
  EXPECT_FALSE(conn->IsMSSQL());
  EXPECT_EQ(conn->ProviderName(), "MSDAORA");
  EXPECT_EQ(conn->TrimExpr("X"), " Trim(X) ");
}

TEST(DialectTest, LiteralsDoubleTheirQuotes) {
  auto conn = ConnectionOf("SQLOLEDB.1");
  // The first argument is an SQL expression and is inserted unchanged; the second is a plain
  // value, which is quoted and has its apostrophes doubled.
  EXPECT_EQ(conn->Nvl("X", "it's"), "ISNULL(X,'it''s')");
  EXPECT_EQ(conn->QuotedDate("2026'03"), "'2026''03'");
}

struct FormCase {
  const char* provider;
  const char* trim;
  const char* number;
  const char* text;
  const char* decodeOnePair;
  const char* decodeTwoPairs;
  const char* decodeNoDefault;
  const char* concat;
};

TEST(DialectTest, EachDialectBuildsItsForms) {
  const FormCase cases[] = {
      {"MSDAORA.1", " Trim(X) ", " To_Number(X) ", " To_Char(X) ", "DECODE(X,a,r,d)",
       "DECODE(X,a1,r1,a2,r2,d)", "DECODE(X,a1,r1,a2,r2)", "(a||b||c)"},
      {"Microsoft.Jet.OLEDB.4.0", " Trim(X) ", " val(X) ", " str(X) ", " IIF(X=a,r,d)",
       " IIF(X=a1,r1,( IIF(X=a2,r2,d)))", " IIF(X=a1,r1,( IIF(X=a2,r2,NULL)))", "(a+b+c)"},
      {"SQLOLEDB.1", " RTrim(LTrim(X)) ", "convert(numeric(38,2),X) ", "convert(char,X) ",
       " CASE   WHEN X=a THEN r  ELSE d  END  ",
       " CASE   WHEN X=a1 THEN r1  WHEN X=a2 THEN r2  ELSE d  END  ",
       " CASE   WHEN X=a1 THEN r1  WHEN X=a2 THEN r2  END  ", "(a+b+c)"},
      {"SQLite", " Trim(X) ", " CAST(X AS NUMERIC) ", " CAST(X AS VARCHAR(255)) ", "IIF(X=a,r,d)",
       "IIF(X=a1,r1,IIF(X=a2,r2,d))", "IIF(X=a1,r1,IIF(X=a2,r2,NULL))", "(a||b||c)"},
  };
  for (const auto& c : cases) {
    auto conn = ConnectionOf(c.provider);
    EXPECT_EQ(conn->TrimExpr("X"), c.trim) << c.provider;
    // The second argument of Convert picks the target: 0 for a number, 1 for text.
    EXPECT_EQ(conn->Convert("X", 0), c.number) << c.provider;
    EXPECT_EQ(conn->Convert("X", 1), c.text) << c.provider;
    // The list holds match and result pairs, and an odd item at the end is the default: three
    // items make one pair plus a default.
    EXPECT_EQ(conn->Decode("X", {"a", "r", "d"}), c.decodeOnePair) << c.provider;
    EXPECT_EQ(conn->Decode("X", {"a1", "r1", "a2", "r2", "d"}), c.decodeTwoPairs) << c.provider;
    // Four items are two pairs without a default. DECODE and CASE can leave it out, but IIF needs
    // a third argument, so NULL is written there.
    EXPECT_EQ(conn->Decode("X", {"a1", "r1", "a2", "r2"}), c.decodeNoDefault) << c.provider;
    EXPECT_EQ(conn->Concat({"a", "b", "c"}), c.concat) << c.provider;
  }
}

TEST(DialectTest, MaxPlusOneGivesTheExactTexts) {
  // Each text nests the other builders from the inside out: Nvl turns null into '0', TrimExpr
  // strips blanks, Decode maps '' to 0, and Convert makes a number before Max compares. A change
  // to any of those builders changes these texts too.
  const std::pair<const char*, const char*> cases[] = {
      {"OraOLEDB.Oracle.1",
       " ((Max( To_Number((DECODE(( Trim((NVL(budgid,'0'))) ),'',0,( Trim((NVL(budgid,'0'))) )))) "
       "))+1) as budgid "},
      {"Microsoft.Jet.OLEDB.4.0",
       " ((Max( val(( IIF(( Trim((IIF(ISNULL(budgid),'0',budgid))) )='',0,( "
       "Trim((IIF(ISNULL(budgid),'0',budgid))) )))) ))+1) as budgid "},
      {"SQLOLEDB.1",
       " ((Max(convert(numeric(38,2),( CASE   WHEN ( RTrim(LTrim((ISNULL(budgid,'0')))) )='' THEN "
       "0 "
       " ELSE ( RTrim(LTrim((ISNULL(budgid,'0')))) )  END  )) ))+1) as budgid "},
      {"SQLite",
       " ((Max( CAST((IIF(( Trim((COALESCE(budgid,'0'))) )='',0,( Trim((COALESCE(budgid,'0'))) ))) "
       "AS NUMERIC) ))+1) as budgid "},
  };
  for (const auto& [provider, expected] : cases)
    EXPECT_EQ(ConnectionOf(provider)->MaxPlusOne("budgid"), expected) << provider;
}

// The other-provider forms are the ones the embedded engine runs.
class SqliteFormsTest : public ::testing::Test {
 protected:
  TTestDatabase db;
  // Initialized from `db`, so it must stay declared after it.
  TAdoConn* conn = db.Def();

  // The ids are pasted in as SQL, so callers write their own quotes and can pass a real null.
  void AddIds(std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      db.Exec(std::string("insert into busibudgetDivid (DataYear, BudgId) values (2026, ") + id +
              ")");
  }
  std::string NextId() {
    // No blanks are added around the expression because MaxPlusOne supplies one at each end.
    return db.Text("select" + conn->MaxPlusOne("budgid") + "from busibudgetDivid");
  }
};

TEST_F(SqliteFormsTest, MaxPlusOneComparesNumbers) {
  // Compared as text, '2' would beat '10' and the next id would be 3; compared as numbers it is
  // 11.
  AddIds({"'1'", "'2'", "'10'"});
  EXPECT_EQ(NextId(), "11");
  // ' 40 ' is trimmed to 40 and gives 41, while null and '' count as 0 and do not disturb the
  // maximum.
  AddIds({"' 40 '", "null", "''"});
  EXPECT_EQ(NextId(), "41");
}

TEST_F(SqliteFormsTest, MaxPlusOneOfOnlyEmptyValuesIsOne) {
  // All three values reduce to 0, so the result is 0+1. A plain Max over nulls would give null
  // instead of a first id.
  AddIds({"null", "''", "'  '"});
  EXPECT_EQ(NextId(), "1");
}

TEST_F(SqliteFormsTest, ExpressionsRunOnTheEngine) {
  // The suffixes expose the type or the null: "+1" turns ' 12 ' into 13, and "is null" yields 1
  // when Decode has no matching pair and no default.
  const std::pair<std::string, std::string> cases[] = {
      {conn->Nvl("null", "it's"), "it's"},
      {conn->TrimExpr("'  a b  '"), "a b"},
      {conn->Convert("' 12 '", 0) + "+1", "13"},
      {conn->Convert("12", 1) + "||'x'", "12x"},
      {conn->Decode("2", {"1", "'one'", "2", "'two'", "'other'"}), "two"},
      {conn->Decode("3", {"1", "'one'", "2", "'two'", "'other'"}), "other"},
      {conn->Decode("3", {"1", "'one'", "2", "'two'"}) + " is null", "1"},
      {conn->Concat({"'a'", "'-'", "'b'"}), "a-b"},
      {conn->QuotedDate("2026-03-05"), "2026-03-05"},
  };
  for (const auto& [expr, expected] : cases) EXPECT_EQ(db.Text("select " + expr), expected) << expr;
}

}  // namespace

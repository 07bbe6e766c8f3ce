// TAdoConn: the connection class of the whole system, an ADO connection that
// knows its SQL dialect and builds expression texts in it.
//
// The dialect is read from the provider name on every call: Oracle, Access,
// SQL Server, or the other-provider forms (which run on the embedded SQLite
// engine). Expression arguments are SQL texts and are placed unchanged;
// only Nvl's default and QuotedDate's text become string literals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/ADOConnection.h"

class TAdoConn : public TADOConnection {
  QS_CLASS(TAdoConn, TADOConnection)

 public:
  using TADOConnection::TADOConnection;

  // Each test upper-cases the provider name into FProviderName and looks
  // for its markers there.
  bool IsOracle();
  bool IsAccess();
  bool IsMSSQL();
  const std::string& ProviderName() const { return FProviderName; }

  // Expr, or the text Default where Expr is null.
  std::string Nvl(const std::string& Expr, const std::string& Default);
  std::string TrimExpr(const std::string& Expr);
  // Kind 0 converts to a number, any other Kind to text.
  std::string Convert(const std::string& Expr, uint8_t Kind);
  // A date literal for a date text "yyyy-mm-dd".
  std::string QuotedDate(const std::string& S);
  // Values: search/result pairs, then the default; without a default the
  // value is null where no search value matches.
  std::string Decode(const std::string& Expr, const std::vector<std::string>& Values);
  // A select-list item: one more than the greatest numeric value of Field,
  // named Field.
  std::string MaxPlusOne(const std::string& Field);
  // The texts joined into one text expression.
  std::string Concat(const std::vector<std::string>& Exprs);

 private:
  enum class TDialect { Oracle, Access, MSSQL, Other };
  // Asks the tests in the order Oracle, Access, SQL Server.
  TDialect Dialect();
  bool ProviderHasMarker(std::initializer_list<const char*> markers);

  std::string FProviderName;
};

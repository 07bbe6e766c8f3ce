/*
 * Builds SQL text fragments in the dialect of the connection's provider; nothing here runs a
 * query. Each builder asks for the dialect again when called, so a changed provider takes effect
 * at once. Expressions and Decode values are pasted in as SQL text, while Nvl's default becomes a
 * quoted literal. The larger builders wrap the smaller ones, as MaxPlusOne does.
 */
#include "data/untDataBaseConn.h"

#include "platform/rtl/Text.h"

QS_IMPLEMENT_COMPONENT(TAdoConn, TADOConnection, {})

namespace {
// How a dialect writes one conditional per pair: the opening keyword, and
// what wraps each nested level.
struct TIifStyle {
  const char* keyword;
  const char* nestOpen;
  const char* nestClose;
};

// Writes the test for one pair and recurses for the rest, which lands in the "else" position. For
// x with 1,'a',2,'b' and otherwise NULL, the Access style gives " IIF(x=1,'a',(
// IIF(x=2,'b',NULL)))". Needs at least one pair, or the end test never matches.
std::string NestedIif(const TIifStyle& style, const std::string& expr,
                      const std::vector<std::string>& values, size_t pair, size_t pairs,
                      const std::string& otherwise) {
  const std::string head =
      std::string(style.keyword) + expr + "=" + values[2 * pair] + "," + values[2 * pair + 1] + ",";
  if (pair + 1 == pairs) return head + otherwise + ")";
  return head + style.nestOpen + NestedIif(style, expr, values, pair + 1, pairs, otherwise) +
         style.nestClose + ")";
}
}  // namespace

// Markers must be upper case, as the provider name is converted before the search. Each call also
// refreshes FProviderName.
bool TAdoConn::ProviderHasMarker(std::initializer_list<const char*> markers) {
  FProviderName = UpperCase(Provider());
  for (const char* marker : markers)
    if (FProviderName.find(marker) != std::string::npos) return true;
  return false;
}

bool TAdoConn::IsOracle() { return ProviderHasMarker({"ORACLE", "ORAOLEDB", "MSDAORA"}); }
bool TAdoConn::IsAccess() { return ProviderHasMarker({"ACCESS", "JET.OLEDB"}); }
bool TAdoConn::IsMSSQL() { return ProviderHasMarker({"MSSQL", "SQLOLEDB", "SQL SERVER"}); }

// The first match wins, so the order decides for a provider name that contains markers of two
// dialects.
TAdoConn::TDialect TAdoConn::Dialect() {
  if (IsOracle()) return TDialect::Oracle;
  if (IsAccess()) return TDialect::Access;
  if (IsMSSQL()) return TDialect::MSSQL;
  return TDialect::Other;
}

std::string TAdoConn::Nvl(const std::string& Expr, const std::string& Default) {
  const std::string literal = QuotedStr(Default);
  switch (Dialect()) {
    case TDialect::Oracle:
      return "NVL(" + Expr + "," + literal + ")";
    case TDialect::Access:
      return "IIF(ISNULL(" + Expr + ")," + literal + "," + Expr + ")";
    case TDialect::MSSQL:
      return "ISNULL(" + Expr + "," + literal + ")";
    case TDialect::Other:
      break;
  }
  return "COALESCE(" + Expr + "," + literal + ")";
}

std::string TAdoConn::TrimExpr(const std::string& Expr) {
  if (Dialect() == TDialect::MSSQL) return " RTrim(LTrim(" + Expr + ")) ";
  return " Trim(" + Expr + ") ";
}

std::string TAdoConn::Convert(const std::string& Expr, uint8_t Kind) {
  const bool toNumber = Kind == 0;
  switch (Dialect()) {
    case TDialect::Oracle:
      return toNumber ? " To_Number(" + Expr + ") " : " To_Char(" + Expr + ") ";
    case TDialect::Access:
      return toNumber ? " val(" + Expr + ") " : " str(" + Expr + ") ";
    case TDialect::MSSQL:
      return toNumber ? "convert(numeric(38,2)," + Expr + ") " : "convert(char," + Expr + ") ";
    case TDialect::Other:
      break;
  }
  // NUMERIC keeps whole numbers integers (SQLite's CAST gives 11, not 11.0).
  return toNumber ? " CAST(" + Expr + " AS NUMERIC) " : " CAST(" + Expr + " AS VARCHAR(255)) ";
}

std::string TAdoConn::QuotedDate(const std::string& S) {
  return IsAccess() ? "#" + S + "#" : QuotedStr(S);
}

std::string TAdoConn::Decode(const std::string& Expr, const std::vector<std::string>& Values) {
  // Values holds match/result pairs and, when the count is odd, a final default: five values are
  // two pairs and a default.
  const size_t pairs = Values.size() / 2;
  const bool hasDefault = Values.size() % 2 == 1;
  const std::string otherwise = hasDefault ? Values.back() : "NULL";
  const TDialect dialect = Dialect();
  if (pairs == 0) return otherwise;
  switch (dialect) {
    case TDialect::Oracle: {
      // Oracle's own DECODE takes the same list, trailing default included. It treats two nulls as
      // equal, which the "=" tests of the other dialects do not.
      std::string result = "DECODE(" + Expr;
      for (const std::string& value : Values) result += "," + value;
      return result + ")";
    }
    case TDialect::MSSQL: {
      std::string result = " CASE  ";
      for (size_t j = 0; j < pairs; ++j)
        result += " WHEN " + Expr + "=" + Values[2 * j] + " THEN " + Values[2 * j + 1] + " ";
      // A CASE without ELSE yields NULL, the same result the nested forms spell out.
      if (hasDefault) result += " ELSE " + otherwise + " ";
      return result + " END  ";
    }
    case TDialect::Access:
      return NestedIif({" IIF(", "(", ")"}, Expr, Values, 0, pairs, otherwise);
    case TDialect::Other:
      break;
  }
  return NestedIif({"IIF(", "", ""}, Expr, Values, 0, pairs, otherwise);
}

// Works from the inside out: null becomes '0', blanks are trimmed, an empty text becomes 0, and
// the rest passes through as the default of Decode. Converting before Max matters, since as text
// '9' would beat '10'; as numbers they give 11.
std::string TAdoConn::MaxPlusOne(const std::string& Field) {
  std::string r = "(" + Nvl(Field, "0") + ")";
  r = "(" + TrimExpr(r) + ")";
  r = "(" + Decode(r, {"''", "0", r}) + ")";
  r = Convert(r, 0);
  r = "Max(" + r + ")";
  return " ((" + r + ")+1) as " + Field + " ";
}

std::string TAdoConn::Concat(const std::vector<std::string>& Exprs) {
  const TDialect dialect = Dialect();
  // An empty list still yields a valid expression, the empty string literal.
  if (Exprs.empty()) return "''";
  const char* joiner = dialect == TDialect::MSSQL || dialect == TDialect::Access ? "+" : "||";
  std::string result = "(";
  for (size_t i = 0; i < Exprs.size(); ++i) result += (i ? joiner : "") + Exprs[i];
  return result + ")";
}

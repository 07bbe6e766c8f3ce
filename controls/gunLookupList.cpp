/*
 * Fills combo boxes with names from code tables and turns a chosen name back into its code. The
 * table-backed fills choose a base statement by Kind where there are several, append the caller's
 * Extra and any order, and end in FillComboBySql. That function reads only the name column and
 * keeps no codes in the list, so a code is looked up again from the text when it is needed. The
 * figure type list is the exception: its entries are fixed and it runs no statement.
 */
#include "controls/gunLookupList.h"

#include <array>
#include <span>

#include "data/untDataBase.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/ComboBox.h"
#include "shell/untPlugInEntry.h"

namespace {

// The figure type 临时指标, which only some lists offer.
constexpr int kTempBType = 2;

TComboBox& RequireCombo(TComboBox* combo) {
  if (!combo) throw EInvalidOperation("No list given to fill");
  return *combo;
}

// The base statement of a Kind, empty for a Kind the table does not list.
std::string BaseStatement(std::span<const char* const> statements, int kind) {
  return kind >= 0 && static_cast<size_t>(kind) < statements.size() ? statements[kind] : "";
}

// The name as a list shows it finds its own row first: a stored name with
// blanks or control characters around it keeps its code, even beside a
// row whose name differs only by them. A name given with blanks that its
// row lacks finds the row by its trimmed form.
bool CodeByName(const char* table, const char* codeField, const char* nameField,
                const std::string& name, std::string& code) {
  // QuotedStr doubles a quote inside the name, so A'B is compared as 'A''B' and stays one literal.
  // Each try clears the code first, so it is empty when both fail.
  const auto lookup = [&](const std::string& text) {
    return LookupFieldValue(table, codeField, std::string(nameField) + "=" + QuotedStr(text), code);
  };
  if (lookup(name)) return true;
  const std::string trimmed = Trim(name);
  return trimmed != name && lookup(trimmed);
}

constexpr std::array<const char*, 4> kMoneyKindStatements = {
    "select mid as id,mname as name from pubmoneykind where leafflag='0' ",
    "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in "
    "('11','12','31')",
    "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in ('11','21')",
    "select mid as id,mname as name from pubmoneykind where leafflag='0' and mid in ('11','12')",
};
// This Kind lists 11 and 21 in descending order, so 21 comes first and is the entry selected when
// no "all" entry precedes it.
constexpr int kMoneyKindDescendingKind = 2;

constexpr std::array<const char*, 6> kIncomePayStatements = {
    "select ipid as id,ipname as name from pubincomepay where leafflag='0' ",
    "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid in "
    "('11','12','22') ",
    "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid  in "
    "('11','12') ",
    "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid  in "
    "('17','18','19') ",
    "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid  in "
    "('11','12','17','18','19') ",
    "select ipid as id,ipname as name from pubincomepay where leafflag='0'  and ipid  in "
    "('11','12','22','17','18','19') ",
};

// Unlike the two tables above, Kind 0 is not the widest list here: it is limited to 21 and 22, and
// Kind 1 has no limit on the code.
constexpr std::array<const char*, 3> kBudgetKindStatements = {
    "select bkid as id,bkname as name from pubbudgetkind where leafflag='0' and BKid "
    "in('21','22') ",
    "select bkid as id,bkname as name from pubbudgetkind where leafflag='0' ",
    "select bkid as id,bkname as name from pubbudgetkind where leafflag='0' and bkid='21' ",
};

constexpr char kBureauxStatement[] =
    "select burid as id,burname as name from pubBureaux where leafflag='0'  and useflag='0' and "
    "mainBurview='1' ";

}  // namespace

bool LookupFieldValue(const std::string& Table, const std::string& Field, const std::string& Cond,
                      std::string& Value) {
  Value.clear();
  std::string sql = " select " + Field + " from " + Table + " where 1=1";
  // The constant condition before this lets Cond be joined with "and". A blank Cond leaves every
  // row of the table eligible.
  if (!Trim(Cond).empty()) sql += " and " + Cond;
  IARQueryPtr query;
  if (!OpenDefQuery(sql, query)) return false;
  TARQuery* result = query->GetQuery();
  if (result->IsEmpty()) return false;
  // Only the first row counts. The statement has no order, so when several rows match, the
  // database decides which one that is.
  result->First();
  Value = result->Fields()[0]->AsString();
  result->Close();
  return true;
}

int FillComboBySql(TComboBox* Combo, const std::string& SQL, TAllEntry AddAll) {
  TComboBox& combo = RequireCombo(Combo);
  IARQueryPtr query;
  const bool opened = OpenDefQuery(SQL, query);
  // The list is cleared whether or not the query opened, so a failed or empty result leaves no old
  // entries. It leaves no "all" entry either, since that is added only once there is a row.
  combo.Items()->Clear();
  if (!opened) return 0;
  TARQuery* result = query->GetQuery();
  if (result->IsEmpty()) return 0;
  // The statement must name a column "name", hence the aliases in the tables above. The field is
  // fetched once and follows the cursor, giving the current row's text on each pass of the loop.
  const TField* name = result->FieldByName("name");
  if (AddAll == TAllEntry::With) combo.Items()->Add(kAllEntry);
  for (result->First(); !result->Eof(); result->Next()) combo.Items()->Add(name->AsString());
  combo.SetItemIndex(0);
  // Counts rows, not list entries: three rows with the "all" entry make four entries and return 3.
  return result->RecordCount();
}

bool GetBKidByName(const std::string& Name, std::string& BKid) {
  return CodeByName("PubBudgetKind", "BKid", "BKName", Name, BKid);
}

bool GetMidByName(const std::string& Name, std::string& Mid) {
  return CodeByName("PubMoneyKind", "Mid", "MName", Name, Mid);
}

bool GetIPidByName(const std::string& Name, std::string& IPid) {
  return CodeByName("PubIncomePay", "IPid", "IPName", Name, IPid);
}

bool GetBurIdByName(const std::string& Name, std::string& BurId) {
  return CodeByName("PubBureaux", "Burid", "BurName", Name, BurId);
}

bool GetFilterCode(const TComboBox& Combo, TNameToCode Lookup, std::string& Code) {
  Code.clear();
  const std::string& text = Combo.Text();
  // True with an empty Code means no filter: the "all" entry, or nothing selected and nothing
  // typed.
  if (text == kAllEntry || (Combo.ItemIndex() < 0 && text.empty())) return true;
  // A row found with an empty code counts as a failure, so the caller cannot mistake it for "no
  // filter".
  return Lookup(text, Code) && !Code.empty();
}

int FillMoneyKindCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, TCodeOrder Order,
                       const std::string& Extra) {
  // Extra is inserted as it stands and may be followed directly by "order by", so it must bring
  // its own blanks at both ends.
  std::string sql = BaseStatement(kMoneyKindStatements, Kind) + Extra;
  // Kind 2 is descending whatever Order says. Without either condition the statement has no order
  // at all.
  if (Kind == kMoneyKindDescendingKind || Order == TCodeOrder::Descending)
    sql += "order by mid desc ";
  return FillComboBySql(Combo, sql, AddAll);
}

int FillIncomePayCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, const std::string& Extra,
                       TCodeOrder Order) {
  std::string sql = BaseStatement(kIncomePayStatements, Kind) + Extra + " order by ipid";
  // This completes the "order by ipid" already in the statement, so Extra can add conditions but
  // not an order of its own.
  if (Order == TCodeOrder::Descending) sql += " desc ";
  return FillComboBySql(Combo, sql, AddAll);
}

int FillBudgetKindCombo(TComboBox* Combo, TAllEntry AddAll, int Kind, const std::string& Extra) {
  return FillComboBySql(Combo, BaseStatement(kBudgetKindStatements, Kind) + Extra, AddAll);
}

int FillBureauxCombo(TComboBox* Combo, TAllEntry AddAll, const std::string& Extra) {
  return FillComboBySql(Combo, kBureauxStatement + Extra, AddAll);
}

void FillBTypeCombo(TComboBox* Combo, TAllEntry AddAll, TTempBType WithTemp) {
  TComboBox& combo = RequireCombo(Combo);
  combo.Items()->Clear();
  if (AddAll == TAllEntry::With) combo.Items()->Add(kAllEntry);
  combo.Items()->Add("控制数");
  combo.Items()->Add("预算数");
  const int hostDefault =
      HostContext && HostContext->SysOptions ? HostContext->SysOptions->DefaultBType : 0;
  // The host's default is used as a list position. Position 2 relies on the optional third figure
  // type, so a default of 2 without it falls back to position 0.
  int selected = hostDefault;
  if (WithTemp == TTempBType::With)
    combo.Items()->Add("临时指标");
  else if (hostDefault == kTempBType)
    selected = 0;
  combo.SetItemIndex(selected);
}

/*
 * Asks the database for the greatest key plus one, checks the text that comes back and passes it
 * on as the next key; also converts amounts between two money units.
 */
#include "controls/gunNextKeyValue.h"

#include "data/untDataBase.h"
#include "platform/rtl/Text.h"
#include "shell/untPlugInEntry.h"

namespace {
constexpr double kYuanPerTenThousand = 10000;

// Digits, after a minus sign or not: the engine counted the sum as a whole
// number. Past its largest integer it gives a float ("9.22337203685478E18").
bool IsWholeNumeral(const std::string& text) {
  // A lone minus sign leaves no digits after it and is refused like the empty text.
  const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
  if (text.size() == first) return false;
  for (size_t i = first; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}
}  // namespace

void GetNextKeyValue(const std::string& Table, const std::string& Field, const std::string& Where,
                     std::string& Value) {
  Value.clear();
  std::string sql = " select " + GetDefConnection()->MaxPlusOne(Field) + " from " + Table;
  if (!Where.empty()) sql += " where " + Where;
  IARQueryPtr query;
  if (!OpenDefQuery(sql, query)) throw EDatabaseError("读取" + Table + "的下一个编号失败！");
  const std::string next = query->GetQuery()->Fields()[0]->AsString();
  // A greatest key of -1 gives "0", which starts the numbering at 1 as an empty text does; a
  // greatest key of 41 gives "42".
  if (next.empty() || next == "0") {
    Value = "1";
    return;
  }
  if (!IsWholeNumeral(next)) throw EKeyValueOverflow(Table + "的编号已达到最大值，不能再新增！");
  Value = next;
}

void GetNewDividBudgId(std::string& BudgId) {
  GetNextKeyValue("busiBudgetDivid", "budgid", " datayear= " + IntToStr(HostContext->Year), BudgId);
}

double ConvertMoneyUnit(int FromUnit, int ToUnit, double Value) {
  if (FromUnit == ToUnit) return Value;
  // From unit 1 to unit 0, 2.5 becomes 25000.
  if (ToUnit == muYuan) return Value * kYuanPerTenThousand;
  return Value / kYuanPerTenThousand;
}

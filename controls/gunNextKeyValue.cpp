#include "controls/gunNextKeyValue.h"

#include "data/untDataBase.h"
#include "platform/rtl/Text.h"
#include "shell/untPlugInEntry.h"

namespace {
constexpr double kYuanPerTenThousand = 10000;
}  // namespace

void GetNextKeyValue(const std::string& Table, const std::string& Field, const std::string& Where,
                     std::string& Value) {
  Value.clear();
  std::string sql = " select " + GetDefConnection()->MaxPlusOne(Field) + " from " + Table;
  if (!Where.empty()) sql += " where " + Where;
  IARQueryPtr query;
  if (!OpenDefQuery(sql, query)) throw EDatabaseError("读取" + Table + "的下一个编号失败！");
  const std::string next = query->GetQuery()->Fields()[0]->AsString();
  Value = next.empty() || next == "0" ? "1" : next;
}

void GetNewDividBudgId(std::string& BudgId) {
  GetNextKeyValue("busiBudgetDivid", "budgid", " datayear= " + IntToStr(HostContext->Year), BudgId);
}

double ConvertMoneyUnit(int FromUnit, int ToUnit, double Value) {
  if (FromUnit == ToUnit) return Value;
  if (ToUnit == muYuan) return Value * kYuanPerTenThousand;
  return Value / kYuanPerTenThousand;
}

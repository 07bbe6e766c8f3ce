// One row of the quota table busibudget and its writer.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/Currency.h"
#include "quota/untUserTable.h"

// One quota. Amounts are in 万元.
class TBudget : public TUserRecord {
  QS_CLASS(TBudget, TUserRecord)

 public:
  using TUserRecord::TUserRecord;

  int32_t DataYear = 0;
  std::string BudgId;
  std::string Eid;
  std::string BKid;
  std::string Mid;
  std::string IPid;
  std::string Bid;
  std::string Iid;
  Currency BudgMoney;
  Currency SplitMoney;
  std::string BType = "1";
  std::string IsSecret = "1";
};

class TBudgetManage : public TUserTable {
  QS_CLASS(TBudgetManage, TUserTable)

 public:
  using TUserTable::TUserTable;

  // Updates busibudget with setText (a complete assignment list) on the rows
  // of the quota's year and either its BudgId (whereText empty) or whereText,
  // which is appended unchanged and starts with its own " and". True when the
  // statement ran.
  bool UpdateBudget(const TBudget& Budget, const std::string& SetText,
                    const std::string& WhereText) const;
};

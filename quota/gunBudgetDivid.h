// One row of the divisions table busibudgetDivid (a quota's share for one
// payment method), its writer and the codes a division carries.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "quota/untUserTable.h"

// Payment methods (Pid).
inline constexpr char kPidDirect[] = "10";      // 直接支付
inline constexpr char kPidAuthorised[] = "20";  // 授权支付
inline constexpr char kPidAllocated[] = "31";   // 实拨支付

// Figure types (BType): the position in the figure-type list.
inline constexpr char kBTypeControl[] = "0";    // 控制数
inline constexpr char kBTypeBudget[] = "1";     // 预算数
inline constexpr char kBTypeTemporary[] = "2";  // 临时指标

QS_DECLARE_EXCEPTION(TExceptBudgetDividManage, Exception);

// One division. DataYear and BudgId are the row's key; BudgMoney is in 万元.
class TBudgetDivid : public TUserRecord {
  QS_CLASS(TBudgetDivid, TUserRecord)

 public:
  using TUserRecord::TUserRecord;

  int32_t DataYear = 0;
  std::string BudgId;
  std::string Eid;
  std::string BKid;
  std::string Mid;
  std::string IPid;
  std::string Pid;
  std::string Bid;
  std::string Iid;
  Currency BudgMoney;
  std::string InputDate;  // "yyyy-mm-dd"
  std::string UserId;
  std::string Memoo;
  std::string Status = "1";
  std::string BSource;
  std::string BurId;
  std::string DeptClass;
  std::string BType = kBTypeControl;
  std::string IsSecret = "1";
};

class TBudgetDividManage : public TUserTable {
  QS_CLASS(TBudgetDividManage, TUserTable)

 public:
  using TUserTable::TUserTable;

  // Inserts the row; InputDate, UserId, Memoo and BurId are written only
  // when set. Raises TExceptBudgetDividManage when the statement fails.
  bool InsertDivid(const TBudgetDivid& Divid) const;
  // Updates the row of the division's year and id. Eid, Mid, Bid, Iid, IPid,
  // IsSecret and BudgMoney are always set; the other columns only when their
  // field is set, so an empty field keeps the stored value. Kind does not
  // change the statement. Raises TExceptBudgetDividManage when it fails.
  bool UpdateDivid(const TBudgetDivid& Divid, int Kind) const;
  // Deletes the rows of the division's year and either its id (whereText
  // empty) or whereText. True when the statement ran.
  bool DeleteDivid(const TBudgetDivid& Divid, const std::string& WhereText) const;
  // Updates with setText on the rows DeleteDivid would select. True when the
  // statement ran.
  bool UpdateDividSet(const TBudgetDivid& Divid, const std::string& SetText,
                      const std::string& WhereText) const;
};

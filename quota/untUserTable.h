// Bases of the quota model: row objects hold one table row in public fields,
// table writers turn a row object into one SQL statement and run it on "Def".
#pragma once

#include <string>

#include "platform/vcl/Components.h"

class TUserRecord : public TComponent {
  QS_CLASS(TUserRecord, TComponent)

 public:
  using TComponent::TComponent;
};

class TUserTable : public TComponent {
  QS_CLASS(TUserTable, TComponent)

 public:
  using TComponent::TComponent;

 protected:
  // " where datayear=<year>" followed by whereText, or, when whereText is
  // empty, by the condition on the row's own id (" and BudgId='<id>'").
  static std::string YearCondition(int dataYear, const std::string& budgId,
                                   const std::string& whereText);
  // Runs "update <table> set <setText>" on the rows YearCondition selects;
  // true when the statement ran.
  static bool ExecUpdateSet(const std::string& table, const std::string& setText, int dataYear,
                            const std::string& budgId, const std::string& whereText);
  // Runs "delete from <table>" on the rows YearCondition selects.
  static bool ExecDelete(const std::string& table, int dataYear, const std::string& budgId,
                         const std::string& whereText);
};

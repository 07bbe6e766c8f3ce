// A fresh host database as "Def" for the quota model's writers, with a log
// of the statements the engine runs and readers of stored rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/Objects.h"
#include "quota/gunBudgetDivid.h"
#include "support/TestDatabase.h"

class QuotaModelTest : public ::testing::Test {
 protected:
  static constexpr int kYear = TTestDatabase::kYear;

  QuotaModelTest();
  ~QuotaModelTest() override;

  // A division of one quota of the fixture's year, as the windows fill it:
  // every key and code set, the optional InputDate, UserId, Memoo and BurId
  // empty, 12.5 万元 of authorised payment.
  TOwned<TBudgetDivid> NewDivid(const std::string& budgId) const;
  // Stores a division with SQL of the test's own, bypassing the writers.
  void StoreDivid(int year, const std::string& budgId, const std::string& eid,
                  const std::string& memo = "old memo");

  // The columns of the division of that year and id joined by '|', a null
  // shown as "<null>"; "<none>" when no such row is stored.
  std::string Divid(const std::string& columns, const std::string& budgId, int year = kYear);
  // The amount of a division in whole 1/10000 万元, as text.
  std::string DividUnits(const std::string& budgId, int year = kYear);
  std::string DividCount();

  // Statements the engine started since the last call, in order.
  std::vector<std::string> TakeStatements();

  TTestDatabase db;

 private:
  std::vector<std::string> statements_;
};

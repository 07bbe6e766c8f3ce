// The main window opened through ShowPlugInWindow on the demo database, as
// the host opens it, with helpers that read what the user sees.
//
// The logged-in unit is 001003001 of the demo data, so the tree holds the
// unit one level above it (001003) with everything below, and its first
// leaf, 001003001001, has quotas of both figure types.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/NxGrid.h"
#include "quota/bwnQuotaScoper.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

class QuotaWindowTest : public ::testing::Test {
 protected:
  static constexpr int kYear = 2024;
  static constexpr char kUnitCode[] = "001003001";
  static constexpr char kUnitName[] = "测试单位";
  static constexpr char kFirstLeaf[] = "001003001001";

  QuotaWindowTest();

  // FillDemoDatabase, then ShowWindow.
  void OpenWindow();
  void FillDemoDatabase();
  // Opens the window; fails the test when it does not open or a message
  // box came.
  void ShowWindow();

  TbfrmQuotaScoper& Window() const { return *window_; }
  TNextGrid& Budget() const { return *window_->dtbBudget; }
  TNextGrid& Divid() const { return *window_->dtbDivid; }

  // The text of a cell by field name.
  static std::string Cell(TNextGrid& grid, int row, const std::string& field);
  // The texts of one column in the data rows (all rows above the totals row).
  static std::vector<std::string> DataColumn(TNextGrid& grid, const std::string& field);
  static int DataRowCount(const TNextGrid& grid) {
    return grid.RowCount() > 0 ? grid.RowCount() - 1 : 0;
  }
  // The first field of the first row of a statement on the database.
  std::string DbText(const std::string& sql) { return host_.Database().Text(sql); }
  int DbCount(const std::string& sql) { return std::stoi(DbText(sql)); }
  // The tree's node whose text begins with that code, or nullptr.
  TTreeNode* NodeOf(const std::string& code) const;
  // Texts of the message boxes shown so far.
  std::vector<std::string> MessageBoxTexts() const;

  TTestPlugIn plugIn_{RegisterQuotaScoperForm};
  TTestHost host_;
  TbfrmQuotaScoper* window_ = nullptr;
};

// A test host with a small quota-like table and a grid with its manager.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"
#include "support/TestHost.h"

class GridManagerFixture : public ::testing::Test {
 protected:
  // Columns of the standard definitions.
  static constexpr int kCode = 0, kHiddenName = 1, kName = 2, kMoney = 3, kHiddenMoney = 4,
                       kChk = 5, kNumId = 6;
  static constexpr char kSelectAll[] =
      "select code, hname, name, money, hmoney, chk, NumId from t order by code";

  GridManagerFixture();
  ~GridManagerFixture() override;

  // Shown plain-text code, hidden text, shown text, shown and hidden
  // numbers, check box, and the row-number field last.
  static TDTFieldTypes StandardDefinitions();
  // A manager over `definitions` named "dtbTest".
  TNextGridManager* MakeManager(const TDTFieldTypes& definitions);
  void InsertRow(const std::string& values);
  // The cursors set since the last call.
  std::vector<TCursor> TakeCursors();

  TTestHost host;
  TOwned<TNextGrid> grid;
  TOwned<TNextGridManager> manager;
  size_t cursorsSeen = 0;
};

/*
 * Puts the year and the logged-in unit into the test host, fills its database and opens the window
 * on it, then reads grids, tree and message boxes back as plain texts for the tests. The
 * constructor's values must stand before ShowWindow runs, while data may still be changed between
 * FillDemoDatabase and ShowWindow. NodeOf reads through window_, so it needs an opened window.
 */
#include "QuotaWindowFixture.h"

#include <sqlite3.h>

#include "controls/gunNextGridManager.h"
#include "host/database/DemoData.h"
#include "platform/vcl/TreeView.h"

QuotaWindowTest::QuotaWindowTest() {
  host_.Database().Context().Year = kYear;
  host_.UnitInfo().SetValue(0, Variant(kUnitCode));
  host_.UnitInfo().SetValue(3, Variant(kUnitName));
}

void QuotaWindowTest::OpenWindow() {
  FillDemoDatabase();
  ShowWindow();
}

void QuotaWindowTest::FillDemoDatabase() {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(host_.Database().Path().c_str(), &db), SQLITE_OK);
  DemoDataOptions options;
  options.year = kYear;
  FillDemoData(db, options);
  sqlite3_close(db);
}

void QuotaWindowTest::ShowWindow() {
  ASSERT_EQ(host_.Show("TbfrmQuotaScoper"), 0);
  window_ = static_cast<TbfrmQuotaScoper*>(host_.Window("TbfrmQuotaScoper"));
  ASSERT_NE(window_, nullptr);
  ASSERT_EQ(MessageBoxTexts(), std::vector<std::string>{});
}

std::string QuotaWindowTest::Cell(TNextGrid& grid, int row, const std::string& field) {
  return BudgetGridManager->GetCellText(&grid, row, field);
}

std::vector<std::string> QuotaWindowTest::DataColumn(TNextGrid& grid, const std::string& field) {
  std::vector<std::string> texts;
  for (int row = 0; row < DataRowCount(grid); ++row) texts.push_back(Cell(grid, row, field));
  return texts;
}

TTreeNode* QuotaWindowTest::NodeOf(const std::string& code) const {
  const TTreeNodes& nodes = *window_->trvList->Items();
  // The blank after the code ends the match: "001003 " finds 001003 itself and passes over
  // 001003001, whose text begins with the same digits.
  for (int i = 0; i < nodes.Count(); ++i)
    if (nodes.Item(i)->Text().starts_with(code + " ")) return nodes.Item(i);
  return nullptr;
}

std::vector<std::string> QuotaWindowTest::MessageBoxTexts() const {
  std::vector<std::string> texts;
  for (const TShownMessageBox& box : host_.Backend().MessageBoxes()) texts.push_back(box.Text);
  return texts;
}

// How the engine runs the quota grid's statements: an index search on the
// unit codes that begin with a department's, not a scan of the year, and
// the whole year's list read off an index in the grid's order. A change in
// a statement's text that loses the index fails here.
#include <algorithm>
#include <functional>

#include "QuotaWindowFixture.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/TreeView.h"
#include "support/StatementTrace.h"

namespace {

class QuotaWindowPlanTest : public QuotaWindowTest {
 protected:
  // The quota grid's statement that the user's action ran; empty when it
  // ran none.
  std::string QuotaGridStatementOf(const std::function<void()>& action) {
    std::vector<std::string> statements;
    {
      const TStatementTrace trace(host_.Database().Def());
      action();
      statements = trace.Statements();
    }
    const auto grid = std::find_if(statements.begin(), statements.end(), [](const std::string& s) {
      return s.find("from vwBalaPidBudgetName") != std::string::npos;
    });
    return grid == statements.end() ? std::string() : *grid;
  }
  std::string PlanOf(const std::string& sql) { return QueryPlan(host_.Database().Def(), sql); }
};

TEST_F(QuotaWindowPlanTest, ADepartmentsQuotaGridSearchesTheIndexByItsCodeRange) {
  OpenWindow();
  const std::string grid =
      QuotaGridStatementOf([&] { Window().trvList->UserSelect(NodeOf("001003001")); });
  ASSERT_NE(grid.find("eid>='001003001' and eid<'001003002'"), std::string::npos) << grid;
  const std::string plan = PlanOf(grid);
  EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << plan;
  EXPECT_NE(plan.find("eid>? AND eid<?"), std::string::npos) << plan;
}

// A top-level department's top node lists the whole year: for the default
// budget source and for "<全部>" sources, the list is read off the quota
// list index in the grid's order, without a visit to the quota table per
// row and without a sort of the whole list (rows of one subject and fund
// may still be sorted among themselves).
TEST_F(QuotaWindowPlanTest, TheWholeYearsQuotaListIsReadOffTheIndexInTheGridsOrder) {
  host_.UnitInfo().SetValue(0, Variant("001"));
  OpenWindow();
  const std::function<void()> refreshes[] = {
      [&] { Window().trvList->UserSelect(Window().trvList->Items()->GetFirstNode()); },
      [&] { Window().cobbkid->UserChoose(0); },
  };
  for (const auto& refresh : refreshes) {
    const std::string grid = QuotaGridStatementOf(refresh);
    ASSERT_NE(grid, "");
    ASSERT_EQ(grid.find(" eid>"), std::string::npos) << grid;
    const std::string plan = PlanOf(grid);
    EXPECT_NE(plan.find("USING COVERING INDEX ixBusiBudgetQuotaList"), std::string::npos)
        << plan;
    EXPECT_EQ(plan.find("USE TEMP B-TREE FOR ORDER BY"), std::string::npos) << plan;
  }
}

}  // namespace

// How the engine runs the quota grid's statement of a department: an index
// search on the unit codes that begin with the department's, not a scan of
// the year. A change in the statement's text that loses the index fails here.
#include <algorithm>

#include "QuotaWindowFixture.h"
#include "platform/vcl/TreeView.h"
#include "support/StatementTrace.h"

namespace {

TEST_F(QuotaWindowTest, ADepartmentsQuotaGridSearchesTheIndexByItsCodeRange) {
  OpenWindow();
  std::vector<std::string> statements;
  {
    const TStatementTrace trace(host_.Database().Def());
    Window().trvList->UserSelect(NodeOf("001003001"));
    statements = trace.Statements();
  }
  const auto grid = std::find_if(statements.begin(), statements.end(), [](const std::string& s) {
    return s.find("from vwBalaPidBudgetName") != std::string::npos;
  });
  ASSERT_NE(grid, statements.end());
  ASSERT_NE(grid->find("eid>='001003001' and eid<'001003002'"), std::string::npos) << *grid;
  const std::string plan = QueryPlan(host_.Database().Def(), *grid);
  EXPECT_NE(plan.find("USING INDEX"), std::string::npos) << plan;
  EXPECT_NE(plan.find("eid>? AND eid<?"), std::string::npos) << plan;
}

}  // namespace

// The units of a tree node are those whose code begins with the node's code,
// each character taken literally: a '_' or '%' in a code matches only
// itself, in the tree, in the quota grid and so in what a batch divides.
#include <algorithm>
#include <set>

#include "platform/rtl/Text.h"
#include "platform/vcl/TreeView.h"
#include "quota/untSqlCondition.h"
#include "quota_batch/BatchFixture.h"

namespace {
// Units beside the fixture's 001001: codes holding '_' and '%', codes that a
// wildcard would match instead of them, and codes that begin with another
// unit's code (001 before 0019 and 001x).
const char* const kUnits[][3] = {
    // eid, peid, leafflag ('0' a leaf)
    {"00_", "", "1"},  {"00_001", "00_", "0"}, {"00a", "", "1"}, {"00a001", "00a", "0"},
    {"0%%", "", "1"},  {"0%%001", "0%%", "0"}, {"0xy", "", "0"}, {"001", "", "1"},
    {"0019", "", "0"}, {"001x", "", "0"},      {"002", "", "0"},
};

struct TPrefixCase {
  const char* Name;
  const char* LoginUnit;
  const char* Node;                 // the unit selected in the tree
  std::set<std::string> TreeUnits;  // every unit the tree shows
  std::set<std::string> Listed;     // the units of the quotas the grid lists
};

class UnitPrefixTest : public BatchDividTest, public testing::WithParamInterface<TPrefixCase> {
 protected:
  UnitPrefixTest() {
    host.Database().Exec("update pubdept set peid='001' where eid='001001'");
    std::vector<std::string> units{kEid};
    for (const auto& unit : kUnits) {
      host.Database().Exec("insert into pubdept (eid,peid,ename,leafflag) values (" +
                           QuotedStr(unit[0]) + "," + QuotedStr(unit[1]) + ",'单位'," +
                           QuotedStr(unit[2]) + ")");
      units.push_back(unit[0]);
    }
    // One undivided quota of 2 万元 per unit, its project named after it.
    for (const std::string& eid : units)
      host.Database().Exec(
          "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,"
          "budgmoney) values (" +
          std::to_string(kYear) + "," + QuotedStr("Q" + eid) + ",'0'," + QuotedStr(eid) +
          ",'2050101'," + QuotedStr("P" + eid) + ",'21','2','11','1',2)");
    host.UnitInfo().SetValue(0, Variant(GetParam().LoginUnit));
  }

  TTreeView& Tree() { return *Window().trvList; }

  std::set<std::string> TreeUnits() {
    std::set<std::string> units;
    const TTreeNodes& nodes = *Tree().Items();
    for (int i = 1; i < nodes.Count(); ++i) {
      const std::string& text = nodes.Item(i)->Text();
      units.insert(text.substr(0, text.find(' ')));
    }
    return units;
  }

  void SelectUnit(const std::string& eid) {
    const TTreeNodes& nodes = *Tree().Items();
    for (int i = 0; i < nodes.Count(); ++i)
      if (nodes.Item(i)->Text().starts_with(eid + " ")) return Tree().UserSelect(nodes.Item(i));
    FAIL() << "no node of unit " << eid;
  }

  std::set<std::string> ListedUnits() {
    std::set<std::string> units;
    TNextGrid* grid = Window().dtbBudget;
    for (int row = 0; row + 1 < grid->RowCount(); ++row)
      units.insert(BudgetGridManager->GetCellText(grid, row, "eid"));
    return units;
  }

  std::set<std::string> DividedUnits() {
    std::set<std::string> units;
    for (const std::string& row : Rows("select distinct Eid from busibudgetDivid"))
      units.insert(row);
    return units;
  }

  std::vector<std::string> Rows(const std::string& sql) {
    std::vector<std::string> rows;
    IARQueryPtr query;
    OpenQuery(host.Database().Def(), sql, query);
    for (TARQuery* q = query->GetQuery(); !q->Eof(); q->Next())
      rows.push_back(q->Fields()[0]->AsString());
    return rows;
  }
};

TEST_P(UnitPrefixTest, TheTreeTheGridAndTheBatchTakeTheUnitsBeginningWithTheCodeLiterally) {
  OpenWindow();
  EXPECT_EQ(TreeUnits(), GetParam().TreeUnits);
  SelectUnit(GetParam().Node);
  EXPECT_EQ(ListedUnits(), GetParam().Listed);

  TickAll();
  ClickBatch();

  EXPECT_EQ(DividedUnits(), GetParam().Listed);
  EXPECT_EQ(host.Database().Text("select count(*) from busibudgetDivid"),
            std::to_string(GetParam().Listed.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnitPrefixTest,
    testing::Values(
        TPrefixCase{"Underscore", "00_001", "00_", {"00_", "00_001"}, {"00_", "00_001"}},
        TPrefixCase{"UnderscoreLeaf", "00_001", "00_001", {"00_", "00_001"}, {"00_001"}},
        TPrefixCase{"Percent", "0%%001", "0%%", {"0%%", "0%%001"}, {"0%%", "0%%001"}},
        TPrefixCase{
            "ShorterCodeOfASibling", "001001", "0019", {"001", "001001", "0019", "001x"}, {"0019"}},
        TPrefixCase{"CodeBeginningSiblings",
                    "001001",
                    "001",
                    {"001", "001001", "0019", "001x"},
                    {"001", "001001", "0019", "001x"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AndBeginsWithTest, BoundsThePrefixByItsSuccessorQuotedSafely) {
  struct Case {
    std::string Prefix;
    std::string Condition;
  } const cases[] = {
      {"", ""},
      {"001", " and eid>='001' and eid<'002'"},
      {"00_", " and eid>='00_' and eid<'00`'"},
      // '&' raised is a single quote, doubled in the literal.
      {"a&", " and eid>='a&' and eid<'a'''"},
      {"o'", " and eid>='o''' and eid<'o('"},
      // Trailing 0xFF bytes carry over into the byte before them.
      {"0\xFF\xFF", " and eid>='0\xFF\xFF' and eid<'1'"},
      {"\xFF", " and eid>='\xFF'"},
  };
  for (const Case& c : cases) EXPECT_EQ(AndBeginsWith("eid", c.Prefix), c.Condition) << c.Prefix;
}

}  // namespace

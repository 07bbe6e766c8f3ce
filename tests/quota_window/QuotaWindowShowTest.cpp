// Opening the window: the unit tree, the first refresh in the middle of the
// tree's build, both grids with their totals rows, the titles; the tree's
// selection; closing.
#include <algorithm>
#include <cstring>

#include "QuotaWindowFixture.h"
#include "controls/gunNextGridManager.h"
#include "controls/untDynamicTreeNode.h"
#include "platform/rtl/Currency.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/TreeView.h"

namespace {

// Parses with StrToCurr but adds in double, so callers compare the result within a tolerance.
double Sum(const std::vector<std::string>& texts) {
  double sum = 0;
  for (const std::string& text : texts) sum += StrToCurr(text).ToDouble();
  return sum;
}

// Checks the state right after opening, before any click: tree, selection, titles and quota grid.
// The expected row count comes from the tables and not from the view, so a mistake in the view
// cannot hide itself.
TEST_F(QuotaWindowTest, ShowBuildsTheTreeSelectsTheFirstLeafAndFillsBothGrids) {
  OpenWindow();
  TTreeView& tree = *Window().trvList;
  TTreeNode* top = tree.Items()->GetFirstNode();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Text(), "预算单位列表");
  // Below the top node: the unit one level above the logged-in unit, with
  // its text joined from code, blank and name.
  ASSERT_EQ(top->Count(), 1);
  EXPECT_EQ(top->Item(0)->Text(), "001003 教育部机关服务中心");
  // 001002 does not begin with 001003, so it lies outside the branch shown here.
  EXPECT_EQ(NodeOf("001002"), nullptr);
  ASSERT_NE(tree.Selected(), nullptr);
  EXPECT_TRUE(tree.Selected()->Text().starts_with(std::string(kFirstLeaf) + " "));

  EXPECT_EQ(Window().lblEid->Caption(), std::string("单位编码：") + kFirstLeaf);
  EXPECT_EQ(Window().lblEName->Caption(), "单位名称：教育部机关服务中心综合办公室课题组");
  EXPECT_EQ(Window().lblDataYear->Caption(), "（2024 年度）");
  EXPECT_EQ(Window().labTitle->Caption(), "中央预算单位待划分控制数");
  EXPECT_EQ(Window().Label1->Caption(), "已划分控制数");

  // The default figure type 控制数 and source 21, undivided quotas only.
  const int expected = DbCount(
      "select count(*) from busibudget g where datayear=2024 and btype='0' and bkid='21'"
      " and eid like '001003001001%' and budgmoney>0 and budgmoney*10000 <>"
      " (select coalesce(sum(v.budgMoney*10000),0) from busibudgetDivid v where v.DataYear=2024"
      " and v.BType='0' and v.Eid=g.eid and v.Bid=g.bid and v.Iid=g.iid and v.BKid=g.bkid"
      " and v.IPid=g.ipid and v.Mid=g.mid and v.IsSecret=g.issecret)");
  // A quota of 100 with divisions of 60 and 40 is left out of this count, one with 60 alone is in
  // it, and so is one without divisions, as coalesce turns its missing sum into 0. More than one
  // row is needed for the sums and the numbering below to mean something.
  ASSERT_GT(expected, 1);
  ASSERT_EQ(DataRowCount(Budget()), expected);
  // The totals row comes last: with 5 quotas the grid has 6 rows and the totals stand in row 5.
  const int totals = Budget().RowCount() - 1;
  EXPECT_EQ(Cell(Budget(), totals, "eid"), "合计");
  for (const char* amount : {"budgmoney", "splitmoney", "sparemoney"})
    EXPECT_NEAR(std::stod(Cell(Budget(), totals, amount)), Sum(DataColumn(Budget(), amount)), 1e-6)
        << amount;
  // Rows count from 0 but NumId from 1. The selected unit is a leaf, so each row carries its own
  // code and none from a unit below.
  for (int row = 0; row < expected; ++row) {
    EXPECT_EQ(Cell(Budget(), row, "NumId"), std::to_string(row + 1));
    EXPECT_EQ(Cell(Budget(), row, "eid"), kFirstLeaf);
  }
  EXPECT_EQ(Budget().SelectedRow(), 0);
}

// Selects a node, then compares the grid with a count taken from the view by the leading
// characters of the unit code. The labels must follow the selection as well.
TEST_F(QuotaWindowTest, SelectingANodeListsTheQuotasOfItsUnitAndTheUnitsBelow) {
  OpenWindow();
  struct Case {
    TTreeNode* node;
    // The code expected in the label, and also the beginning that the code of each listed quota
    // must have.
    const char* prefix;
    const char* shownName;
  };
  TTreeView& tree = *Window().trvList;
  // The nodes are looked up here, after OpenWindow, because the tree has to exist first.
  const Case cases[] = {
      // The top node lists the whole tree and names the logged-in unit.
      {tree.Items()->GetFirstNode(), "001003", kUnitName},
      {NodeOf("001003001"), "001003001", "教育部机关服务中心综合办公室"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr) << c.prefix;
    tree.UserSelect(c.node);
    EXPECT_EQ(Window().lblEid->Caption(), std::string("单位编码：") + c.prefix);
    EXPECT_EQ(Window().lblEName->Caption(), std::string("单位名称：") + c.shownName);
    // substr takes as many characters as the prefix has, so for "001003" the first 6 of eid are
    // compared, which takes in the unit and the units below it.
    const std::string where = std::string(" from vwBalaPidBudgetName where datayear=2024") +
                              " and btype='0' and bkid='21' and budgmoney>0 and sparemoney<>0" +
                              " and substr(eid,1," + std::to_string(strlen(c.prefix)) + ")='" +
                              c.prefix + "'";
    EXPECT_EQ(DataRowCount(Budget()), DbCount("select count(*)" + where)) << c.prefix;
    // Guards the case itself: if the matching quotas all belonged to one unit, a grid that left
    // out the units below could still pass.
    EXPECT_GT(DbCount("select count(distinct eid)" + where), 1) << c.prefix;
    for (const std::string& eid : DataColumn(Budget(), "eid"))
      EXPECT_TRUE(eid.starts_with(c.prefix)) << eid;
  }
}

// A host whose quota view has only the columns the window lists: outside
// bureau mode the window asks it for no bureau.
TEST_F(QuotaWindowTest, OutsideBureauModeAViewWithoutBureauColumnsFillsTheQuotaGrid) {
  // Filling and showing are separate steps here, so that the view can be replaced before the
  // window runs its first statement on it.
  FillDemoDatabase();
  host_.Database().Exec("drop view vwBalaPidBudgetName");
  host_.Database().Exec(
      "create view vwBalaPidBudgetName as select g.datayear, g.btype, g.eid, d.ecode, d.ename,"
      " g.bid, s.bname, g.iid, i.iname, g.mid, m.mname, g.bkid, k.bkname, g.ipid, p.ipname,"
      " g.issecret, c.secret, g.budgmoney, g.splitmoney, g.budgmoney - g.splitmoney as"
      " sparemoney, g.duemoney from busibudget g left join pubdept d on d.eid = g.eid"
      " left join PubSubject s on s.bid = g.bid left join PubItem i on i.iid = g.iid"
      " left join pubmoneykind m on m.mid = g.mid left join pubbudgetkind k on k.bkid = g.bkid"
      " left join PubIncomePay p on p.ipid = g.ipid left join PubSecret c on"
      " c.issecret = g.issecret");
  ShowWindow();
  TTreeView& tree = *Window().trvList;
  // The leaf comes first and the top node second, so the narrow and the wide list both run on the
  // reduced view.
  for (TTreeNode* node : {NodeOf(kFirstLeaf), tree.Items()->GetFirstNode()}) {
    tree.UserSelect(node);
    // strlen and substr both count bytes, so the label's multi-byte characters are cut off whole
    // and the bare unit code remains.
    const std::string prefix = Window().lblEid->Caption().substr(strlen("单位编码："));
    const int expected = DbCount(
        "select count(*) from vwBalaPidBudgetName where datayear=2024 and btype='0' and"
        " bkid='21' and budgmoney>0 and sparemoney<>0 and substr(eid,1," +
        std::to_string(prefix.size()) + ")='" + prefix + "'");
    // Without this, an empty grid would agree with a count of 0.
    ASSERT_GT(expected, 0) << prefix;
    EXPECT_EQ(DataRowCount(Budget()), expected) << prefix;
  }
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{});
}

// Rebuilds the key of the selected quota from its cells and compares the division grid with what
// the database holds under that key.
TEST_F(QuotaWindowTest, TheDivisionGridListsTheDivisionsOfTheSelectedQuota) {
  OpenWindow();
  // Switches to the divided quotas, so that the rows chosen below have divisions to list.
  Window().rbtDividOk->UserClick();
  ASSERT_GT(DataRowCount(Budget()), 1);
  for (int row : {0, 1}) {
    Budget().UserSelectCell(2, row);
    // Year and figure type are fixed; the other seven parts come from the row. Leaving one out
    // could count divisions of a neighbouring quota that differs in just that part.
    const std::string key =
        "datayear=2024 and BType='0' and Eid='" + Cell(Budget(), row, "eid") + "' and Bid='" +
        Cell(Budget(), row, "bid") + "' and Iid='" + Cell(Budget(), row, "iid") + "' and BKid='" +
        Cell(Budget(), row, "bkid") + "' and IPid='" + Cell(Budget(), row, "ipid") + "' and Mid='" +
        Cell(Budget(), row, "mid") + "' and IsSecret='" + Cell(Budget(), row, "issecret") + "'";
    const int divisions = DbCount("select count(*) from busibudgetDivid where " + key);
    ASSERT_GT(divisions, 0);
    ASSERT_EQ(DataRowCount(Divid()), divisions) << row;
    const int totals = Divid().RowCount() - 1;
    EXPECT_EQ(Cell(Divid(), totals, "budgid"), "合计");
    // A fully divided quota: its divisions add up to its amount.
    EXPECT_NEAR(std::stod(Cell(Divid(), totals, "budgmoney")),
                StrToCurr(Cell(Budget(), row, "budgmoney")).ToDouble(), 1e-6);
    // Looks each division up by its own BudgId, so the check does not depend on the order of the
    // grid's rows.
    for (int d = 0; d < divisions; ++d) {
      const std::string budgId = Cell(Divid(), d, "budgid");
      EXPECT_EQ(Cell(Divid(), d, "pid"),
                DbText("select Pid from busibudgetDivid where DataYear=2024 and BudgId='" + budgId +
                       "'"));
      EXPECT_EQ(Cell(Divid(), d, "username"),
                DbText("select u.username from busibudgetDivid v join sysuser u on"
                       " u.userid=v.UserId where v.DataYear=2024 and v.BudgId='" +
                       budgId + "'"));
    }
  }
}

// In SQL a null is not equal to '', so the division with the null Iid stays out although the rest
// of its key matches. The rows go in before OpenWindow, and the test relies on the demo data
// leaving them in place.
TEST_F(QuotaWindowTest, AnEmptyKeyCellFindsEmptyTextsButNoNulls) {
  // A quota without project (iid '') with one division of iid '' and one
  // whose Iid is null.
  host_.Database().Exec(
      "insert into busibudget (datayear, BudgId, btype, eid, bid, iid, bkid, ipid, mid,"
      " budgmoney) values (2024, 'q1', '0', '001003001001', '299', '', '21', '11', '11', 10)");
  // Each division takes 3 of the quota's 10, so an amount is left over whether one or both are
  // counted, and the quota stays in the default list of undivided quotas.
  for (const char* division : {"'900001', ''", "'900002', null"})
    host_.Database().Exec(
        std::string("insert into busibudgetDivid (DataYear, Eid, Mid, BKid, IPid, Pid, Bid,"
                    " budgMoney, BType, IsSecret, BudgId, Iid) values (2024, '001003001001',"
                    " '11', '21', '11', '20', '299', 3, '0', '1', ") +
        division + ")");
  OpenWindow();
  const std::vector<std::string> bids = DataColumn(Budget(), "bid");
  // The subject 299 marks the inserted quota. Its position in the column is its grid row; when it
  // is missing, find gives the end and the position equals the size, which the next line rejects.
  const auto row = std::find(bids.begin(), bids.end(), "299") - bids.begin();
  ASSERT_LT(row, static_cast<long>(bids.size()));
  Budget().UserSelectCell(2, static_cast<int>(row));
  EXPECT_EQ(DataColumn(Divid(), "budgid"), std::vector<std::string>{"900001"});
}

// Follows a code with a quote from the tree through both grids and the name label. The doubled
// quotes in the inserts stand for one, so the stored code is 001003'9.
TEST_F(QuotaWindowTest, QuotesInAUnitCodeReachTheStatementsAsText) {
  // A unit whose code holds a quote, with one quota divided once.
  host_.Database().Exec(
      "insert into pubdept (eid, peid, ename, leafflag) values ('001003''9', '001003',"
      " 'O''Brien室', '0')");
  host_.Database().Exec(
      "insert into busibudget (datayear, BudgId, btype, eid, bid, bkid, ipid, mid, budgmoney)"
      " values (2024, 'q1', '0', '001003''9', '201', '21', '11', '11', 10)");
  host_.Database().Exec(
      "insert into busibudgetDivid (DataYear, BudgId, Eid, Mid, BKid, IPid, Pid, Bid, Iid,"
      " budgMoney, BType, IsSecret) values (2024, '900001', '001003''9', '11', '21', '11', '20',"
      " '201', '', 4, '0', '1')");
  // The quota of 10 has one division of 4, so 6 is left and the default filter still lists it.
  OpenWindow();
  TTreeNode* node = NodeOf("001003'9");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Text(), "001003'9 O'Brien室");
  Window().trvList->UserSelect(node);
  // The unit has one quota, and its division appears below without a click on the row.
  ASSERT_EQ(DataColumn(Budget(), "eid"), std::vector<std::string>{"001003'9"});
  EXPECT_EQ(DataColumn(Divid(), "budgid"), std::vector<std::string>{"900001"});
  EXPECT_EQ(Window().lblEName->Caption(), "单位名称：O'Brien室");
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{});
}

// Moves the window away from its opening state first, to the other filter and to row 1 instead of
// row 0, so that a rebuilt window would be told apart from a kept one.
TEST_F(QuotaWindowTest, ShowingTheWindowAgainKeepsItsFiltersTreeAndGrids) {
  OpenWindow();
  Window().rbtDividOk->UserClick();
  Budget().UserSelectCell(2, 1);
  const TNextGridManager* manager = BudgetGridManager;
  const int rows = Budget().RowCount();
  const int divisions = Divid().RowCount();
  // With no divisions before hiding, a division grid that came back empty would pass.
  ASSERT_GT(divisions, 0);
  // Hiding does not close the window, so window_ is used again below without being fetched anew.
  Window().Hide();
  ASSERT_EQ(host_.Show("TbfrmQuotaScoper"), 0);
  EXPECT_TRUE(Window().Visible());
  // The same pointer shows that the second Show did not build another manager.
  EXPECT_EQ(BudgetGridManager, manager);
  EXPECT_TRUE(Window().rbtDividOk->Checked());
  EXPECT_EQ(Budget().RowCount(), rows);
  EXPECT_EQ(Budget().SelectedRow(), 1);
  EXPECT_EQ(Divid().RowCount(), divisions);
  EXPECT_TRUE(Window().trvList->Selected()->Text().starts_with(kFirstLeaf));
}

// Closes twice, first by the exit button and then by the window's own close, and checks what is
// left behind each time.
TEST_F(QuotaWindowTest, ClosingFreesTheManagersAndTellsTheHostAndReopeningBuildsThemAgain) {
  OpenWindow();
  Window().tbtnExit->UserClick();
  // The messages are processed before the checks. From here window_ still holds the address of the
  // closed window and must not be used until it is fetched again below.
  host_.ProcessMessages();
  EXPECT_EQ(BudgetGridManager, nullptr);
  EXPECT_EQ(DividGridManager, nullptr);
  EXPECT_EQ(host_.Window("TbfrmQuotaScoper"), nullptr);
  EXPECT_EQ(host_.Notify().Released.size(), 1u);

  ASSERT_EQ(host_.Show("TbfrmQuotaScoper"), 0);
  window_ = static_cast<TbfrmQuotaScoper*>(host_.Window("TbfrmQuotaScoper"));
  ASSERT_NE(window_, nullptr);
  ASSERT_NE(BudgetGridManager, nullptr);
  ASSERT_NE(DividGridManager, nullptr);
  // One column for each field: a rebuild that added columns to old ones, or left some out, would
  // break this.
  EXPECT_EQ(Budget().Columns().Count(), static_cast<int>(BudgetGridManager->Fields().size()));
  EXPECT_EQ(Divid().Columns().Count(), 24);
  EXPECT_GT(DataRowCount(Budget()), 0);
  Window().UserClose();
  host_.ProcessMessages();
  // The list of releases grows over the whole test, so the second close brings it to 2.
  EXPECT_EQ(host_.Notify().Released.size(), 2u);
}

// A host that keeps its texts as OLE texts.
TEST_F(QuotaWindowTest, TheUnitsCodeAndNameGivenAsOleTextsAreRead) {
  // Both values replace the ones set in the fixture's constructor but carry the same texts, so the
  // tree and the labels must come out as with plain strings.
  const TTestOleText code(u"001003001");
  const TTestOleText name(u"测试单位");
  host_.UnitInfo().SetHostValue(0, code.Value());
  host_.UnitInfo().SetHostValue(3, name.Value());
  OpenWindow();
  TTreeNode* top = Window().trvList->Items()->GetFirstNode();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->Count(), 1);
  EXPECT_EQ(top->Item(0)->Text(), "001003 教育部机关服务中心");
  EXPECT_GT(DataRowCount(Budget()), 0);
  // With the top node selected the label shows the logged-in unit's name, which is how the OLE
  // name becomes visible.
  Window().trvList->UserSelect(top);
  EXPECT_EQ(Window().lblEName->Caption(), std::string("单位名称：") + kUnitName);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{});
}

class QuotaWindowSixCharacterUnitTest : public QuotaWindowTest {
 protected:
  // Runs after the base constructor and so replaces 001003001, while year and unit name stay. It
  // has to happen before the window opens.
  QuotaWindowSixCharacterUnitTest() { host_.UnitInfo().SetValue(0, Variant("001001")); }
};

// One level above 001001 is 001, a department at the root of the unit table, so the tree starts
// from there.
TEST_F(QuotaWindowSixCharacterUnitTest, TheDepartmentsWithAnEmptyParentLieBelowTheTopNode) {
  OpenWindow();
  TTreeNode* top = Window().trvList->Items()->GetFirstNode();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->Count(), 1);
  EXPECT_EQ(top->Item(0)->Text(), "001 教育部");
  // The first leaf is the department's own unit.
  EXPECT_TRUE(Window().trvList->Selected()->Text().starts_with("001001 "));
  for (const std::string& eid : DataColumn(Budget(), "eid")) EXPECT_EQ(eid, "001001");
  // The loop above passes on an empty grid, so the rows are checked separately.
  EXPECT_GT(DataRowCount(Budget()), 0);
}

TEST_F(QuotaWindowSixCharacterUnitTest, ADepartmentWithANullParentLeavesTheTopNodeAlone) {
  FillDemoDatabase();
  // Must come after the fill, which supplies the department's row, and before the window reads the
  // units.
  host_.Database().Exec("update pubdept set peid=null where eid='001'");
  ShowWindow();
  TTreeNode* top = Window().trvList->Items()->GetFirstNode();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Count(), 0);
  // There is no leaf to select, so the selection falls on the top node.
  EXPECT_EQ(Window().trvList->Selected(), top);
  // The code shown is the one a level above the logged-in 001001, but the name beside it is the
  // logged-in unit's own.
  EXPECT_EQ(Window().lblEid->Caption(), "单位编码：001");
  EXPECT_EQ(Window().lblEName->Caption(), std::string("单位名称：") + kUnitName);
  // Even without nodes below it, the top node lists the quotas of the units whose codes begin with
  // 001.
  EXPECT_EQ(DataRowCount(Budget()),
            DbCount("select count(*) from vwBalaPidBudgetName where datayear=2024 and btype='0'"
                    " and bkid='21' and budgmoney>0 and sparemoney<>0 and eid like '001%'"));
  EXPECT_GT(DataRowCount(Budget()), 0);
}

}  // namespace

// The filters above the unit tree and the 未划分/已划分 choice, chosen as the
// user chooses them: each narrows the quota grid to the quotas its condition
// admits, checked against the view on the database.
#include <sqlite3.h>

#include <functional>

#include "QuotaWindowFixture.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Currency.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/TreeView.h"

namespace {

class QuotaWindowFilterTest : public QuotaWindowTest {
 protected:
  // Opens the window and selects the top node, which lists every unit of
  // the tree (prefix 001003).
  void OpenOnTopNode() {
    OpenWindow();
    Window().trvList->UserSelect(Window().trvList->Items()->GetFirstNode());
  }
  // The number of quotas of the tree's units that the view gives under the
  // conditions (each beginning with " and ").
  int ViewCount(const std::string& conditions) {
    return DbCount(
        "select count(*) from vwBalaPidBudgetName where datayear=2024 and budgmoney>0"
        " and substr(eid,1,6)='001003'" +
        conditions);
  }
  // The code of a code-table name.
  std::string CodeOf(const char* table, const char* code, const char* name,
                     const std::string& text) {
    return DbText(std::string("select ") + code + " from " + table + " where " + name + "='" +
                  text + "'");
  }
  std::vector<std::string> EntryCodes(const TComboBox& combo, const char* table, const char* code,
                                      const char* name) {
    std::vector<std::string> codes;
    for (int i = 0; i < combo.Items()->Count(); ++i) {
      const std::string& text = combo.Items()->Strings(i);
      codes.push_back(text == "<全部>" ? "<全部>" : CodeOf(table, code, name, text));
    }
    return codes;
  }
  void ChooseByCode(TComboBox& combo, const char* table, const char* code, const char* name,
                    const std::string& value) {
    const std::string text = DbText(std::string("select ") + name + " from " + table + " where " +
                                    code + "='" + value + "'");
    const int index = combo.Items()->IndexOf(text);
    ASSERT_GE(index, 0) << value;
    combo.UserChoose(index);
  }
  // Every data row of the quota grid passes the test; there is at least one.
  void ExpectEveryRow(const std::string& field, const std::function<bool(const std::string&)>& ok,
                      const std::string& what) {
    const std::vector<std::string> cells = DataColumn(Budget(), field);
    EXPECT_FALSE(cells.empty()) << what;
    for (const std::string& cell : cells) EXPECT_TRUE(ok(cell)) << what << ": " << cell;
  }
  static std::function<bool(const std::string&)> Is(const std::string& expected) {
    return [expected](const std::string& cell) { return cell == expected; };
  }
};

TEST_F(QuotaWindowFilterTest, FigureTypeChangesRefillTheSourcesRetitleAndNarrow) {
  OpenOnTopNode();
  TComboBox& sources = *Window().cobbkid;
  EXPECT_EQ(EntryCodes(sources, "pubbudgetkind", "bkid", "bkname"), std::vector<std::string>{"21"});

  Window().cobBType->UserChoose(1);
  EXPECT_EQ(Window().labTitle->Caption(), "中央预算单位待划分预算数");
  EXPECT_EQ(Window().Label1->Caption(), "已划分预算数");
  ASSERT_EQ(sources.Items()->Count(), 3);
  EXPECT_EQ(sources.Items()->Strings(0), "<全部>");
  // The first source after "<全部>" is selected, not "<全部>".
  ASSERT_EQ(sources.ItemIndex(), 1);
  const std::string source = CodeOf("pubbudgetkind", "bkid", "bkname", sources.Text());
  ExpectEveryRow("btype", Is("1"), "预算数");
  ExpectEveryRow("bkid", Is(source), "first source");
  EXPECT_EQ(DataRowCount(Budget()),
            ViewCount(" and btype='1' and bkid='" + source + "' and sparemoney<>0"));

  sources.UserChoose(0);
  EXPECT_EQ(DataRowCount(Budget()), ViewCount(" and btype='1' and sparemoney<>0"));
  EXPECT_GT(ViewCount(" and btype='1' and bkid<>'" + source + "' and sparemoney<>0"), 0);

  Window().cobBType->UserChoose(0);
  EXPECT_EQ(Window().labTitle->Caption(), "中央预算单位待划分控制数");
  EXPECT_EQ(EntryCodes(sources, "pubbudgetkind", "bkid", "bkname"), std::vector<std::string>{"21"});
  ExpectEveryRow("btype", Is("0"), "控制数");
  EXPECT_EQ(DataRowCount(Budget()), ViewCount(" and btype='0' and bkid='21' and sparemoney<>0"));
}

TEST_F(QuotaWindowFilterTest, ShowChoosesTheHostsDefaultFigureTypeWithSource21Only) {
  struct Case {
    int32_t hostDefault;
    int index;  // of cobBType; -1 for none
    const char* figureType;
  };
  // 临时指标 is shown as 控制数; a default outside the list selects nothing
  // and matches no quota.
  const Case cases[] = {{1, 1, "预算数"}, {2, 0, "控制数"}, {7, -1, ""}};
  FillDemoDatabase();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hostDefault);
    host_.Options().DefaultBType = c.hostDefault;
    ShowWindow();
    Window().trvList->UserSelect(Window().trvList->Items()->GetFirstNode());
    EXPECT_EQ(Window().cobBType->ItemIndex(), c.index);
    EXPECT_EQ(Window().labTitle->Caption(), std::string("中央预算单位待划分") + c.figureType);
    // The sources are those of 控制数 until the figure type is changed.
    EXPECT_EQ(EntryCodes(*Window().cobbkid, "pubbudgetkind", "bkid", "bkname"),
              std::vector<std::string>{"21"});
    const std::string btype = c.index >= 0 ? std::to_string(c.index) : "-1";
    if (c.index >= 0) ExpectEveryRow("btype", Is(btype), "default figure type");
    EXPECT_EQ(DataRowCount(Budget()),
              ViewCount(" and btype='" + btype + "' and bkid='21' and sparemoney<>0"));
    Window().UserClose();
    host_.ProcessMessages();
  }
}

TEST_F(QuotaWindowFilterTest, FundNatureRefillsAndResetsTheExpenditureClasses) {
  OpenOnTopNode();
  Window().cobBType->UserChoose(1);
  Window().cobbkid->UserChoose(0);
  TComboBox& classes = *Window().cobIPid;
  // A class chosen first is reset by every change of fund nature.
  classes.UserChoose(1);
  struct Case {
    const char* mid;  // "" for "<全部>"
    std::vector<std::string> classCodes;
  };
  const Case cases[] = {
      {"31", {"<全部>", "17", "18", "19"}},
      {"11", {"<全部>", "11", "12"}},
      {"12", {"<全部>", "11", "12"}},
      {"", {"<全部>", "11", "12", "17", "18", "19"}},
  };
  for (const Case& c : cases) {
    if (*c.mid)
      ChooseByCode(*Window().cobMid, "pubmoneykind", "mid", "mname", c.mid);
    else
      Window().cobMid->UserChoose(0);
    EXPECT_EQ(EntryCodes(classes, "PubIncomePay", "ipid", "ipname"), c.classCodes) << c.mid;
    EXPECT_EQ(classes.ItemIndex(), 0) << c.mid;
    const std::string condition = std::string(" and btype='1' and sparemoney<>0") +
                                  (*c.mid ? " and mid='" : "") + c.mid + (*c.mid ? "'" : "");
    EXPECT_EQ(DataRowCount(Budget()), ViewCount(condition)) << c.mid;
    if (*c.mid) ExpectEveryRow("mid", Is(c.mid), c.mid);
    classes.UserChoose(1);
  }
}

TEST_F(QuotaWindowFilterTest, ExpenditureClassNarrowsToItsCode) {
  OpenOnTopNode();
  TComboBox& classes = *Window().cobIPid;
  for (const char* ipid : {"11", "12", "17"}) {
    ChooseByCode(classes, "PubIncomePay", "ipid", "ipname", ipid);
    EXPECT_EQ(DataRowCount(Budget()),
              ViewCount(std::string(" and btype='0' and bkid='21' and sparemoney<>0 and ipid='") +
                        ipid + "'"))
        << ipid;
    for (const std::string& cell : DataColumn(Budget(), "ipid")) EXPECT_EQ(cell, ipid);
  }
}

TEST_F(QuotaWindowFilterTest, AmountComparesWithEachOperatorAndZeroRemovesTheCondition) {
  OpenOnTopNode();
  const int all = DataRowCount(Budget());
  ASSERT_GT(all, 3);
  // An amount that one of the listed quotas has, with no more decimals
  // than the edit takes, so that = finds it.
  std::string amount;
  for (const std::string& cell : DataColumn(Budget(), "budgmoney"))
    if (StrToCurr(cell).Raw() % 100 == 0 && amount.empty()) amount = CurrToNumeral(StrToCurr(cell));
  ASSERT_FALSE(amount.empty());
  struct Case {
    const char* symbol;
    std::function<bool(double, double)> holds;
  };
  const Case cases[] = {
      {">", [](double a, double b) { return a > b; }},
      {"=", [](double a, double b) { return a == b; }},
      {">=", [](double a, double b) { return a >= b; }},
      {"<", [](double a, double b) { return a < b; }},
      {"<=", [](double a, double b) { return a <= b; }},
  };
  TComboBox& symbols = *Window().cobSymbol;
  TPBNumEdit& money = *Window().pbnMoney;
  EXPECT_EQ(symbols.Text(), ">");
  money.UserType(amount);
  ASSERT_EQ(StrToCurr(money.Value()), StrToCurr(amount));
  for (const Case& c : cases) {
    symbols.UserChoose(symbols.Items()->IndexOf(c.symbol));
    const double limit = StrToCurr(amount).ToDouble();
    EXPECT_EQ(DataRowCount(Budget()),
              ViewCount(std::string(" and btype='0' and bkid='21' and sparemoney<>0"
                                    " and budgmoney") +
                        c.symbol + amount))
        << c.symbol;
    for (const std::string& cell : DataColumn(Budget(), "budgmoney"))
      EXPECT_TRUE(c.holds(StrToCurr(cell).ToDouble(), limit)) << c.symbol << " " << cell;
  }

  // Every change of the text refreshes; a fraction goes in as a numeral.
  symbols.UserChoose(symbols.Items()->IndexOf(">="));
  money.UserType("12.5");
  EXPECT_EQ(DataRowCount(Budget()),
            ViewCount(" and btype='0' and bkid='21' and sparemoney<>0 and budgmoney>=12.5"));
  money.UserType("0");
  EXPECT_EQ(DataRowCount(Budget()), all);
}

TEST_F(QuotaWindowFilterTest, DividedAndUndividedViewsSplitByTheRemainingAmount) {
  OpenOnTopNode();
  ExpectEveryRow(
      "sparemoney", [](const std::string& cell) { return StrToCurr(cell) != Currency(); },
      "未划分");
  const int undivided = DataRowCount(Budget());
  Window().rbtDividOk->UserClick();
  EXPECT_FALSE(Window().rbtDividNo->Checked());
  ExpectEveryRow("sparemoney", Is("0"), "已划分");
  EXPECT_EQ(DataRowCount(Budget()), ViewCount(" and btype='0' and bkid='21' and sparemoney=0"));
  Window().rbtDividNo->UserClick();
  EXPECT_FALSE(Window().rbtDividOk->Checked());
  EXPECT_EQ(DataRowCount(Budget()), undivided);
  EXPECT_EQ(undivided, ViewCount(" and btype='0' and bkid='21' and sparemoney<>0"));
}

// A code-table name as the host may hold it, with blanks or control
// characters around it: the combo shows it, and choosing it narrows the
// quota grid to its code.
TEST_F(QuotaWindowFilterTest, ANameWithBlanksOrControlCharactersNarrowsToItsOwnCode) {
  struct Case {
    TComboBox* TbfrmQuotaScoper::*combo;
    const char* table;
    const char* code;
    const char* name;
    const char* value;
    std::string shown;
  };
  const Case cases[] = {
      {&TbfrmQuotaScoper::cobbkid, "pubbudgetkind", "bkid", "bkname", "21", "年初预算 "},
      {&TbfrmQuotaScoper::cobbkid, "pubbudgetkind", "bkid", "bkname", "22", " 追加预算\x01"},
      {&TbfrmQuotaScoper::cobMid, "pubmoneykind", "mid", "mname", "11", "一般公共预算\t"},
      {&TbfrmQuotaScoper::cobIPid, "PubIncomePay", "ipid", "ipname", "12", "项目支出\r\n"},
  };
  FillDemoDatabase();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    host_.Database().Exec(std::string("update ") + c.table + " set " + c.name + "='" + c.shown +
                          "' where " + c.code + "='" + c.value + "'");
    ShowWindow();
    Window().trvList->UserSelect(Window().trvList->Items()->GetFirstNode());
    Window().cobBType->UserChoose(1);
    Window().cobbkid->UserChoose(0);
    TComboBox& combo = *(Window().*c.combo);
    const int index = combo.Items()->IndexOf(c.shown);
    ASSERT_GE(index, 0);
    combo.UserChoose(index);
    EXPECT_EQ(combo.Text(), c.shown);
    const std::string condition = std::string(" and btype='1' and sparemoney<>0 and ") + c.code;
    ExpectEveryRow(c.code, Is(c.value), c.table);
    EXPECT_EQ(DataRowCount(Budget()), ViewCount(condition + "='" + c.value + "'"));
    // Other codes have quotas the filter keeps out.
    ASSERT_GT(ViewCount(condition + "<>'" + c.value + "'"), 0);
    Window().UserClose();
    host_.ProcessMessages();
  }
}

TEST_F(QuotaWindowFilterTest, ANameRenamedMeanwhileListsNoQuotaRatherThanAll) {
  OpenOnTopNode();
  Window().cobBType->UserChoose(1);
  TComboBox& sources = *Window().cobbkid;
  ChooseByCode(sources, "pubbudgetkind", "bkid", "bkname", "22");
  ASSERT_GT(DataRowCount(Budget()), 0);
  // Another user renames the source the list shows.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(host_.Database().Path().c_str(), &other), SQLITE_OK);
  EXPECT_EQ(
      sqlite3_exec(other, "update pubbudgetkind set bkname='追加预算（调整）' where bkid='22'",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(other);

  Window().trvList->UserSelect(NodeOf(kFirstLeaf));

  // The unit has quotas of 预算数, which a dropped filter would list.
  ASSERT_GT(DbCount("select count(*) from vwBalaPidBudgetName where datayear=2024 and "
                    "budgmoney>0 and btype='1' and sparemoney<>0 and eid like '001003001001%'"),
            0);
  EXPECT_EQ(sources.Text(), "追加预算");
  EXPECT_EQ(Budget().RowCount(), 0);
  EXPECT_EQ(Divid().RowCount(), 0);
  EXPECT_FALSE(Window().mitmAutoDivid->Enabled());
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{});
}

}  // namespace

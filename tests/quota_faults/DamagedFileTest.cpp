// A database file with a damaged page is told to the user as damaged by
// every statement of the window that meets it, the unit tree's included,
// never shown as an empty list, and told once for an action that meets it.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>

#include "platform/grid/NxGrid.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/TreeView.h"
#include "quota_faults/ActionFixture.h"
#include "resources/DatabaseMessages.h"

namespace {
class DamagedFileTest : public ActionFaultTest {
 protected:
  // Overwrites the root page of a table or index. "Def" is closed first, so
  // that it reads the file again.
  void DamagePage(const std::string& name) {
    OverwritePage(std::stol(
        host.Database().Text("select rootpage from sqlite_master where name=" + QuotedStr(name))));
  }

  // Overwrites the table's leaf page of the highest row ids: the rows stored
  // last.
  void DamageLastLeaf(const std::string& table) {
    OverwritePage(
        std::stol(host.Database().Text("select pageno from dbstat where name=" + QuotedStr(table) +
                                       " and pagetype='leaf' order by path desc limit 1")));
  }

  void OverwritePage(long page) {
    TTestDatabase& database = host.Database();
    const long size = std::stol(database.Text("pragma page_size"));
    database.Def()->Close();
    std::fstream file(database.Path(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp((page - 1) * size);
    file << std::string(static_cast<size_t>(size), '\xff');
  }

  // The engine's own check of the file, on a connection of its own.
  std::string IntegrityCheck() {
    sqlite3* engine = nullptr;
    sqlite3_open(host.Database().Path().c_str(), &engine);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(engine, "pragma integrity_check", -1, &check, nullptr);
    std::string result = sqlite3_step(check) == SQLITE_ROW
                             ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                             : "<no result>";
    sqlite3_finalize(check);
    sqlite3_close(engine);
    return result;
  }

  // The index that serves the divisions of a quota, which the division list
  // reads.
  void DamageDivisionIndex() { DamagePage("ixBusiBudgetDividQuota"); }

  void ExpectToldDamaged(const std::vector<TShownMessageBox>& shown) {
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, SDbCorrupt);
    EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
  }
};

TEST_F(DamagedFileTest, TheWindowOpenedOnADamagedFileSaysSo) {
  StoreQuotas();
  DamageDivisionIndex();
  ASSERT_NE(IntegrityCheck(), "ok");

  OpenWindow();

  ExpectToldDamaged(TakeMessages());
}

TEST_F(DamagedFileTest, ADivisionListWhoseLaterRowsMeetTheDamageSaysSo) {
  StoreQuotas();
  // Many divisions of P03, streamed from the quota's index: the ones stored
  // last lie on a page that is read after the first rows are in the grid.
  for (int id = 4; id <= 300; ++id) StoreDivid(3, std::to_string(id), "20", "0.01");
  DamageLastLeaf("busibudgetDivid");
  OpenWindow();
  TakeMessages();

  SelectQuota("P03");

  ExpectToldDamaged(TakeMessages());
  EXPECT_EQ(Window().dtbDivid->RowCount(), 0);
}

// The logged-in unit 001001 gets 400 units below it, with long names, so
// that the units stored last lie on pages of their own.
void StoreManyUnits(TActionWorld& world) {
  TTestDatabase& database = world.host.Database();
  database.Exec("update pubdept set leafflag='1' where eid='001001'");
  for (int n = 1; n <= 400; ++n) {
    char eid[16];
    std::snprintf(eid, sizeof eid, "001001%03d", n);
    database.Exec("insert into pubdept (eid,peid,ename,leafflag) values ('" + std::string(eid) +
                  "','001001','" + std::string(100, 'u') + "','0')");
  }
}

std::vector<std::string> TreeTexts(const TTreeView& view) {
  std::vector<std::string> texts;
  for (int i = 0; i < view.Items()->Count(); ++i) texts.push_back(view.Items()->Item(i)->Text());
  return texts;
}

// The damaged page: the unit table's own or its index by parent, which the
// tree's queries read.
class DamagedUnitTableTest : public DamagedFileTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedUnitTableTest, ATreeWhoseFirstLevelMeetsTheDamageSaysSoOnceAtShow) {
  StoreQuotas();
  DamagePage(GetParam());

  OpenWindow();

  ExpectToldDamaged(TakeMessages());
  // No unit could be read: the tree is empty, and nothing was refreshed.
  EXPECT_EQ(Window().trvList->Items()->Count(), 0);
  EXPECT_EQ(Window().dtbBudget->RowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(UnitTablePages, DamagedUnitTableTest,
                         ::testing::Values("pubdept", "ixPubDeptParent"));

TEST_F(DamagedFileTest, AUnitWhoseUnitsBelowMeetTheDamageStaysAndSaysSoOnce) {
  StoreQuotas();
  StoreManyUnits(*this);
  DamageLastLeaf("pubdept");

  OpenWindow();

  ExpectToldDamaged(TakeMessages());
  // The unit stays, without the units below it that could not be read, and
  // is chosen: its quotas are listed.
  const std::vector<std::string> shown{"预算单位列表", "001001 测试单位"};
  EXPECT_EQ(TreeTexts(*Window().trvList), shown);
  TTreeNode* unit = Window().trvList->Items()->Item(1);
  EXPECT_EQ(Window().trvList->Selected(), unit);
  EXPECT_EQ(Window().dtbBudget->RowCount(), 4);

  // Choosing the units and opening the one that lost its units reads
  // nothing damaged and tells nothing more.
  Window().trvList->UserSelect(Window().trvList->Items()->Item(0));
  Window().trvList->UserCollapse(unit);
  Window().trvList->UserExpand(unit);
  Window().trvList->UserSelect(unit);
  EXPECT_EQ(TreeTexts(*Window().trvList), shown);
  EXPECT_EQ(Window().dtbBudget->RowCount(), 4);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(DamagedFileTest, ATreeAndARefreshThatMeetTheSameDamageSayItOnce) {
  StoreQuotas();
  StoreManyUnits(*this);
  // A quota of a unit stored last: the quota list reads that unit's name.
  host.Database().Exec("update busibudget set eid='001001400' where BudgId='Q3'");
  DamageLastLeaf("pubdept");

  OpenWindow();

  ExpectToldDamaged(TakeMessages());
  EXPECT_EQ(Window().dtbBudget->RowCount(), 0);
}

TEST_F(DamagedFileTest, ARefreshThatMeetsTheDamageSaysSo) {
  StoreQuotas();
  OpenWindow();
  TakeMessages();
  DamagePage("busibudget");

  // The 已划分 view: the quota list is read again.
  Window().rbtDividOk->UserClick();

  ExpectToldDamaged(TakeMessages());
}

TEST_F(DamagedFileTest, ChoosingAQuotaWhoseDivisionsMeetTheDamageSaysSo) {
  StoreQuotas();
  OpenWindow();
  ASSERT_GT(Window().dtbBudget->RowCount(), 2);
  TakeMessages();
  DamageDivisionIndex();

  Window().dtbBudget->UserSelectCell(2, 1);

  ExpectToldDamaged(TakeMessages());
}

TEST_F(DamagedFileTest, AnActionThatMeetsTheDamageSaysSoOnce) {
  StoreQuotas();
  OpenWindow();
  Tick("P01");
  DamageDivisionIndex();
  TakeMessages();

  Revoke();

  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].Text, std::string("撤销失败！\n") + SDbCorrupt);
  EXPECT_EQ(shown[1].Caption, "Ostervale 7.1-错误提示");
}

// The damage comes while the user has the division dialog open: its save
// says so, and the refresh after it does not say it again.
TEST_F(DamagedFileTest, ASaveThatMeetsTheDamageSaysSoOnce) {
  StoreQuotas();
  OpenWindow();
  SelectQuota("P03");
  TakeMessages();

  Save("1", [this] { DamagePage("busibudget"); });

  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, std::string("指标划分失败！\n") + SDbCorrupt);
  EXPECT_EQ(shown[0].Caption, "Ostervale 7.1-错误提示");
}
}  // namespace

// A database file with a damaged page is told to the user as damaged by
// every statement of the window that meets it, never shown as an empty
// list, and told once for an action that meets it.
#include <sqlite3.h>

#include <fstream>

#include "platform/grid/NxGrid.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/CheckBoxes.h"
#include "quota_faults/ActionFixture.h"
#include "resources/DatabaseMessages.h"

namespace {
class DamagedFileTest : public ActionFaultTest {
 protected:
  // Overwrites the root page of a table or index. "Def" is closed first, so
  // that it reads the file again.
  void DamagePage(const std::string& name) {
    TTestDatabase& database = host.Database();
    const long page = std::stol(
        database.Text("select rootpage from sqlite_master where name=" + QuotedStr(name)));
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
}  // namespace

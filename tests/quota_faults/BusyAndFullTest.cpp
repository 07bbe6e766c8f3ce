// An action that meets a database another program holds, or a full disk,
// tells the user so in Chinese under the error caption, keeps nothing of
// its writes and refreshes the window; the hourglass stands while it waits.
#include <sqlite3.h>

#include "platform/vcl/Screen.h"
#include "quota_faults/ActionFixture.h"
#include "support/FaultVfs.h"
#include "support/StatementFaults.h"

namespace {
constexpr char kBusy[] = "数据库正被其他用户或程序占用，请稍后再试！";
constexpr char kFull[] = "磁盘已满，数据未能保存，请释放磁盘空间后再试！";

struct TActionCase {
  const char* Name;
  // Readies the window (ticks, selection) and runs the action.
  void (*Run)(TActionWorld& test);
  // The action's failure message, before the database's text.
  const char* Failure;
};

struct TConditionCase {
  const char* Name;
  // Makes the condition; it lasts until the returned object goes.
  std::shared_ptr<void> (*Make)(TActionWorld& test);
  const char* Text;
};

// A second connection holds the write lock.
std::shared_ptr<void> Lock(TActionWorld& test) {
  sqlite3* other = nullptr;
  sqlite3_open(test.host.Database().Path().c_str(), &other);
  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  return {other, [](sqlite3* db) { sqlite3_close(db); }};
}

// Every write and sync of the database and its journal fails as on a full
// disk.
std::shared_ptr<void> FillDisk(TActionWorld&) {
  TFaultVfs::Install().FailAt(1, SQLITE_FULL, true);
  return {nullptr, [](void*) { TFaultVfs::Install().Reset(); }};
}

class BusyAndFullTest
    : public ActionFaultTest,
      public testing::WithParamInterface<std::tuple<TActionCase, TConditionCase>> {
 protected:
  BusyAndFullTest() { faults.Reset(); }
};

TEST_P(BusyAndFullTest, IsToldInChineseRolledBackAndRefreshed) {
  const auto& [action, condition] = GetParam();
  StoreQuotas();
  OpenWindow();
  const std::vector<std::string> before = Snapshot();
  TStatementFaults statements(Def());
  TCursor cursorAtBegin = crDefault;
  statements.OnStatement = [&](const std::string& sql) {
    if (sql.rfind("BEGIN", 0) == 0) cursorAtBegin = Screen->Cursor();
  };
  Screen->SetCursor(crIBeam);
  TakeMessages();
  {
    const std::shared_ptr<void> held = condition.Make(*this);
    action.Run(*this);
  }

  const std::vector<TShownMessageBox> shown = TakeMessages();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Text.substr(0, std::string(action.Failure).size()), action.Failure);
  EXPECT_EQ(shown.back().Text.substr(shown.back().Text.rfind('\n') + 1), condition.Text);
  EXPECT_EQ(shown.back().Caption, "Ostervale 7.1-错误提示");
  EXPECT_EQ(Snapshot(), before);
  EXPECT_FALSE(host.Database().Def()->InTransaction());
  EXPECT_FALSE(AnyTicked()) << "the window was not refreshed";
  EXPECT_EQ(cursorAtBegin, crHourGlass);
  EXPECT_EQ(Screen->Cursor(), crIBeam);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BusyAndFullTest,
    testing::Combine(testing::Values(TActionCase{"Batch", [](TActionWorld& t) { t.Batch("20"); },
                                                 "自动批量划分为授权支付失败！"},
                                     TActionCase{"Revoke",
                                                 [](TActionWorld& t) {
                                                   t.Tick("P01");
                                                   t.Tick("P02");
                                                   t.Revoke();
                                                 },
                                                 "撤销失败！"},
                                     TActionCase{"Save",
                                                 [](TActionWorld& t) {
                                                   t.Tick("P01");
                                                   t.SelectQuota("P03");
                                                   t.Save("2");
                                                 },
                                                 "指标划分失败！"},
                                     TActionCase{"Delete",
                                                 [](TActionWorld& t) {
                                                   t.Tick("P01");
                                                   t.SelectQuota("P02");
                                                   t.DeleteDivid("3");
                                                 },
                                                 "删除失败！"}),
                     testing::Values(TConditionCase{"Locked", Lock, kBusy},
                                     TConditionCase{"DiskFull", FillDisk, kFull})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
    });
}  // namespace

#include "host/app/HostDatabaseFile.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "host/app/HostStartError.h"
#include "host/database/DemoData.h"
#include "host/database/HostSchema.h"

namespace fs = std::filesystem;

namespace {
struct TCloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using TDatabase = std::unique_ptr<sqlite3, TCloseDatabase>;
struct TFinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TStatement = std::unique_ptr<sqlite3_stmt, TFinalizeStatement>;

// What the plug-in reads and writes; a file without them is not the host's.
constexpr const char* kRequiredObjects[] = {
    "pubdept",    "sysuser",    "pubbudgetkind",   "pubmoneykind",        "PubIncomePay",
    "PubBureaux", "busibudget", "busibudgetDivid", "vwBalaPidBudgetName", "vwBudgetDivid",
};

TDatabase Open(const std::string& path, int flags) {
  sqlite3* db = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  TDatabase owned(db);
  if (result != SQLITE_OK)
    throw THostStartError("无法打开数据库文件 " + path + "：" +
                          (db ? sqlite3_errmsg(db) : sqlite3_errstr(result)));
  return owned;
}

void CreateDemo(const std::string& path) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  if (error)
    throw THostStartError("无法创建文件夹 " + fs::path(path).parent_path().string() + "：" +
                          error.message());
  const std::string building = path + ".building";
  fs::remove(building, error);
  try {
    TDatabase db = Open(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    CreateHostSchema(db.get());
    FillDemoData(db.get(), DemoDataOptions{});
  } catch (const std::exception& e) {
    fs::remove(building, error);
    throw THostStartError("无法生成演示数据库 " + path + "：" + e.what());
  }
  fs::rename(building, path, error);
  if (error) {
    fs::remove(building, error);
    throw THostStartError("无法生成演示数据库 " + path + "：" + error.message());
  }
}

void Check(const std::string& path) {
  TDatabase db = Open(path, SQLITE_OPEN_READWRITE);
  const auto damaged = [&] {
    return THostStartError("数据库文件 " + path + " 已损坏或不是 SQLite 数据库：" +
                           sqlite3_errmsg(db.get()));
  };
  // One lookup statement, prepared once and reset for each object.
  sqlite3_stmt* prepared = nullptr;
  const char* sql = "select 1 from sqlite_master where lower(name) = lower(?1)";
  if (sqlite3_prepare_v2(db.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) throw damaged();
  const TStatement statement(prepared);
  std::string missing;
  for (const char* name : kRequiredObjects) {
    sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) throw damaged();
    sqlite3_reset(statement.get());
    if (step == SQLITE_DONE) missing += missing.empty() ? name : std::string("、") + name;
  }
  if (!missing.empty())
    throw THostStartError("数据库文件 " + path + " 不是主机数据库，缺少：" + missing);
}
}  // namespace

void PrepareHostDatabase(const std::string& path, bool createDemo) {
  std::error_code error;
  const bool exists = fs::exists(path, error);
  if (!exists && createDemo) {
    CreateDemo(path);
    return;
  }
  if (!exists) throw THostStartError("数据库文件 " + path + " 不存在");
  if (!fs::is_regular_file(path, error)) throw THostStartError(path + " 不是数据库文件");
  Check(path);
}

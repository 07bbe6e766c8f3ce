#include "host/app/HostDatabaseFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>

#include "host/app/HostStartError.h"
#include "host/database/DemoData.h"
#include "host/database/HostDatabaseError.h"
#include "host/database/HostSchema.h"
#include "platform/db/ADOConnection.h"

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

// Why the engine could not read the file, in the user's terms: held locked
// by another program, damaged, or some other failure of the engine.
THostStartError Unreadable(const std::string& path, sqlite3* db, int result) {
  switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return THostStartError("数据库文件 " + path + " 正被另一个程序锁定，请关闭该程序后再试");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return THostStartError("数据库文件 " + path + " 已损坏或不是 SQLite 数据库：" +
                             sqlite3_errmsg(db));
    default:
      return THostStartError("无法读取数据库文件 " + path + "：" + sqlite3_errmsg(db));
  }
}

TStatement Prepare(const std::string& path, sqlite3* db, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(db, sql, -1, &prepared, nullptr);
  TStatement statement(prepared);
  if (result != SQLITE_OK) throw Unreadable(path, db, result);
  return statement;
}

void CheckObjects(const std::string& path, sqlite3* db) {
  // One lookup statement, prepared once and reset for each object.
  const TStatement statement =
      Prepare(path, db, "select 1 from sqlite_master where lower(name) = lower(?1)");
  std::string missing;
  for (const char* name : kRequiredObjects) {
    sqlite3_bind_text(statement.get(), 1, name, -1, SQLITE_STATIC);
    const int step = sqlite3_step(statement.get());
    if (step != SQLITE_ROW && step != SQLITE_DONE) throw Unreadable(path, db, step);
    sqlite3_reset(statement.get());
    if (step == SQLITE_DONE) missing += missing.empty() ? name : std::string("、") + name;
  }
  if (!missing.empty())
    throw THostStartError("数据库文件 " + path + " 不是主机数据库，缺少：" + missing);
}

// The engine's quick check reads every page of the file once (about a
// tenth of a second for a year of 100,000 quotas), so a damaged page is
// reported here rather than met later as rows that seem to be missing.
void CheckPages(const std::string& path, sqlite3* db) {
  const TStatement statement = Prepare(path, db, "pragma quick_check(1)");
  const int step = sqlite3_step(statement.get());
  if (step != SQLITE_ROW) throw Unreadable(path, db, step);
  std::string report = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  if (report == "ok") return;
  // The report names the database on a line of its own before the problem.
  if (report.rfind("***", 0) == 0 && report.find('\n') != std::string::npos)
    report.erase(0, report.find('\n') + 1);
  report.resize(std::min(report.find('\n'), report.size()));
  throw THostStartError("数据库文件 " + path + " 已损坏（完整性检查未通过）：" + report);
}

// A database made before an index or view of today's schema existed gets it
// now, and the start says so; one the engine may not write to is used as it
// is.
void CompleteSchema(const std::string& path, sqlite3* db) {
  try {
    for (const std::string& name : CompleteHostSchema(db))
      std::cerr << "quota-host: 数据库文件 " << path << " 缺少 " << name << "，已补建\n";
  } catch (const HostDatabaseError& e) {
    std::cerr << "quota-host: 数据库文件 " << path << " 缺少的索引无法补建：" << e.what() << "\n";
  }
}

void Check(const std::string& path) {
  TDatabase db = Open(path, SQLITE_OPEN_READWRITE);
  // A lock another program holds only for a moment is waited out, as every
  // statement of the connection "Def" does.
  sqlite3_busy_timeout(db.get(), TADOConnection::kDefaultBusyTimeoutMs);
  CheckObjects(path, db.get());
  CheckPages(path, db.get());
  CompleteSchema(path, db.get());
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

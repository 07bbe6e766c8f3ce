// Runs the batch division of the real window headlessly on a database file,
// for the crash sweep (crash_sweep.sh):
//   batch_crash_driver prepare <db>   writes the small fixture into <db>
//   batch_crash_driver run <db> <k>   divides every quota's remainder to
//                                     authorised payment, ending the process
//                                     with SIGKILL just after the k-th write,
//                                     sync or delete of the database or its
//                                     journal (0: never); prints the steps
//   batch_crash_driver state <db>     prints the engine's integrity check and
//                                     every stored quota and division
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "quota_faults/ActionFixture.h"

namespace {
int Prepare(const std::string& db) {
  TActionWorld world;
  world.StoreQuotas();
  std::filesystem::copy_file(world.host.Database().Path(), db,
                             std::filesystem::copy_options::overwrite_existing);
  return 0;
}

int Run(const std::string& db, int killAt) {
  TActionWorld world;
  TAdoConn* def = world.host.Database().Def();
  def->Close();
  def->SetConnectionString("Provider=SQLite;Data Source=" + db);
  world.OpenWindow();
  world.TickAll();
  world.faults.Reset();
  if (killAt > 0) world.faults.KillAt(killAt);
  world.Batch("20");
  std::cout << world.faults.Steps() << "\n";
  const std::vector<TShownMessageBox> shown = world.TakeMessages();
  return !shown.empty() && shown.back().Text == "自动批量划分为授权支付成功！" ? 0 : 1;
}

int State(const std::string& db) {
  sqlite3* engine = nullptr;
  if (sqlite3_open_v2(db.c_str(), &engine, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::cout << "cannot open: " << sqlite3_errmsg(engine) << "\n";
    sqlite3_close(engine);
    return 1;
  }
  const auto print = [engine](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(engine, sql, -1, &statement, nullptr) != SQLITE_OK) {
      std::cout << "error: " << sqlite3_errmsg(engine) << "\n";
      return;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        const auto* text = sqlite3_column_text(statement, c);
        std::cout << (c ? "|" : "") << (text ? reinterpret_cast<const char*>(text) : "<null>");
      }
      std::cout << "\n";
    }
    sqlite3_finalize(statement);
  };
  print("pragma integrity_check");
  print("select * from busibudget order by rowid");
  print("select * from busibudgetDivid order by rowid");
  sqlite3_close(engine);
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 2 ? argv[1] : "";
  if (command == "prepare") return Prepare(argv[2]);
  if (command == "run" && argc > 3) return Run(argv[2], std::atoi(argv[3]));
  if (command == "state") return State(argv[2]);
  std::cerr << "usage: batch_crash_driver prepare|run|state <db> [kill step]\n";
  return 2;
}

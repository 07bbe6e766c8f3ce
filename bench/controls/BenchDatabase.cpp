/*
 * Builds a SQLite file in the temporary directory through a raw handle, closes that handle, then
 * opens the file again through the connection manager and publishes it in the global HostContext.
 * Destruction clears the global first, then drops the manager and deletes the file.
 */
#include "BenchDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>

#include "host/database/HostSchema.h"
#include "shell/untPlugInEntry.h"

TBenchDatabase::TBenchDatabase(const DemoDataOptions& options)
    : path_((std::filesystem::temp_directory_path() /
             ("qs-bench-controls-" + std::to_string(getpid()) + "-" +
              std::to_string(options.unitCount) + "-" + std::to_string(options.quotaCount) + ".db"))
                .string()),
      manager_(New<TDbManager>(nullptr)) {
  // Process ids come round again, so a file of the same name may be left from an earlier run.
  std::filesystem::remove(path_);
  sqlite3* db = nullptr;
  sqlite3_open(path_.c_str(), &db);
  CreateHostSchema(db);
  FillDemoData(db, options);
  sqlite3_close(db);
  manager_->SetConnectionString("Provider=SQLite;Data Source=" + path_);
  def_ = manager_->GetConnection("Def");
  def_->Open();
  context_.Year = options.year;
  context_.DbManager = manager_.get();
  context_.SysOptions = &options_;
  HostContext = &context_;
}

TBenchDatabase::~TBenchDatabase() {
  HostContext = nullptr;
  manager_.reset();
  std::filesystem::remove(path_);
}

TBenchDatabase& UnitsOnlyDatabase(int units) {
  static std::map<int, std::unique_ptr<TBenchDatabase>> databases;
  // A new count gets an empty pointer here, which marks it as not yet built.
  auto& database = databases[units];
  if (!database) {
    DemoDataOptions options;
    options.unitCount = units;
    options.quotaCount = 0;
    database = std::make_unique<TBenchDatabase>(options);
  }
  return *database;
}

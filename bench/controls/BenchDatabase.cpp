#include "BenchDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "host/database/HostSchema.h"
#include "shell/untPlugInEntry.h"

TBenchDatabase::TBenchDatabase(const DemoDataOptions& options)
    : path_((std::filesystem::temp_directory_path() /
             ("qs-bench-controls-" + std::to_string(getpid()) + "-" +
              std::to_string(options.unitCount) + "-" + std::to_string(options.quotaCount) + ".db"))
                .string()),
      manager_(New<TDbManager>(nullptr)) {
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

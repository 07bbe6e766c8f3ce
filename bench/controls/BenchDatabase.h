// A demo host database in a temporary file, opened as "Def" of a connection
// manager that the host context points at, for the controls' benchmarks.
#pragma once

#include <string>

#include "data/untDataBase.h"
#include "host/database/DemoData.h"
#include "shell/HostRecords.h"

class TBenchDatabase {
 public:
  explicit TBenchDatabase(const DemoDataOptions& options);
  ~TBenchDatabase();
  TBenchDatabase(const TBenchDatabase&) = delete;
  TBenchDatabase& operator=(const TBenchDatabase&) = delete;

  TAdoConn* Def() const { return def_; }

 private:
  std::string path_;
  TOwned<TDbManager> manager_;
  TAdoConn* def_ = nullptr;
  THostContext context_{};
  TSysOptions options_{};
};

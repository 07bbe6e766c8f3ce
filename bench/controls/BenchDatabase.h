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

// The unit tree's source over pubdept, as the tree benchmarks load it.
inline constexpr char kUnitTreeSource[] = "select eid, peid, ename, leafflag from pubdept";

// A demo database of units and no quotas, made once per unit count and kept
// for the rest of the program.
TBenchDatabase& UnitsOnlyDatabase(int units);

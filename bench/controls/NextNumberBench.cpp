// One draw of the next division id (GetNewDividBudgId) in a year of 1,000
// and of 1,000,000 divisions: with the host's index the two take the same
// time.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

#include "BenchDatabase.h"
#include "controls/gunNextKeyValue.h"

namespace {

TBenchDatabase& Database(int divisions) {
  static std::map<int, std::unique_ptr<TBenchDatabase>> databases;
  auto& database = databases[divisions];
  if (!database) {
    DemoDataOptions options;
    options.quotaCount = 0;
    options.unitCount = 4;
    database = std::make_unique<TBenchDatabase>(options);
    sqlite3_exec(database->Def()->Handle(),
                 ("with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
                  std::to_string(divisions) +
                  ") insert into busibudgetDivid (DataYear, BudgId, Eid) select " +
                  std::to_string(options.year) + ", i, '001001' from n")
                     .c_str(),
                 nullptr, nullptr, nullptr);
  }
  return *database;
}

void BM_NextDividId(benchmark::State& state) {
  const int divisions = static_cast<int>(state.range(0));
  Database(divisions);
  std::string id;
  for (auto _ : state) GetNewDividBudgId(id);
  if (id != std::to_string(divisions + 1)) state.SkipWithError("wrong next id");
}
BENCHMARK(BM_NextDividId)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace

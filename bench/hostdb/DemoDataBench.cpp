// Speed of the demo-data fill and of the quota list over a large year.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "host/database/DemoData.h"
#include "host/database/HostSchema.h"

namespace {

sqlite3* NewHostDatabase() {
  sqlite3* db = nullptr;
  // Each open of ":memory:" gives a new, empty database, so no fill sees the rows of an earlier
  // one. The caller must close the handle.
  sqlite3_open(":memory:", &db);
  CreateHostSchema(db);
  return db;
}

void BM_FillDemoData(benchmark::State& state) {
  DemoDataOptions options;
  // Only the quotas grow, from 10,000 to 100,000, while the units stay at 10,000, so the two times
  // show what the extra quotas cost.
  options.quotaCount = static_cast<int>(state.range(0));
  options.unitCount = 10000;
  for (auto _ : state) {
    // Making the schema and closing the database happen with the timer paused, which leaves the
    // fill alone in the result.
    state.PauseTiming();
    sqlite3* db = NewHostDatabase();
    state.ResumeTiming();
    FillDemoData(db, options);
    state.PauseTiming();
    sqlite3_close(db);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FillDemoData)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The quota grid's statement for the top node (every unit) in the 未划分 view.
void BM_QuotaListOfTheYear(benchmark::State& state) {
  sqlite3* db = NewHostDatabase();
  DemoDataOptions options;
  options.quotaCount = 100000;
  options.unitCount = 10000;
  FillDemoData(db, options);
  sqlite3_stmt* statement = nullptr;
  // Prepared once before the loop, so compiling is not measured. The loop only counts rows and
  // reads no column.
  sqlite3_prepare_v2(db,
                     "select btype, eid, ecode, ename, bid, bname, iid, iname, mid, mname, bkid,"
                     " bkname, ipid, ipname, issecret, secret, budgmoney, splitmoney, sparemoney,"
                     " duemoney from vwBalaPidBudgetName where datayear=2024 and budgmoney>0"
                     " and BKid='21' and BType='1' and eid like '%' and sparemoney<>0"
                     " order by bid, mid, BKid, ipid",
                     -1, &statement, nullptr);
  for (auto _ : state) {
    int rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) ++rows;
    // Rewinds the statement, so that the next iteration runs the whole query again.
    sqlite3_reset(statement);
    benchmark::DoNotOptimize(rows);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
}
BENCHMARK(BM_QuotaListOfTheYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Loading 100,000 quota rows into a grid through the grid manager, against
// a bare sqlite3_step loop over the same statement that fetches every
// column as text. Counters: the load's time over the bare loop's, the
// memory the grid holds for the rows over the text size of the result, and
// the peak of the memory allocated during the load (grid, query and all)
// over the text size.
// Two statements: the quota grid's own (codes, names and amounts from the
// quota view) and one of the quota table's short codes only, where the
// grid's fixed cost per cell weighs most.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchDatabase.h"
#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"

// Every allocation of the program counted, to find the peak of a load.
namespace {
std::atomic<size_t> allocated{0};
std::atomic<size_t> peak{0};
}  // namespace

void* operator new(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const size_t now = allocated += malloc_usable_size(p);
  for (size_t seen = peak; now > seen && !peak.compare_exchange_weak(seen, now);) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p) allocated -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr int kQuotas = 100000;
struct TStatement {
  const char* sql;
  std::vector<const char*> texts;
  std::vector<const char*> amounts;
};

const TStatement kQuotaView{
    "select btype, eid, ecode, ename, bid, bname, iid, iname, mid, mname, bkid, bkname, ipid,"
    " ipname, issecret, secret, budgmoney, splitmoney, sparemoney, duemoney, '' as chk,"
    " 0 as NumId from vwBalaPidBudgetName where datayear=2024 order by bid, mid, BKid, ipid",
    {"btype", "eid", "ecode", "ename", "bid", "bname", "iid", "iname", "mid", "mname", "bkid",
     "bkname", "ipid", "ipname", "issecret", "secret"},
    {"budgmoney", "splitmoney", "sparemoney", "duemoney"}};
const TStatement kShortCodes{
    "select BudgId, btype, eid, bid, iid, bkid, ipid, mid, issecret, budgmoney, splitmoney,"
    " duemoney, '' as chk, 0 as NumId from busibudget where datayear=2024 order by BudgId",
    {"BudgId", "btype", "eid", "bid", "iid", "bkid", "ipid", "mid", "issecret"},
    {"budgmoney", "splitmoney", "duemoney"}};
const TStatement* const kStatements[] = {&kQuotaView, &kShortCodes};

TBenchDatabase& Database() {
  static TBenchDatabase database([] {
    DemoDataOptions options;
    options.quotaCount = kQuotas;
    options.unitCount = 10000;
    return options;
  }());
  return database;
}

TDTFieldTypes Definitions(const TStatement& statement) {
  TDTFieldTypes definitions;
  int order = 0;
  for (const char* text : statement.texts)
    definitions.push_back(NewDTFieldType(text, text, 1, 1, 60, order++, 1, 0));
  for (const char* money : statement.amounts)
    definitions.push_back(NewDTFieldType(money, money, 1, 0, 90, order++, 1, 0));
  definitions.push_back(NewDTFieldType("chk", "chk", 1, 2, 30, order++, 1, 0));
  definitions.push_back(NewDTFieldType("NumId", "NumId", 1, 1, 40, order++, 1, 0));
  return definitions;
}

struct TBareRun {
  double seconds = 0;
  size_t textBytes = 0;
};

TBareRun BareStepLoop(const char* sql) {
  sqlite3* db = Database().Def()->Handle();
  const auto start = std::chrono::steady_clock::now();
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  const int columns = sqlite3_column_count(stmt);
  TBareRun run;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    for (int c = 0; c < columns; ++c) {
      benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
      run.textBytes += static_cast<size_t>(sqlite3_column_bytes(stmt, c));
    }
  sqlite3_finalize(stmt);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

void BM_BareStepLoop(benchmark::State& state) {
  const char* sql = kStatements[state.range(0)]->sql;
  Database();
  for (auto _ : state) benchmark::DoNotOptimize(BareStepLoop(sql).textBytes);
  state.SetItemsProcessed(state.iterations() * kQuotas);
}
BENCHMARK(BM_BareStepLoop)->ArgName("shortCodes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadGrid(benchmark::State& state) {
  const TStatement& statement = *kStatements[state.range(0)];
  Database();
  TOwned<TNextGrid> grid(New<TNextGrid>(nullptr));
  TOwned<TNextGridManager> manager(
      New<TNextGridManager>(nullptr, Definitions(statement), "dtbBench"));
  manager->BuildColumns(grid.get(), 0, 0);
  double loadSeconds = 0;
  double bareSeconds = 0;
  size_t gridBytes = 0;
  size_t peakBytes = 0;
  size_t textBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    grid->ClearRows();
    const TBareRun bare = BareStepLoop(statement.sql);
    bareSeconds += bare.seconds;
    textBytes = bare.textBytes;
    const size_t before = mallinfo2().uordblks;
    const size_t counted = allocated;
    peak = counted;
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    manager->LoadGrid(grid.get(), statement.sql, {.AddTotalRow = true, .AddRowNumber = true});
    state.PauseTiming();
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gridBytes = mallinfo2().uordblks - before;
    peakBytes = peak - counted;
    state.ResumeTiming();
  }
  state.counters["rows"] = grid->RowCount();
  state.counters["text_bytes"] = static_cast<double>(textBytes);
  state.counters["grid_bytes"] = static_cast<double>(gridBytes);
  state.counters["load_over_bare"] = loadSeconds / bareSeconds;
  state.counters["grid_bytes_over_text"] =
      static_cast<double>(gridBytes) / static_cast<double>(textBytes);
  state.counters["peak_bytes_over_text"] =
      static_cast<double>(peakBytes) / static_cast<double>(textBytes);
  state.SetItemsProcessed(state.iterations() * kQuotas);
}
BENCHMARK(BM_LoadGrid)->ArgName("shortCodes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Building the unit tree with LoadAll, against the same child queries run
// bare (prepare, step fetching every column as text, finalise). Counter:
// the build's time over the summed time of the bare queries.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "controls/untDynamicTree.h"
#include "platform/rtl/Text.h"
#include "support/TreeTestSupport.h"

namespace {

std::string ChildQuery(const std::string& parentId) {
  return std::string("select * from (") + kUnitTreeSource +
         ") a where a.peid=" + QuotedStr(parentId) + " order by a.eid";
}

// The keys whose rows the tree asks for: the top node's and every unit that
// is no leaf.
std::vector<std::string> ParentKeys(sqlite3* db) {
  std::vector<std::string> keys{""};
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "select eid from pubdept where leafflag <> '0'", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW)
    keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  return keys;
}

double BareChildQueries(sqlite3* db, const std::vector<std::string>& keys) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& key : keys) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, ChildQuery(key).c_str(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_TreeLoadAll(benchmark::State& state) {
  const int units = static_cast<int>(state.range(0));
  TBenchDatabase& database = UnitsOnlyDatabase(units);
  sqlite3* db = database.Def()->Handle();
  const std::vector<std::string> keys = ParentKeys(db);
  TOwned<TTreeView> view(New<TTreeView>(nullptr));
  TOwned<TDynamicTree> tree(New<TDynamicTree>(nullptr));
  ConfigureUnitTree(*tree, {kUnitTreeSource}, database.Def(), view.get());
  tree->SetLoadAll(true);
  double treeSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    tree->SetActive(false);
    bareSeconds += BareChildQueries(db, keys);
    const auto start = std::chrono::steady_clock::now();
    state.ResumeTiming();
    tree->SetActive(true);
    state.PauseTiming();
    treeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.ResumeTiming();
  }
  state.counters["nodes"] = view->Items()->Count();
  state.counters["queries"] = static_cast<double>(keys.size());
  state.counters["tree_over_bare"] = treeSeconds / bareSeconds;
}
BENCHMARK(BM_TreeLoadAll)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

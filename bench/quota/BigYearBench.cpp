// The main window on a big budget year, opened as the host opens it with a
// department-level login whose tree holds every unit (demo data S: 10,000
// quotas of 1,000 units; M: 100,000 of 10,000), against the statements each
// action ran, run bare:
//   the start (tree of every unit, the first leaf's grids),
//   a refresh of the top node (every quota of the year),
//   a department's quota grid (about a thousand quotas whatever the year).
// Counters: the action's time, the bare statements' time, their ratio, rows.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "BareStatements.h"
#include "host/database/DemoData.h"
#include "platform/grid/NxGrid.h"
#include "platform/vcl/TreeView.h"
#include "quota/bwnQuotaScoper.h"
#include "support/StatementTrace.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

namespace {
using TClock = std::chrono::steady_clock;

// A host over demo data of a size, logged in at department 001.
class TBigYear {
 public:
  explicit TBigYear(int quotas) {
    host_.Database().Context().Year = 2024;
    host_.UnitInfo().SetValue(0, Variant("001"));
    DemoDataOptions options;
    options.quotaCount = quotas;
    options.unitCount = quotas / 10;
    FillDemoData(host_.Database().Def()->Handle(), options);
  }

  TbfrmQuotaScoper* Window() const {
    return static_cast<TbfrmQuotaScoper*>(host_.Window("TbfrmQuotaScoper"));
  }
  TTestHost& Host() { return host_; }

 private:
  TTestPlugIn plugIn_{RegisterQuotaScoperForm};
  TTestHost host_;
};

struct TTimed {
  double seconds = 0;
  double bare = 0;
};

// Runs an action with the statements it ran recorded, then those bare; the
// action's time is the iteration's, and both times are added to `total`.
template <typename Action>
void TimeIteration(benchmark::State& state, TTestHost& host, TTimed& total, Action action) {
  std::vector<std::string> statements;
  double seconds = 0;
  {
    const TStatementTrace trace(host.Database().Def());
    const auto start = TClock::now();
    action();
    seconds = std::chrono::duration<double>(TClock::now() - start).count();
    statements = trace.Statements();
  }
  state.SetIterationTime(seconds);
  total.seconds += seconds;
  total.bare += RunBare(host.Database().Def()->Handle(), statements);
}

void Report(benchmark::State& state, const TTimed& total, int rows) {
  const double n = static_cast<double>(state.iterations());
  state.counters["action_ms"] = total.seconds / n * 1000;
  state.counters["bare_sql_ms"] = total.bare / n * 1000;
  state.counters["action_over_bare"] = total.seconds / total.bare;
  state.counters["rows"] = rows;
}

// The sizes S and M, each benchmark timed by its own clock in milliseconds.
void AtYearSizes(benchmark::internal::Benchmark* bench) {
  bench->ArgName("quotas")->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

TTreeNode* NodeOf(TbfrmQuotaScoper& window, const std::string& code) {
  const TTreeNodes& nodes = *window.trvList->Items();
  for (int i = 0; i < nodes.Count(); ++i)
    if (nodes.Item(i)->Text().starts_with(code + " ")) return nodes.Item(i);
  return nullptr;
}

void BM_Start(benchmark::State& state) {
  TBigYear year(static_cast<int>(state.range(0)));
  TTimed total;
  for (auto _ : state) {
    if (TbfrmQuotaScoper* open = year.Window()) {
      state.PauseTiming();
      open->Close();
      year.Host().ProcessMessages();
      state.ResumeTiming();
    }
    TimeIteration(state, year.Host(), total, [&] { year.Host().Show("TbfrmQuotaScoper"); });
  }
  Report(state, total, year.Window()->trvList->Items()->Count());
}
BENCHMARK(BM_Start)->Apply(AtYearSizes)->Iterations(3);

// Selects `code` (the top node when empty) after a small unit, and times
// the selection.
void SelectAndTime(benchmark::State& state, const std::string& code) {
  TBigYear year(static_cast<int>(state.range(0)));
  year.Host().Show("TbfrmQuotaScoper");
  TbfrmQuotaScoper& window = *year.Window();
  TTreeNode* top = window.trvList->Items()->GetFirstNode();
  TTreeNode* target = code.empty() ? top : NodeOf(window, code);
  // A unit of a few quotas, so that the timed selection does not also clear
  // a big grid.
  TTreeNode* other = NodeOf(window, "001001");
  TTimed total;
  for (auto _ : state) {
    window.trvList->UserSelect(other);
    TimeIteration(state, year.Host(), total, [&] { window.trvList->UserSelect(target); });
  }
  Report(state, total, window.dtbBudget->RowCount());
}

void BM_RefreshTopNode(benchmark::State& state) { SelectAndTime(state, ""); }
BENCHMARK(BM_RefreshTopNode)->Apply(AtYearSizes)->Iterations(3);

void BM_DepartmentGrid(benchmark::State& state) { SelectAndTime(state, "002"); }
BENCHMARK(BM_DepartmentGrid)->Apply(AtYearSizes)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

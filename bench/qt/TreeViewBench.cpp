// The unit tree of a big year built with LoadAll into a tree view on a shown
// form (Qt peer) and into one without a peer (headless), over the same
// demo units. Counter: the shown build's time over the headless build's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

#include "bench/controls/BenchDatabase.h"
#include "controls/untDynamicTree.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "support/TreeTestSupport.h"

namespace {
using TClock = std::chrono::steady_clock;

// Seconds to activate a LoadAll tree on the view, painted once when shown.
double Build(TDynamicTree& tree, TTreeView& view) {
  tree.SetActive(false);
  const auto start = TClock::now();
  tree.SetActive(true);
  QApplication::processEvents();
  return std::chrono::duration<double>(TClock::now() - start).count();
}

void BM_UnitTreeShownAndHeadless(benchmark::State& state) {
  TBenchDatabase& database = UnitsOnlyDatabase(static_cast<int>(state.range(0)));
  TOwned<TForm> form(New<TForm>(nullptr));
  form->SetBounds(0, 0, 400, 800);
  auto* shownView = New<TTreeView>(form.get());
  shownView->SetParent(form.get());
  shownView->SetAlign(alClient);
  form->Show();
  QApplication::processEvents();
  TOwned<TTreeView> headlessView(New<TTreeView>(nullptr));
  TOwned<TDynamicTree> shown(New<TDynamicTree>(nullptr));
  TOwned<TDynamicTree> headless(New<TDynamicTree>(nullptr));
  for (auto* tree : {shown.get(), headless.get()}) {
    ConfigureUnitTree(*tree, {kUnitTreeSource}, database.Def(), nullptr);
    tree->SetLoadAll(true);
  }
  shown->SetTreeView(shownView);
  headless->SetTreeView(headlessView.get());
  double shownSeconds = 0;
  double headlessSeconds = 0;
  for (auto _ : state) {
    shownSeconds += Build(*shown, *shownView);
    headlessSeconds += Build(*headless, *headlessView);
  }
  state.counters["nodes"] = shownView->Items()->Count();
  state.counters["shown_ms"] = shownSeconds / static_cast<double>(state.iterations()) * 1000;
  state.counters["headless_ms"] = headlessSeconds / static_cast<double>(state.iterations()) * 1000;
  state.counters["shown_over_headless"] = shownSeconds / headlessSeconds;
}
BENCHMARK(BM_UnitTreeShownAndHeadless)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Filling a grid as the grid manager does: 100,000 rows of the division
// grid's 24 columns, all rows appended in one call, then every cell written
// through its text inside one update. Reports the time and the bytes the
// grid holds against the bytes of the texts written (target: at most 3x).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"

// Counts the bytes on the heap, so that the grid's share can be measured.
// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> heapBytes{0};
}  // namespace

void* operator new(size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block) throw std::bad_alloc();
  heapBytes += static_cast<long long>(malloc_usable_size(block));
  return block;
}
void operator delete(void* block) noexcept {
  if (!block) return;
  heapBytes -= static_cast<long long>(malloc_usable_size(block));
  std::free(block);
}
void operator delete(void* block, size_t) noexcept { operator delete(block); }

namespace {

constexpr int kRows = 100000;

enum class TKind { Text, Number, Check };
struct TSampleColumn {
  const char* name;
  TKind kind;
  // A sample value for row r.
  std::string (*value)(int r);
};

// A code of `width` digits that differs from row to row.
std::string Code(int r, int width) {
  std::string digits;
  while (digits.size() < static_cast<size_t>(width))
    digits += std::to_string(100000000 + (r * 7919 + static_cast<int>(digits.size())) % 99999999);
  return digits.substr(0, static_cast<size_t>(width));
}
const char* const kNames[] = {"财政局",           "教育局办公室",     "卫生健康委员会",
                              "交通运输局综合科", "自然资源和规划局", "市场监督管理局"};
std::string Name(int r) { return kNames[r % 6]; }
std::string Money(int r) { return std::to_string(r % 5000) + "." + std::to_string(r % 100); }

// The division grid's columns with values of realistic length.
const std::vector<TSampleColumn> kColumns = {
    {"chk", TKind::Check, [](int) { return std::string("0"); }},
    {"btype", TKind::Text, [](int r) { return std::to_string(r % 2); }},
    {"budgid", TKind::Text, [](int r) { return std::to_string(r + 1); }},
    {"eid", TKind::Text, [](int r) { return Code(r, 9); }},
    {"ecode", TKind::Text, [](int r) { return Code(r, 18); }},
    {"ename", TKind::Text, Name},
    {"bid", TKind::Text, [](int r) { return Code(r, 7); }},
    {"bname", TKind::Text, [](int r) { return Name(r + 1) + "支出"; }},
    {"iid", TKind::Text, [](int r) { return Code(r, 12); }},
    {"iname", TKind::Text, [](int r) { return Name(r + 2) + "专项经费项目"; }},
    {"mid", TKind::Text, [](int r) { return std::string(r % 2 ? "11" : "21"); }},
    {"mname", TKind::Text, [](int) { return std::string("一般公共预算"); }},
    {"bkid", TKind::Text, [](int) { return std::string("21"); }},
    {"bkname", TKind::Text, [](int) { return std::string("年初预算"); }},
    {"pid", TKind::Text, [](int r) { return std::string(r % 2 ? "10" : "20"); }},
    {"pname", TKind::Text, [](int r) { return std::string(r % 2 ? "直接支付" : "授权支付"); }},
    {"ipid", TKind::Text, [](int) { return std::string("11"); }},
    {"ipname", TKind::Text, [](int) { return std::string("基本支出"); }},
    {"budgmoney", TKind::Number, Money},
    {"inputdate", TKind::Text, [](int) { return std::string("2024-03-15"); }},
    {"username", TKind::Text, [](int) { return std::string("张三"); }},
    {"issecret", TKind::Text, [](int) { return std::string("0"); }},
    {"secret", TKind::Text, [](int) { return std::string("非涉密"); }},
    {"NumId", TKind::Text, [](int r) { return std::to_string(r + 1); }},
};

// Every cell's text, made before the measurement starts.
std::vector<std::vector<std::string>> MakeTexts(long long& textBytes) {
  std::vector<std::vector<std::string>> texts(kColumns.size());
  textBytes = 0;
  for (size_t c = 0; c < kColumns.size(); ++c) {
    texts[c].reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
      texts[c].push_back(kColumns[c].value(r));
      textBytes += static_cast<long long>(texts[c].back().size());
    }
  }
  return texts;
}

TNextGrid* MakeGrid() {
  TNextGrid* grid = New<TNextGrid>(nullptr);
  for (const TSampleColumn& sample : kColumns) {
    TNxCustomColumn* column = nullptr;
    if (sample.kind == TKind::Number) {
      auto* number = New<TNxNumberColumn>(nullptr);
      number->SetFormatMask("#,##0.00");
      column = number;
    } else if (sample.kind == TKind::Check) {
      column = New<TNxCheckBoxColumn>(nullptr);
    } else {
      column = New<TNxTextColumn>(nullptr);
    }
    column->SetName(sample.name);
    grid->Columns().Add(column);
  }
  return grid;
}

void Fill(TNextGrid& grid, const std::vector<std::vector<std::string>>& texts) {
  grid.BeginUpdate();
  grid.AddRow(kRows);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < static_cast<int>(texts.size()); ++c)
      grid.SetCells(c, r, texts[static_cast<size_t>(c)][static_cast<size_t>(r)]);
  grid.EndUpdate();
}

void BM_FillGrid(benchmark::State& state) {
  long long textBytes = 0;
  const auto texts = MakeTexts(textBytes);
  TOwned<TNextGrid> grid(MakeGrid());
  long long gridBytes = 0;
  for (auto _ : state) {
    grid->ClearRows();
    const long long before = heapBytes;
    Fill(*grid, texts);
    gridBytes = heapBytes - before;
  }
  state.counters["cells"] = static_cast<double>(kRows) * static_cast<double>(kColumns.size());
  state.counters["text_MB"] = static_cast<double>(textBytes) / 1e6;
  state.counters["grid_MB"] = static_cast<double>(gridBytes) / 1e6;
  state.counters["memory_ratio"] = static_cast<double>(gridBytes) / static_cast<double>(textBytes);
}
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond);

// Reading every cell back, as an export or a loop over ticked rows does.
void BM_ReadGrid(benchmark::State& state) {
  long long textBytes = 0;
  const auto texts = MakeTexts(textBytes);
  TOwned<TNextGrid> grid(MakeGrid());
  Fill(*grid, texts);
  for (auto _ : state) {
    size_t total = 0;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < grid->Columns().Count(); ++c) total += grid->Cells(c, r).size();
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReadGrid)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

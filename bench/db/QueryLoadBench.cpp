// Loading 100,000 rows into a TADOQuery against a bare sqlite3_step loop
// that fetches every value as text.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/db/ADOConnection.h"
#include "platform/db/ADOQuery.h"

namespace {

// The insert in Database spells this number out in its SQL, so the two must change together; the
// rates reported as items per second rest on this one.
constexpr int kRows = 100000;
constexpr char kSelect[] =
    "select datayear, budgid, eid, ename, bkid, mid, budgmoney, memo from quota";

TADOConnection& Database() {
  // Filled once, on the first call, and shared by every benchmark here. Each of them reaches it
  // before its timing loop, so the fill is not measured.
  static TOwned<TADOConnection> conn = [] {
    TOwned<TADOConnection> c(New<TADOConnection>(nullptr));
    c->SetConnectionString("Provider=SQLite;Data Source=:memory:");
    c->Execute(
        "create table quota (datayear integer, budgid text, eid text, ename text, bkid text, "
        "mid text, budgmoney real, memo text)");
    c->BeginTrans();
    // Row i = 5, for example, gets budgid '5', eid '005005', ename '预算单位5', bkid '01', mid '12',
    // budgmoney 6.25 and a null memo, since every fifth memo is null.
    c->Execute(
        "insert into quota with recursive n(i) as (select 1 union all select i + 1 from n "
        "where i < 100000) select 2026, cast(i as text), printf('%03d%03d', i % 50, i % 7), "
        "'预算单位' || (i % 50), '0' || (i % 4), '1' || (i % 3), i * 1.25, "
        "case when i % 5 = 0 then null else '备注' end from n");
    c->CommitTrans();
    return c;
  }();
  return *conn;
}

// The select of every quota row, not yet opened.
TOwned<TADOQuery> QuotaQuery() {
  TOwned<TADOQuery> query(New<TADOQuery>(nullptr));
  query->SetConnection(&Database());
  query->SetSQLText(kSelect);
  return query;
}

void BM_BareStepFetchingText(benchmark::State& state) {
  sqlite3* db = Database().Handle();
  for (auto _ : state) {
    sqlite3_stmt* stmt = nullptr;
    // Prepared anew in each iteration, so the time includes compiling the statement.
    sqlite3_prepare_v2(db, kSelect, -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    size_t bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) {
        benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        // Asked after sqlite3_column_text, so this is the length of the UTF-8 text just made; a
        // null memo adds 0.
        bytes += static_cast<size_t>(sqlite3_column_bytes(stmt, c));
      }
    sqlite3_finalize(stmt);
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BareStepFetchingText)->Unit(benchmark::kMillisecond);

void BM_QueryOpen(benchmark::State& state) {
  TOwned<TADOQuery> query = QuotaQuery();
  for (auto _ : state) {
    // The previous iteration leaves the query open, so it is closed here to make Open run the
    // select again.
    query->Close();
    query->Open();
    benchmark::DoNotOptimize(query->RecordCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_QueryOpen)->Unit(benchmark::kMillisecond);

// Opening and reading every value as text, as a grid filling its cells does.
void BM_QueryOpenAndReadText(benchmark::State& state) {
  TOwned<TADOQuery> query = QuotaQuery();
  for (auto _ : state) {
    query->Close();
    query->Open();
    size_t bytes = 0;
    // The column count is taken once after Open, as it stays the same for all rows of the result.
    const int columns = query->Fields().Count();
    for (; !query->Eof(); query->Next())
      for (int c = 0; c < columns; ++c) bytes += query->Fields()[c]->AsString().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_QueryOpenAndReadText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

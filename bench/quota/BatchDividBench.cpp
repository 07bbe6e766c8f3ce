// A batch division of 2,000 ticked quotas in mode 授权支付 against a year
// that already holds 20,000 divisions, and of 10,000 against 100,000,
// started from the main window's menu, beside the same statements run
// directly on SQLite.
//
// Half of the ticked quotas have an authorised division to grow, the other
// half only a direct one, so the batch both grows and inserts. The batch's
// time runs from its BEGIN to its COMMIT; the statements in between are
// recorded and then replayed bare (prepare, step every row, read every
// column, finalize) inside one transaction on the same database, restored
// to the same state. Counters: both times and their ratio (target <= 1.5);
// the batch's writes alone (its inserts and updates and the next-number
// draws, run bare: the least any batch must do) and the batch's time over
// them; the refresh that follows the batch (from its COMMIT to the end of
// the click).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "BareStatements.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/Menus.h"
#include "quota/bwnQuotaScoper.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

namespace {
using TClock = std::chrono::steady_clock;

// Every other quota has 3 divisions: 3 × others + ticked divisions.
struct TYear {
  int ticked;
  int others;
};
constexpr char kGrownMemo[] = "bench-grown";

// Records the statements between the batch's BEGIN and its COMMIT and the
// time from the start of the one to the end of the other.
struct TBatchTrace {
  bool recording = false;
  TClock::time_point begin;
  TClock::time_point end;
  std::vector<std::string> statements;

  static int Callback(unsigned type, void* context, void* p, void* x) {
    // A trigger's statements come as comments naming it; the statement that
    // fired them is recorded once.
    if (type == SQLITE_TRACE_STMT &&
        std::string_view(static_cast<const char*>(x)).rfind("--", 0) == 0)
      return 0;
    auto& trace = *static_cast<TBatchTrace*>(context);
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const std::string sql = sqlite3_sql(stmt);
    if (type == SQLITE_TRACE_STMT && sql == "BEGIN IMMEDIATE") {
      trace.recording = true;
      trace.statements.clear();
      trace.begin = TClock::now();
    }
    if (!trace.recording) return 0;
    if (type == SQLITE_TRACE_STMT) {
      char* expanded = sqlite3_expanded_sql(stmt);
      trace.statements.emplace_back(expanded ? expanded : sql.c_str());
      sqlite3_free(expanded);
    } else if (type == SQLITE_TRACE_PROFILE && sql == "COMMIT") {
      trace.end = TClock::now();
      trace.recording = false;
    }
    return 0;
  }
};

void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error(message + " in: " + sql);
  }
}

// The quotas and divisions of the run, written in one transaction.
void FillYear(sqlite3* db, const TYear& size) {
  Exec(db, "begin");
  Exec(db,
       "insert into pubdept (eid,peid,ename,leafflag) values ('001001','','测试单位','0'),"
       "('002001','','其他单位','0')");
  Exec(db, "insert into pubmoneykind (mid,mname) values ('11','一般预算')");
  Exec(db, "insert into pubbudgetkind (bkid,bkname,leafflag) values ('21','年初预算','0')");
  Exec(db, "insert into PubIncomePay (ipid,ipname) values ('2','基本支出')");
  const std::string year = std::to_string(TTestDatabase::kYear);
  int dividId = 0;
  const auto addDivid = [&](const std::string& eid, const std::string& iid, const char* pid,
                            const char* memo) {
    Exec(db,
         "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,budgMoney,"
         "Status,BType,IsSecret,Memoo) values (" +
             year + ",'" + std::to_string(++dividId) + "','" + eid + "','11','21','2','" + pid +
             "','2050101','" + iid + "',1,'1','0','1','" + memo + "')");
  };
  const auto addQuota = [&](const std::string& eid, const std::string& iid) {
    Exec(db,
         "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,"
         "budgmoney) values (" +
             year + ",'" + eid + iid + "','0','" + eid + "','2050101','" + iid +
             "','21','2','11','1',10)");
  };
  for (int i = 0; i < size.ticked; ++i) {
    const std::string iid = "P" + std::to_string(10000 + i);
    addQuota("001001", iid);
    addDivid("001001", iid, i % 2 ? "20" : "10", i % 2 ? kGrownMemo : "bench");
  }
  for (int i = 0; i < size.others; ++i) {
    const std::string iid = "P" + std::to_string(10000 + i);
    addQuota("002001", iid);
    for (const char* pid : {"10", "20", "31"}) addDivid("002001", iid, pid, "bench");
  }
  Exec(db, "commit");
}

// Takes back what a batch (or its replay) wrote.
void RestoreYear(sqlite3* db) {
  Exec(db, "delete from busibudgetDivid where Memoo='划分指标CS'");
  Exec(db, std::string("update busibudgetDivid set budgMoney=1 where Memoo='") + kGrownMemo + "'");
}

// Whether a statement of the batch is one of its writes or a next-number draw.
bool WriteOrDraw(const std::string& sql) {
  const std::string head = sql.substr(0, sql.find_first_not_of(' ') + 7);
  return sql.find("Max(") != std::string::npos || head.find("insert") != std::string::npos ||
         head.find("update") != std::string::npos || head.find("delete") != std::string::npos;
}

void BM_BatchDivision(benchmark::State& state) {
  TTestPlugIn plugIn{RegisterQuotaScoperForm};
  TTestHost host;
  sqlite3* db = host.Database().Def()->Handle();
  const TYear size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  FillYear(db, size);
  host.Show("TbfrmQuotaScoper");
  auto* window = ObjectAs<TbfrmQuotaScoper>(host.Window("TbfrmQuotaScoper"));
  TBatchTrace trace;
  double batchSeconds = 0;
  double directSeconds = 0;
  double writesSeconds = 0;
  double refreshSeconds = 0;
  size_t statements = 0;
  for (auto _ : state) {
    RestoreYear(db);
    // A fresh list, every quota ticked, as the user leaves it before a batch.
    window->rbtDividOk->UserClick();
    window->rbtDividNo->UserClick();
    window->pmuAll->UserClick();
    const size_t shown = host.Backend().MessageBoxes().size();
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &TBatchTrace::Callback, &trace);
    window->mitmAutoDivid->UserClick();
    const TClock::time_point clicked = TClock::now();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    const auto& boxes = host.Backend().MessageBoxes();
    if (boxes.size() != shown + 1 || boxes.back().Text != "自动批量划分为授权支付成功！") {
      state.SkipWithError("the batch did not succeed");
      break;
    }
    const double batch = std::chrono::duration<double>(trace.end - trace.begin).count();
    RestoreYear(db);
    const double direct = RunBare(db, trace.statements);
    RestoreYear(db);
    std::vector<std::string> writes;
    for (const std::string& sql : trace.statements)
      if (WriteOrDraw(sql)) writes.push_back(sql);
    Exec(db, "begin");
    writesSeconds += RunBare(db, writes);
    Exec(db, "commit");
    refreshSeconds += std::chrono::duration<double>(clicked - trace.end).count();
    state.SetIterationTime(batch);
    batchSeconds += batch;
    directSeconds += direct;
    statements = trace.statements.size();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["batch_ms"] = batchSeconds / iterations * 1000;
  state.counters["direct_ms"] = directSeconds / iterations * 1000;
  state.counters["ratio"] = batchSeconds / directSeconds;
  state.counters["statements"] = static_cast<double>(statements);
  state.counters["writes_ms"] = writesSeconds / iterations * 1000;
  state.counters["batch_over_writes"] = batchSeconds / writesSeconds;
  state.counters["refresh_ms"] = refreshSeconds / iterations * 1000;
}
BENCHMARK(BM_BatchDivision)
    ->ArgNames({"ticked", "others"})
    ->Args({2000, 6000})
    ->Args({10000, 30000})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
}  // namespace

BENCHMARK_MAIN();

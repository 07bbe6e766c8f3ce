/*
 * Fills the quota tables from one random sequence: Write draws a quota, inserts it and, for a
 * share of the quotas, inserts one or two divisions of its amount. Drawing may itself insert a
 * project row, so a project is stored before the quota that names it. The writer remembers the
 * keys it has used and numbers projects and divisions with running counters. Each draw moves the
 * shared generator on, so adding, dropping or reordering one changes the data that follow for the
 * same seed.
 */
#include "host/database/DemoQuotas.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <utility>

#include "host/database/DemoCodeTables.h"
#include "host/database/DemoNames.h"
#include "host/database/DemoRandom.h"
#include "platform/db/SqliteEngine.h"

namespace {

constexpr int kKeyAttempts = 20;

// The expenditure classes of the units' own funds (fund nature "31").
const std::vector<std::string> kOwnIncomeClasses = {"17", "18", "19"};

// One quota; money is held in whole 1/10000 万元 (that is, in 元).
struct Quota {
  // An empty iid means the quota has no project.
  std::string budgId, btype, eid, bid, iid, bkid, ipid, mid, issecret, burid;
  int deptclass = 0;
  int64_t units = 0;
};

std::string BTypeName(const std::string& btype) {
  if (btype == "0") return "控制数";
  if (btype == "1") return "预算数";
  return "临时指标";
}

// Amounts stay whole numbers until they are stored, so splitting them loses nothing: 12345 units
// become 1.2345 here.
double Money(int64_t units) { return static_cast<double>(units) / 10000.0; }

class QuotaWriter {
 public:
  QuotaWriter(sqlite3* db, DemoRandom& random, const DemoQuotaPlan& plan)
      : random_(random),
        plan_(plan),
        subjects_(DemoLeafSubjects()),
        bureaux_(DemoBureauxInUse()),
        insertQuota_(db,
                     "insert into busibudget (datayear, BudgId, btype, eid, bid, iid, bkid, ipid,"
                     " mid, issecret, burid, budgmoney, duemoney) values"
                     " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        insertProject_(db, "insert into PubItem (iid, iname, eid) values (?, ?, ?)"),
        insertDivid_(db,
                     "insert into busibudgetDivid (DataYear, BudgId, Eid, Mid, BKid, IPid, Pid,"
                     " Bid, Iid, budgMoney, Status, BType, BSource, DeptClass, IsSecret,"
                     " InputDate, UserId, Memoo, BurId) values"
                     " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '1', ?, '1', ?, ?, ?, ?, ?, ?)") {
    // Quotas go to units below the departments. At least one such unit must exist before a quota
    // is drawn, since Below cannot take a count of 0.
    for (size_t i = 0; i < plan.units->size(); ++i)
      if ((*plan.units)[i].level >= 2) budgetUnits_.push_back(i);
  }

  void Write(int number) {
    Quota quota = Draw(number);
    insertQuota_.Run(plan_.year, quota.budgId, quota.btype, quota.eid, quota.bid, quota.iid,
                     quota.bkid, quota.ipid, quota.mid, quota.issecret, quota.burid,
                     Money(quota.units), Money(quota.units));
    // 0 percent divides no quota and 100 divides each one; the draw is used up either way.
    if (random_.Chance(plan_.dividedPercent)) Divide(quota);
  }

 private:
  // A quota whose key no earlier quota of the year has.
  Quota Draw(int number) {
    Quota quota;
    for (int attempt = 0; attempt < kKeyAttempts; ++attempt) {
      quota = DrawOnce();
      // A draw with a project has a fresh iid and so a new key; a collision can only come from a
      // draw without one, and a rejected draw leaves no stray project row.
      if (keys_.insert(Key(quota)).second) break;
      // The empty eid marks the draw as rejected, which the test after the loop reads once the
      // attempts run out.
      quota.eid.clear();
    }
    if (quota.eid.empty()) {
      // Still taken: a project of its own makes the key unique.
      quota = DrawOnce();
      if (quota.iid.empty()) AddProject(quota);
      keys_.insert(Key(quota));
    }
    // The number is not part of the key, so it is set once the draw is settled.
    quota.budgId = std::to_string(number);
    return quota;
  }

  Quota DrawOnce() {
    Quota quota;
    const DemoUnit& unit =
        (*plan_.units)[budgetUnits_[random_.Below(static_cast<int>(budgetUnits_.size()))]];
    quota.eid = unit.eid;
    quota.deptclass = unit.deptclass;
    const int kind = random_.Below(100);
    // Of 100 values, 0 to 44 give "0", 45 to 96 give "1" and 97 to 99 give "2".
    quota.btype = kind < 45 ? "0" : kind < 97 ? "1" : "2";
    quota.bkid = quota.btype == "0"   ? "21"
                 : quota.btype == "2" ? "22"
                 : random_.Chance(70) ? "21"
                                      : "22";
    const int nature = random_.Below(100);
    quota.mid = nature < 60 ? "11" : nature < 72 ? "12" : nature < 82 ? "21" : "31";
    if (quota.mid == "31")
      quota.ipid = random_.Pick(kOwnIncomeClasses);
    else if (quota.mid == "21")
      quota.ipid = "22";
    else
      quota.ipid = random_.Chance(50) ? "11" : "12";
    quota.bid = random_.Pick(subjects_);
    const int secrecy = random_.Below(100);
    quota.issecret = secrecy < 95 ? "1" : secrecy < 99 ? "2" : "3";
    quota.burid = random_.Pick(bureaux_);
    quota.units = Amount();
    const bool projectExpense = quota.ipid == "12" || quota.ipid == "22";
    // Classes "12" and "22" need a project and "11" gets none; the own-fund classes get one in 40
    // of 100 draws.
    if (projectExpense || (quota.ipid != "11" && random_.Chance(40))) AddProject(quota);
    return quota;
  }

  // An amount from 1,000 元 to 100,000,000 元, often in whole 万元.
  int64_t Amount() {
    int64_t low = 1000;
    // Picks the number of digits first, so small and large amounts are equally frequent: two
    // rounds give 100,000 to 999,999. Rounding then turns 123,456 into 120,000, and cannot reach 0
    // because it starts at 10,000.
    for (int digits = random_.Below(5); digits > 0; --digits) low *= 10;
    int64_t units = random_.Between(low, low * 10 - 1);
    if (units >= 10000 && random_.Chance(40)) units -= units % 10000;
    return units;
  }

  void AddProject(Quota& quota) {
    char iid[32];
    // The counter makes the code unique within the year: the third project of 2024 is
    // "2024000003".
    std::snprintf(iid, sizeof iid, "%04d%06d", plan_.year, ++projects_);
    quota.iid = iid;
    insertProject_.Run(quota.iid, ProjectName(projects_ - 1), quota.eid);
  }

  // With the year, these are the columns by which the schema's fill statement matches divisions to
  // a quota. Two quotas with the same key would both be credited with the same divisions. The
  // bureau is not among them.
  static std::string Key(const Quota& q) {
    return q.btype + '|' + q.eid + '|' + q.bid + '|' + q.iid + '|' + q.bkid + '|' + q.ipid + '|' +
           q.mid + '|' + q.issecret;
  }

  // Divides all of the quota or part of it among the payment methods.
  void Divide(const Quota& quota) {
    int64_t target = random_.Chance(60)
                         ? quota.units
                         : std::max<int64_t>(1, quota.units * random_.Between(20, 90) / 100);
    // A department's own unit is its first child, such as "005001".
    const bool ownUnit = quota.eid.size() == 6 && quota.eid.ends_with("001");
    const int pattern = random_.Below(100);
    if (quota.mid == "21" || (ownUnit && quota.mid == "11" && pattern < 10)) {
      WriteDivid(quota, "31", target);
    } else if (pattern < (quota.iid.empty() ? 50 : 10)) {
      WriteDivid(quota, "20", target);
    } else if (pattern < 70) {
      WriteDivid(quota, "10", target);
    } else {
      // The share is rounded down and the rest goes to the other method, so the two add up to the
      // target: 30 percent of 1001 gives 300 and 701.
      const int64_t authorised = target * random_.Between(30, 70) / 100;
      if (authorised > 0) WriteDivid(quota, "20", authorised);
      if (target - authorised > 0) WriteDivid(quota, "10", target - authorised);
    }
  }

  void WriteDivid(const Quota& quota, const char* pid, int64_t units) {
    const int month = random_.Below(12) + 1;
    // Days stop at 28, so the date exists in every month.
    const int day = random_.Below(28) + 1;
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", plan_.year, month, day);
    insertDivid_.Run(plan_.year, std::to_string(++divisions_), quota.eid, quota.mid, quota.bkid,
                     quota.ipid, std::string(pid), quota.bid, quota.iid, Money(units), quota.btype,
                     std::to_string(quota.deptclass), quota.issecret, std::string(date),
                     random_.Pick(*plan_.users), "划分" + BTypeName(quota.btype) + "CS",
                     quota.burid);
  }

  DemoRandom& random_;
  // Held by reference, as is the generator: both must outlive the writer, and the plan's units and
  // users must be set.
  const DemoQuotaPlan& plan_;
  const std::vector<std::string> subjects_;
  const std::vector<std::string> bureaux_;
  std::vector<size_t> budgetUnits_;
  // Holds the keys of this run; rows already in the table are not read.
  std::unordered_set<std::string> keys_;
  int projects_ = 0;
  int divisions_ = 0;
  TSqliteStatement insertQuota_;
  TSqliteStatement insertProject_;
  TSqliteStatement insertDivid_;
};

}  // namespace

// Opens no transaction of its own, so grouping the inserts is up to the caller.
void InsertDemoQuotas(sqlite3* db, DemoRandom& random, const DemoQuotaPlan& plan) {
  QuotaWriter writer(db, random, plan);
  for (int number = 1; number <= plan.quotaCount; ++number) writer.Write(number);
}

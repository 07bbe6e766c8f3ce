/*
 * Checks the options, then fills the whole demo database inside one savepoint. Code tables come
 * first, then units, users and quotas, each step using what the earlier ones produced. One random
 * generator, started from the seed, serves both units and quotas, so changing the number or order
 * of draws in the units also changes the quotas.
 */
#include "host/database/DemoData.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "host/database/DemoCodeTables.h"
#include "host/database/DemoQuotas.h"
#include "host/database/DemoRandom.h"
#include "host/database/DemoUnits.h"
#include "host/database/DemoUsers.h"
#include "host/database/HostDatabaseError.h"
#include "host/database/Savepoint.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Both limits are allowed values, and the message names the option.
void CheckRange(const char* name, int value, int low, int high) {
  if (value < low || value > high)
    throw std::invalid_argument(std::string(name) + " must lie between " + std::to_string(low) +
                                " and " + std::to_string(high) + ", not " + std::to_string(value));
}

void FillInOneSavepoint(sqlite3* db, const DemoDataOptions& options) {
  Savepoint savepoint(db, "fill_demo_data");
  DemoRandom random(options.seed);
  InsertDemoCodeTables(db);
  const std::vector<DemoUnit> units = BuildDemoUnits(random, options.unitCount);
  InsertDemoUnits(db, units);
  const std::vector<std::string> users = InsertDemoUsers(db, units);
  DemoQuotaPlan plan;
  plan.year = options.year;
  plan.quotaCount = options.quotaCount;
  plan.dividedPercent = options.dividedPercent;
  // The plan only points at these local lists, which must live until InsertDemoQuotas returns.
  plan.units = &units;
  plan.users = &users;
  InsertDemoQuotas(db, random, plan);
  // Reached only when every insert succeeded; an exception skips it and the savepoint rolls back.
  savepoint.Release();
}

}  // namespace

// All ranges are checked before the database is touched.
void FillDemoData(sqlite3* db, const DemoDataOptions& options) {
  CheckRange("year", options.year, 1900, 9999);
  CheckRange("quotaCount", options.quotaCount, 0, 5000000);
  CheckRange("unitCount", options.unitCount, 4, 200000);
  CheckRange("dividedPercent", options.dividedPercent, 0, 100);
  // The inserts run on the platform's statements; their refusals leave
  // here as the host database's error, once the savepoint has rolled back.
  try {
    FillInOneSavepoint(db, options);
  } catch (const EDatabaseError& error) {
    throw HostDatabaseError(std::string("demo data: ") + error.what());
  }
}

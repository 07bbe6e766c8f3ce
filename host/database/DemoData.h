// Demo data for the host database: a realistic budget year of units, users,
// code tables, quotas (with and without projects) and divisions already
// made. The same options always give the same rows.
#pragma once

#include <cstdint>

struct sqlite3;

struct DemoDataOptions {
  uint32_t seed = 1;
  int year = 2024;
  int quotaCount = 2000;    // 0 to 5,000,000
  int unitCount = 200;      // 4 to 200,000
  int dividedPercent = 30;  // share of the quotas that are already divided
};

// Fills a database that has the host schema and no rows yet, in one
// transaction: all rows or none. Raises std::invalid_argument for options
// out of range and HostDatabaseError when the engine refuses a row.
void FillDemoData(sqlite3* db, const DemoDataOptions& options);

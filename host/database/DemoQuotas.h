// The quotas of one demo budget year (busibudget), their projects (PubItem)
// and the divisions already made (busibudgetDivid).
#pragma once

#include <string>
#include <vector>

#include "host/database/DemoUnits.h"

class DemoRandom;
struct sqlite3;

struct DemoQuotaPlan {
  int year = 0;
  int quotaCount = 0;
  int dividedPercent = 0;  // share of the quotas that have divisions
  const std::vector<DemoUnit>* units = nullptr;
  const std::vector<std::string>* users = nullptr;
};

void InsertDemoQuotas(sqlite3* db, DemoRandom& random, const DemoQuotaPlan& plan);

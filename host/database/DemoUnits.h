// The budget units of the demo database: a tree of unit codes built of
// three-character segments ("001", "001001", "001001001", ...), four levels
// deep, each department with its own unit "...001" (本级) below it.
#pragma once

#include <string>
#include <vector>

class DemoRandom;
struct sqlite3;

struct DemoUnit {
  std::string eid;
  std::string peid;
  std::string ename;
  int level = 1;
  int deptclass = 1;
  int childCount = 0;
};

// Builds `unitCount` units (at least 4) from the generator.
std::vector<DemoUnit> BuildDemoUnits(DemoRandom& random, int unitCount);

void InsertDemoUnits(sqlite3* db, const std::vector<DemoUnit>& units);

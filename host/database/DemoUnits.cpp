/*
 * Builds the unit tree level by level in one vector and then writes it to pubdept. Units refer to
 * each other by index, because the vector may move its elements as it grows. A parent's childCount
 * numbers its children, limits how many it takes and finally decides its leaf flag, so the tree
 * must be complete before it is inserted.
 */
#include "host/database/DemoUnits.h"

#include <algorithm>
#include <cstdio>

#include "host/database/DemoNames.h"
#include "host/database/DemoRandom.h"
#include "platform/db/SqliteEngine.h"

namespace {

constexpr int kMaxChildren = 999;  // three digits per code segment
constexpr int kAdministrative = 1, kInstitution = 2, kEnterprise = 3;

std::string Segment(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

// Adds a unit below `parent` (an index into units) and returns its index.
size_t AddChild(std::vector<DemoUnit>& units, size_t parent, std::string name, int deptclass) {
  DemoUnit child;
  child.peid = units[parent].eid;
  // Counting the child also numbers it: a parent "001" with two children gives "001003".
  child.eid = child.peid + Segment(++units[parent].childCount);
  child.ename = std::move(name);
  child.level = units[parent].level + 1;
  child.deptclass = deptclass;
  units.push_back(std::move(child));
  return units.size() - 1;
}

// A random parent among `parents` that still has room for a child.
size_t PickParent(DemoRandom& random, const std::vector<DemoUnit>& units,
                  const std::vector<size_t>& parents) {
  // Starts at a random parent and walks on, wrapping round, past those that are full.
  size_t start = random.Below(static_cast<int>(parents.size()));
  for (size_t step = 0; step < parents.size(); ++step) {
    size_t candidate = parents[(start + step) % parents.size()];
    if (units[candidate].childCount < kMaxChildren) return candidate;
  }
  return parents[start];
}

// Adds `count` units below random parents of one level; returns the new ones.
std::vector<size_t> AddLevel(DemoRandom& random, std::vector<DemoUnit>& units,
                             const std::vector<size_t>& parents, int count) {
  std::vector<size_t> added;
  for (int i = 0; i < count; ++i) {
    size_t parent = PickParent(random, units, parents);
    int deptclass = random.Chance(85) ? kInstitution : kEnterprise;
    // The name uses the number AddChild is about to give, so it must be made before the count goes
    // up.
    std::string name =
        SubUnitName(units[parent].ename, units[parent].level, units[parent].childCount + 1);
    added.push_back(AddChild(units, parent, std::move(name), deptclass));
  }
  return added;
}

}  // namespace

std::vector<DemoUnit> BuildDemoUnits(DemoRandom& random, int unitCount) {
  std::vector<DemoUnit> units;
  units.reserve(unitCount);
  // One department for each 100 units or part of them: 4 units give 1 department, 250 give 3.
  const int departments = std::clamp((unitCount + 99) / 100, 1, kMaxChildren);
  std::vector<size_t> topLevel;
  for (int d = 1; d <= departments; ++d) {
    DemoUnit department;
    department.eid = Segment(d);
    department.ename = DepartmentName(d - 1);
    department.deptclass = kAdministrative;
    units.push_back(department);
    topLevel.push_back(units.size() - 1);
  }
  // The own units come before any other child, which gives them the segment "001" that the users
  // and quotas look for. They are not passed on as parents and so stay leaves.
  for (size_t department : topLevel)
    AddChild(units, department, units[department].ename + "本级", kAdministrative);

  // Each department has already used two units, itself and its own unit. For 300 units, 3
  // departments leave 294: 102 on the second level, 115 on the third and 77 on the fourth. With 4
  // units the minimum of 1 fills the second and third levels and leaves none for the fourth.
  const int rest = unitCount - 2 * departments;
  const int second = std::max(1, rest * 35 / 100);
  const int third = std::max(1, (rest - second) * 60 / 100);
  const int fourth = rest - second - third;
  std::vector<size_t> secondLevel = AddLevel(random, units, topLevel, second);
  std::vector<size_t> thirdLevel = AddLevel(random, units, secondLevel, third);
  if (fourth > 0) AddLevel(random, units, thirdLevel, fourth);
  return units;
}

void InsertDemoUnits(sqlite3* db, const std::vector<DemoUnit>& units) {
  TSqliteStatement insert(db,
                          "insert into pubdept (eid, peid, ename, ecode, leafflag, deptclass,"
                          " replaceflag, useflag) values (?, ?, ?, ?, ?, ?, '0', '0')");
  int serial = 0;
  for (const DemoUnit& unit : units) {
    ++serial;
    // The flag is "0" for a unit without children and "1" for one with children.
    insert.Run(unit.eid, unit.peid, unit.ename, OrganisationCode(serial),
               std::string(unit.childCount == 0 ? "0" : "1"), unit.deptclass);
  }
}

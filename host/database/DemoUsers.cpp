/*
 * Inserts the administrator and then a fixed number of people, dealing bureaux and departments'
 * own units out in turn. The returned ids are in insertion order and serve as the users to whom
 * divisions are credited.
 */
#include "host/database/DemoUsers.h"

#include <cstdio>

#include "host/database/DemoCodeTables.h"
#include "host/database/DemoNames.h"
#include "platform/db/SqliteEngine.h"

namespace {
constexpr int kPeople = 11;
}

std::vector<std::string> InsertDemoUsers(sqlite3* db, const std::vector<DemoUnit>& units) {
  std::vector<std::string> ownUnits;  // the departments' own units, "...001"
  // The units must include at least one own unit, since the first is taken and the remainder below
  // divides by their number.
  for (const DemoUnit& unit : units)
    if (unit.level == 2 && unit.eid.ends_with("001")) ownUnits.push_back(unit.eid);
  const std::vector<std::string> bureaux = DemoBureauxInUse();

  TSqliteStatement insert(db,
                          "insert into sysuser (userid, username, burid, eid) values (?, ?, ?, ?)");
  std::vector<std::string> ids = {"admin"};
  insert.Run(ids.front(), std::string("系统管理员"), bureaux.front(), ownUnits.front());
  for (int i = 0; i < kPeople; ++i) {
    char id[8];
    std::snprintf(id, sizeof id, "%04d", i + 1);
    ids.push_back(id);
    insert.Run(ids.back(), PersonName(i), bureaux[i % bureaux.size()],
               ownUnits[i % ownUnits.size()]);
  }
  return ids;
}

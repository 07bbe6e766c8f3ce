/*
 * Sets up a test host, an empty table and a grid with its manager, and gives tests the means to
 * insert rows and swap the manager. The global application and screen are pointed at the host
 * first, then the table is created, then the manager is made. Rows go straight into the table, so
 * they show in the grid only after a load.
 */
#include "GridManagerFixture.h"

GridManagerFixture::GridManagerFixture() : grid(New<TNextGrid>(nullptr)) {
  // The host's application and screen stand in for the process's until the
  // host puts those back.
  Application = host.HostApplication();
  Screen = host.HostScreen();
  host.Database().Exec(
      "create table t (code text, hname text, name text, money numeric, hmoney numeric, chk text,"
      " NumId integer, extra text)");
  manager.reset(MakeManager(StandardDefinitions()));
}

GridManagerFixture::~GridManagerFixture() {
  // The manager goes before the grid it has worked on.
  manager.reset();
  grid.reset();
}

TDTFieldTypes GridManagerFixture::StandardDefinitions() {
  return {NewDTFieldType("编码", "code", 1, 3, 60, 0, 1, 0),
          NewDTFieldType("隐藏", "hname", 0, 1, 60, 1, 1, 0),
          NewDTFieldType("名称", "name", 1, 1, 120, 2, 1, 0),
          NewDTFieldType("金额", "money", 1, 0, 90, 3, 1, 0),
          NewDTFieldType("隐藏金额", "hmoney", 0, 0, 90, 4, 1, 0),
          NewDTFieldType("选择", "chk", 1, 2, 40, 5, 1, 0),
          NewDTFieldType("序号", "NumId", 1, 1, 40, 6, 1, 0)};
}

TNextGridManager* GridManagerFixture::MakeManager(const TDTFieldTypes& definitions) {
  return New<TNextGridManager>(nullptr, definitions, "dtbTest");
}

void GridManagerFixture::InsertRow(const std::string& values) {
  host.Database().Exec("insert into t (code, hname, name, money, hmoney, chk, NumId) values (" +
                       values + ")");
}

std::vector<TCursor> GridManagerFixture::TakeCursors() {
  const auto& all = host.Backend().Cursors();
  // Copies only the entries past the remembered count, then moves the count to the end.
  std::vector<TCursor> recent(all.begin() + static_cast<long>(cursorsSeen), all.end());
  cursorsSeen = all.size();
  return recent;
}

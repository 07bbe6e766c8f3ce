// Makes a demo host database of a given size, for the benchmarks that run
// the host program on a big budget year:
//   bench_make_demo_db FILE UNITS QUOTAS
#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "host/database/DemoData.h"
#include "host/database/HostSchema.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FILE UNITS QUOTAS\n", argv[0]);
    return 2;
  }
  const std::string path = argv[1];
  std::filesystem::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "cannot open %s\n", path.c_str());
    return 1;
  }
  int status = 0;
  try {
    DemoDataOptions options;
    options.unitCount = std::stoi(argv[2]);
    options.quotaCount = std::stoi(argv[3]);
    CreateHostSchema(db);
    FillDemoData(db, options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    status = 1;
  }
  sqlite3_close(db);
  return status;
}

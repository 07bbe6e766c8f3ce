// A fresh in-memory host database per test, with small readers for checks.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

class HostDbTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs statements that return no rows; a failure fails the test.
  void Exec(const std::string& sql);
  // Runs statements; true when the engine accepted all of them.
  bool TryExec(const std::string& sql);
  // The first column of the first row as text; "<none>" without a row and
  // "<null>" for a null value.
  std::string Text(const std::string& sql);
  int64_t Integer(const std::string& sql);
  // Every row, its columns joined by '|'.
  std::vector<std::string> Rows(const std::string& sql);

  sqlite3* db = nullptr;
};

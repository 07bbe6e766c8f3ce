/*
 * Opens a connection on the host's database, puts the gate on it and inserts ten units. The thread
 * baseline is the last member made, so threads started during the set-up count as already there.
 */
#include "ThreadFixture.h"

namespace {
// The caller takes over the open connection.
TADOConnection* NewConnection(const std::string& connectionString) {
  auto* connection = New<TADOConnection>(nullptr);
  connection->SetConnectionString(connectionString);
  connection->Open();
  return connection;
}
}  // namespace

ThreadFixture::ThreadFixture()
    : connection(NewConnection(host.Database().ConnectionString())), gate(*connection) {
  // leafflag '0' marks a unit without units below it; 001003 has none
  // although it is no leaf.
  host.Database().Exec(
      "insert into pubdept (eid, peid, ename, leafflag) values"
      " ('001', '', '总局', '1'), ('001001', '001', '办公室', '0'),"
      " ('001002', '001', '财务处', '1'), ('001002001', '001002', '预算科', '0'),"
      " ('001002002', '001002', '核算科', '1'), ('001002002001', '001002002', '一组', '0'),"
      " ('001003', '001', '审计处', '1'), ('002', '', '分局', '1'),"
      " ('002001', '002', '分局一处', '0'), ('003', '', '直属', '0')");
}

void ThreadFixture::TearDown() { EXPECT_TRUE(AllThreadsEnded()); }

bool ThreadFixture::AllThreadsEnded() {
  // A worker held at the gate could not end, and the wait would run to its bound.
  gate.Open();
  return baseline_.AllEnded();
}

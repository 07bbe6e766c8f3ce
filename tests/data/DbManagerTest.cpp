// TDbManager: named connections, found without regard to letter case.
#include <gtest/gtest.h>

#include "data/untDataBase.h"

namespace {

// Checks the manager's list of named connections: how names are matched, when a connection is
// created, and when an entry disappears. SetUp first gives the manager a login prompt and a
// connection string, which the connections it creates take over, then registers `hostDef` as
// "Def". Each test therefore starts with one entry at index 0, while `hostDef` itself stays owned
// by the fixture.
class DbManagerTest : public ::testing::Test {
 protected:
  TOwned<TDbManager> manager{New<TDbManager>(nullptr)};
  TOwned<TAdoConn> hostDef{New<TAdoConn>(nullptr)};

  void SetUp() override {
    manager->SetLoginPrompt(true);
    manager->SetConnectionString("Provider=SQLite;Data Source=:memory:");
    manager->AddConnection(hostDef.get(), "Def");
  }
};

TEST_F(DbManagerTest, FindsARegisteredConnectionInAnyLetterCase) {
  for (const char* name : {"Def", "def", "DEF"}) {
    EXPECT_EQ(manager->IndexOfConnection(name), 0) << name;
    EXPECT_EQ(manager->GetConnection(name), hostDef.get()) << name;
  }
  EXPECT_EQ(manager->IndexOfConnection("Other"), -1);
}

TEST_F(DbManagerTest, UnregisteredNameGetsOneNewClosedConnection) {
  // Asking for an unknown name registers a new connection without opening it, so the later "OTHER"
  // returns the same object.
  TAdoConn* other = manager->GetConnection("Other");
  EXPECT_NE(other, hostDef.get());
  EXPECT_FALSE(other->Connected());
  EXPECT_TRUE(other->LoginPrompt());
  EXPECT_EQ(other->ConnectionString(), "Provider=SQLite;Data Source=:memory:");
  EXPECT_EQ(other->Owner(), nullptr);
  EXPECT_EQ(manager->GetConnection("OTHER"), other);
  EXPECT_EQ(manager->Connections()->Count(), 2);
}

TEST_F(DbManagerTest, DuplicateNameIsRefusedAndChangesNothing) {
  TOwned<TAdoConn> second(New<TAdoConn>(nullptr));
  try {
    manager->AddConnection(second.get(), "DEF");
    FAIL();
  } catch (const TExceptDbManager& e) {
    // The message quotes the name as passed, "DEF", not as registered.
    EXPECT_EQ(e.Message(), "一个名为DEF的TAdoConn对象已经存在！");
  }
  EXPECT_EQ(manager->Connections()->Count(), 1);
  EXPECT_EQ(manager->GetConnection("Def"), hostDef.get());
}

TEST_F(DbManagerTest, FreedConnectionLeavesTheList) {
  // Freeing a connection removes its entry, so the next request creates a new one and returns no
  // dangling pointer.
  hostDef.reset();
  EXPECT_EQ(manager->IndexOfConnection("Def"), -1);
  EXPECT_FALSE(manager->GetConnection("Def")->Connected());
}

TEST_F(DbManagerTest, NewConnectionIsUnregisteredAndOwnedByItsOwner) {
  TOwned<TComponent> owner(New<TComponent>(nullptr));
  TAdoConn* conn = manager->NewConnection(owner.get());
  EXPECT_EQ(conn->Owner(), owner.get());
  EXPECT_TRUE(conn->LoginPrompt());
  EXPECT_FALSE(conn->Connected());
  EXPECT_EQ(manager->Connections()->Count(), 1);
}

}  // namespace

// TARQuery's count rules: a query lives exactly as long as a handle to it.
#include <gtest/gtest.h>

#include <thread>

#include "support/TestDatabase.h"

namespace {

// Records when a watched component is destroyed, and may run a step then.
class TFreeProbe : public TComponent {
 public:
  using TComponent::TComponent;
  // FreeNotification makes the component report its own destruction to the probe. Only the
  // component watched last counts, since a second call replaces the pointer.
  void Watch(TComponent* component) {
    watched_ = component;
    component->FreeNotification(this);
  }
  bool Gone() const { return gone_; }
  std::function<void(TComponent*)> OnGone;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // Notifications about insertions or other components arrive here too and must not set the
    // flag.
    if (operation != TOperation::opRemove || component != watched_) return;
    // Set before the callback, so a step run from OnGone already sees Gone() as true.
    gone_ = true;
    if (OnGone) OnGone(component);
  }

 private:
  TComponent* watched_ = nullptr;
  bool gone_ = false;
};

class QueryHandleTest : public ::testing::Test {
 protected:
  TTestDatabase db;
  TOwned<TFreeProbe> probe{New<TFreeProbe>(nullptr)};

  // The returned pointer adds no reference, so tests can read RefCount without changing it. It is
  // valid only while some handle holds the query.
  TARQuery* OpenWatched(IARQueryPtr& handle) {
    OpenQuery(db.Def(), "select 1 as one", handle);
    probe->Watch(handle->GetQuery());
    return handle->GetQuery();
  }
};

TEST_F(QueryHandleTest, LastHandleFreesTheQuery) {
  IARQueryPtr handle;
  TARQuery* query = OpenWatched(handle);
  EXPECT_TRUE(query->Active());
  EXPECT_EQ(query->RefCount(), 1);
  {
    IARQueryPtr copy = handle;
    EXPECT_EQ(query->RefCount(), 2);
    // The count falls from 2 to 1 and the query lives on through copy; the end of the block drops
    // the last reference.
    handle.Reset();
    EXPECT_FALSE(probe->Gone());
  }
  EXPECT_TRUE(probe->Gone());
}

TEST_F(QueryHandleTest, OpeningIntoAHeldHandleDropsTheOldQuery) {
  IARQueryPtr handle;
  OpenWatched(handle);
  OpenQuery(db.Def(), "select 2", handle);
  // The probe still watches the first query, so this speaks of the old one. The new query's count
  // of 1 shows that opening left no extra reference behind.
  EXPECT_TRUE(probe->Gone());
  EXPECT_EQ(handle->GetQuery()->RefCount(), 1);
  EXPECT_EQ(handle->GetQuery()->Fields()[0]->AsString(), "2");
}

TEST_F(QueryHandleTest, FailedOpenLeavesAnEmptyHandle) {
  IARQueryPtr handle;
  OpenWatched(handle);
  EXPECT_THROW(OpenQuery(db.Def(), "select * from nosuchtable", handle), EDatabaseError);
  // The handle held an open query before the call. A failure must not leave that old result in it.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(probe->Gone());
}

TEST_F(QueryHandleTest, ReleaseFreesOnlyAQueryNoHandleHolds) {
  ReleaseARQuery(nullptr);

  IARQueryPtr handle;
  TARQuery* query = OpenWatched(handle);
  query->Close();
  // Closing does not give up the handle's reference, so the release must leave the query alone and
  // its count at 1.
  ReleaseARQuery(query);
  EXPECT_FALSE(probe->Gone());
  EXPECT_EQ(query->RefCount(), 1);
  handle.Reset();
  EXPECT_TRUE(probe->Gone());

  // A query made directly has no handle counted on it, and for such a query ReleaseARQuery is what
  // destroys it.
  TARQuery* unheld = New<TARQuery>(nullptr);
  TOwned<TFreeProbe> second(New<TFreeProbe>(nullptr));
  second->Watch(unheld);
  ReleaseARQuery(unheld);
  EXPECT_TRUE(second->Gone());
}

TEST_F(QueryHandleTest, AReferenceTakenDuringDestructionDestroysNothingTwice) {
  IARQueryPtr handle;
  OpenWatched(handle);
  int releasesSeen = 0;
  probe->OnGone = [&](TComponent* dying) {
    // The dying query has no handle left, which is the state in which ReleaseARQuery normally
    // destroys. A second destruction from here would re-enter the destructor.
    ReleaseARQuery(static_cast<TARQuery*>(dying));
    ++releasesSeen;
  };
  handle.Reset();
  EXPECT_EQ(releasesSeen, 1);
}

TEST_F(QueryHandleTest, QueryInterfaceAnswersTheHandleInterface) {
  IARQueryPtr handle;
  TARQuery* query = OpenWatched(handle);
  void* obj = nullptr;
  EXPECT_EQ(query->QueryInterface(IID_IARQuery, &obj), S_OK);
  // The answer must be the address of the IARQuery part, which can differ from the address of the
  // whole object.
  EXPECT_EQ(obj, static_cast<IARQuery*>(query));
  EXPECT_EQ(query->RefCount(), 2);
  // A successful QueryInterface adds a reference. Without this release the count would stay at 2
  // and the query would outlive its handle.
  query->_Release();
  const TGUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(query->QueryInterface(other, &obj), E_NOINTERFACE);
  // obj still held the pointer from the first call, so the null proves that a refusal writes the
  // argument too.
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(query->RefCount(), 1);
}

TEST_F(QueryHandleTest, LastHandleMayGoOnAnotherThread) {
  IARQueryPtr handle;
  OpenWatched(handle);
  // The copy is made on this thread before the worker starts, so both references exist before
  // either is dropped. Which thread drops the last one is left open.
  std::thread worker([copy = handle]() mutable { copy.Reset(); });
  handle.Reset();
  // The probe's flag is a plain bool; only after the join may this thread read what the worker may
  // have written.
  worker.join();
  EXPECT_TRUE(probe->Gone());
}

}  // namespace

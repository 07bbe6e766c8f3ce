// The window reference manager: one live window per class, the hooks, the
// count of registered windows and the release when it returns to zero.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessBackend.h"
#include "shell/untClassRegist.h"
#include "shell/untShareResRefManager.h"

namespace {

// Counts the live instances of the test's window classes.
int LiveWindows = 0;

// A plain component is enough to stand for a window, as the manager hands out TComponent pointers.
// Two classes are needed to have two entries alive at once.
class TTestWindowA : public TComponent {
  QS_CLASS(TTestWindowA, TComponent)
 public:
  explicit TTestWindowA(TComponent* owner) : TComponent(owner) { ++LiveWindows; }
  ~TTestWindowA() override { --LiveWindows; }
};
class TTestWindowB : public TComponent {
  QS_CLASS(TTestWindowB, TComponent)
 public:
  explicit TTestWindowB(TComponent* owner) : TComponent(owner) { ++LiveWindows; }
  ~TTestWindowB() override { --LiveWindows; }
};
QS_IMPLEMENT_COMPONENT(TTestWindowA, TComponent, {})
QS_IMPLEMENT_COMPONENT(TTestWindowB, TComponent, {})

// What the hooks saw; the hooks are plain procedures, so they report here.
struct THookLog {
  // One entry for each hook call, in the order of the calls, such as "before TTestWindowA".
  std::vector<std::string> calls;
  TResRefManager* manager = nullptr;
  // The answer that the hook before creation gives; False refuses the window.
  bool allow = true;
  // Whether the registered entry was still there when OnAllReleased ran.
  bool entryPresentOnRelease = false;
  // The class name to look up during the release; empty means no lookup.
  std::string releaseLooksFor;
  // A request made from inside OnAllReleased, and what it gave.
  std::string requestOnRelease;
  // A window made inside the hook does not pass through the fixture's Get, so the test itself has
  // to add it to created_.
  TComponent* requestedOnRelease = nullptr;
  bool raiseOnRelease = false;
};
// Set from SetUp to the end of TearDown. The hooks use it without a check, so the manager must be
// gone before it is cleared.
THookLog* Log = nullptr;

void RecordBeforeCreate(TResRefManager* sender, const std::string& name, bool& allow) {
  Log->calls.push_back("before " + name);
  allow = Log->allow;
}
void RecordAfterCreate(TResRefManager*, TComponent* obj) {
  Log->calls.push_back("after " + obj->ClassName());
}
void RecordExisting(TResRefManager*, TComponent* obj) {
  Log->calls.push_back("existing " + obj->ClassName());
}
// Throwing comes last, so that the log, the lookup and the nested request have left their results
// first. The nested request fires no events and so adds no lines to the log.
void RecordAllReleased(TResRefManager* sender) {
  Log->calls.push_back("released");
  if (!Log->releaseLooksFor.empty())
    Log->entryPresentOnRelease = sender->FindRes(Log->releaseLooksFor) != nullptr;
  if (!Log->requestOnRelease.empty())
    Log->requestedOnRelease = sender->GetRes(Log->requestOnRelease, false);
  if (Log->raiseOnRelease) throw Exception("host failed");
}

class ResRefManagerTest : public ::testing::Test {
 protected:
  // The order matters: the backend is there before anything can show a box, and the registry
  // exists before classes are entered in it. The hooks are set last, on a manager that has no
  // windows yet.
  void SetUp() override {
    Log = &log_;
    LiveWindows = 0;
    auto backend = std::make_unique<THeadlessBackend>();
    // Taken before the move, which empties the unique_ptr. The application owns the backend from
    // then on, and this pointer is good until TearDown replaces it.
    backend_ = backend.get();
    Application->SetBackend(std::move(backend));
    CreateClassRegistry();
    RegisterPlugInClass(TTestWindowA::StaticClass());
    RegisterPlugInClass(TTestWindowB::StaticClass());
    manager_.reset(New<TResRefManager>(nullptr));
    manager_->OnBeforeCreate = RecordBeforeCreate;
    manager_->OnAfterCreate = RecordAfterCreate;
    manager_->OnExisting = RecordExisting;
    manager_->OnAllReleased = RecordAllReleased;
  }
  void TearDown() override {
    // The windows belong to the application, which outlives the test, so they are freed here. They
    // go before the manager, the backend and the log, because freeing the last one runs the
    // release hook, which writes to the log and may lead to an error box.
    for (TComponent* window : created_) TObject::Free(window);
    manager_.reset();
    FreeClassRegistry();
    Application->SetBackend(nullptr);
    Log = nullptr;
  }
  // Notes the window for TearDown on every successful call. Asking twice for the same live window
  // through this method would have it freed twice, so the tests repeat a request through manager_
  // directly.
  TComponent* Get(const std::string& name, bool fireEvents = true) {
    TComponent* window = manager_->GetRes(name, fireEvents);
    if (window) created_.push_back(window);
    return window;
  }
  void Free(TComponent* window) {
    // Taken off the list before it is freed, so TearDown does not free it again.
    std::erase(created_, window);
    TObject::Free(window);
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const TShownMessageBox& box : backend_->MessageBoxes()) texts.push_back(box.Text);
    return texts;
  }

  THookLog log_;
  THeadlessBackend* backend_ = nullptr;
  TOwned<TResRefManager> manager_;
  std::vector<TComponent*> created_;
};

using Calls = std::vector<std::string>;

TEST_F(ResRefManagerTest, SecondRequestInAnyCaseGivesTheLiveWindowThroughOnExisting) {
  TComponent* first = Get("TTestWindowA");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Owner(), Application);
  // The two repeats differ in letter case only. Both return the first window and run the hook for
  // existing windows, without the pair of hooks around a creation.
  EXPECT_EQ(manager_->GetRes("ttestwindowa", true), first);
  EXPECT_EQ(manager_->GetRes("TTESTWINDOWA", true), first);
  EXPECT_EQ(LiveWindows, 1);
  EXPECT_EQ(manager_->RefCount(), 1);
  EXPECT_EQ(log_.calls, (Calls{"before TTestWindowA", "after TTestWindowA", "existing TTestWindowA",
                               "existing TTestWindowA"}));
}

TEST_F(ResRefManagerTest, WithoutFireEventsCreatesAndRegistersButCallsNoHook) {
  TComponent* window = Get("TTestWindowA", false);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), window);
  // The request for an existing window is silent too, so neither path has called a hook.
  EXPECT_EQ(manager_->GetRes("TTestWindowA", false), window);
  EXPECT_TRUE(log_.calls.empty());
}

TEST_F(ResRefManagerTest, BeforeCreateRefusingStopsEverything) {
  // A refusal is no error: the caller gets null, nothing is constructed or registered, and no box
  // appears.
  log_.allow = false;
  EXPECT_EQ(Get("TTestWindowA"), nullptr);
  EXPECT_EQ(LiveWindows, 0);
  EXPECT_EQ(manager_->RefCount(), 0);
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), nullptr);
  EXPECT_EQ(log_.calls, Calls{"before TTestWindowA"});
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(ResRefManagerTest, FailedRequestsAreReportedAndGiveNil) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"TNoSuchWindow", "类TNoSuchWindow没有进行注册或不存在！"},
      {"", "类没有进行注册或不存在！"},
      {"TPersistent", "创建对象失败！"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get(c.name), nullptr) << c.name;
    EXPECT_EQ(Boxes().back(), c.message) << c.name;
  }
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(manager_->RefCount(), 0);
  // Only the creation that got past the registry asked the hook.
  EXPECT_EQ(log_.calls, Calls{"before TPersistent"});
}

TEST_F(ResRefManagerTest, CountFollowsRegisteredWindowsAndReleasesOnceAtZero) {
  TComponent* a = Get("TTestWindowA");
  TComponent* b = Get("TTestWindowB");
  EXPECT_EQ(manager_->RefCount(), 2);
  // Drops the lines of the two creations, so that what follows is from the frees alone: from 2 to
  // 1 calls no hook, from 1 to 0 calls it once.
  log_.calls.clear();
  Free(a);
  EXPECT_EQ(manager_->RefCount(), 1);
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), nullptr);
  EXPECT_TRUE(log_.calls.empty());
  log_.releaseLooksFor = "TTestWindowB";
  Free(b);
  EXPECT_EQ(manager_->RefCount(), 0);
  EXPECT_EQ(log_.calls, Calls{"released"});
  // The hook runs while the entry of the last window is still in the list; the entry is gone once
  // Free has returned.
  EXPECT_TRUE(log_.entryPresentOnRelease);
  EXPECT_EQ(manager_->FindRes("TTestWindowB"), nullptr);
}

TEST_F(ResRefManagerTest, EveryReturnToZeroReleasesAgain) {
  // The count goes from 0 to 1 and back twice, and each return runs the hook.
  Free(Get("TTestWindowA"));
  Free(Get("TTestWindowA"));
  EXPECT_EQ(std::count(log_.calls.begin(), log_.calls.end(), "released"), 2);
  EXPECT_EQ(LiveWindows, 0);
}

TEST_F(ResRefManagerTest, RequestDuringReleaseCreatesANewWindowNotTheDyingOne) {
  TComponent* old = Get("TTestWindowA");
  // During the release the old entry can still be found, yet a request for its class must not hand
  // out the window that is being destroyed. The count goes from 1 to 0 and, through the nested
  // request, back to 1.
  log_.requestOnRelease = "TTestWindowA";
  Free(old);
  TComponent* fresh = log_.requestedOnRelease;
  ASSERT_NE(fresh, nullptr);
  // Made inside the hook, so it is noted for TearDown by hand.
  created_.push_back(fresh);
  EXPECT_NE(fresh, old);
  // The old entry went; the new window is the one registered.
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), fresh);
  EXPECT_EQ(manager_->RefCount(), 1);
  EXPECT_EQ(LiveWindows, 1);
}

TEST_F(ResRefManagerTest, FailingReleaseHookStillUnregistersTheWindowAndIsReported) {
  TComponent* window = Get("TTestWindowA");
  log_.raiseOnRelease = true;
  // The exception of the hook does not leave this call. It ends as a message box, and the entry is
  // removed all the same.
  Free(window);
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), nullptr);
  EXPECT_EQ(manager_->RefCount(), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"host failed"});
  log_.raiseOnRelease = false;
  // The failure leaves no trace: the same class can be requested again and counts as one.
  EXPECT_NE(Get("TTestWindowA"), nullptr);
  EXPECT_EQ(manager_->RefCount(), 1);
}

TEST_F(ResRefManagerTest, RemoveResOfUnknownNameDoesNothing) {
  TComponent* window = Get("TTestWindowA");
  // A registered class without a live window: there is no entry to remove, and the other entry and
  // the count stay as they were.
  manager_->RemoveRes("TTestWindowB");
  EXPECT_EQ(manager_->FindRes("TTestWindowA"), window);
  EXPECT_EQ(manager_->RefCount(), 1);
}

TEST_F(ResRefManagerTest, DestroyingTheManagerLeavesWindowsAndCallsNoHook) {
  TComponent* window = Get("TTestWindowA");
  log_.calls.clear();
  // Frees the manager while a window is still registered. The window lives on, and the count does
  // not run down to a release.
  manager_.reset();
  EXPECT_EQ(LiveWindows, 1);
  // The window no longer knows the freed manager: freeing it is safe.
  Free(window);
  EXPECT_TRUE(log_.calls.empty());
}

TEST_F(ResRefManagerTest, QueryInterfaceAnswersForItsInterfaceOnly) {
  void* obj = nullptr;
  EXPECT_EQ(manager_->QueryInterface(IID_IResRefManager, &obj), S_OK);
  // Compared with the pointer to the interface part, which need not have the same address as the
  // object itself.
  EXPECT_EQ(obj, static_cast<IResRefManager*>(manager_.get()));
  // Zero shows that QueryInterface added exactly one reference. It does not destroy the manager,
  // which manager_ still owns and which is used again below.
  EXPECT_EQ(manager_->_Release(), 0);  // the reference QueryInterface added
  // An arbitrary identifier that is not the manager's. The refusal must also overwrite the pointer
  // left in obj by the first query.
  const TGUID other = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  EXPECT_EQ(manager_->QueryInterface(other, &obj), E_NOINTERFACE);
  EXPECT_EQ(obj, nullptr);
}

}  // namespace

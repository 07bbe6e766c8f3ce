// The application object: message boxes, exception reporting, the hourglass
// cursor and worker threads handing work to the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "HeadlessFixture.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/SaveDialog.h"
#include "platform/vcl/Screen.h"
#include "platform/vcl/Thread.h"

namespace {
using ApplicationTest = HeadlessFixture;

// A scripted answer serves one box. With none left, a box answers with its default button.
TEST_F(ApplicationTest, MessageBoxTakesScriptedAnswersThenTheDefaultButton) {
  Backend().PushMessageBoxAnswer(IDNO);
  EXPECT_EQ(Application->MessageBox("确认要将选中的已划分指标撤销吗？", "Ostervale 7.1-提示信息",
                                    MB_YESNO | MB_ICONQUESTION),
            IDNO);
  // Flags and the answer of the button they make the default: MB_DEFBUTTON2 on OK/Cancel gives
  // IDCANCEL, and so does MB_DEFBUTTON3 on Yes/No/Cancel, while without such a flag the first
  // button counts.
  struct {
    int flags;
    int answer;
  } const defaults[] = {
      {MB_YESNO | MB_ICONQUESTION, IDYES},     {MB_OKCANCEL | MB_ICONINFORMATION, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL}, {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_OK | MB_ICONWARNING, IDOK},
  };
  for (const auto& c : defaults) EXPECT_EQ(Application->MessageBox("t", "c", c.flags), c.answer);

  // One scripted box and the five from the table.
  ASSERT_EQ(Backend().MessageBoxes().size(), 6u);
  const TShownMessageBox& first = Backend().MessageBoxes().front();
  EXPECT_EQ(first.Text, "确认要将选中的已划分指标撤销吗？");
  EXPECT_EQ(first.Caption, "Ostervale 7.1-提示信息");
  EXPECT_EQ(first.Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(Backend().MessageBoxes().back().Answer, IDOK);
}

TEST_F(ApplicationTest, HandleExceptionShowsTheMessageUnlessAHandlerIsSet) {
  Application->SetTitle("宿主");
  try {
    throw Exception("类TNoSuch没有进行注册或不存在！");
  } catch (...) {
    // HandleException is given no exception, just the sender; it takes the one being handled, so
    // it has to be called inside the catch block.
    Application->HandleException(nullptr);
  }
  ASSERT_EQ(Backend().MessageBoxes().size(), 1u);
  EXPECT_EQ(Backend().MessageBoxes()[0].Text, "类TNoSuch没有进行注册或不存在！");
  EXPECT_EQ(Backend().MessageBoxes()[0].Caption, "宿主");
  EXPECT_EQ(Backend().MessageBoxes()[0].Flags, MB_OK | MB_ICONERROR);

  std::string handled;
  TObject* sender = nullptr;
  Application->OnException = [&](TObject* s, const std::exception& e) {
    sender = s;
    handled = e.what();
  };
  try {
    throw EDatabaseError("no such table");
  } catch (...) {
    Application->HandleException(Application);
  }
  // The handler refers to locals of this test and must come off before they go.
  Application->OnException = nullptr;
  EXPECT_EQ(handled, "no such table");
  EXPECT_EQ(sender, Application);
  // Still the box from the first exception: the handler took the place of the second one.
  EXPECT_EQ(Backend().MessageBoxes().size(), 1u);
}

TEST_F(ApplicationTest, ScreenAndFormsMayGoInEitherOrder) {
  TScreen* const processScreen = Screen;
  // A screen of the test's own, so that freeing it leaves the process's screen alone. The two
  // forms made next are listed by this one.
  Screen = New<TScreen>(nullptr);
  TForm* outlives = New<TForm>(nullptr);
  TForm* freedFirst = New<TForm>(nullptr);
  EXPECT_EQ(Screen->FormCount(), 2);
  TObject::Free(freedFirst);
  EXPECT_EQ(Screen->FormCount(), 1);
  EXPECT_EQ(Screen->Forms(0), outlives);
  // One form is still listed at this point. Freed last, it must cope with its screen being gone
  // and with Screen pointing to another one.
  TObject::Free(Screen);
  Screen = processScreen;
  TObject::Free(outlives);
}

TEST_F(ApplicationTest, HourGlassCursorIsRestoredWhenTheWorkFails) {
  try {
    // The guard lives inside the try block, so unwinding restores the cursor before the handler is
    // entered.
    THourGlassCursor busy;
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    throw EConvertError("bad");
  } catch (const EConvertError&) {
  }
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(Backend().Cursors(), (std::vector<TCursor>{crHourGlass, crDefault}));
}

TEST_F(ApplicationTest, NestedHourGlassesPutBackTheCursorShownBeforeEach) {
  Screen->SetCursor(crHandPoint);
  {
    THourGlassCursor outer;
    { THourGlassCursor inner; }
    // The inner one leaves the hourglass of the outer one standing.
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
  }
  EXPECT_EQ(Screen->Cursor(), crHandPoint);
  // Each change is recorded, even to the same cursor: the hand, the outer hourglass, the inner
  // one, the inner one putting back the hourglass, and the outer one putting back the hand.
  EXPECT_EQ(Backend().Cursors(), (std::vector<TCursor>{crHandPoint, crHourGlass, crHourGlass,
                                                       crHourGlass, crHandPoint}));
  Screen->SetCursor(crDefault);
}

TEST_F(ApplicationTest, SaveDialogTakesTheScriptedNameOrIsCancelled) {
  TOwned<TSaveDialog> dialog(New<TSaveDialog>(nullptr));
  dialog->SetFilter("文件类型 (*.xls)|*.xls");
  // A single answer is scripted, so the second Execute finds none and counts as cancelled. It
  // returns False and leaves the file name from the first as it was.
  Backend().PushSaveDialogAnswer("/tmp/已划分");
  EXPECT_TRUE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "/tmp/已划分");
  EXPECT_FALSE(dialog->Execute());
  EXPECT_EQ(dialog->FileName(), "/tmp/已划分");
  ASSERT_EQ(Backend().SaveDialogs().size(), 2u);
  EXPECT_EQ(Backend().SaveDialogs()[0].Filter, "文件类型 (*.xls)|*.xls");
  EXPECT_FALSE(Backend().SaveDialogs()[1].Answer.has_value());
}

// Logs through Synchronize on which thread the call ran, and can then fail. The log is held by
// reference and must outlive the thread, so the tests declare it first. The destructor sets
// `freed`, which is atomic because a test polls it while the thread may still be ending.
class TRecordingThread : public TThread {
 public:
  TRecordingThread(bool suspended, std::vector<std::string>& log,
                   std::atomic<bool>* freed = nullptr)
      : TThread(suspended), log_(log), freed_(freed) {}

 protected:
  ~TRecordingThread() override {
    if (freed_) *freed_ = true;
  }
  void Execute() override {
    if (Terminated()) return;
    const std::thread::id worker = std::this_thread::get_id();
    // The worker's id is taken outside and captured by value; inside the call, get_id() names the
    // thread that runs it.
    Synchronize([this, worker] {
      log_.push_back(std::this_thread::get_id() == worker ? "on worker" : "on main");
    });
    // Thrown after the synchronised call, so the log has its entry even when the thread fails.
    if (failing) throw EDatabaseError("open failed");
  }

 public:
  // Read by the worker, so it has to be set before Resume.
  bool failing = false;

 private:
  std::vector<std::string>& log_;
  std::atomic<bool>* freed_;
};

TEST_F(ApplicationTest, ThreadSynchronizesWithTheMainThreadAndKeepsItsFailure) {
  std::vector<std::string> log;
  TOwned<TRecordingThread> thread(New<TRecordingThread>(true, log));
  thread->failing = true;
  thread->OnTerminate = [&](TObject*) { log.push_back("terminated"); };
  EXPECT_TRUE(thread->Suspended());
  thread->Resume();
  // Nothing else pumps in this test, so WaitFor itself must run the synchronised calls; if it
  // merely blocked, worker and main thread would wait for each other.
  thread->WaitFor();
  EXPECT_EQ(log, (std::vector<std::string>{"on main", "terminated"}));
  // The exception stays with the thread object, which is still there because the test owns it. A
  // thread that has ended can't be resumed.
  EXPECT_TRUE(thread->FatalException() != nullptr);
  EXPECT_THROW(thread->Resume(), EInvalidOperation);
}

TEST_F(ApplicationTest, ThreadMadeNotSuspendedStartsOnceFullyConstructed) {
  std::vector<std::string> log;
  // Execute is virtual and uses log_, which is set after the TThread part has been constructed. A
  // start from within the base constructor would be too early, so it has to wait until New has the
  // complete object.
  TOwned<TRecordingThread> thread(New<TRecordingThread>(false, log));
  EXPECT_FALSE(thread->Suspended());
  thread->WaitFor();
  EXPECT_EQ(log, std::vector<std::string>{"on main"});
  EXPECT_TRUE(thread->FatalException() == nullptr);
}

TEST_F(ApplicationTest, TerminatedBeforeStartRunsOnlyOnTerminateAndFreesItself) {
  std::vector<std::string> log;
  std::atomic<bool> freed = false;
  // No owner, as the thread frees itself; the pointer must not be used after Resume.
  auto* thread = New<TRecordingThread>(true, log, &freed);
  thread->SetFreeOnTerminate(true);
  thread->OnTerminate = [&](TObject*) { log.push_back("terminated"); };
  thread->Terminate();
  thread->Resume();
  // At most 2000 rounds of up to 5 ms, some ten seconds. CheckSynchronize lets the OnTerminate
  // call run on the main thread, without which the thread could not finish.
  for (int i = 0; i < 2000 && !freed; ++i) Application->CheckSynchronize(5);
  EXPECT_TRUE(freed);
  // No "on main": a thread terminated before its start does none of its work.
  EXPECT_EQ(log, std::vector<std::string>{"terminated"});
}
}  // namespace

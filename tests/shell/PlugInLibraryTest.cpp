// The real plug-in library, loaded with dlopen and called through the symbol
// dlsym finds, with a test host around it. The library registers its main
// window TbfrmQuotaScoper when it loads.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestHost.h"

namespace {

using TShowPlugInWindow = int32_t (*)(const char*, TPlugInCallRecord*);

constexpr const char* kMainWindow = "TbfrmQuotaScoper";

// The library loaded for the object's lifetime.
class TLoadedPlugIn {
 public:
  // RTLD_NOW resolves the library's functions at load time, so a missing one fails here and not at
  // a first call. RTLD_LOCAL keeps its symbols from being used to resolve those of libraries
  // loaded later.
  TLoadedPlugIn() : handle_(dlopen(QS_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL)) {
    // A failed load and a missing symbol both leave show_ null, which is what Loaded tests.
    if (handle_) show_ = reinterpret_cast<TShowPlugInWindow>(dlsym(handle_, "ShowPlugInWindow"));
  }
  ~TLoadedPlugIn() {
    if (handle_) dlclose(handle_);
  }
  // A copy would close the same handle a second time.
  TLoadedPlugIn(const TLoadedPlugIn&) = delete;
  TLoadedPlugIn& operator=(const TLoadedPlugIn&) = delete;

  bool Loaded() const { return show_ != nullptr; }
  // Calls through the pointer without a check, so Loaded must have been true.
  int32_t Show(const char* className, TPlugInCallRecord* record) const {
    return show_(className, record);
  }

 private:
  void* handle_;
  TShowPlugInWindow show_ = nullptr;
};

class PlugInLibraryTest : public ::testing::Test {
 protected:
  // The fixture's members exist by now. A failure here keeps the test body from running, so no
  // test calls through a null pointer.
  void SetUp() override { ASSERT_TRUE(library_.Loaded()) << dlerror(); }

  int32_t Show(const char* className) { return library_.Show(className, host_.CallRecord()); }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const TShownMessageBox& box : host_.Backend().MessageBoxes()) texts.push_back(box.Text);
    return texts;
  }
  // Shows the main window; fails when the library did not register it.
  ::testing::AssertionResult ShowMainWindow() {
    Show(kMainWindow);
    // The same text that the library shows for an unknown class, built here so that this one cause
    // can be named in the failure.
    const std::string notRegistered = std::string("类") + kMainWindow + "没有进行注册或不存在！";
    // Looks at the latest box alone, so boxes of earlier calls do not matter. Other failures count
    // as success here and come to light when the caller looks the window up.
    if (!Boxes().empty() && Boxes().back() == notRegistered)
      return ::testing::AssertionFailure() << kMainWindow << " is not registered in the library";
    return ::testing::AssertionSuccess();
  }
  void CloseWindow(TCustomForm* window) {
    // The close by itself may leave the window alive; it is freed while the host handles its
    // messages.
    window->UserClose();
    host_.ProcessMessages();
  }

  // Declared first: the host (and every window) goes before the library.
  TLoadedPlugIn library_;
  TTestHost host_;
};

TEST_F(PlugInLibraryTest, UnknownEmptyAndNullNamesAreReportedThroughTheHost) {
  EXPECT_EQ(Show("TfrmMissing"), 0);
  EXPECT_EQ(Show(""), 0);
  EXPECT_EQ(Show(nullptr), 0);
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"类TfrmMissing没有进行注册或不存在！",
                                      "类没有进行注册或不存在！", "类没有进行注册或不存在！"}));
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 0);
  EXPECT_TRUE(host_.Notify().Released.empty());
  // The information record is filled although none of the three calls created a window.
  EXPECT_STREQ(host_.Info().ModuleName, "Brindlemark");
}

TEST_F(PlugInLibraryTest, ARecordWithoutApplicationOrScreenIsToldOnStandardError) {
  TPlugInCallRecord noApplication = *host_.CallRecord();
  noApplication.HostApplication = nullptr;
  TPlugInCallRecord noScreen = *host_.CallRecord();
  noScreen.HostScreen = nullptr;
  // A missing record has a text of its own; a record without an application and one without a
  // screen share theirs.
  const std::pair<TPlugInCallRecord*, std::string> cases[] = {
      {nullptr, "ShowPlugInWindow: The host gave no call record\n"},
      {&noApplication, "ShowPlugInWindow: The host gave no application or screen object\n"},
      {&noScreen, "ShowPlugInWindow: The host gave no application or screen object\n"},
  };
  for (const auto& [record, told] : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(library_.Show(kMainWindow, record), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), told);
  }
  // The library never had the host's application to show a box through.
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 0);
  // A sound record afterwards works as ever and tells nothing on stderr.
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(ShowMainWindow());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(host_.Window(kMainWindow), nullptr);
}

TEST_F(PlugInLibraryTest, MainWindowTwiceAndInOtherCaseIsOneWindowShownAgain) {
  ASSERT_TRUE(ShowMainWindow());
  TCustomForm* window = host_.Window(kMainWindow);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  // Hidden first, so that the visibility checked next comes from the repeated call.
  window->Hide();
  EXPECT_EQ(Show(kMainWindow), 0);
  EXPECT_TRUE(window->Visible());
  window->Hide();
  EXPECT_EQ(Show("TBFRMQUOTASCOPER"), 0);
  EXPECT_TRUE(window->Visible());
  // Still the same object after both repeats, so the name in capitals led to the existing window
  // and not to a second one.
  EXPECT_EQ(host_.Window(kMainWindow), window);
}

TEST_F(PlugInLibraryTest, OpenCloseOpenCloseTellsTheHandleOfEachMoment) {
  ASSERT_TRUE(ShowMainWindow());
  CloseWindow(host_.Window(kMainWindow));
  EXPECT_EQ(host_.Window(kMainWindow), nullptr);
  // Changed while no window is open. A handle kept from the first opening would be told twice; the
  // expected list ends with 31.
  host_.Info().Handle = 31;
  Show(kMainWindow);
  ASSERT_NE(host_.Window(kMainWindow), nullptr);
  CloseWindow(host_.Window(kMainWindow));
  EXPECT_EQ(host_.Notify().Released, (std::vector<int32_t>{TTestHost::kHandle, 31}));
}

TEST_F(PlugInLibraryTest, WithoutHostNotifyClosingTheMainWindowTellsNobody) {
  host_.DropNotify();
  ASSERT_TRUE(ShowMainWindow());
  CloseWindow(host_.Window(kMainWindow));
  EXPECT_EQ(host_.Window(kMainWindow), nullptr);
  EXPECT_TRUE(host_.Notify().Released.empty());
}

TEST_F(PlugInLibraryTest, BaseWindowIsAnEmptyModalWindowThatClosingOnlyHides) {
  // The main window stays open throughout, so the count of live windows does not reach zero in
  // this test and no release may be told.
  ASSERT_TRUE(ShowMainWindow());
  // No window can have -1 controls, so the 0 expected below also proves that the driver ran.
  int controls = -1;
  host_.Backend().PushModalDriver([&](TCustomForm& form) {
    controls = form.ControlCount();
    form.UserClose();
  });
  EXPECT_EQ(Show("TfrmBase"), 0);
  EXPECT_EQ(controls, 0);
  // The driver was used up by the modal show. The second Show of this class therefore has nothing
  // to close the window, and it stays visible.
  EXPECT_EQ(host_.Backend().PendingModalDrivers(), 0);
  TCustomForm* base = host_.Window("TfrmBase");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->Visible());
  EXPECT_EQ(Show("TfrmBase"), 0);
  EXPECT_TRUE(base->Visible());
  EXPECT_TRUE(host_.Notify().Released.empty());
}

// The second round shows that the library can start again after a complete unload, with exactly
// one box in a new host.
TEST(PlugInLibrary, UnloadsCompletelyAndLoadsAgain) {
  for (int round = 0; round < 2; ++round) {
    {
      // Declared before the host, so the host is destroyed while the library's code is still
      // loaded.
      TLoadedPlugIn library;
      ASSERT_TRUE(library.Loaded()) << dlerror();
      TTestHost host;
      EXPECT_EQ(library.Show("TfrmMissing", host.CallRecord()), 0);
      EXPECT_EQ(host.Backend().MessageBoxes().size(), 1u);
    }
    // With RTLD_NOLOAD dlopen loads nothing and gives a handle only if the library is still in
    // memory. Null therefore means that the dlclose above dropped the last reference.
    EXPECT_EQ(dlopen(QS_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
  }
}

}  // namespace

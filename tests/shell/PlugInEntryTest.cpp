// ShowPlugInWindow in-process, driven as the host drives it: the shell's units
// started as the library starts them, with the test's windows registered, and
// a test host with its own application object.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "platform/rtl/Gbk.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "shell/untPlugInEntry.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

namespace {

// The members are built from top to bottom and destroyed in reverse. The form resources are
// therefore in place before the plug-in's units start, and the host goes before the units are
// unloaded and the resource lookup is put back.
class PlugInEntryTest : public ::testing::Test {
 protected:
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const TShownMessageBox& box : host_.Backend().MessageBoxes()) texts.push_back(box.Text);
    return texts;
  }
  // Closes a window with its close box and lets the host free what closed.
  void CloseWindow(TCustomForm* window) {
    window->UserClose();
    host_.ProcessMessages();
  }

  TTestWindowResources resources_;
  // These two are read before plugIn_ and host_ are built, so they keep the objects that the
  // globals held at first. The unload test compares against them.
  TApplication* ownApplication_ = Application;
  TScreen* ownScreen_ = Screen;
  TTestPlugIn plugIn_{RegisterTestWindows};
  TTestHost host_;
};

TEST_F(PlugInEntryTest, SecondCallReshowsTheOneWindowAndTakesItsRecord) {
  EXPECT_EQ(host_.Show("TfrmTestChild"), 0);
  TCustomForm* window = host_.Window("TfrmTestChild");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(Application, host_.HostApplication());
  EXPECT_EQ(Screen, host_.HostScreen());
  window->Hide();

  TPlugInInfo otherInfo{};
  // The copy has the same host, application and screen and differs in its address and information
  // record. The window must therefore be reused while the plug-in's record pointers move to the
  // copy.
  TPlugInCallRecord other = *host_.CallRecord();
  other.PlugInInfo = &otherInfo;
  EXPECT_EQ(ShowPlugInWindow("TfrmTestChild", &other), 0);
  EXPECT_EQ(host_.Window("TfrmTestChild"), window);
  EXPECT_TRUE(window->Visible());
  // The application owns the windows, so a count of one shows that no second window was made.
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 1);
  EXPECT_EQ(PlugInCallRecord, &other);
  EXPECT_EQ(PlugInInfo, &otherInfo);
  // Back to the host's own record, which outlives the window.
  host_.Show("TfrmTestChild");
  EXPECT_EQ(PlugInCallRecord, host_.CallRecord());
}

TEST_F(PlugInEntryTest, NameInOtherLetterCaseReachesTheSameWindow) {
  host_.Show("TfrmTestChild");
  TCustomForm* window = host_.Window("TfrmTestChild");
  for (const char* name : {"TFRMTESTCHILD", "tfrmtestchild"}) {
    // Hidden before each call, so that being visible afterwards can come only from that call.
    window->Hide();
    EXPECT_EQ(host_.Show(name), 0);
    EXPECT_TRUE(window->Visible()) << name;
  }
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 1);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlugInEntryTest, UnknownEmptyAndNullNamesAreReportedWithTheNamePassed) {
  EXPECT_EQ(host_.Show("TfrmMissing"), 0);
  EXPECT_EQ(host_.Show(""), 0);
  EXPECT_EQ(host_.Show(nullptr), 0);
  // The name goes into the text between 类 and 没有. An empty and a null name both put nothing there
  // and so give the same text.
  EXPECT_EQ(Boxes(),
            (std::vector<std::string>{"类TfrmMissing没有进行注册或不存在！",
                                      "类没有进行注册或不存在！", "类没有进行注册或不存在！"}));
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 0);
  // No window was registered, so the count did not return to zero and there was no release to
  // tell.
  EXPECT_TRUE(host_.Notify().Released.empty());
}

TEST_F(PlugInEntryTest, EachCloseOfTheLastWindowTellsTheHandleOfThatMoment) {
  host_.Show("TfrmTestChild");
  CloseWindow(host_.Window("TfrmTestChild"));
  EXPECT_EQ(host_.Window("TfrmTestChild"), nullptr);
  EXPECT_EQ(host_.Notify().Released, std::vector<int32_t>{TTestHost::kHandle});

  // The handle changes between the two windows. A value remembered from the first window would be
  // told twice; the list must end with 12 instead.
  host_.Info().Handle = 12;
  host_.Show("TfrmTestChild");
  TCustomForm* second = host_.Window("TfrmTestChild");
  ASSERT_NE(second, nullptr);
  // Still one entry: opening a window tells the host nothing, closing the last one does.
  EXPECT_EQ(host_.Notify().Released.size(), 1u);
  CloseWindow(second);
  EXPECT_EQ(host_.Notify().Released, (std::vector<int32_t>{TTestHost::kHandle, 12}));
}

TEST_F(PlugInEntryTest, WithoutHostNotifyTheReleaseTellsNobody) {
  // Without a notify object the window must still close and be freed, with no call made and no
  // error box shown.
  host_.DropNotify();
  host_.Show("TfrmTestChild");
  CloseWindow(host_.Window("TfrmTestChild"));
  EXPECT_EQ(host_.Window("TfrmTestChild"), nullptr);
  EXPECT_TRUE(host_.Notify().Released.empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlugInEntryTest, BaseWindowShowsModallyAndClosingOnlyHidesIt) {
  bool wasModal = false;
  // A modal show returns only after the form has closed, so the code that closes it is queued
  // before Show is called.
  host_.Backend().PushModalDriver([&](TCustomForm& form) {
    wasModal = form.FormState().Contains(fsModal);
    form.UserClose();
  });
  EXPECT_EQ(host_.Show("TfrmBase"), 0);
  EXPECT_TRUE(wasModal);
  // None pending means that the driver was used up, so the window really was shown modally.
  EXPECT_EQ(host_.Backend().PendingModalDrivers(), 0);
  TCustomForm* window = host_.Window("TfrmBase");
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Visible());
  // The base window is hidden but still alive and registered, so closing it is no release.
  EXPECT_TRUE(host_.Notify().Released.empty());

  // The next request shows it again, modelessly (no modal driver is left).
  EXPECT_EQ(host_.Show("tfrmbase"), 0);
  EXPECT_TRUE(window->Visible());
  EXPECT_FALSE(window->FormState().Contains(fsModal));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlugInEntryTest, AncestorNamesGiveAPlainFormAnIgnoredComponentOrAnError) {
  // Three outcomes by class: TForm is created and shown, TComponent can be created but is no
  // window, so nothing is shown or reported, and TPersistent is no component, so the factory
  // fails. That last call gives the single box.
  EXPECT_EQ(host_.Show("TForm"), 0);
  TCustomForm* form = host_.Window("TForm");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(host_.Show("TComponent"), 0);
  EXPECT_EQ(host_.Show("TPersistent"), 0);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"创建对象失败！"});
}

TEST_F(PlugInEntryTest, InformationTextsAreTheConstantGbkTextsAndHandleIsKept) {
  // An unknown class is enough here, as the information record is filled even when no window can
  // be created.
  host_.Show("TfrmMissing");
  const TPlugInInfo first = host_.Info();
  EXPECT_EQ(first.Handle, TTestHost::kHandle);
  EXPECT_STREQ(first.ModuleName, "Brindlemark");
  EXPECT_STREQ(first.SystemName, "Saltrow");
  // Fifteen characters at two bytes each in GBK make 30 bytes; in UTF-8 they would take 45.
  ASSERT_EQ(std::strlen(first.Description), 30u);
  EXPECT_EQ(std::string(first.Description), Utf8ToGbk("完成授权支付的支出、查询等功能"));
  // Clears the text pointers but not the handle. The next call must set them again, and the
  // comparisons below are of addresses, so the texts have to be the same constants and not fresh
  // copies.
  host_.Info() = TPlugInInfo{TTestHost::kHandle, nullptr, nullptr, nullptr};
  host_.Show("TfrmMissing");
  EXPECT_EQ(host_.Info().ModuleName, first.ModuleName);
  EXPECT_EQ(host_.Info().SystemName, first.SystemName);
  EXPECT_EQ(host_.Info().Description, first.Description);
}

TEST_F(PlugInEntryTest, UnloadPutsTheLibrarysOwnApplicationAndScreenBack) {
  // A call first, so that the globals hold the host's objects and the unload has something to put
  // back.
  host_.Show("TfrmMissing");
  ASSERT_EQ(Application, host_.HostApplication());
  FinalisePlugInUnits();
  EXPECT_EQ(Application, ownApplication_);
  EXPECT_EQ(Screen, ownScreen_);
  EXPECT_EQ(ResRefManager, nullptr);
  InitialisePlugInUnits({});  // for the fixture's own unload
}

TEST_F(PlugInEntryTest, RecordsMissingPartsAreReportedAndCreateNothing) {
  EXPECT_EQ(ShowPlugInWindow("TfrmTestChild", nullptr), 0);
  TPlugInCallRecord noApplication = *host_.CallRecord();
  noApplication.HostApplication = nullptr;
  EXPECT_EQ(ShowPlugInWindow("TfrmTestChild", &noApplication), 0);
  TPlugInCallRecord noScreen = *host_.CallRecord();
  noScreen.HostScreen = nullptr;
  EXPECT_EQ(ShowPlugInWindow("TfrmTestChild", &noScreen), 0);
  // One box for each of the three refused records.
  EXPECT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Application, host_.HostApplication());
  EXPECT_EQ(Screen, host_.HostScreen());
  EXPECT_EQ(host_.HostApplication()->ComponentCount(), 0);
  host_.Show("TfrmMissing");  // the host's own record again
}

TEST_F(PlugInEntryTest, ReleaseWithoutInformationRecordTellsHandleZero) {
  TPlugInCallRecord noInfo = *host_.CallRecord();
  noInfo.PlugInInfo = nullptr;
  EXPECT_EQ(ShowPlugInWindow("TfrmTestChild", &noInfo), 0);
  CloseWindow(host_.Window("TfrmTestChild"));
  // The handle is read from the information record; where there is none, the host is told 0.
  EXPECT_EQ(host_.Notify().Released, std::vector<int32_t>{0});
  // The plug-in keeps the address of the last record, and noInfo ends with this test, before the
  // fixture is torn down. This call puts the host's record in its place.
  host_.Show("TfrmMissing");
}

}  // namespace

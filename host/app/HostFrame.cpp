/*
 * Builds the main MDI window with its menus and connects them to the plug-in and the session. Both
 * the menu command and RunHost open the plug-in's window through OpenPlugInWindow, which then
 * searches the application's components to learn whether a window really exists. The plug-in and
 * session are held by reference and must outlive the frame, while the form is freed by the
 * destructor.
 */
#include "host/app/HostFrame.h"

#include <QApplication>

#include "host/app/HostPlugIn.h"
#include "host/app/HostSession.h"
#include "platform/rtl/Gbk.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Menus.h"

namespace {
// A null text in the plug-in's record becomes an empty string, so AboutText can join the fields
// without checks.
std::string GbkText(const char* text) { return text ? GbkToUtf8Replacing(text) : std::string(); }
}  // namespace

THostFrame::THostFrame(THostPlugIn& plugIn, THostSession& session)
    : plugIn_(plugIn), session_(session), form_(New<TForm>(Application)) {
  form_->SetName("frmHostFrame");
  form_->SetFormStyle(fsMDIForm);
  const THostLogin& login = session.Login();
  form_->SetCaption("Ostervale 预算支付 - " + login.UnitName + "（" + login.UserName + "，" +
                    std::to_string(login.Year) + " 年度）");
  auto* menu = New<TMainMenu>(form_);
  auto* system = New<TMenuItem>(form_);
  system->SetCaption("系统(&F)");
  menu->Items()->Add(system);
  AddItem(system, "指标支付范围划分(&O)", [this](TObject*) {
    OpenPlugInWindow();
  })->SetShortCut(ShortCut('O', {ssCtrl}));
  AddItem(system, "-", nullptr);
  AddItem(system, "退出(&X)", [this](TObject*) { form_->Close(); });
  auto* help = New<TMenuItem>(form_);
  help->SetCaption("帮助(&H)");
  // Menus merge in order of group index, so a child window's menus with lower numbers come before
  // this one.
  help->SetGroupIndex(9);
  menu->Items()->Add(help);
  AddItem(help, "关于(&A)...", [this](TObject*) {
    Application->MessageBox(AboutText(), "关于", MB_OK | MB_ICONINFORMATION);
  });
  form_->SetMenu(menu);
  form_->OnClose = [](TObject*, TCloseAction& action) {
    // Hiding instead of freeing keeps form_ valid after the event loop ends: RunHost still passes
    // it to FreeOtherWindows, and the destructor frees it.
    action = caHide;
    Application->Terminate();
    QApplication::quit();
  };
  Application->SetMainForm(form_);
}

THostFrame::~THostFrame() { TObject::Free(form_); }

TMenuItem* THostFrame::AddItem(TMenuItem* parent, const std::string& caption,
                               TNotifyEvent onClick) {
  auto* item = New<TMenuItem>(form_);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  parent->Add(item);
  return item;
}

void THostFrame::OpenPlugInWindow() {
  plugIn_.ShowPlugInWindow(kPlugInWindowClass, session_.CallRecord());
  // Reported only when a window is found, so a failed opening is not counted as one.
  if (PlugInWindow()) session_.Notify().WindowOpened();
}

TCustomForm* THostFrame::PlugInWindow() const {
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    TComponent* owned = Application->Components(i);
    // Matched by class name, ignoring case; a window already being destroyed counts as gone.
    if (SameText(owned->ClassName(), kPlugInWindowClass) && !owned->HasState(csDestroying))
      return static_cast<TCustomForm*>(owned);
  }
  return nullptr;
}

std::string THostFrame::AboutText() const {
  const TPlugInInfo& info = session_.Info();
  return "模块：" + GbkText(info.ModuleName) + "\n系统：" + GbkText(info.SystemName) + "\n说明：" +
         GbkText(info.Description);
}

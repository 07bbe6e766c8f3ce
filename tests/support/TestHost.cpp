/*
 * Assembles a host in memory and hands its parts to the shell through one call record of raw
 * pointers. The constructor fills the records over the test database, then makes its application
 * and screen the process's own. Show passes the record on, and Window looks for the resulting
 * forms among the application's components. The records are members, so the call record is valid
 * only while this object lives.
 */
#include "TestHost.h"

#include <memory>

#include "platform/rtl/Text.h"
#include "shell/CountedText.h"
#include "shell/untPlugInEntry.h"

TTestHost::TTestHost(const std::string& provider, const std::string& existingPath)
    : database_(provider, existingPath),
      application_(New<TApplication>(nullptr)),
      backend_(new THeadlessBackend(kScreenWidth, kScreenHeight)),
      screen_(New<TScreen>(nullptr)),
      savedApplication_(Application),
      savedScreen_(Screen),
      userInfo_{Variant("0001"), Variant("管理员"), Variant(), Variant(),
                Variant(),       Variant(),         Variant(), Variant("001")},
      unitInfo_{Variant("001001"), Variant(), Variant(), Variant("测试单位"), Variant(1)} {
  // Ownership of the backend passes to the application here; backend_ stays as a plain pointer for
  // the test's own calls.
  application_->SetBackend(std::unique_ptr<TBackend>(backend_));
  application_->SetTitle("Ostervale");
  SetOption(&TSysOptions::ConfirmDeleteFlag, "1");
  SetOption(&TSysOptions::PleaFlag, "0");
  SetOption(&TSysOptions::StatusFlag, "1");
  SetOption(&TSysOptions::BureauFlag, "1");
  THostContext& context = database_.Context();
  context.UserInfo = &userInfo_;
  context.UnitInfo = &unitInfo_;
  context.SysOptions = &options_;
  info_.Handle = kHandle;
  callRecord_ = {&context, &info_, &notify_, application_, screen_};
  // A host's own globals are its application and screen objects.
  Application = application_;
  Screen = screen_;
}

TTestHost::~TTestHost() {
  // The windows go with the host's application; their release notice still
  // reaches notify_ and the records.
  TObject::Free(application_);
  Application = savedApplication_;
  Screen = savedScreen_;
  TObject::Free(screen_);
  for (TCountedText* option : {&options_.ConfirmDeleteFlag, &options_.PleaFlag,
                               &options_.StatusFlag, &options_.BureauFlag})
    FreeCountedText(*option);
}

int32_t TTestHost::Show(const char* className) { return ShowPlugInWindow(className, &callRecord_); }

std::vector<TShownMessageBox> TTestHost::TakeMessageBoxes() {
  const std::vector<TShownMessageBox>& shown = backend_->MessageBoxes();
  // With 3 boxes shown and 2 already taken, only the third is copied; the backend keeps its whole
  // list.
  std::vector<TShownMessageBox> taken(shown.begin() + static_cast<long>(messageBoxesTaken_),
                                      shown.end());
  messageBoxesTaken_ = shown.size();
  return taken;
}

TCustomForm* TTestHost::Window(const std::string& className) const {
  for (int i = 0; i < application_->ComponentCount(); ++i) {
    TComponent* owned = application_->Components(i);
    // A form already being destroyed can still be listed, so it does not count as live.
    if (SameText(owned->ClassName(), className) &&
        owned->ClassType()->InheritsFromName("TCustomForm") && !owned->HasState(csDestroying))
      return static_cast<TCustomForm*>(owned);
  }
  return nullptr;
}

void TTestHost::SetOption(TCountedText TSysOptions::*option, const std::string& value) {
  // The old text goes first, so an option can be set again without leaking it.
  FreeCountedText(options_.*option);
  options_.*option = NewCountedText(value);
}

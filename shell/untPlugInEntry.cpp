#include "shell/untPlugInEntry.h"

#include <cstdio>

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Screen.h"
#include "shell/CountedText.h"
#include "shell/HostVariant.h"
#include "shell/untShareResRefManager.h"
#include "shell/wnBase.h"

THostContext* HostContext = nullptr;
TPlugInCallRecord* PlugInCallRecord = nullptr;
TPlugInInfo* PlugInInfo = nullptr;
TResRefManager* ResRefManager = nullptr;
TApplication* OldApplication = nullptr;
TScreen* OldScreen = nullptr;
TDllProc DllProc = nullptr;

namespace {
// The information texts in GBK; constants of the library, so their addresses
// stay valid while it is loaded.
constexpr char kModuleName[] = "Brindlemark";
constexpr char kSystemName[] = "Saltrow";
// "完成授权支付的支出、查询等功能"
constexpr char kDescription[] =
    "\xCD\xEA\xB3\xC9\xCA\xDA\xC8\xA8\xD6\xA7\xB8\xB6\xB5\xC4\xD6\xA7\xB3\xF6"
    "\xA1\xA2\xB2\xE9\xD1\xAF"
    "\xB5\xC8\xB9\xA6\xC4\xDC";
static_assert(sizeof kDescription == 31);

int ResRefManagerInitCount = 0;

const THostVariant& ItemValue(const THostItem* Item) {
  if (!Item) throw EVariantError("The host gave no item");
  return Item->Value;
}

THostItem* FirstItem(THostItemList* List) {
  if (!List) throw EVariantError("The host gave no item list");
  return List->GetItem(0);
}

TResRefManager& Manager() {
  if (!ResRefManager) throw EInvalidOperation("The window reference manager is not initialised");
  return *ResRefManager;
}

// The exception being handled, on the process's standard error: before the
// host's application is adopted, the library's own one has no window to show
// a message in, so the host would see nothing of it.
void WriteToStandardError() {
  try {
    throw;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ShowPlugInWindow: %s\n", e.what());
  } catch (...) {
    std::fputs("ShowPlugInWindow: unknown exception\n", stderr);
  }
}

bool IsModalFlagSet(const TfrmBase& form) { return form.FModalFlag && *form.FModalFlag != 0; }

// A form to show, or nullptr for an object that is no form.
TCustomForm* AsForm(TComponent* Obj) {
  return Obj && Obj->ClassType()->InheritsFromName("TCustomForm") ? static_cast<TCustomForm*>(Obj)
                                                                  : nullptr;
}
}  // namespace

extern "C" int32_t ShowPlugInWindow(const char* ClassName, TPlugInCallRecord* CallRecord) noexcept {
  bool adopted = false;
  try {
    if (!CallRecord) throw EInvalidOperation("The host gave no call record");
    PlugInCallRecord = CallRecord;
    HostContext = CallRecord->HostContext;
    FillPlugInInfo(CallRecord->PlugInInfo);
    PlugInInfo = CallRecord->PlugInInfo;
    // Every window and message box needs them; refused before they replace
    // the objects in force.
    if (!CallRecord->HostApplication || !CallRecord->HostScreen)
      throw EInvalidOperation("The host gave no application or screen object");
    Application = CallRecord->HostApplication;
    Screen = CallRecord->HostScreen;
    adopted = true;
    TResRefManager& manager = Manager();
    manager.OnBeforeCreate = DoBeforeCreateWindow;
    manager.OnAfterCreate = DoAfterCreateWindow;
    manager.OnAllReleased = DoAllWindowsReleased;
    manager.OnExisting = DoShowExistingWindow;
    GetPlugInWindow(ClassName ? std::string(ClassName) : std::string(), true);
  } catch (...) {
    try {
      if (!adopted) WriteToStandardError();
      if (Application) Application->HandleException(nullptr);
    } catch (...) {
      // Nothing may leave the library, not even a failing handler.
    }
  }
  return 0;
}

TComponent* GetPlugInWindow(const std::string& ClassName, bool FireEvents) {
  return Manager().GetRes(ClassName, FireEvents);
}

void FillPlugInInfo(TPlugInInfo* Info) {
  if (!Info) return;
  Info->ModuleName = kModuleName;
  Info->SystemName = kSystemName;
  Info->Description = kDescription;
}

void DoBeforeCreateWindow(TResRefManager*, const std::string&, bool&) {}

void DoAfterCreateWindow(TResRefManager*, TComponent* Obj) {
  TCustomForm* form = AsForm(Obj);
  if (!form) return;
  if (Obj->ClassType()->InheritsFromName("TfrmBase") &&
      IsModalFlagSet(*static_cast<TfrmBase*>(Obj)))
    form->ShowModal();
  else
    form->Show();
}

void DoShowExistingWindow(TResRefManager*, TComponent* Obj) {
  if (TCustomForm* form = AsForm(Obj)) form->Show();
}

void DoAllWindowsReleased(TResRefManager*) {
  if (!PlugInCallRecord || !PlugInCallRecord->HostNotify) return;
  // A record without an information record has no handle to hand back.
  const TPlugInInfo* info = PlugInCallRecord->PlugInInfo;
  PlugInCallRecord->HostNotify->PlugInReleased(info ? info->Handle : 0);
}

void PlugInDllProc(int32_t Reason) {
  if (Reason == 1) {
    OldApplication = Application;
    OldScreen = Screen;
  } else if (Reason == 0) {
    Application = OldApplication;
    Screen = OldScreen;
  }
}

void InitPlugInLibrary() {
  DllProc = PlugInDllProc;
  PlugInDllProc(1);
}

void CreateResRefManager() {
  if (ResRefManagerInitCount++ == 0) ResRefManager = New<TResRefManager>(nullptr);
}

void FreeResRefManager() {
  if (ResRefManagerInitCount == 0 || --ResRefManagerInitCount > 0) return;
  TObject::Free(ResRefManager);
  ResRefManager = nullptr;
}

std::string GetParamValueStr(const THostItem* Item) {
  return VarToStr(HostVariantToVariant(ItemValue(Item)));
}

std::string GetFirstParamStr(THostItemList* List) {
  return HostVariantToVariant(ItemValue(FirstItem(List))).AsString();
}

bool IsPleaAllowed(THostItemList* UnitList) {
  if (!HostContext || !HostContext->UnitInfo) return false;
  const std::string unitCode = GetParamValueStr(FirstItem(UnitList));
  if (unitCode.size() != 6 || unitCode.compare(3, 3, "001") != 0) return false;
  return HostContext->SysOptions && ReadCountedText(HostContext->SysOptions->PleaFlag) == "1";
}

std::string GetCurDateStr() { return FormatDateIso(Today()); }

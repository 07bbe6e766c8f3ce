// The plug-in's entry unit: the seam with the host. It holds the globals the
// host's call sets, the exported ShowPlugInWindow, the hooks it installs in
// the window reference manager, the library's entry-point notification and
// the readers of the host context that the windows use.
#pragma once

#include <cstdint>
#include <string>

#include "shell/HostRecords.h"

class TApplication;
class TScreen;
class TComponent;
class TResRefManager;

// The host context of the last ShowPlugInWindow call.
extern THostContext* HostContext;
// The call record of the last call.
extern TPlugInCallRecord* PlugInCallRecord;
// The information record of the last call.
extern TPlugInInfo* PlugInInfo;
// The one window reference manager, from library load to unload.
extern TResRefManager* ResRefManager;
// The library's own application and screen objects, put back at unload.
extern TApplication* OldApplication;
extern TScreen* OldScreen;

// The library's entry-point notification: 1 process attach, 0 detach, 2 and
// 3 thread attach and detach.
using TDllProc = void (*)(int32_t Reason);
// The procedure the library's unload routine notifies; set by
// InitPlugInLibrary.
extern TDllProc DllProc;

// Shows the window of a registered class (letter case ignored), creating it
// when none is live. Every failure goes to the application's
// HandleException, and one that comes before the host's application is
// adopted (no call record, or one without application or screen) also to
// the standard error; the result is 0. The one symbol the library exports.
extern "C" __attribute__((visibility("default"))) int32_t ShowPlugInWindow(
    const char* ClassName, TPlugInCallRecord* CallRecord) noexcept;

TComponent* GetPlugInWindow(const std::string& ClassName, bool FireEvents);
// Stores the addresses of the three constant GBK texts; Handle is left alone.
void FillPlugInInfo(TPlugInInfo* Info);

void DoBeforeCreateWindow(TResRefManager* Sender, const std::string& ClassName, bool& Allow);
// A TfrmBase descendant is shown modally when its modal flag is set, else
// modelessly; another form is shown modelessly; an object that is no form is
// left alone.
void DoAfterCreateWindow(TResRefManager* Sender, TComponent* Obj);
// A form is shown modelessly; an object that is no form is left alone.
void DoShowExistingWindow(TResRefManager* Sender, TComponent* Obj);
// Tells the host's HostNotify, when there is one, that the last window went.
void DoAllWindowsReleased(TResRefManager* Sender);

void PlugInDllProc(int32_t Reason);
void InitPlugInLibrary();
// The unit's initialisation and finalisation; each runs its body only on the
// first initialisation and on the last finalisation.
void CreateResRefManager();
void FreeResRefManager();

// The item's value as text, "" for Null.
std::string GetParamValueStr(const THostItem* Item);
// Item 0 of the list as text; Null raises EVariantError.
std::string GetFirstParamStr(THostItemList* List);
// Whether the logged-in unit may enter allocated payment (实拨支付).
bool IsPleaAllowed(THostItemList* UnitList);
// Today's local date as "yyyy-mm-dd".
std::string GetCurDateStr();

// The library's load and unload routine (shell/untPlugInUnits.h gives the
// order of the units). Its object file is linked after all others (see
// CMakeLists.txt), so it runs after the static initialisation of the
// platform's globals and, at unload, before their static destruction.

#include <initializer_list>

#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "quota/bwnQuotaScoper.h"
#include "shell/untPlugInUnits.h"

namespace {
// The window units' initialisations, in load order.
constexpr std::initializer_list<TUnitInitialiser> kWindowUnits = {RegisterQuotaScoperForm};

// The library's own application and screen objects live as long as the
// library; nothing else frees them. The application goes first, since the
// forms it may own leave the screen's list when freed.
void FreeOwnApplicationAndScreen() {
  TObject::Free(Application);
  Application = nullptr;
  TObject::Free(Screen);
  Screen = nullptr;
}
}  // namespace

__attribute__((constructor)) static void LoadPlugInLibrary() {
  InitialisePlugInUnits({kWindowUnits.begin(), kWindowUnits.size()});
}

__attribute__((destructor)) static void UnloadPlugInLibrary() {
  FinalisePlugInUnits();
  FreeOwnApplicationAndScreen();
}

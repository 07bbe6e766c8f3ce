/*
 * Starts the library's services before the window units that register with them, and takes them
 * down in reverse order.
 */
#include "shell/untPlugInUnits.h"

#include <cstdio>
#include <exception>

#include "platform/vcl/FormResourceLoader.h"
#include "shell/untClassRegist.h"
#include "shell/untFormResources.h"
#include "shell/untPlugInEntry.h"

void InitialisePlugInUnits(std::span<const TUnitInitialiser> WindowUnits) {
  SetFormResourceLookup(FindPlugInFormResource);
  SetPictureLookup(FindPlugInPicture);
  CreateClassRegistry();
  CreateResRefManager();
  for (TUnitInitialiser initialise : WindowUnits) {
    try {
      // A unit that throws a std::exception is reported and skipped, and the remaining units still
      // run.
      initialise();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "QuotaScoper: %s\n", error.what());
    }
  }
  InitPlugInLibrary();
}

void FinalisePlugInUnits() {
  // Puts the saved application and screen back before the manager is freed.
  if (DllProc) DllProc(0);
  FreeResRefManager();
  FreeClassRegistry();
  SetPictureLookup(nullptr);
  SetFormResourceLookup(nullptr);
}

// The order in which the library's units start and stop: at load the form
// resources handed to the form-resource loader, the class registry, the window
// reference manager and the window units' class registrations, then the
// library's main block; at unload the entry-point notification first
// (Application and Screen back to the library's own), then the finalisations
// in reverse order.
#pragma once

#include <span>

// A window unit's initialisation: registers its window classes.
using TUnitInitialiser = void (*)();

// A unit whose initialisation fails is reported on the standard error stream
// and the load goes on, since a load routine cannot refuse the load.
void InitialisePlugInUnits(std::span<const TUnitInitialiser> WindowUnits);
void FinalisePlugInUnits();

/*
 * Initialises the given window units on construction and finalises on destruction.
 */
#include "TestPlugIn.h"

TTestPlugIn::TTestPlugIn(std::initializer_list<TUnitInitialiser> windowUnits) {
  InitialisePlugInUnits({windowUnits.begin(), windowUnits.size()});
}

TTestPlugIn::~TTestPlugIn() { FinalisePlugInUnits(); }

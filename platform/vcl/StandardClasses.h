// The layer's own component classes that form resources may name.
#pragma once

#include <vector>

class TClass;

std::vector<const TClass*> StandardComponentClasses();

// The component classes form resources may name, by class name (ASCII case
// ignored). The layer's own controls are registered on first use; other
// classes register themselves (a published field registers its class).
#pragma once

#include <string>

class TClass;

void RegisterComponentClass(const TClass* componentClass);
// The registered class of that name, or nullptr.
const TClass* FindComponentClass(const std::string& name);

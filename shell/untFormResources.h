// The plug-in's form resources (resources/*.dfm, compiled in), handed to the
// platform's form-resource loader while the plug-in's units run.
#pragma once

#include <optional>
#include <string>

#include "platform/vcl/FormResourceLoader.h"

// The resource of that form class (ASCII case ignored), or nothing.
std::optional<TFormResourceSource> FindPlugInFormResource(const std::string& className);

// The plug-in's form resources (resources/*.dfm) and the pictures of their
// image lists, compiled in, handed to the platform's form-resource loader
// and image lists while the plug-in's units run.
#pragma once

#include <optional>
#include <string>

#include "platform/vcl/FormResourceLoader.h"
#include "platform/vcl/ImageList.h"

// The resource of that form class (ASCII case ignored), or nothing.
std::optional<TFormResourceSource> FindPlugInFormResource(const std::string& className);
// The compiled-in picture of that name (exact case), or nothing.
std::optional<TPicture> FindPlugInPicture(const std::string& name);

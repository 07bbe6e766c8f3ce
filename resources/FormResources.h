// The form resources compiled into the binary: every resources/*.dfm, found
// by the class name it is named after (ASCII case ignored).
#pragma once

#include <cstddef>
#include <string>

struct TEmbeddedFormResource {
  const char* ClassName;
  const char* FileName;
  const char* Text;
  size_t Size;
};

// The resource of that form class, or nullptr.
const TEmbeddedFormResource* FindEmbeddedFormResource(const std::string& className);

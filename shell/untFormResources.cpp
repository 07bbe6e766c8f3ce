#include "shell/untFormResources.h"

#include "resources/FormResources.h"

std::optional<TFormResourceSource> FindPlugInFormResource(const std::string& className) {
  const TEmbeddedFormResource* embedded = FindEmbeddedFormResource(className);
  if (!embedded) return std::nullopt;
  return TFormResourceSource{embedded->FileName, std::string(embedded->Text, embedded->Size)};
}

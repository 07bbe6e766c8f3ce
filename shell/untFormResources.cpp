/*
 * Turns the compiled-in form and picture tables into the platform's resource types, with nullopt
 * for an unknown name.
 */
#include "shell/untFormResources.h"

#include "resources/EmbeddedPictures.h"
#include "resources/FormResources.h"

std::optional<TFormResourceSource> FindPlugInFormResource(const std::string& className) {
  const TEmbeddedFormResource* embedded = FindEmbeddedFormResource(className);
  if (!embedded) return std::nullopt;
  // The size comes from the table, so the text needs no terminator.
  return TFormResourceSource{embedded->FileName, std::string(embedded->Text, embedded->Size)};
}

std::optional<TPicture> FindPlugInPicture(const std::string& name) {
  const TEmbeddedPicture* embedded = FindEmbeddedPicture(name);
  if (!embedded) return std::nullopt;
  TPicture picture{embedded->Name, {}};
  for (int i = 0; i < embedded->SizeCount; ++i) {
    const TEmbeddedPictureSize& size = embedded->Sizes[i];
    // An explicit length keeps zero bytes in the PNG data from cutting it short.
    picture.Files.push_back({size.Size, std::string_view(size.Png, size.Length)});
  }
  return picture;
}

/*
 * Turns the picture names of a form resource into pictures kept by position. SetImageNames asks
 * one lookup shared by all image lists, so it must be set before a resource with names is read;
 * later changes of the lookup do not touch lists already filled.
 */
#include "platform/vcl/ImageList.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TImageList, TComponent, {
  PublishProperty(c, "Width", &TImageList::SetWidth);
  PublishProperty(c, "Height", &TImageList::SetHeight);
  c->RegisterProperty("ImageNames.Strings", [](TObject* instance, const TPropValue& value) {
    static_cast<TImageList*>(instance)->SetImageNames(value.AsStrings());
  });
})

namespace {
// A local static is built on first use, so the lookup exists whatever the order of static
// initialisation.
TPictureLookup& CurrentLookup() {
  static TPictureLookup lookup;
  return lookup;
}
}  // namespace

TPictureLookup SetPictureLookup(TPictureLookup lookup) {
  TPictureLookup previous = std::move(CurrentLookup());
  CurrentLookup() = std::move(lookup);
  return previous;
}

const TPicture* TImageList::Picture(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  const std::optional<TPicture>& picture = pictures_[static_cast<size_t>(index)];
  // Points into the list's own storage: the next successful SetImageNames makes it invalid.
  return picture ? &*picture : nullptr;
}

std::string TImageList::ImageName(int index) const {
  const TPicture* picture = Picture(index);
  return picture ? picture->Name : "";
}

void TImageList::SetImageNames(const std::vector<std::string>& names) {
  std::vector<std::optional<TPicture>> pictures;
  for (const std::string& name : names) {
    if (name.empty()) {
      // The empty entry keeps later positions right: with names A, empty, B, the picture B stays
      // at index 2.
      pictures.emplace_back();
      continue;
    }
    std::optional<TPicture> picture = CurrentLookup() ? CurrentLookup()(name) : std::nullopt;
    if (!picture) throw EInvalidOperation("Picture " + name + " not found");
    pictures.push_back(std::move(picture));
  }
  pictures_ = std::move(pictures);
}

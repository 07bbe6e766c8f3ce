#include "platform/vcl/ImageList.h"

#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TImageList, TComponent, {
  PublishProperty(c, "Width", &TImageList::SetWidth);
  PublishProperty(c, "Height", &TImageList::SetHeight);
  c->RegisterProperty("ImageNames.Strings", [](TObject* instance, const TPropValue& value) {
    static_cast<TImageList*>(instance)->SetImageNames(value.AsStrings());
  });
})

std::string TImageList::ImageName(int index) const {
  if (index < 0 || index >= Count()) return "";
  return names_[static_cast<size_t>(index)];
}

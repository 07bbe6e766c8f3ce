#include "platform/vcl/ImageList.h"

QS_IMPLEMENT_COMPONENT(TImageList, TComponent, {})

std::string TImageList::ImageName(int index) const {
  if (index < 0 || index >= Count()) return "";
  return names_[static_cast<size_t>(index)];
}

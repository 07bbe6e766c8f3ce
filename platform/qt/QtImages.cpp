/*
 * Turns icon names and PNG pictures into QIcons. A name is looked up in the icon theme and then in
 * a fixed table of style pictures; a picture is decoded once and afterwards answered from a cache
 * under its name. QtImage goes from a list position to that cache. Input that leads to no picture
 * gives a null QIcon, not an error.
 */
#include "platform/qt/QtImages.h"

#include <QApplication>
#include <QStyle>
#include <map>

#include "platform/qt/QtText.h"
#include "platform/vcl/ImageList.h"

namespace {
const std::map<std::string, QStyle::StandardPixmap>& StylePictures() {
  static const std::map<std::string, QStyle::StandardPixmap> pictures = {
      {"document-save", QStyle::SP_DialogSaveButton},
      {"document-new", QStyle::SP_FileIcon},
      {"document-open", QStyle::SP_DialogOpenButton},
      {"window-close", QStyle::SP_DialogCloseButton},
      {"dialog-ok", QStyle::SP_DialogOkButton},
      {"dialog-cancel", QStyle::SP_DialogCancelButton},
      {"edit-delete", QStyle::SP_TrashIcon},
      {"view-refresh", QStyle::SP_BrowserReload},
      {"folder", QStyle::SP_DirIcon},
      {"folder-open", QStyle::SP_DirOpenIcon},
      {"text-x-generic", QStyle::SP_FileIcon},
      {"help-about", QStyle::SP_MessageBoxInformation},
      {"application-exit", QStyle::SP_DialogCloseButton},
      {"edit-undo", QStyle::SP_ArrowBack},
      {"go-next", QStyle::SP_ArrowForward},
  };
  return pictures;
}
}  // namespace

QIcon QtIconNamed(const std::string& name) {
  if (name.empty()) return {};
  const QIcon themed = QIcon::fromTheme(ToQString(name));
  if (!themed.isNull()) return themed;
  const auto& pictures = StylePictures();
  // The table is reached only when the theme has no icon of that name, so a theme's own picture
  // wins.
  const auto it = pictures.find(name);
  return it == pictures.end() ? QIcon() : QApplication::style()->standardIcon(it->second);
}

QIcon QtPicture(const TPicture& picture) {
  // Kept for the life of the process: every node of a large tree shares one
  // decoded icon. Host and plug-in find the same pictures under one name.
  static auto* made = new std::map<std::string, QIcon>;
  // try_emplace leaves an existing entry alone, so a second picture with the same name gets the
  // first one's icon even if its files differ. A file that fails to load is skipped; if none
  // loads, the null icon stays cached and is not tried again.
  auto [it, added] = made->try_emplace(picture.Name);
  if (added)
    for (const TPicture::TFile& file : picture.Files) {
      QPixmap pixmap;
      if (pixmap.loadFromData(reinterpret_cast<const uchar*>(file.Png.data()),
                              static_cast<uint>(file.Png.size()), "PNG"))
        it->second.addPixmap(pixmap);
    }
  return it->second;
}

QIcon QtImage(const TImageList* images, int index) {
  const TPicture* picture = images ? images->Picture(index) : nullptr;
  return picture ? QtPicture(*picture) : QIcon();
}

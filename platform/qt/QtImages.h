// The pictures of image lists, tool buttons and bitmap buttons.
#pragma once

#include <QIcon>
#include <string>

class TImageList;
struct TPicture;

// The icon of a standard icon name ("document-save"): from the icon theme,
// else the style's picture for that name, else none.
QIcon QtIconNamed(const std::string& name);
// The icon of a picture, with a pixmap for each size it comes in, so that
// Qt draws the size that fits the screen's scale. Made once per picture
// name.
QIcon QtPicture(const TPicture& picture);
// The picture at that position of the list; none outside it, at a position
// without a picture or without a list.
QIcon QtImage(const TImageList* images, int index);

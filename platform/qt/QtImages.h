// The pictures of image lists, tool buttons and bitmap buttons.
#pragma once

#include <QIcon>
#include <string>

class TImageList;

// The icon of a standard icon name ("document-save"): from the icon theme,
// else the style's picture for that name, else none.
QIcon QtIconNamed(const std::string& name);
// The picture at that position of the list; none outside it or without a list.
QIcon QtImage(const TImageList* images, int index);

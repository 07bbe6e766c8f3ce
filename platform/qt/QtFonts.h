// The layer's fonts as Qt fonts.
#pragma once

#include <QFont>

#include "platform/vcl/Graphics.h"

// Maps the Windows font names the forms use ("宋体", "MS Sans Serif"...) to
// fonts that exist here, with a CJK font behind each, so that Chinese texts
// never render as boxes. Call once after the QApplication exists.
void InstallFontSubstitutes();
// Height in pixels (negative: without internal leading), style and family.
QFont QtFont(const TFont& font);

/*
 * Builds QFonts from the control fonts and registers fallback families for Windows font names. Qt
 * turns to the fallbacks when the requested family is missing, so fonts can keep their Windows
 * names.
 */
#include "platform/qt/QtFonts.h"

#include <algorithm>
#include <cstdlib>

#include <QStringList>

#include "platform/qt/QtText.h"

namespace {
// A sans-serif CJK family first: Debian's fonts-wqy-microhei.
const QStringList kCjkFallbacks = {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Droid Sans Fallback",
                                   "DejaVu Sans"};
}  // namespace

void InstallFontSubstitutes() {
  for (const char* windowsName :
       {"宋体", "新宋体", "黑体", "仿宋", "仿宋_GB2312", "楷体", "楷体_GB2312", "SimSun", "NSimSun",
        "MS Sans Serif", "Tahoma", "Arial", "Microsoft Sans Serif", "MS Shell Dlg",
        "MS Shell Dlg 2"})
    QFont::insertSubstitutions(QString::fromUtf8(windowsName), kCjkFallbacks);
}

QFont QtFont(const TFont& font) {
  QFont result(ToQString(font.Name()));
  // setPixelSize needs a value above zero: a height of -12 gives 12 pixels, and 0 gives 1.
  result.setPixelSize(std::max(1, std::abs(font.Height())));
  const TFontStyles style = font.Style();
  result.setBold(style.Contains(fsBold));
  result.setItalic(style.Contains(fsItalic));
  result.setUnderline(style.Contains(fsUnderline));
  result.setStrikeOut(style.Contains(fsStrikeOut));
  return result;
}

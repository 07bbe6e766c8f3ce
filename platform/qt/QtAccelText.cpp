/*
 * Drops accelerator marks in one pass from left to right, so "&Save && Exit" gives "Save & Exit".
 */
#include "platform/qt/QtAccelText.h"

#include "platform/qt/QtText.h"

QString PlainCaption(const std::string& caption) {
  const QString text = ToQString(caption);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      plain += '&';
      ++i;
    }
  }
  return plain;
}

// Conversions between the layer's UTF-8 texts and Qt's strings.
#pragma once

#include <QString>
#include <string>

inline QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

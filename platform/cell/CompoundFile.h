// Writer of an OLE2 compound file (version 3, 512-byte sectors) holding a
// single stream, the container of an Excel 97-2003 workbook.
#pragma once

#include <string>

// The bytes of a compound file whose root storage holds one stream named
// streamName with the given content. A stream shorter than the mini-stream
// cutoff (4096 bytes) is padded with zeros up to it, so that every stream
// lives in ordinary sectors and the file needs no mini stream.
std::string BuildCompoundFile(const std::u16string& streamName, const std::string& content);

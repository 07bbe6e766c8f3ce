// Captions with the component library's "&" accelerator marks.
#pragma once

#include <QString>
#include <string>

// The caption as plain text: a single "&" (the accelerator mark) is
// dropped, "&&" becomes "&".
QString PlainCaption(const std::string& caption);

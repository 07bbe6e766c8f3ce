// The optional layout file of a grid (an INI file "<manager name>.for"):
// column definitions in place of the window's own, and the texts of the two
// edge lines of an exported sheet.
#pragma once

#include <string>

#include "controls/gunDTFieldType.h"
#include "platform/rtl/Exceptions.h"

class TFields;
class TIniFile;

// A layout file whose definitions do not fit the grid's statement.
QS_DECLARE_EXCEPTION(TExceptGridLayoutFile, Exception);

// The highest definition number a layout may give ("DTFormatInfo"/"high").
constexpr int kLayoutMaxHigh = 200;

struct TEdgeTexts {
  std::string TopLeft, TopCenter, TopRight;
  std::string BottomLeft, BottomCenter, BottomRight;
};

// The high + 1 definitions of a file whose "high" lies from 1 to 200, each
// at the position its "intOrder" names. Orders that are not each position
// exactly once leave the definitions in file order. False, with Definitions
// untouched, when "high" is outside its range.
bool ReadLayoutDefinitions(const TIniFile& Ini, TOwnedDTFieldTypes& Definitions);
// The six texts of section "ClSt"; False when its "isExist" is not 1.
bool ReadEdgeTexts(const TIniFile& Ini, TEdgeTexts& Texts);
// Raises TExceptGridLayoutFile, naming the field and the file FileName,
// for the first definition whose field Result does not have.
void CheckLayoutFields(const TOwnedDTFieldTypes& Definitions, const TFields& Result,
                       const std::string& FileName);

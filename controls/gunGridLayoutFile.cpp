/*
 * Turns a grid's INI layout file into owned column definitions and edge texts, and checks
 * definitions against a result's fields. Each property has its own INI section with the
 * definition's number as the key, so one definition is gathered across several sections. Reading
 * never looks at the field names; that check is a separate call because it needs the fields of a
 * result.
 */
#include "controls/gunGridLayoutFile.h"

#include <algorithm>

#include "platform/db/Fields.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Text.h"

namespace {
constexpr char kFormatSection[] = "DTFormatInfo";
constexpr char kEdgeSection[] = "ClSt";
constexpr char kFieldNotInResult[] =
    "表格格式文件%s中的字段%s不在表格的数据中，请改正或删除这个文件！";

// A missing intOrder falls back to the definition's own number, so a file that gives no orders
// keeps its file order. A missing xcFieldDataType reads as 0, a number column, while one out of
// range becomes text.
PDTFieldType ReadDefinition(const TIniFile& ini, int number) {
  const std::string key = IntToStr(number);
  return NewDTFieldType(
      ini.ReadString("strFieldTital", key, ""), ini.ReadString("strFieldName", key, ""),
      IntToFieldType(ini.ReadInteger("xcFieldType", key, 0)),
      IntToFieldDataType(ini.ReadInteger("xcFieldDataType", key, 0)),
      ini.ReadInteger("intFieldLen", key, 0), ini.ReadInteger("intOrder", key, number),
      ini.ReadInteger("intOutputFlag", key, 1), 0);
}

// Whether the orders name each position from 0 to Count - 1 exactly once.
bool OrdersArePermutation(const TOwnedDTFieldTypes& definitions) {
  std::vector<bool> taken(definitions.size(), false);
  for (const auto& definition : definitions) {
    const int32_t order = definition->intOrder;
    // The range tests must come before the index into taken. Of three definitions, orders 2, 0, 1
    // pass, 0, 1, 1 fail at the repeated 1, and 0, 1, 3 fail on the range.
    if (order < 0 || static_cast<size_t>(order) >= taken.size() || taken[order]) return false;
    taken[order] = true;
  }
  return true;
}
}  // namespace

bool ReadLayoutDefinitions(const TIniFile& Ini, TOwnedDTFieldTypes& Definitions) {
  const int high = Ini.ReadInteger(kFormatSection, "high", 0);
  // A missing "high" reads as 0 and is refused here, as is a layout of a single definition.
  if (high < 1 || high > kLayoutMaxHigh) return false;
  TOwnedDTFieldTypes read;
  for (int number = 0; number <= high; ++number) read.emplace_back(ReadDefinition(Ini, number));
  if (OrdersArePermutation(read))
    std::sort(read.begin(), read.end(),
              [](const auto& a, const auto& b) { return a->intOrder < b->intOrder; });
  Definitions = std::move(read);
  return true;
}

bool ReadEdgeTexts(const TIniFile& Ini, TEdgeTexts& Texts) {
  if (Ini.ReadInteger(kEdgeSection, "isExist", 0) != 1) return false;
  Texts.TopLeft = Ini.ReadString(kEdgeSection, "edtTopLeft", "");
  Texts.TopCenter = Ini.ReadString(kEdgeSection, "edtTopCenter", "");
  Texts.TopRight = Ini.ReadString(kEdgeSection, "edtTopRight", "");
  Texts.BottomLeft = Ini.ReadString(kEdgeSection, "edtBottomLeft", "");
  Texts.BottomCenter = Ini.ReadString(kEdgeSection, "edtBottomCenter", "");
  Texts.BottomRight = Ini.ReadString(kEdgeSection, "edtBottomRight", "");
  return true;
}

void CheckLayoutFields(const TOwnedDTFieldTypes& Definitions, const TFields& Result,
                       const std::string& FileName) {
  for (const auto& definition : Definitions)
    if (!Result.FindField(definition->strFieldName))
      throw TExceptGridLayoutFile(Format(kFieldNotInResult, FileName, definition->strFieldName));
}

// Column definitions of a grid: one TDTFieldType per column, made on the
// heap and handed to a grid manager, which owns them from then on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The kinds of column (xcFieldDataType).
enum TDTFieldDataKind : uint8_t {
  fdkNumber = 0,     // "#,##0.0000", summed in the totals row
  fdkText = 1,       // may carry the totals caption
  fdkCheckBox = 2,   // ticked when the cell text is "True"
  fdkPlainText = 3,  // never carries the totals caption
};
// xcFieldType of a shown column; any other value hides it.
constexpr uint8_t kFieldShown = 1;

struct TDTFieldType {
  std::string strFieldTital;  // column caption
  std::string strFieldName;   // result field and grid column name
  uint8_t xcFieldType = 0;
  uint8_t xcFieldDataType = fdkText;
  int32_t intFieldLen = 0;  // width in pixels
  int32_t intOrder = 0;     // position among the grid's definitions
  int32_t intOutputFlag = 0;
  int32_t Reserved = 0;
};
using PDTFieldType = TDTFieldType*;
using TDTFieldTypes = std::vector<PDTFieldType>;
// Definitions held by their owner, in column order.
using TOwnedDTFieldTypes = std::vector<std::unique_ptr<TDTFieldType>>;

// A new record holding the values as given; nothing is checked.
PDTFieldType NewDTFieldType(const std::string& Title, const std::string& FieldName,
                            uint8_t FieldType, uint8_t DataType, int32_t FieldLen, int32_t Order,
                            int32_t OutputFlag, int32_t Reserved);
// I when it lies from 0 to 3; otherwise 0 (hidden).
uint8_t IntToFieldType(int32_t I);
// I when it lies from 0 to 3; otherwise 1 (text).
uint8_t IntToFieldDataType(int32_t I);

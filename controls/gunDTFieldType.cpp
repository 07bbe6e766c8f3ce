/*
 * Builds column definitions on the heap and narrows plain integers to the one-byte codes they
 * hold.
 */
#include "controls/gunDTFieldType.h"

namespace {
bool IsKnownCode(int32_t value) { return value >= 0 && value <= 3; }
}  // namespace

PDTFieldType NewDTFieldType(const std::string& Title, const std::string& FieldName,
                            uint8_t FieldType, uint8_t DataType, int32_t FieldLen, int32_t Order,
                            int32_t OutputFlag, int32_t Reserved) {
  return new TDTFieldType{Title,    FieldName, FieldType,  DataType,
                          FieldLen, Order,     OutputFlag, Reserved};
}

// The range is tested before the cast narrows the value: 257 gives 0, where a bare cast would wrap
// to 1 and show the column.
uint8_t IntToFieldType(int32_t I) { return IsKnownCode(I) ? static_cast<uint8_t>(I) : 0; }

uint8_t IntToFieldDataType(int32_t I) {
  return IsKnownCode(I) ? static_cast<uint8_t>(I) : static_cast<uint8_t>(fdkText);
}

#include "quota/untSqlCondition.h"

#include "platform/rtl/Text.h"

std::string AndEquals(const char* column, const std::string& value) {
  return std::string(" and ") + column + "=" + QuotedStr(value);
}

/*
 * Collects column and value pairs and joins them into the lists an SQL statement needs. One stored
 * order serves the column and value lists, so the nth value always belongs to the nth column.
 */
#include "quota/untColumnValues.h"

#include "platform/rtl/Text.h"

namespace {
template <class Part>
std::string Joined(const std::vector<std::pair<std::string, std::string>>& pairs, Part part) {
  std::string text;
  for (const auto& pair : pairs) {
    // The comma goes before each part but the first, so a and b give "a,b" and no pairs give an
    // empty text.
    if (!text.empty()) text += ',';
    text += part(pair);
  }
  return text;
}
}  // namespace

void TColumnValues::Add(std::string column, std::string sqlValue) {
  pairs_.emplace_back(std::move(column), std::move(sqlValue));
}

void TColumnValues::AddText(std::string column, const std::string& field) {
  Add(std::move(column), QuotedStr(field));
}

void TColumnValues::AddTextIfSet(std::string column, const std::string& field) {
  if (!field.empty()) AddText(std::move(column), field);
}

std::string TColumnValues::ColumnList() const {
  return Joined(pairs_, [](const auto& pair) { return pair.first; });
}

std::string TColumnValues::ValueList() const {
  return Joined(pairs_, [](const auto& pair) { return pair.second; });
}

std::string TColumnValues::AssignmentList() const {
  return Joined(pairs_, [](const auto& pair) { return pair.first + "=" + pair.second; });
}

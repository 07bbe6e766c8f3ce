// The column/value pairs of one insert or update statement, kept in the
// order they were added; values are SQL texts already (literals, numerals).
#pragma once

#include <string>
#include <utility>
#include <vector>

class TColumnValues {
 public:
  void Add(std::string column, std::string sqlValue);
  // Adds the column with the field as an SQL string literal.
  void AddText(std::string column, const std::string& field);
  // Adds the column with the field as a literal only when the field holds
  // text; an empty field leaves the column out of the statement.
  void AddTextIfSet(std::string column, const std::string& field);

  // "c1,c2,..." for an insert's column list.
  std::string ColumnList() const;
  // "v1,v2,..." for an insert's value list.
  std::string ValueList() const;
  // "c1=v1,c2=v2,..." for an update's assignment list.
  std::string AssignmentList() const;

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

// TField and TFields: the columns of an open dataset, reading the values of
// its current row.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/RecordBuffer.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Variant.h"

class TDataSet;

class TField {
 public:
  TField(const TDataSet& dataSet, int index, std::string fieldName);

  const std::string& FieldName() const { return fieldName_; }
  int Index() const { return index_; }

  // The value of the current row. An empty dataset reads as Null; a closed
  // one raises EDatabaseError. Null reads as "", 0 and False.
  bool IsNull() const;
  std::string AsString() const;
  // How the engine gave the current value (Null for an empty dataset).
  TCellKind Kind() const;
  // A text value as it lies in the row, not copied: valid until the dataset
  // moves or closes. Empty for a value that is no text.
  std::string_view TextView() const;
  // Text that is no number raises EConvertError; floats round half to even.
  int AsInteger() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  Variant Value() const;

 private:
  // Null for an empty dataset.
  const TDbCell* Cell() const;
  std::string_view Text(const TDbCell& cell) const;

  const TDataSet& dataSet_;
  int index_;
  std::string fieldName_;
};

class TFields {
 public:
  int Count() const { return static_cast<int>(fields_.size()); }
  // Raises EListError outside the list.
  TField* Fields(int index) const;
  TField* operator[](int index) const { return Fields(index); }
  // Names compare without regard to ASCII letter case; the first match wins.
  TField* FindField(std::string_view name) const;
  // Raises EDatabaseError "Field 'name' not found".
  TField* FieldByName(std::string_view name) const;

  void Clear() { fields_.clear(); }
  void Add(std::unique_ptr<TField> field) { fields_.push_back(std::move(field)); }

 private:
  std::vector<std::unique_ptr<TField>> fields_;
};

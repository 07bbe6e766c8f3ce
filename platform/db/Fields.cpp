/*
 * Reads typed values from the dataset's current row. A field stores its column index, not a value,
 * and asks the dataset for the cell on each call, so one TField follows the navigation and a
 * closed dataset raises from CurrentCell. The accessors convert by the kind of the cell at hand,
 * which SQLite allows to differ from row to row within one column.
 */
#include "platform/db/Fields.h"

#include <limits>

#include "platform/db/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Text.h"

TField::TField(const TDataSet& dataSet, int index, std::string fieldName)
    : dataSet_(dataSet), index_(index), fieldName_(std::move(fieldName)) {}

const TDbCell* TField::Cell() const { return dataSet_.CurrentCell(index_); }

std::string_view TField::Text(const TDbCell& cell) const { return dataSet_.CellText(cell); }

bool TField::IsNull() const {
  const TDbCell* cell = Cell();
  // No cell means there is no row; a cell of kind Null means the row holds NULL.
  return !cell || cell->kind == TCellKind::Null;
}

std::string TField::AsString() const {
  const TDbCell* cell = Cell();
  if (!cell) return {};
  switch (cell->kind) {
    case TCellKind::Integer:
      return IntToStr(cell->integer);
    case TCellKind::Float:
      return FloatToStr(cell->real);
    case TCellKind::Text:
      return std::string(Text(*cell));
    case TCellKind::Null:
      break;
  }
  return {};
}

TCellKind TField::Kind() const {
  const TDbCell* cell = Cell();
  return cell ? cell->kind : TCellKind::Null;
}

std::string_view TField::TextView() const {
  const TDbCell* cell = Cell();
  // A number gives an empty view here although AsString would format it, and so does an empty
  // text; Kind tells these cases apart.
  return cell && cell->kind == TCellKind::Text ? Text(*cell) : std::string_view();
}

int TField::AsInteger() const {
  const TDbCell* cell = Cell();
  if (!cell || cell->kind == TCellKind::Null) return 0;
  int64_t value = 0;
  if (cell->kind == TCellKind::Integer) {
    value = cell->integer;
  } else if (cell->kind == TCellKind::Float) {
    // Rounding comes before the range check: 2147483647.4 becomes 2147483647 and passes, while
    // 2147483647.5 becomes 2147483648 and is refused.
    value = RoundHalfEven(cell->real);
  } else {
    const std::string_view text = Text(*cell);
    int parsed = 0;
    // Text is parsed straight into an int and returned from this branch, so the range check below
    // concerns only integers and floats.
    if (!TryStrToInt(text, parsed))
      throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return parsed;
  }
  // The value stays in 64 bits until here because the engine's integers can exceed an int:
  // 3000000000 raises instead of being cut off.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw EConvertError("'" + IntToStr(value) + "' is not a valid integer value");
  return static_cast<int>(value);
}

double TField::AsFloat() const {
  const TDbCell* cell = Cell();
  if (!cell || cell->kind == TCellKind::Null) return 0;
  if (cell->kind == TCellKind::Integer) return static_cast<double>(cell->integer);
  if (cell->kind == TCellKind::Float) return cell->real;
  return StrToFloat(Text(*cell));
}

Currency TField::AsCurrency() const {
  const TDbCell* cell = Cell();
  if (!cell || cell->kind == TCellKind::Null) return Currency();
  // Integers and text are converted directly rather than by way of AsFloat, as a double cannot
  // hold a decimal fraction such as 0.1 exactly.
  if (cell->kind == TCellKind::Integer) return Currency(cell->integer);
  if (cell->kind == TCellKind::Float) return CurrFromDouble(cell->real);
  return StrToCurr(Text(*cell));
}

// Keeps Null apart from a stored 0 or empty text, which AsInteger, AsFloat and AsString do not.
Variant TField::Value() const {
  const TDbCell* cell = Cell();
  if (!cell) return Variant::Null();
  switch (cell->kind) {
    case TCellKind::Integer:
      return Variant(cell->integer);
    case TCellKind::Float:
      return Variant(cell->real);
    case TCellKind::Text:
      return Variant(std::string(Text(*cell)));
    case TCellKind::Null:
      break;
  }
  return Variant::Null();
}

TField* TFields::Fields(int index) const {
  // The index is checked while still signed, since -1 cast to size_t would be a huge position.
  CheckListIndex(index, Count());
  return fields_[static_cast<size_t>(index)].get();
}

TField* TFields::FindField(std::string_view name) const {
  // Searches in column order, so when a join returns two columns named ID, the second can be
  // reached only by its index.
  for (const auto& field : fields_)
    if (SameText(field->FieldName(), name)) return field.get();
  return nullptr;
}

TField* TFields::FieldByName(std::string_view name) const {
  TField* field = FindField(name);
  // Raising here lets FieldValues use the returned pointer without a null check.
  if (!field) throw EDatabaseError("Field '" + std::string(name) + "' not found");
  return field;
}

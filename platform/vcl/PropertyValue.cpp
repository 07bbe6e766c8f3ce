/*
 * Gives typed access to a value read from a form resource. Each reader checks Kind before it
 * touches the matching member, and a mismatch ends in Fail, which throws with the file and line of
 * the value. Property setters' conversions can therefore use the result without checks of their
 * own.
 */
#include "platform/vcl/PropertyValue.h"

#include "platform/rtl/Exceptions.h"

void TPropValue::Fail(const std::string& message) const {
  throw EFilerError(FileName + "(" + std::to_string(Line) + "): " + message);
}

TFormReadContext& TPropValue::Context() const {
  // ReadContext is null for a value built without a reader; Fail throws, so the dereference below
  // is reached only with a context.
  if (!ReadContext) Fail("Value read outside a form resource");
  return *ReadContext;
}

const char* TPropValue::KindName() const {
  switch (Kind) {
    case TKind::Integer:
      return "integer";
    case TKind::Float:
      return "number";
    case TKind::String:
      return "string";
    case TKind::Identifier:
      return "identifier";
    case TKind::Set:
      return "set";
    case TKind::List:
      return "list";
    case TKind::Collection:
      return "collection";
  }
  // Reached only when Kind holds none of the enumerators.
  return "value";
}

int64_t TPropValue::AsInteger() const {
  if (Kind != TKind::Integer) Fail(std::string("Integer expected, found ") + KindName());
  return Integer;
}

double TPropValue::AsFloat() const {
  // A whole number such as 12 is accepted as 12.0; the reverse does not hold, as AsInteger rejects
  // a Float.
  if (Kind == TKind::Integer) return static_cast<double>(Integer);
  if (Kind != TKind::Float) Fail(std::string("Number expected, found ") + KindName());
  return Float;
}

bool TPropValue::AsBoolean() const {
  if (Kind == TKind::Identifier) {
    // The match is case-sensitive: "true" fails like any other identifier.
    if (Text == "True") return true;
    if (Text == "False") return false;
  }
  Fail("True or False expected");
}

const std::string& TPropValue::AsString() const {
  if (Kind != TKind::String) Fail(std::string("String expected, found ") + KindName());
  return Text;
}

const std::string& TPropValue::AsIdentifier() const {
  if (Kind != TKind::Identifier) Fail(std::string("Identifier expected, found ") + KindName());
  return Text;
}

std::vector<std::string> TPropValue::AsStrings() const {
  if (Kind != TKind::List) Fail(std::string("List of strings expected, found ") + KindName());
  std::vector<std::string> result;
  // One entry that is not a string fails the whole call, with that entry's own line; an empty list
  // gives an empty vector.
  for (const TPropValue& item : Items) result.push_back(item.AsString());
  return result;
}

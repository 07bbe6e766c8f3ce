// A value of one of the kinds the database and the host hand over.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include "platform/rtl/Currency.h"

enum class TVarType {
  varEmpty,
  varNull,
  varBoolean,
  varInteger,
  varDouble,
  varCurrency,
  varString
};

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(bool value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Variant(T value) : value_(static_cast<int64_t>(value)) {}
  Variant(double value) : value_(value) {}
  Variant(Currency value) : value_(value) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(const char* value) : value_(std::string(value)) {}

  static Variant Null();
  TVarType VarType() const;
  bool IsNull() const { return VarType() == TVarType::varNull; }
  bool IsEmpty() const { return VarType() == TVarType::varEmpty; }

  // The plain conversions. Null, and text that is no number (or no Boolean),
  // raise EVariantError "Could not convert variant of type (Null) into type
  // (String)" and the like. Empty gives "", 0 or False. Boolean True is "True"
  // and, as a number, -1. Doubles become text through FloatToStr, money
  // through CurrToNumeral; numbers round half to even to integers.
  std::string AsString() const;
  int64_t AsInteger() const;
  double AsDouble() const;
  Currency AsCurrency() const;
  bool AsBoolean() const;

  // Null equals Null only; Empty equals Empty only; numbers compare by value
  // whatever their kind; texts compare exactly; a text and a number compare
  // as numbers when the text is one, else they differ.
  friend bool operator==(const Variant& a, const Variant& b);

 private:
  struct NullTag {
    bool operator==(const NullTag&) const = default;
  };
  explicit Variant(NullTag tag) : value_(tag) {}
  [[noreturn]] void RaiseCannotConvert(TVarType target) const;

  std::variant<std::monostate, NullTag, bool, int64_t, double, Currency, std::string> value_;
};

// The variant as text, Null and Empty as "".
std::string VarToStr(const Variant& value);
// The type name of a kind as conversion errors show it: "Null", "String"...
const char* VarTypeName(TVarType type);

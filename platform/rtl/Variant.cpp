/*
 * Converts and compares values whose kind is known only at run time. The position of the active
 * alternative in value_ is the kind, and each conversion switches on it. A case that succeeds
 * returns at once; one that cannot leaves the switch and reaches RaiseCannotConvert at the end,
 * which is how Null always fails. Comparison settles Null, Empty and two texts first, then
 * compares exactly where both kinds allow it, and falls back to doubles for the rest.
 */
#include "platform/rtl/Variant.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Text.h"

namespace {

// Boolean True as a number has all bits set, so a True variant equals the integer -1 and not 1.
constexpr int64_t kBooleanTrue = -1;

// Money to a whole number, a half going to the even neighbour.
int64_t RoundCurrency(Currency value) {
  // Division truncates towards zero, so the remainder carries the sign of the value and each
  // direction needs its own test. 2.5 has quotient 2, which is even, and stays 2; 3.5 goes to 4,
  // -2.5 to -2 and -3.5 to -4.
  const int64_t quotient = value.Raw() / Currency::kScale;
  const int64_t remainder = value.Raw() % Currency::kScale;
  const int64_t half = Currency::kScale / 2;
  if (remainder > half || (remainder == half && quotient % 2 != 0)) return quotient + 1;
  if (remainder < -half || (remainder == -half && quotient % 2 != 0)) return quotient - 1;
  return quotient;
}

}  // namespace

// The tag makes Null an alternative of its own, apart from the monostate of a default-constructed,
// Empty variant.
Variant Variant::Null() { return Variant(NullTag{}); }

// Relies on TVarType listing the kinds in the same order as the alternatives of value_; a new kind
// must go to the same place in both.
TVarType Variant::VarType() const { return static_cast<TVarType>(value_.index()); }

const char* VarTypeName(TVarType type) {
  switch (type) {
    case TVarType::varEmpty:
      return "Empty";
    case TVarType::varNull:
      return "Null";
    case TVarType::varBoolean:
      return "Boolean";
    case TVarType::varInteger:
      return "Integer";
    case TVarType::varDouble:
      return "Double";
    case TVarType::varCurrency:
      return "Currency";
    case TVarType::varString:
      return "String";
  }
  // Reached only by a value outside the enumeration, as each kind returns above.
  return "Unknown";
}

// Never returns, which is why the conversions can end with this call and no return statement.
void Variant::RaiseCannotConvert(TVarType target) const {
  throw EVariantError(std::string("Could not convert variant of type (") + VarTypeName(VarType()) +
                      ") into type (" + VarTypeName(target) + ")");
}

std::string Variant::AsString() const {
  switch (VarType()) {
    case TVarType::varEmpty:
      return {};
    case TVarType::varNull:
      // Null leaves the switch for the error below; VarToStr is the variant that tolerates it.
      break;
    case TVarType::varBoolean:
      return std::get<bool>(value_) ? "True" : "False";
    case TVarType::varInteger:
      return IntToStr(std::get<int64_t>(value_));
    case TVarType::varDouble:
      return FloatToStr(std::get<double>(value_));
    case TVarType::varCurrency:
      return CurrToNumeral(std::get<Currency>(value_));
    case TVarType::varString:
      return std::get<std::string>(value_);
  }
  RaiseCannotConvert(TVarType::varString);
}

int64_t Variant::AsInteger() const {
  // An EOverflow raised by a conversion inside ends in the empty handler, so callers see the same
  // EVariantError as for unreadable text.
  try {
    switch (VarType()) {
      case TVarType::varEmpty:
        return 0;
      case TVarType::varNull:
        break;
      case TVarType::varBoolean:
        return std::get<bool>(value_) ? kBooleanTrue : 0;
      case TVarType::varInteger:
        return std::get<int64_t>(value_);
      case TVarType::varDouble:
        return RoundHalfEven(std::get<double>(value_));
      case TVarType::varCurrency:
        return RoundCurrency(std::get<Currency>(value_));
      case TVarType::varString: {
        const std::string& text = std::get<std::string>(value_);
        int64_t integer = 0;
        // Whole numbers are read directly first, as a detour through double would lose digits:
        // 9007199254740993 would become 9007199254740992.
        if (TryStrToInt64(text, integer)) return integer;
        double number = 0;
        // Text that is a number but no 64-bit integer is rounded like a Double.
        if (TryStrToFloat(text, number)) return RoundHalfEven(number);
        break;
      }
    }
  } catch (const EOverflow&) {
    // Too large for an integer: reported as a failed conversion below.
  }
  RaiseCannotConvert(TVarType::varInteger);
}

double Variant::AsDouble() const {
  switch (VarType()) {
    case TVarType::varEmpty:
      return 0;
    case TVarType::varNull:
      break;
    case TVarType::varBoolean:
      return std::get<bool>(value_) ? kBooleanTrue : 0;
    case TVarType::varInteger:
      return static_cast<double>(std::get<int64_t>(value_));
    case TVarType::varDouble:
      return std::get<double>(value_);
    case TVarType::varCurrency:
      return std::get<Currency>(value_).ToDouble();
    case TVarType::varString: {
      double number = 0;
      if (TryStrToFloat(std::get<std::string>(value_), number)) return number;
      break;
    }
  }
  RaiseCannotConvert(TVarType::varDouble);
}

Currency Variant::AsCurrency() const {
  // As in AsInteger, an overflow turns into the conversion error instead of reaching the caller as
  // EOverflow.
  try {
    switch (VarType()) {
      case TVarType::varEmpty:
        return Currency();
      case TVarType::varNull:
        break;
      case TVarType::varBoolean:
        // True is -1 as money too, in line with the other numeric conversions.
        return Currency(std::get<bool>(value_) ? kBooleanTrue : 0);
      case TVarType::varInteger:
        return Currency(std::get<int64_t>(value_));
      case TVarType::varDouble:
        return CurrFromDouble(std::get<double>(value_));
      case TVarType::varCurrency:
        return std::get<Currency>(value_);
      case TVarType::varString: {
        Currency money;
        if (TryStrToCurr(std::get<std::string>(value_), money)) return money;
        break;
      }
    }
  } catch (const EOverflow&) {
    // Outside the money range: reported as a failed conversion below.
  }
  RaiseCannotConvert(TVarType::varCurrency);
}

bool Variant::AsBoolean() const {
  switch (VarType()) {
    case TVarType::varEmpty:
      return false;
    case TVarType::varNull:
      break;
    case TVarType::varBoolean:
      return std::get<bool>(value_);
    case TVarType::varInteger:
      return std::get<int64_t>(value_) != 0;
    case TVarType::varDouble:
      return std::get<double>(value_) != 0;
    case TVarType::varCurrency:
      // The scaled raw value is tested, so even the smallest fraction of money counts as True.
      return std::get<Currency>(value_).Raw() != 0;
    case TVarType::varString: {
      const std::string& text = std::get<std::string>(value_);
      // The words are tried before numbers, ignoring ASCII case and surrounding blanks: " TRUE "
      // is True. Other text must be a number, where anything but zero is True.
      if (SameText(Trim(text), "True")) return true;
      if (SameText(Trim(text), "False")) return false;
      double number = 0;
      if (TryStrToFloat(text, number)) return number != 0;
      break;
    }
  }
  RaiseCannotConvert(TVarType::varBoolean);
}

bool operator==(const Variant& a, const Variant& b) {
  const TVarType ta = a.VarType();
  const TVarType tb = b.VarType();
  const auto isSpecial = [](TVarType t) {
    return t == TVarType::varNull || t == TVarType::varEmpty;
  };
  // Must come before the conversions: Empty would convert to 0 and equal it, and Null would raise.
  if (isSpecial(ta) || isSpecial(tb)) return ta == tb;
  if (ta == TVarType::varString && tb == TVarType::varString) return a.value_ == b.value_;
  const auto isWhole = [](TVarType t) {
    return t == TVarType::varBoolean || t == TVarType::varInteger;
  };
  // Compared as integers because doubles cannot tell neighbours beyond 2^53 apart.
  if (isWhole(ta) && isWhole(tb)) return a.AsInteger() == b.AsInteger();
  // A text that is no number differs from every number.
  double da = 0;
  double db = 0;
  // At most one side is text from here on, since two texts were settled above. Its number goes
  // straight into da or db, and failure means unequal, not an exception.
  if (ta == TVarType::varString && !TryStrToFloat(std::get<std::string>(a.value_), da))
    return false;
  if (tb == TVarType::varString && !TryStrToFloat(std::get<std::string>(b.value_), db))
    return false;
  // Two money values compare exactly, without passing through double.
  if (ta == TVarType::varCurrency && tb == TVarType::varCurrency) return a.value_ == b.value_;
  // Only a side that is not text still needs converting; the parsed one is kept.
  if (ta != TVarType::varString) da = a.AsDouble();
  if (tb != TVarType::varString) db = b.AsDouble();
  return da == db;
}

std::string VarToStr(const Variant& value) {
  // Null is caught before AsString, which would raise; Empty already gives "" there.
  return value.IsNull() ? std::string() : value.AsString();
}

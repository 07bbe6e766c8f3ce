#include "shell/HostVariant.h"

#include <cstdint>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "shell/CountedText.h"

namespace {
THostVariant HostVariantOf(THostVarType type) {
  THostVariant value{};
  value.VType = type;
  return value;
}
}  // namespace

Variant HostVariantToVariant(const THostVariant& value) {
  switch (value.VType) {
    case hvtEmpty:
      return Variant();
    case hvtNull:
      return Variant::Null();
    case hvtInteger:
      return Variant(value.VInteger);
    case hvtDouble:
      return Variant(value.VDouble);
    case hvtCurrency:
      return Variant(Currency::FromRaw(value.VCurrency));
    case hvtBoolean:
      return Variant(value.VBoolean != 0);
    case hvtString:
      return Variant(ReadCountedText(value.VString));
  }
  throw EVariantError(Format("Invalid variant type (%d)", value.VType));
}

THostVariant VariantToHostVariant(const Variant& value) {
  switch (value.VarType()) {
    case TVarType::varEmpty:
      return HostVariantOf(hvtEmpty);
    case TVarType::varNull:
      return HostVariantOf(hvtNull);
    case TVarType::varBoolean: {
      THostVariant result = HostVariantOf(hvtBoolean);
      result.VBoolean = value.AsBoolean() ? -1 : 0;
      return result;
    }
    case TVarType::varInteger: {
      // The host's integers are 32 bits wide; a wider one travels as a double.
      const int64_t number = value.AsInteger();
      if (number < INT32_MIN || number > INT32_MAX)
        return VariantToHostVariant(Variant(static_cast<double>(number)));
      THostVariant result = HostVariantOf(hvtInteger);
      result.VInteger = static_cast<int32_t>(number);
      return result;
    }
    case TVarType::varDouble: {
      THostVariant result = HostVariantOf(hvtDouble);
      result.VDouble = value.AsDouble();
      return result;
    }
    case TVarType::varCurrency: {
      THostVariant result = HostVariantOf(hvtCurrency);
      result.VCurrency = value.AsCurrency().Raw();
      return result;
    }
    case TVarType::varString: {
      THostVariant result = HostVariantOf(hvtString);
      result.VString = NewCountedText(value.AsString());
      return result;
    }
  }
  throw EVariantError("Invalid variant type");
}

void ClearHostVariant(THostVariant& value) {
  if (value.VType == hvtString) FreeCountedText(value.VString);
  value = HostVariantOf(hvtEmpty);
}

#include "quota/gunProportionalSplit.h"

TProportionalSplit SplitByPercent(Currency Total, Currency Percent) {
  TProportionalSplit split;
  if (Percent != Currency()) {
    // Both values are whole numbers of 1/10000, so the product is exact in
    // extended precision for any realistic amount and a half stays a half.
    constexpr long double kHundredPercentRaw = 100.0L * Currency::kScale;
    const long double share = static_cast<long double>(Percent.Raw()) *
                              static_cast<long double>(Total.Raw()) / kHundredPercentRaw;
    split.Authorised = Currency::FromRaw(RoundHalfEven(share));
  }
  split.Direct = Total - split.Authorised;
  return split;
}

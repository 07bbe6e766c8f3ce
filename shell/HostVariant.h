// Conversions between the platform's Variant and the 16-byte variant a host
// item holds. A text value is a counted text the host variant owns.
#pragma once

#include "platform/rtl/Variant.h"
#include "shell/HostRecords.h"

// Texts (the host's 8-bit text and OLE text, read as UTF-16) become text,
// every integer kind an integer (an unsigned 64-bit one beyond the
// platform's range a double), money and decimals with up to four places
// money, other decimals and floating kinds a double, and a date the text
// "yyyy-mm-dd", with " hh:nn:ss" when it has a time of day. Raises
// EVariantError for a type code of another kind (arrays, references,
// objects) and for a date or decimal out of its range.
Variant HostVariantToVariant(const THostVariant& value);
// A host variant holding `value`; release it with ClearHostVariant.
THostVariant VariantToHostVariant(const Variant& value);
// Frees what the host variant owns and leaves it Empty.
void ClearHostVariant(THostVariant& value);

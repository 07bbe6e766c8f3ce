// Conversions between the platform's Variant and the 16-byte variant a host
// item holds. A text value is a counted text the host variant owns.
#pragma once

#include "platform/rtl/Variant.h"
#include "shell/HostRecords.h"

// Raises EVariantError for a type code the platform has no kind for.
Variant HostVariantToVariant(const THostVariant& value);
// A host variant holding `value`; release it with ClearHostVariant.
THostVariant VariantToHostVariant(const Variant& value);
// Frees what the host variant owns and leaves it Empty.
void ClearHostVariant(THostVariant& value);

// The layer's alignments as Qt alignments.
#pragma once

#include <Qt>

#include "platform/vcl/Controls.h"

Qt::Alignment HorizontalAlignment(TAlignment alignment);

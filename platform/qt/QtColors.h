// The layer's colours as Qt colours.
#pragma once

#include <QColor>

#include "platform/vcl/Graphics.h"

// Whether the colour is one the control shows itself (an exact colour or a
// system colour other than the default face), rather than the style's own.
bool ShowsOwnColor(TColor color);
// The Qt colour of an exact or system colour; invalid for clNone and
// clDefault.
QColor QtColor(TColor color);

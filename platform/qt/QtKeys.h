// Qt key events in the layer's terms: virtual key codes, shift states and
// the 8-bit character a key press types.
#pragma once

#include <QKeyEvent>
#include <cstdint>

#include "platform/vcl/Events.h"

// The Windows virtual key code of the key, 0 for keys the layer has none for.
uint16_t VirtualKeyOf(const QKeyEvent& event);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The character the key types as the layer's key press sees it (Enter #13,
// Esc #27, Backspace #8, printable ASCII); 0 when it types none of those.
char KeyCharOf(const QKeyEvent& event);

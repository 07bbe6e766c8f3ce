/*
 * Translates a Qt key event into a virtual key code, a shift set and an 8-bit character. The
 * functions keep no state and do not call each other, so one event can be put to each of them in
 * any order.
 */
#include "platform/qt/QtKeys.h"

namespace {
struct KeyCode {
  int qtKey;
  uint16_t virtualKey;
};

// Several Qt keys may share one code: Qt reports Shift+Tab as Key_Backtab, which maps to 0x09 just
// as Key_Tab does.
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Backtab, 0x09},
    {Qt::Key_Return, 0x0D},    {Qt::Key_Enter, 0x0D},  {Qt::Key_Shift, 0x10},
    {Qt::Key_Control, 0x11},   {Qt::Key_Alt, 0x12},    {Qt::Key_Escape, 0x1B},
    {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},   {Qt::Key_Left, 0x25},
    {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},  {Qt::Key_Down, 0x28},
    {Qt::Key_Insert, 0x2D},    {Qt::Key_Delete, 0x2E}, {Qt::Key_Menu, 0x5D},
};

// Keys of the numeric keypad that have virtual keys of their own.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, 0x6A},
    {Qt::Key_Plus, 0x6B},
    {Qt::Key_Minus, 0x6D},
};
}  // namespace

uint16_t VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  // Qt numbers these keys by their ASCII codes, which are also their virtual key codes: Key_A is
  // 0x41 in both.
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
    return static_cast<uint16_t>(key);
  // Both ranges are contiguous, so the offset carries over: F5 gives 0x70 + 4 = 0x74.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
    return static_cast<uint16_t>(0x70 + key - Qt::Key_F1);
  // Without the keypad modifier a plus finds no entry below and gives 0. Keypad keys not in this
  // table, such as Enter, go on to the named keys.
  if (event.modifiers() & Qt::KeypadModifier)
    for (const KeyCode& keypad : kKeypadKeys)
      if (keypad.qtKey == key) return keypad.virtualKey;
  for (const KeyCode& named : kNamedKeys)
    if (named.qtKey == key) return named.virtualKey;
  return 0;
}

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
  TShiftState shift;
  if (modifiers & Qt::ShiftModifier) shift.Include(ssShift);
  if (modifiers & Qt::ControlModifier) shift.Include(ssCtrl);
  if (modifiers & Qt::AltModifier) shift.Include(ssAlt);
  return shift;
}

char KeyCharOf(const QKeyEvent& event) {
  // Decided before the modifier test, so Ctrl+Enter still gives '\r'.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return '\r';
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return '\b';
    default:
      break;
  }
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  const QString text = event.text();
  if (text.size() != 1) return 0;
  const char16_t c = text.front().unicode();
  // The range is tested on the full UTF-16 unit before the cast, so a wider character gives 0 and
  // is not cut down to a wrong byte.
  return c >= 0x20 && c < 0x7F ? static_cast<char>(c) : 0;
}

// What a numeric edit accepts as typed text.
#pragma once

#include <string_view>

#include "platform/rtl/Currency.h"

// Reads the text a user typed into a numeric edit. Accepted: blanks around;
// an optional "-"; digits, optionally grouped by "," in threes; an optional
// point followed by at most `decimals` digits (no point when decimals is 0).
// The empty text and the beginnings "-", ".", "-." stand for 0, so that a
// user can clear the box and type a number key by key. Anything else
// (letters, exponents, "+", misplaced separators, more decimals, a value
// beyond the money range) is refused: the result is false and `value` is
// left alone.
bool ParseNumEntry(std::string_view text, int decimals, Currency& value);

/*
 * Compares two interface identifiers field by field, D4 as raw bytes.
 */
#include "shell/untIShareResRefManager.h"

#include <cstring>

bool IsEqualGUID(const TGUID& a, const TGUID& b) {
  return a.D1 == b.D1 && a.D2 == b.D2 && a.D3 == b.D3 && std::memcmp(a.D4, b.D4, sizeof a.D4) == 0;
}

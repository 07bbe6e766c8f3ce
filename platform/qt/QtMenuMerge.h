// The menu bar of an MDI frame while a child window is active: the child's
// top items take the place of the frame's items with the same GroupIndex;
// the frame's other items stay; all go in ascending GroupIndex order, the
// frame's before the child's within one group, each side in its own order.
#pragma once

#include <vector>

#include "platform/qt/QtMenuPeer.h"

std::vector<TQtMenuEntry> MergedMenuEntries(const std::vector<TQtMenuEntry>& frame,
                                            const std::vector<TQtMenuEntry>& child);

/*
 * Joins two lists of menu entries into one, filtering by group before sorting.
 */
#include "platform/qt/QtMenuMerge.h"

#include <algorithm>
#include <set>

std::vector<TQtMenuEntry> MergedMenuEntries(const std::vector<TQtMenuEntry>& frame,
                                            const std::vector<TQtMenuEntry>& child) {
  std::set<int> childGroups;
  for (const TQtMenuEntry& entry : child) childGroups.insert(entry.GroupIndex);
  std::vector<TQtMenuEntry> merged;
  // Frame groups 0, 1, 9 and child groups 1, 5 give the frame's 0, the child's 1 and 5, then the
  // frame's 9.
  for (const TQtMenuEntry& entry : frame)
    if (!childGroups.count(entry.GroupIndex)) merged.push_back(entry);
  merged.insert(merged.end(), child.begin(), child.end());
  std::stable_sort(merged.begin(), merged.end(), [](const TQtMenuEntry& a, const TQtMenuEntry& b) {
    return a.GroupIndex < b.GroupIndex;
  });
  return merged;
}

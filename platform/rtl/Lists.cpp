/*
 * Implements a pointer list and a text list with attached objects, both on top of std::vector.
 * Every access by position passes CheckListIndex before the vector is touched, so a bad index
 * throws and leaves the list unchanged. Searches run from the front and return -1 when nothing
 * matches.
 */
#include "platform/rtl/Lists.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

QS_IMPLEMENT_CLASS(TList, TObject)
QS_IMPLEMENT_CLASS(TStringList, TObject)

void CheckListIndex(int index, int count) {
  // A -1 from a failed search raises here too if it is used as an index.
  if (index < 0 || index >= count) {
    throw EListError(Format("List index out of bounds (%d)", index));
  }
}

void* TList::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void TList::SetItems(int index, void* item) {
  CheckListIndex(index, Count());
  items_[static_cast<size_t>(index)] = item;
}

int TList::Add(void* item) {
  items_.push_back(item);
  return Count() - 1;
}

void TList::Insert(int index, void* item) {
  // The extra one admits the end position: a list of 3 accepts 0 to 3 and raises for 4.
  CheckListIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, item);
}

void TList::Delete(int index) {
  CheckListIndex(index, Count());
  items_.erase(items_.begin() + index);
}

int TList::Remove(void* item) {
  const int index = IndexOf(item);
  // Skipped for a missing item, as Delete would raise for -1.
  if (index >= 0) Delete(index);
  return index;
}

int TList::IndexOf(const void* item) const {
  const auto found = std::find(items_.begin(), items_.end(), item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

const std::string& TStringList::Strings(int index) const {
  CheckListIndex(index, Count());
  // The reference points into the vector, so adding, inserting or deleting entries can invalidate
  // it; copy the text to keep it longer.
  return entries_[static_cast<size_t>(index)].text;
}

void TStringList::SetStrings(int index, const std::string& text) {
  CheckListIndex(index, Count());
  // The object beside the text stays attached.
  entries_[static_cast<size_t>(index)].text = text;
}

TObject* TStringList::Objects(int index) const {
  CheckListIndex(index, Count());
  return entries_[static_cast<size_t>(index)].object;
}

void TStringList::SetObject(int index, TObject* object) {
  CheckListIndex(index, Count());
  // The previous object is only forgotten, not destroyed.
  entries_[static_cast<size_t>(index)].object = object;
}

int TStringList::AddObject(const std::string& text, TObject* object) {
  entries_.push_back({text, object});
  return Count() - 1;
}

void TStringList::InsertObject(int index, const std::string& text, TObject* object) {
  CheckListIndex(index, Count() + 1);
  entries_.insert(entries_.begin() + index, {text, object});
}

void TStringList::Delete(int index) {
  CheckListIndex(index, Count());
  entries_.erase(entries_.begin() + index);
}

int TStringList::IndexOf(std::string_view text) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [text](const Entry& entry) {
    return SameText(entry.text, text);
  });
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

int TStringList::IndexOfObject(const TObject* object) const {
  // Compares addresses, so nullptr finds the first entry that has no object.
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [object](const Entry& entry) { return entry.object == object; });
  return found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin());
}

std::string TStringList::Text() const {
  std::string text;
  // The last entry gets a line end as well: "a" and "b" give "a\r\nb\r\n", and an empty list gives
  // an empty text.
  for (const Entry& entry : entries_) text += entry.text + "\r\n";
  return text;
}

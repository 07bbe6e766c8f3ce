// TList (pointers) and TStringList (texts with an object beside each).
// Neither owns what it points to. A position outside the list raises
// EListError "List index out of bounds (n)".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/Objects.h"

// Raises EListError "List index out of bounds (index)" unless 0 <= index < count.
void CheckListIndex(int index, int count);

class TList : public TObject {
  QS_CLASS(TList, TObject)

 public:
  TList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  void* Items(int index) const;
  void* operator[](int index) const { return Items(index); }
  void SetItems(int index, void* item);
  int Add(void* item);
  // Index may be Count() to append.
  void Insert(int index, void* item);
  void Delete(int index);
  // Deletes the first occurrence; its former index, or -1.
  int Remove(void* item);
  int IndexOf(const void* item) const;
  void Clear() { items_.clear(); }

 private:
  std::vector<void*> items_;
};

// Unsorted, duplicates accepted, IndexOf ignores ASCII letter case.
class TStringList : public TObject {
  QS_CLASS(TStringList, TObject)

 public:
  TStringList() = default;

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::string& Strings(int index) const;
  void SetStrings(int index, const std::string& text);
  TObject* Objects(int index) const;
  void SetObject(int index, TObject* object);

  int Add(const std::string& text) { return AddObject(text, nullptr); }
  int AddObject(const std::string& text, TObject* object);
  // Index may be Count() to append.
  void Insert(int index, const std::string& text) { InsertObject(index, text, nullptr); }
  void InsertObject(int index, const std::string& text, TObject* object);
  void Delete(int index);
  void Clear() { entries_.clear(); }

  // The first entry whose text equals `text` (ASCII case ignored), or -1.
  int IndexOf(std::string_view text) const;
  int IndexOfObject(const TObject* object) const;
  // Every line followed by "\r\n", as the component library writes it.
  std::string Text() const;

 private:
  struct Entry {
    std::string text;
    TObject* object;
  };
  std::vector<Entry> entries_;
};

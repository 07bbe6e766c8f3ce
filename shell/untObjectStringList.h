// TObjectStringList: a name-to-object list guarded by one critical section.
// Entries keep the order they were added in, duplicate names are accepted
// and names compare without regard to letter case. The list owns none of its
// objects.
#pragma once

#include <string>

#include "platform/rtl/Lists.h"
#include "platform/rtl/SyncObjs.h"

class TObjectStringList : public TObject {
  QS_CLASS(TObjectStringList, TObject)

 public:
  TObjectStringList();

  // Each operation holds the lock for its one call on the inner list.
  int AddObject(const std::string& name, TObject* object);
  // Raises EListError outside the list; the object is not freed.
  void Delete(int position);
  // Raises EListError outside the list.
  TObject* GetObject(int position);
  // The first entry named `name` (letter case ignored), or -1.
  int IndexOf(const std::string& name);
  int Count();

  // The lock the operations take; re-entrant, so a caller may hold it across
  // a sequence of operations.
  void Lock() { guard_.Enter(); }
  void Unlock() { guard_.Leave(); }

 private:
  TOwned<TStringList> list_;
  TCriticalSection guard_;
};

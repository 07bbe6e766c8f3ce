/*
 * Forwards each operation to an inner string list under a scoped lock. A position can go stale
 * once the lock is released, so pairing IndexOf with GetObject or Delete needs Lock held across
 * both.
 */
#include "shell/untObjectStringList.h"

QS_IMPLEMENT_CLASS(TObjectStringList, TObject)

TObjectStringList::TObjectStringList() : list_(New<TStringList>()) {}

int TObjectStringList::AddObject(const std::string& name, TObject* object) {
  TCriticalSectionLock lock(guard_);
  return list_->AddObject(name, object);
}

// Later entries move down by one.
void TObjectStringList::Delete(int position) {
  TCriticalSectionLock lock(guard_);
  list_->Delete(position);
}

TObject* TObjectStringList::GetObject(int position) {
  TCriticalSectionLock lock(guard_);
  return list_->Objects(position);
}

int TObjectStringList::IndexOf(const std::string& name) {
  TCriticalSectionLock lock(guard_);
  return list_->IndexOf(name);
}

int TObjectStringList::Count() {
  TCriticalSectionLock lock(guard_);
  return list_->Count();
}

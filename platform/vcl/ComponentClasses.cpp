/*
 * Keeps the process-wide table that turns a class name from a form resource into its class.
 * Registrations and lookups share one mutex, and the first lookup adds the standard classes before
 * it searches.
 */
#include "platform/vcl/ComponentClasses.h"

#include <map>
#include <mutex>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Objects.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/StandardClasses.h"

namespace {
struct TClassTable {
  std::mutex mutex;
  std::map<std::string, const TClass*> byName;
  bool standardRegistered = false;
};

// A local static is built on first use, so classes can register while other static objects are
// still being initialised.
TClassTable& Table() {
  static TClassTable table;
  return table;
}

// The caller must hold the mutex. Adding the same class again changes nothing, but a different
// class whose name differs only in case throws.
void AddLocked(TClassTable& table, const TClass* componentClass) {
  const std::string key = LowerCase(componentClass->ClassName());
  auto found = table.byName.find(key);
  if (found != table.byName.end() && found->second != componentClass)
    throw EFilerError("A class named " + componentClass->ClassName() + " already exists");
  table.byName[key] = componentClass;
}

void EnsureStandardLocked(TClassTable& table) {
  if (table.standardRegistered) return;
  table.standardRegistered = true;
  for (const TClass* c : StandardComponentClasses()) AddLocked(table, c);
}
}  // namespace

void RegisterComponentClass(const TClass* componentClass) {
  TClassTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  AddLocked(table, componentClass);
}

const TClass* FindComponentClass(const std::string& name) {
  TClassTable& table = Table();
  std::lock_guard<std::mutex> lock(table.mutex);
  EnsureStandardLocked(table);
  auto found = table.byName.find(LowerCase(name));
  return found == table.byName.end() ? nullptr : found->second;
}

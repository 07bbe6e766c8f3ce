/*
 * Resolves the names in a form resource to a form class's methods and component fields. Methods
 * are found through the class descriptor, fields through a registry kept here and guarded by one
 * mutex. Fields are registered per class and looked up from the root's class upwards.
 */
#include "platform/vcl/Published.h"

#include <map>
#include <mutex>

namespace {
using TFieldTable = std::map<std::string, TFieldBinder, TClass::NoCaseLess>;

struct TFieldRegistry {
  std::mutex mutex;
  std::map<const TClass*, TFieldTable> tables;
};

// Built on first use, so a registration made during static initialisation finds it ready.
TFieldRegistry& Fields() {
  static TFieldRegistry registry;
  return registry;
}
}  // namespace

std::any BindPublishedMethod(const TPropValue& value, const std::string& eventName) {
  const std::string& method = value.AsIdentifier();
  TComponent& root = value.Context().Root();
  const TMethodBinder* binder = root.ClassType()->FindMethod(method);
  if (!binder)
    value.Fail("Method " + method + " for event " + eventName + " not found in class " +
               root.ClassName());
  // The closure is tied to this root; PublishEvent then checks its type against the event's.
  return (*binder)(&root);
}

void RegisterPublishedField(const TClass* owner, const std::string& name, TFieldBinder binder) {
  std::lock_guard<std::mutex> lock(Fields().mutex);
  Fields().tables[owner][name] = std::move(binder);
}

// The pointer is used after the lock is released. That works because map entries stay in place
// when others are added, but registering the same name again overwrites the entry.
const TFieldBinder* FindPublishedField(const TClass* owner, const std::string& name) {
  std::lock_guard<std::mutex> lock(Fields().mutex);
  // The nearest class wins, so a descendant's field hides an ancestor's of the same name.
  for (const TClass* c = owner; c; c = c->ClassParent()) {
    auto table = Fields().tables.find(c);
    if (table == Fields().tables.end()) continue;
    auto field = table->second.find(name);
    if (field != table->second.end()) return &field->second;
  }
  return nullptr;
}

void ClearPublishedField(TComponent& root, TComponent& component) {
  // The name only selects the field; Clear resets it only if it still points at this component.
  if (const TFieldBinder* field = FindPublishedField(root.ClassType(), component.Name()))
    field->Clear(&root, &component);
}

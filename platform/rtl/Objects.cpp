/*
 * Implements the class descriptors and the controlled destruction of objects. Descriptors are
 * linked by parent pointers up to TObject, whose parent is null, and ancestry tests and member
 * look-ups walk that chain. Registration fills only the descriptor's own tables, so an entry in a
 * derived class hides the inherited one of the same name.
 */
#include "platform/rtl/Objects.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

bool TClass::NoCaseLess::operator()(const std::string& a, const std::string& b) const {
  // Names that differ only in case are equal to the maps, so they share one entry.
  return CompareText(a, b) < 0;
}

TClass::TClass(const char* name, const TClass* parent, TComponentFactory factory)
    : name_(name), parent_(parent), factory_(factory) {}

bool TClass::InheritsFrom(const TClass* ancestor) const {
  if (!ancestor) return false;
  for (const TClass* c = this; c; c = c->parent_)
    if (c == ancestor) return true;
  // An object made by another library's copy of the layer (a plug-in's
  // control driven by the host's backend) has that copy's descriptors:
  // the class names still tell.
  return InheritsFromName(ancestor->name_);
}

bool TClass::InheritsFromName(const std::string& ancestorName) const {
  for (const TClass* c = this; c; c = c->parent_)
    if (SameText(c->name_, ancestorName)) return true;
  return false;
}

TComponent* TClass::Create(TComponent* owner) const {
  if (!factory_) throw EInvalidOperation("Cannot create an instance of class " + name_);
  return factory_(owner);
}

void TClass::RegisterProperty(const std::string& name, TPropSetter setter) {
  // Registering a name again replaces its setter.
  properties_[name] = std::move(setter);
}

void TClass::RegisterMethod(const std::string& name, TMethodBinder binder) {
  methods_[name] = std::move(binder);
}

const TPropSetter* TClass::FindProperty(const std::string& name) const {
  for (const TClass* c = this; c; c = c->parent_) {
    auto it = c->properties_.find(name);
    // The address stays valid while other names are registered, because map nodes do not move.
    if (it != c->properties_.end()) return &it->second;
  }
  return nullptr;
}

const TMethodBinder* TClass::FindMethod(const std::string& name) const {
  for (const TClass* c = this; c; c = c->parent_) {
    auto it = c->methods_.find(name);
    if (it != c->methods_.end()) return &it->second;
  }
  return nullptr;
}

const TClass* TObject::StaticClass() {
  // Built on first use, so descriptors that need it as parent do not depend on static
  // initialisation order.
  static const TClass descriptor("TObject", nullptr, nullptr);
  return &descriptor;
}

void TObject::Free(TObject* object) {
  if (!object) return;
  // Must precede delete: inside the base destructor a virtual call no longer reaches derived
  // overrides. New() also comes here when AfterConstruction throws, so overrides must cope with a
  // partly set-up object.
  object->BeforeDestruction();
  delete object;
}

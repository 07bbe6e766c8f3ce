// The root of the class hierarchy and its run-time class metadata.
//
// Every class the system treats as a class (looked up by name, created by a
// virtual constructor, tested with InheritsFrom) carries a TClass descriptor.
// Objects are created in two phases (allocation, then AfterConstruction) and
// destroyed through Free(), which runs BeforeDestruction while the object is
// still whole, so that ClassName() answers the most derived class during both.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TObject;
class TClass;
class TComponent;
struct TPropValue;

// Sets one published property from a form-resource value.
using TPropSetter = std::function<void(TObject* instance, const TPropValue& value)>;
// Builds the event closure of one published method for an instance; the
// result holds the event type the method fits (TNotifyEvent, TKeyEvent...).
using TMethodBinder = std::function<std::any(TObject* instance)>;
// Virtual constructor of a component class: allocates and runs
// AfterConstruction.
using TComponentFactory = TComponent* (*)(TComponent* owner);

class TClass {
 public:
  TClass(const char* name, const TClass* parent, TComponentFactory factory);
  TClass(const TClass&) = delete;
  TClass& operator=(const TClass&) = delete;

  const std::string& ClassName() const { return name_; }
  const TClass* ClassParent() const { return parent_; }
  // A class descends from itself.
  bool InheritsFrom(const TClass* ancestor) const;
  // Whether some class of the chain is named like ancestorName (ASCII case
  // ignored): the test to use for objects that cross the library boundary.
  bool InheritsFromName(const std::string& ancestorName) const;
  bool IsComponentClass() const { return factory_ != nullptr; }
  // The virtual constructor; raises EInvalidOperation for a class that has
  // none (a class that is no component, or an abstract one).
  TComponent* Create(TComponent* owner) const;

  void RegisterProperty(const std::string& name, TPropSetter setter);
  void RegisterMethod(const std::string& name, TMethodBinder binder);
  // Look-ups walk the chain from this class up, most derived first; names
  // compare without regard to ASCII letter case.
  const TPropSetter* FindProperty(const std::string& name) const;
  const TMethodBinder* FindMethod(const std::string& name) const;

  // The order of the name tables: ASCII letter case ignored.
  struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };

 private:
  std::string name_;
  const TClass* parent_;
  TComponentFactory factory_;
  std::map<std::string, TPropSetter, NoCaseLess> properties_;
  std::map<std::string, TMethodBinder, NoCaseLess> methods_;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static const TClass* StaticClass();
  virtual const TClass* ClassType() const { return StaticClass(); }
  const std::string& ClassName() const { return ClassType()->ClassName(); }
  bool InheritsFrom(const TClass* ancestor) const { return ClassType()->InheritsFrom(ancestor); }

  // Second phase of construction, run by the virtual constructor and by
  // New<T>() once the most derived constructor has returned.
  virtual void AfterConstruction() {}
  // First phase of destruction, run by Free() while the object is whole.
  virtual void BeforeDestruction() {}
  // Destroys the object: BeforeDestruction, then the destructors. Safe on
  // nullptr.
  static void Free(TObject* object);

 protected:
  virtual ~TObject() = default;
};

// Allocates an object and runs its second construction phase; if that phase
// throws, the half-made object is destroyed and the exception goes on.
template <class T, class... Args>
T* New(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  try {
    object->AfterConstruction();
  } catch (...) {
    TObject::Free(object);
    throw;
  }
  return object;
}

// Owning pointer whose deleter calls Free().
struct TObjectFree {
  void operator()(TObject* object) const { TObject::Free(object); }
};
template <class T>
using TOwned = std::unique_ptr<T, TObjectFree>;

// Casts when the object is of class T or below (by descriptor, or by name
// for an object from another library's copy of the layer).
template <class T>
T* ObjectAs(TObject* object) {
  return object && object->InheritsFrom(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}

// Declares the class metadata of a class in its body.
#define QS_CLASS(Name, Parent)                                       \
 public:                                                             \
  using inherited = Parent;                                          \
  static const TClass* StaticClass();                                \
  const TClass* ClassType() const override { return StaticClass(); } \
                                                                     \
 private:

// Defines the metadata of a class that is no component (or is abstract).
#define QS_IMPLEMENT_CLASS(Name, Parent)                                   \
  const TClass* Name::StaticClass() {                                      \
    static const TClass descriptor(#Name, Parent::StaticClass(), nullptr); \
    return &descriptor;                                                    \
  }

// Defines the metadata of a class made by `Factory` (nullptr: not by name);
// `Register` is a statement run once on the descriptor `c` (published
// properties and methods), e.g. `{}` or `Name::RegisterPublished(*c)`.
#define QS_IMPLEMENT_REGISTERED_CLASS(Name, Parent, Factory, Register) \
  const TClass* Name::StaticClass() {                                  \
    static TClass descriptor(#Name, Parent::StaticClass(), Factory);   \
    static const bool registered = [](TClass* c) {                     \
      Register;                                                        \
      return true;                                                     \
    }(&descriptor);                                                    \
    (void)registered;                                                  \
    return &descriptor;                                                \
  }

// Defines the metadata of a component class with its virtual constructor.
#define QS_IMPLEMENT_COMPONENT(Name, Parent, Register) \
  QS_IMPLEMENT_REGISTERED_CLASS(                       \
      Name, Parent, [](TComponent* owner) -> TComponent* { return New<Name>(owner); }, Register)

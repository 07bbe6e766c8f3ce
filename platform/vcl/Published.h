// Publishing: what a class makes reachable to form resources.
//
// - Properties: PublishProperty(c, "Width", &TControl::SetWidth) converts the
//   resource value to the setter's parameter type: integers, bool (True,
//   False), std::string, double, enumerations and sets of them (through
//   their TEnumIdents table), and component pointers (references, resolved
//   once the resource is read).
// - Events: PublishEvent(c, "OnClick", &TControl::OnClick) binds the root's
//   published method named by the value; its signature must be the event's.
// - Methods of form classes: QS_PUBLISH_METHOD(c, TfrmBase, FormCreate).
// - Component fields of form classes: QS_PUBLISH_FIELD(c, TfrmBase, btnOk);
//   the reader assigns the component of that name to the field, and the form
//   clears it when the component goes.
// Registration runs in the class's QS_IMPLEMENT_COMPONENT statement (`c` is
// the class's descriptor), e.g. `TfrmBase::RegisterPublished(c)`, a static
// member so that it may name protected members.
#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/rtl/Objects.h"
#include "platform/vcl/ComponentClasses.h"
#include "platform/vcl/Components.h"
#include "platform/vcl/PropertyValue.h"
#include "platform/vcl/Sets.h"

// Identifier table of an enumeration used in form resources. Specialise with
// QS_ENUM_IDENTS; AcceptsIntegers lets plain numbers through too (colours).
template <class E>
struct TEnumIdent {
  const char* Name;
  E Value;
};
template <class E>
struct TEnumIdents;

#define QS_ENUM_IDENTS(E, integers, ...)                  \
  template <>                                             \
  struct TEnumIdents<E> {                                 \
    static constexpr bool AcceptsIntegers = integers;     \
    static std::span<const TEnumIdent<E>> Table() {       \
      static const TEnumIdent<E> table[] = {__VA_ARGS__}; \
      return table;                                       \
    }                                                     \
  }

template <class T>
struct TIsSet : std::false_type {};
template <class E>
struct TIsSet<TSet<E>> : std::true_type {
  using Member = E;
};

template <class E>
E EnumFromValue(const TPropValue& value) {
  if (value.Kind == TPropValue::TKind::Integer && TEnumIdents<E>::AcceptsIntegers)
    return static_cast<E>(value.Integer);
  const std::string& name = value.AsIdentifier();
  for (const TEnumIdent<E>& ident : TEnumIdents<E>::Table())
    if (name == ident.Name) return ident.Value;
  value.Fail("Invalid property value " + name);
}

// Converts a resource value to a setter's parameter type.
template <class V>
V ConvertPropValue(const TPropValue& value) {
  if constexpr (std::is_same_v<V, bool>) {
    return value.AsBoolean();
  } else if constexpr (std::is_same_v<V, std::string>) {
    return value.AsString();
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(value.AsFloat());
  } else if constexpr (std::is_enum_v<V>) {
    return EnumFromValue<V>(value);
  } else if constexpr (TIsSet<V>::value) {
    if (value.Kind != TPropValue::TKind::Set) value.Fail("Set expected");
    V result;
    for (const std::string& member : value.Members) {
      TPropValue ident = value;
      ident.Kind = TPropValue::TKind::Identifier;
      ident.Text = member;
      result.Include(EnumFromValue<typename TIsSet<V>::Member>(ident));
    }
    return result;
  } else {
    static_assert(std::is_integral_v<V>, "no form-resource conversion for this type");
    const int64_t number = value.AsInteger();
    if (!std::in_range<V>(number)) value.Fail("Integer out of range: " + std::to_string(number));
    return static_cast<V>(number);
  }
}

// A reference to another component of the form, resolved after reading.
template <class T, class R>
void PublishReference(TClass* c, const char* name, void (T::*setter)(R*)) {
  c->RegisterProperty(name, [setter](TObject* instance, const TPropValue& value) {
    T* self = static_cast<T*>(instance);
    const std::string target = value.AsIdentifier();
    value.Context().Defer([self, setter, target, value] {
      TComponent* found = value.Context().FindComponent(target);
      if (!found) value.Fail("Component " + target + " not found");
      R* typed = ObjectAs<R>(found);
      if (!typed)
        value.Fail(target + " is a " + found->ClassName() + ", not a " +
                   R::StaticClass()->ClassName());
      (self->*setter)(typed);
    });
  });
}

template <class T, class V>
void PublishProperty(TClass* c, const char* name, void (T::*setter)(V)) {
  using Value = std::remove_cvref_t<V>;
  if constexpr (std::is_pointer_v<Value>) {
    PublishReference(c, name, setter);
  } else {
    c->RegisterProperty(name, [setter](TObject* instance, const TPropValue& value) {
      (static_cast<T*>(instance)->*setter)(ConvertPropValue<Value>(value));
    });
  }
}

// A property of a part of the object, e.g. "Font.Name" through Font().
template <class T, class Part, class V, class Access>
void PublishPartProperty(TClass* c, const char* name, Access part, void (Part::*setter)(V)) {
  using Value = std::remove_cvref_t<V>;
  c->RegisterProperty(name, [part, setter](TObject* instance, const TPropValue& value) {
    (part(*static_cast<T*>(instance))->*setter)(ConvertPropValue<Value>(value));
  });
}

// Finds the root's published method named by the value and checks that it
// has the event's signature.
std::any BindPublishedMethod(const TPropValue& value, const std::string& eventName);

template <class T, class E>
void PublishEvent(TClass* c, const char* name, E T::*field) {
  const std::string eventName = name;
  c->RegisterProperty(name, [field, eventName](TObject* instance, const TPropValue& value) {
    std::any bound = BindPublishedMethod(value, eventName);
    const E* handler = std::any_cast<E>(&bound);
    if (!handler)
      value.Fail("Method " + value.Text + " does not have the signature of event " + eventName);
    static_cast<T*>(instance)->*field = *handler;
  });
}

// The binder of a published method: the closure it makes has exactly the
// method's parameter list, so binding checks the event type.
template <class T, class... Args>
TMethodBinder MethodBinder(void (T::*method)(Args...)) {
  return [method](TObject* instance) -> std::any {
    T* self = static_cast<T*>(instance);
    return std::function<void(Args...)>(
        [self, method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
  };
}

#define QS_PUBLISH_METHOD(c, Class, Method) \
  (c)->RegisterMethod(#Method, MethodBinder(&Class::Method))

// Published component fields of form classes.
struct TFieldBinder {
  const TClass* FieldClass;
  std::function<void(TObject* root, TComponent* component)> Assign;
  std::function<void(TObject* root, TComponent* component)> Clear;
};
void RegisterPublishedField(const TClass* owner, const std::string& name, TFieldBinder binder);
// Looks in the class and its ancestors, ASCII case ignored.
const TFieldBinder* FindPublishedField(const TClass* owner, const std::string& name);
// The root drops its field that points at the component going away.
void ClearPublishedField(TComponent& root, TComponent& component);

template <class T, class F>
void PublishField(TClass* c, const char* name, F* T::*field) {
  RegisterComponentClass(F::StaticClass());
  RegisterPublishedField(c, name,
                         {F::StaticClass(),
                          [field](TObject* root, TComponent* component) {
                            static_cast<T*>(root)->*field = static_cast<F*>(component);
                          },
                          [field](TObject* root, TComponent* component) {
                            T* self = static_cast<T*>(root);
                            if (self->*field && static_cast<TComponent*>(self->*field) == component)
                              self->*field = nullptr;
                          }});
}

#define QS_PUBLISH_FIELD(c, Class, Field) PublishField(c, #Field, &Class::Field)

// Defines the metadata of a class that is no component but has published
// properties (collection items such as cool-bar bands).
#define QS_IMPLEMENT_PERSISTENT(Name, Parent, Register) \
  QS_IMPLEMENT_REGISTERED_CLASS(Name, Parent, nullptr, Register)

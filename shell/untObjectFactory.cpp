/*
 * Creates a component from its class reference and gives it a first position or parent, with one
 * exception type for every failure.
 */
#include "shell/untObjectFactory.h"

#include "platform/vcl/Forms.h"

namespace {
constexpr const char* SCreateFailed = "创建对象失败！";
constexpr const char* SComponentsOnly = "只能创建从TComponent继承过来的类的实例！";
}  // namespace

TComponent* TObjectFactory::CreateComponent(TComponent* Owner, const TClass* AClass) {
  TComponent* Obj = nullptr;
  TryCreateComponent(Owner, AClass, Obj);
  return Obj;
}

bool TObjectFactory::TryCreateComponent(TComponent* Owner, const TClass* AClass, TComponent*& Obj) {
  Obj = nullptr;
  try {
    // Thrown inside the try, so the handler below replaces this message with SCreateFailed.
    if (!AClass || !AClass->InheritsFrom(TComponent::StaticClass()))
      throw TObjectFactionError(SComponentsOnly);
    Obj = AClass->Create(Owner);
    // Forms are tested first because a form is also a control and would otherwise be parented to
    // its owner.
    if (auto* form = ObjectAs<TForm>(Obj)) {
      form->SetPosition(poDesigned);
    } else if (Owner && Owner->ClassType()->InheritsFromName("TWinControl")) {
      // The owner may come from the host's copy of the platform.
      if (auto* control = ObjectAs<TControl>(Obj))
        control->SetParent(static_cast<TWinControl*>(Owner));
    }
  } catch (...) {
    TObject::Free(Obj);
    Obj = nullptr;
    throw TObjectFactionError(SCreateFailed);
  }
  return true;
}

// The component factory: what it makes, where it puts it, and that every
// failure becomes "创建对象失败！" with nothing left behind.
#include <gtest/gtest.h>

#include "TestWindows.h"
#include "platform/rtl/Lists.h"
#include "platform/vcl/Application.h"
#include "shell/untObjectFactory.h"

namespace {

// Raised by the constructor of TFailingComponent and lowered by its destructor, so zero at the end
// of a test means that whatever was constructed was also destroyed.
int LiveFailing = 0;

// A component whose construction fails after the instance was allocated.
class TFailingComponent : public TComponent {
  QS_CLASS(TFailingComponent, TComponent)
 public:
  explicit TFailingComponent(TComponent* owner) : TComponent(owner) { ++LiveFailing; }
  ~TFailingComponent() override { --LiveFailing; }
  // Throws when the constructor has already counted the instance, so the count comes back to zero
  // only if the destructor runs.
  void AfterConstruction() override { throw EInvalidOperation("constructor failed"); }
};
QS_IMPLEMENT_COMPONENT(TFailingComponent, TComponent, {})

// A form class no resource of whose class chain exists.
class TfrmWithoutResource : public TForm {
  QS_CLASS(TfrmWithoutResource, TForm)
 public:
  using TForm::TForm;
};
QS_IMPLEMENT_COMPONENT(TfrmWithoutResource, TForm, {})

TEST(ObjectFactory, EveryFailureIsCreateFailedWithNothingLeftBehind) {
  TTestWindowResources resources;
  TOwned<TComponent> owner(New<TComponent>(nullptr));
  // Different ways to fail: two classes that are not components, one that throws after
  // construction, a form without a resource, and no class at all.
  const TClass* classes[] = {TPersistent::StaticClass(), TStringList::StaticClass(),
                             TFailingComponent::StaticClass(), TfrmWithoutResource::StaticClass(),
                             nullptr};
  for (const TClass* c : classes) {
    // A non-null value that is not dereferenced: the null check below then proves that the factory
    // cleared the variable, even though it threw.
    TComponent* made = reinterpret_cast<TComponent*>(1);
    try {
      TObjectFactory::TryCreateComponent(owner.get(), c, made);
      ADD_FAILURE() << "created " << c->ClassName();
    } catch (const TObjectFactionError& error) {
      EXPECT_EQ(error.Message(), "创建对象失败！");
    }
    EXPECT_EQ(made, nullptr);
    // The rounds share one owner, so a half-made component left in it would show here and in the
    // rounds after.
    EXPECT_EQ(owner->ComponentCount(), 0);
  }
  EXPECT_EQ(LiveFailing, 0);
}

TEST(ObjectFactory, ControlGetsAWindowControlOwnerAsParentOnly) {
  TOwned<TWinControl> panel(New<TWinControl>(nullptr));
  TComponent* edit = TObjectFactory::CreateComponent(panel.get(), TEdit::StaticClass());
  EXPECT_EQ(edit->Owner(), panel.get());
  EXPECT_EQ(static_cast<TEdit*>(edit)->Parent(), panel.get());

  // The application outlives the test, so this edit is freed by its own holder.
  TOwned<TEdit> ownedByApplication(
      static_cast<TEdit*>(TObjectFactory::CreateComponent(Application, TEdit::StaticClass())));
  EXPECT_EQ(ownedByApplication->Owner(), Application);
  EXPECT_EQ(ownedByApplication->Parent(), nullptr);
}

}  // namespace

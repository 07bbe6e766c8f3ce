#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Components.h"

namespace {

// Records every removal notification it receives, with the state and class
// name the dying component shows at that moment.
class TWatcher : public TComponent {
  QS_CLASS(TWatcher, TComponent)
 public:
  using TComponent::TComponent;
  struct Seen {
    TComponent* component;
    std::string className;
    bool destroying;
  };
  std::vector<Seen> removed;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove)
      removed.push_back({component, component->ClassName(), component->HasState(csDestroying)});
  }
};

class TWindowLike : public TComponent {
  QS_CLASS(TWindowLike, TComponent)
 public:
  using TComponent::TComponent;
  bool* destroyed = nullptr;
  ~TWindowLike() override {
    if (destroyed) *destroyed = true;
  }
};

QS_IMPLEMENT_COMPONENT(TWatcher, TComponent, {})
QS_IMPLEMENT_COMPONENT(TWindowLike, TComponent, {})

TEST(ComponentLifetime, FreedComponentTellsItsFreeNotificationPartner) {
  TOwned<TWatcher> watcher(New<TWatcher>(nullptr));
  auto* window = New<TWindowLike>(nullptr);
  window->FreeNotification(watcher.get());

  TObject::Free(window);

  ASSERT_EQ(watcher->removed.size(), 1u);
  EXPECT_EQ(watcher->removed[0].component, window);
  EXPECT_EQ(watcher->removed[0].className, "TWindowLike");
  EXPECT_TRUE(watcher->removed[0].destroying);
}

TEST(ComponentLifetime, FreeingOwnerFreesItsComponents) {
  bool destroyed = false;
  auto* owner = New<TComponent>(nullptr);
  auto* child = New<TWindowLike>(owner);
  child->destroyed = &destroyed;
  ASSERT_EQ(owner->ComponentCount(), 1);

  TObject::Free(owner);

  EXPECT_TRUE(destroyed);
}

TEST(ComponentLifetime, RemovedNotificationNeverReachesAFreedPartner) {
  auto* watcher = New<TWatcher>(nullptr);
  TOwned<TWindowLike> window(New<TWindowLike>(nullptr));
  window->FreeNotification(watcher);
  TObject::Free(watcher);
  // The window must have dropped the dead watcher: freeing it now is clean.
  window.reset();
  SUCCEED();
}

TEST(ComponentLifetime, VirtualConstructorCreatesTheMostDerivedClass) {
  TOwned<TComponent> owner(New<TComponent>(nullptr));
  TComponent* made = TWindowLike::StaticClass()->Create(owner.get());
  EXPECT_EQ(made->ClassName(), "TWindowLike");
  EXPECT_EQ(made->Owner(), owner.get());
  EXPECT_TRUE(made->InheritsFrom(TComponent::StaticClass()));
  EXPECT_TRUE(made->ClassType()->InheritsFromName("tpersistent"));
}

}  // namespace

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

// Frees another component when told that any component goes away.
class TFreeingWatcher : public TComponent {
  QS_CLASS(TFreeingWatcher, TComponent)
 public:
  using TComponent::TComponent;
  TComponent* victim = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && victim && component != victim) {
      TComponent* freeing = victim;
      victim = nullptr;
      TObject::Free(freeing);
    }
  }
};

QS_IMPLEMENT_COMPONENT(TWatcher, TComponent, {})
QS_IMPLEMENT_COMPONENT(TWindowLike, TComponent, {})
QS_IMPLEMENT_COMPONENT(TFreeingWatcher, TComponent, {})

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

TEST(ComponentLifetime, OwnerAndSiblingsSeeTheDyingComponentWhole) {
  TOwned<TWatcher> owner(New<TWatcher>(nullptr));
  auto* sibling = New<TWatcher>(owner.get());
  auto* window = New<TWindowLike>(owner.get());
  // Components of one owner hear of each other through the owner.
  sibling->FreeNotification(window);

  TObject::Free(window);

  for (TWatcher* watcher : {owner.get(), sibling}) {
    ASSERT_EQ(watcher->removed.size(), 1u);
    EXPECT_EQ(watcher->removed[0].component, window);
    EXPECT_EQ(watcher->removed[0].className, "TWindowLike");
    EXPECT_TRUE(watcher->removed[0].destroying);
  }
  EXPECT_EQ(owner->ComponentCount(), 1);
}

TEST(ComponentLifetime, PartnerFreedByAnotherPartnerDuringTheNoticesIsNotToldAgain) {
  TOwned<TWatcher> survivor(New<TWatcher>(nullptr));
  auto* second = New<TWatcher>(nullptr);
  auto* freeing = New<TFreeingWatcher>(nullptr);
  auto* window = New<TWindowLike>(nullptr);
  window->FreeNotification(survivor.get());
  window->FreeNotification(second);
  window->FreeNotification(freeing);
  survivor->FreeNotification(second);
  freeing->victim = second;

  // The last partner is told first and frees the second one; the window must
  // not tell the freed partner, and the survivor hears of both.
  TObject::Free(window);

  ASSERT_EQ(survivor->removed.size(), 2u);
  EXPECT_EQ(survivor->removed[0].component, second);
  EXPECT_EQ(survivor->removed[1].component, window);
  TObject::Free(freeing);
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
  TOwned<TWatcher> window(New<TWatcher>(nullptr));
  TOwned<TWatcher> bystander(New<TWatcher>(nullptr));
  window->FreeNotification(watcher);
  window->FreeNotification(bystander.get());

  TObject::Free(watcher);

  // The link is mutual: the window is told of the watcher's going, and
  // drops it.
  ASSERT_EQ(window->removed.size(), 1u);
  EXPECT_EQ(window->removed[0].component, watcher);
  EXPECT_TRUE(window->removed[0].destroying);
  EXPECT_TRUE(bystander->removed.empty());

  // Freeing the window tells its one partner left, once; a notice to the
  // freed watcher would be a use after free (the sanitizer build reports it).
  const TComponent* const freedWindow = window.get();
  window.reset();
  ASSERT_EQ(bystander->removed.size(), 1u);
  EXPECT_EQ(bystander->removed[0].component, freedWindow);
  EXPECT_EQ(bystander->removed[0].className, "TWatcher");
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

/*
 * Implements component ownership, names and the notices sent when a component goes away. Each
 * owner lists its components, and separate mutual links join components that need to hear of each
 * other's end. Destruction runs in BeforeDestruction, which empties the links and the owned list
 * before the component leaves its owner.
 */
#include "platform/vcl/Components.h"

#include <algorithm>

#include "platform/rtl/Lists.h"
#include "platform/rtl/Text.h"

QS_IMPLEMENT_CLASS(TPersistent, TObject)
QS_IMPLEMENT_COMPONENT(TComponent, TPersistent, {})

namespace {
bool IsValidIdent(const std::string& name) {
  const auto alpha = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  };
  const auto alphaNumeric = [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); };
  // "Button1" and "_x" pass, "1Button" does not. The empty test must come first, since the rest
  // reads the first character.
  return !name.empty() && alpha(name[0]) && std::all_of(name.begin() + 1, name.end(), alphaNumeric);
}

void Erase(std::vector<TComponent*>& list, TComponent* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() = default;

void TComponent::SetName(const std::string& name) {
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  name_ = name;
}

TComponent* TComponent::Components(int index) const {
  CheckListIndex(index, ComponentCount());
  return components_[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::SetStateFlag(TComponentStateFlag flag, bool on) {
  state_ = on ? (state_ | flag) : (state_ & ~static_cast<TComponentState>(flag));
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  // Components of one owner already hear of each other through the owner.
  if (!owner_ || other->owner_ != owner_) {
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
      freeNotifies_.push_back(other);
      // Makes the link mutual. The partner calls back here once, finds itself already in the list
      // and stops, which is why the push has to come before this call.
      other->FreeNotification(this);
    }
  }
  SetStateFlag(csFreeNotification, true);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other) return;
  Erase(freeNotifies_, other);
  Erase(other->freeNotifies_, this);
}

void TComponent::InsertComponent(TComponent* component) {
  // A component has at most one owner, so it leaves the old one, with its notices, before it joins
  // this one.
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  // The notice goes out while the component is still listed and still knows its owner.
  Notification(component, TOperation::opRemove);
  Erase(components_, component);
  component->owner_ = nullptr;
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Freeing removes the component from this list through RemoveComponent.
    TObject::Free(last);
    // Usually finds nothing. It drops a component that did not remove itself, which the loop would
    // otherwise take again.
    Erase(components_, last);
  }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
  NotifyOwnedOf(component, operation);
}

void TComponent::NotifyOwnedOf(TComponent* component, TOperation operation) {
  // A copy: a handler may free or insert components.
  const std::vector<TComponent*> owned = components_;
  // A component that an earlier handler removed is still in the copy, so each one is looked up in
  // the live list before it is called.
  for (TComponent* c : owned)
    if (c != component && std::find(components_.begin(), components_.end(), c) != components_.end())
      c->Notification(component, operation);
}

void TComponent::BeforeDestruction() {
  // Destruction runs once; a repeated call while it is under way does nothing.
  if (HasState(csDestroying)) return;
  SetStateFlag(csDestroying, true);
  DoDestroying();
  // Both ends of the link are cut before the partner is told, and the list is read afresh each
  // turn, so a handler may change it.
  while (!freeNotifies_.empty()) {
    TComponent* partner = freeNotifies_.back();
    freeNotifies_.pop_back();
    Erase(partner->freeNotifies_, this);
    partner->Notification(this, TOperation::opRemove);
  }
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

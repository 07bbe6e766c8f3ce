// TPersistent and TComponent: ownership, names, component state and free
// notification.
//
// Destruction order (run by Free() while the object is whole):
// csDestroying is set, the destroy hook runs, every component in the
// free-notification list is told (Notification with opRemove), the owned
// components are freed, and the component leaves its owner, which tells its
// own components.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Objects.h"

// A component name that is no identifier.
QS_DECLARE_EXCEPTION(EComponentError, Exception);

class TPersistent : public TObject {
  QS_CLASS(TPersistent, TObject)
};

enum class TOperation { opInsert, opRemove };

enum TComponentStateFlag : uint32_t {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csDestroying = 1u << 2,
  csDesigning = 1u << 3,
  csFreeNotification = 1u << 4,
};
using TComponentState = uint32_t;

class TComponent : public TPersistent {
  QS_CLASS(TComponent, TPersistent)

 public:
  explicit TComponent(TComponent* owner);

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  // A name that is not empty must be an identifier (an ASCII letter or '_',
  // then letters, digits or '_'); EComponentError otherwise.
  virtual void SetName(const std::string& name);
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  // The owned component of that name (ASCII case ignored), or nullptr.
  TComponent* FindComponent(const std::string& name) const;

  bool HasState(TComponentStateFlag flag) const { return (state_ & flag) != 0; }
  void SetStateFlag(TComponentStateFlag flag, bool on);

  // Asks to be told (Notification with opRemove) when `other` is destroyed;
  // the link is mutual, as the component library's is.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, last first.
  void DestroyComponents();

  void BeforeDestruction() override;

  // Told by the form-resource reader which component encloses this one in
  // the resource (`object` nesting): controls take it as their parent, menu
  // items as their parent item. Does nothing by default.
  virtual void SetParentComponent(TComponent* parent) {}
  // Runs once the whole form resource this component came from has been
  // read; clears csLoading. Overrides call inherited first.
  virtual void Loaded() { SetStateFlag(csLoading, false); }

 protected:
  ~TComponent() override;
  // Told of components inserted into or removed from the owner chain and of
  // free-notification partners going away. Overrides call inherited first.
  virtual void Notification(TComponent* component, TOperation operation);
  // Runs right after csDestroying is set, before anyone is told; forms run
  // their destroy event here.
  virtual void DoDestroying() {}

 private:
  void NotifyOwnedOf(TComponent* component, TOperation operation);

  TComponent* owner_ = nullptr;
  std::string name_;
  TComponentState state_ = 0;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

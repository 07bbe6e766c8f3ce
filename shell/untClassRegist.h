// The plug-in's own class registry: window units register their window
// classes (with every ancestor up to TPersistent) when the library loads, and
// the window reference manager looks classes up by name.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/Objects.h"
#include "platform/rtl/SyncObjs.h"

// One group of registered classes: those descending from one of its roots.
class TRegGroup : public TObject {
  QS_CLASS(TRegGroup, TObject)

 public:
  explicit TRegGroup(const TClass* Root);

  bool Contains(const TClass* AClass) const;
  // The first registered class of that name (ASCII case ignored), or nullptr.
  const TClass* FindClass(const std::string& Name) const;
  // Raises EFilerError with the duplicate-class message when a class of
  // that name is registered already.
  void AddClass(const TClass* AClass);
  // The most derived root AClass descends from, or nullptr.
  const TClass* FindBestAncestor(const TClass* AClass) const;
  // The better of two groups (either may be nil) for AClass: the one whose
  // root is closer to the class, Group1 when the roots are equal; nil when
  // neither covers it.
  static TRegGroup* ChooseGroup(TRegGroup* Group1, TRegGroup* Group2, const TClass* AClass);

  std::vector<const TClass*> RegisteredClasses;
  std::vector<const TClass*> FamilyRoots;
  bool IsActive = false;
};

// The registry: a set of groups guarded by one critical section.
class TRegGroups : public TObject {
  QS_CLASS(TRegGroups, TObject)

 public:
  // Holds one active group, the family of TPersistent.
  TRegGroups();

  bool Contains(const TClass* AClass) const;
  TRegGroup* FindGroupFor(const TClass* AClass) const;
  // Adds the class to its group; a class no group covers is not added.
  void AddClass(const TClass* AClass);
  // Searches the active groups in order; the first class found wins.
  const TClass* FindClass(const std::string& Name) const;

  std::vector<TOwned<TRegGroup>> GroupList;
  // Taken by RegisterPlugInClass and FindPlugInClass for their whole call.
  TCriticalSection Guard;
};

// The plug-in's registry, between the unit's first initialisation and its
// last finalisation.
extern TRegGroups* ClassRegistry;

// The unit's initialisation and finalisation; each runs its body only on the
// first initialisation and on the last finalisation.
void CreateClassRegistry();
void FreeClassRegistry();

// Registers AClass and each ancestor not registered yet, up to TPersistent.
// A duplicate name raises EFilerError; the classes added before it stay.
void RegisterPlugInClass(const TClass* AClass);
// The registered class of that name (ASCII case ignored), or nullptr.
const TClass* FindPlugInClass(const std::string& Name);

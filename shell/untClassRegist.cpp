/*
 * Keeps class pointers in groups by family and finds them again by name. Registration climbs from
 * a class through its parents, and the registry hands each one to the group with the nearest root.
 * RegisterPlugInClass and FindPlugInClass take the registry's lock; the group and registry methods
 * take none, so a direct caller must hold Guard. CreateClassRegistry has to run first: without it
 * registration raises and lookup returns nullptr.
 */
#include "shell/untClassRegist.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Components.h"

QS_IMPLEMENT_CLASS(TRegGroup, TObject)
QS_IMPLEMENT_CLASS(TRegGroups, TObject)

namespace {
// The component library's resource text for a second class of one name.
constexpr const char* SDuplicateClass = "A class named %s already exists";

int ClassRegistryInitCount = 0;
}  // namespace

TRegGroups* ClassRegistry = nullptr;

TRegGroup::TRegGroup(const TClass* Root) { FamilyRoots.push_back(Root); }

// Compares class pointers, not names: another class of the same name is not contained, and adding
// it raises in AddClass.
bool TRegGroup::Contains(const TClass* AClass) const {
  for (const TClass* c : RegisteredClasses)
    if (c == AClass) return true;
  return false;
}

const TClass* TRegGroup::FindClass(const std::string& Name) const {
  for (const TClass* c : RegisteredClasses)
    if (SameText(c->ClassName(), Name)) return c;
  return nullptr;
}

void TRegGroup::AddClass(const TClass* AClass) {
  if (FindClass(AClass->ClassName()))
    throw EFilerError(Format(SDuplicateClass, AClass->ClassName()));
  RegisteredClasses.push_back(AClass);
}

const TClass* TRegGroup::FindBestAncestor(const TClass* AClass) const {
  const TClass* best = nullptr;
  // Roots that AClass descends from lie on one line of ancestors, so whichever inherits from the
  // other is the nearer.
  for (const TClass* root : FamilyRoots)
    if (AClass->InheritsFrom(root) && (!best || root->InheritsFrom(best))) best = root;
  return best;
}

TRegGroup* TRegGroup::ChooseGroup(TRegGroup* Group1, TRegGroup* Group2, const TClass* AClass) {
  const TClass* c1 = Group1 ? Group1->FindBestAncestor(AClass) : nullptr;
  const TClass* c2 = Group2 ? Group2->FindBestAncestor(AClass) : nullptr;
  if (!c1) return c2 ? Group2 : nullptr;
  return (!c2 || c1->InheritsFrom(c2)) ? Group1 : Group2;
}

TRegGroups::TRegGroups() {
  GroupList.emplace_back(New<TRegGroup>(TPersistent::StaticClass()));
  // FindClass skips inactive groups, so classes in this one could not be found without the flag.
  GroupList.back()->IsActive = true;
}

bool TRegGroups::Contains(const TClass* AClass) const {
  for (const auto& group : GroupList)
    if (group->Contains(AClass)) return true;
  return false;
}

TRegGroup* TRegGroups::FindGroupFor(const TClass* AClass) const {
  TRegGroup* result = nullptr;
  // The running choice goes in as Group2, so on equal roots the later group wins.
  for (const auto& group : GroupList) result = TRegGroup::ChooseGroup(group.get(), result, AClass);
  return result;
}

void TRegGroups::AddClass(const TClass* AClass) {
  if (TRegGroup* group = FindGroupFor(AClass)) group->AddClass(AClass);
}

const TClass* TRegGroups::FindClass(const std::string& Name) const {
  for (const auto& group : GroupList)
    if (group->IsActive)
      if (const TClass* found = group->FindClass(Name)) return found;
  return nullptr;
}

void CreateClassRegistry() {
  if (ClassRegistryInitCount++ == 0) ClassRegistry = New<TRegGroups>();
}

void FreeClassRegistry() {
  // Testing for zero first keeps an unmatched call from driving the count negative.
  if (ClassRegistryInitCount == 0 || --ClassRegistryInitCount > 0) return;
  TObject::Free(ClassRegistry);
  ClassRegistry = nullptr;
}

void RegisterPlugInClass(const TClass* AClass) {
  if (!ClassRegistry) throw EInvalidOperation("The class registry is not initialised");
  // Guard lives inside the registry, so the null test has to come before the lock.
  TCriticalSectionLock lock(ClassRegistry->Guard);
  // A class outside TPersistent's family is not added and ends the walk at
  // the root of the hierarchy.
  for (const TClass* c = AClass; c && !ClassRegistry->Contains(c); c = c->ClassParent()) {
    ClassRegistry->AddClass(c);
    // TPersistent itself is added before the walk stops.
    if (c == TPersistent::StaticClass()) break;
  }
}

const TClass* FindPlugInClass(const std::string& Name) {
  if (!ClassRegistry) return nullptr;
  TCriticalSectionLock lock(ClassRegistry->Guard);
  return ClassRegistry->FindClass(Name);
}

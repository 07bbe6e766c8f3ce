// Applies form resources to a root component (a form).
//
// For the root's class and each ancestor below `baseClass`, base first, the
// resource named after the class is read (from the lookup the application
// sets, SetFormResourceLookup), and:
// - `object Name: TClass` creates a component of that registered class
//   (ComponentClasses.h) owned by the root, named Name, enclosed by the
//   object around it (SetParentComponent: a control's parent, a menu item's
//   parent item), and assigns it to the root's published field of that name,
//   which must exist;
// - `inherited Name: TClass` names a component made by an ancestor's
//   resource (the outermost one names the root itself);
// - `Prop = value` lines run the published property setters in file order;
//   an event property binds the root's published method of that name (most
//   derived class first), checked against the event's type;
// - references to other components resolve once the resource is read;
// - every component read gets Loaded once all resources are read.
// Every fault (syntax, unknown class, field, property, method or component,
// a value of the wrong kind) raises EFilerError "file(line): message".
#pragma once

class TComponent;
class TClass;

// Whether any resource of the chain was found.
bool ReadInheritedFormResources(TComponent& root, const TClass* baseClass);

#include <functional>
#include <optional>
#include <string>

struct TFormResourceSource {
  std::string FileName;
  std::string Text;
};
// Where resources come from: the application sets the lookup over its own
// resources (tests set one with their own small resources). Returns the
// lookup in force before; with an empty lookup no resource is found.
using TFormResourceLookup = std::function<std::optional<TFormResourceSource>(const std::string&)>;
TFormResourceLookup SetFormResourceLookup(TFormResourceLookup lookup);

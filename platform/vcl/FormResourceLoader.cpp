/*
 * Builds a form's components from resource text. ReadChain walks the class chain from the base
 * down, and for each class that has a resource it parses the text, applies the tree to the root
 * and then runs the deferred fixups. In the tree, ReadBody sets an object's properties before it
 * visits the children, which are either created or looked up among those an earlier resource made.
 * Loaded is called at the very end, so that it sees the values from the whole chain.
 */
#include "platform/vcl/FormResourceLoader.h"

#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/ComponentClasses.h"
#include "platform/vcl/FormResourceParser.h"
#include "platform/vcl/Published.h"

namespace {
// A function-local static exists from its first use, so a lookup can be set even during static
// initialization.
TFormResourceLookup& CurrentLookup() {
  static TFormResourceLookup lookup;
  return lookup;
}

std::optional<TFormResourceSource> FindResource(const std::string& className) {
  // Calling an empty std::function would throw; here it counts as finding no resource.
  if (!CurrentLookup()) return std::nullopt;
  return CurrentLookup()(className);
}

// Serves one read of one root. Property values get a pointer to it as their reading context, so
// they must not use that context once ReadChain has returned.
class TFormLoader : public TFormReadContext {
 public:
  explicit TFormLoader(TComponent& root) : root_(root) {}

  bool ReadChain(const TClass* baseClass) {
    std::vector<const TClass*> chain;
    // Inserting at the front puts the base first. For TfrmBsCld derived from TfrmBase derived from
    // TForm, with TForm as baseClass, the chain is TfrmBase, TfrmBsCld. That order lets
    // `inherited` entries find their components and lets a derived class override property values.
    for (const TClass* c = root_.ClassType(); c && c != baseClass; c = c->ClassParent())
      chain.insert(chain.begin(), c);
    bool found = false;
    root_.SetStateFlag(csLoading, true);
    for (const TClass* c : chain) {
      std::optional<TFormResourceSource> source = FindResource(c->ClassName());
      // A class without a resource is skipped; it simply keeps what its ancestors described.
      if (!source) continue;
      found = true;
      fileName_ = source->FileName;
      const TResObject tree = ParseFormResource(source->Text, fileName_);
      ReadRoot(tree, *c);
      // Runs before the next resource replaces fileName_, and after all components of this one
      // exist, so a property may refer to a component further down in the text.
      RunFixups();
    }
    // Creation order puts an enclosing component before those inside it, and the root follows
    // last.
    for (TComponent* component : created_) component->Loaded();
    root_.Loaded();
    return found;
  }

  TComponent& Root() const override { return root_; }
  void Defer(std::function<void()> fixup) override { fixups_.push_back(std::move(fixup)); }
  TComponent* FindComponent(const std::string& name) const override {
    // The root's own name is compared first, so a reference by that name yields the root itself.
    if (SameText(name, root_.Name())) return &root_;
    return root_.FindComponent(name);
  }
  void Apply(TObject& target, const std::vector<TPropAssignment>& properties) override {
    for (const TPropAssignment& p : properties) ApplyProperty(target, p);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw EFilerError(fileName_ + "(" + std::to_string(line) + "): " + message);
  }

  void ReadRoot(const TResObject& tree, const TClass& resourceClass) {
    // Catches a resource filed under the wrong class before it changes anything. The Inherited
    // mark of the outermost object plays no part here.
    if (!SameText(tree.ClassName, resourceClass.ClassName()))
      Fail(tree.Line,
           "The resource of " + resourceClass.ClassName() + " describes class " + tree.ClassName);
    root_.SetName(tree.Name);
    ReadBody(tree, root_);
  }

  void ReadBody(const TResObject& object, TComponent& component) {
    Apply(component, object.Properties);
    for (const TResObject& child : object.Children) ReadChild(child, component);
  }

  void ReadChild(const TResObject& object, TComponent& parent) {
    // For an inherited object the enclosing one is not passed on: the component keeps the parent
    // it already has.
    TComponent* component = object.Inherited ? FindInherited(object) : Create(object, parent);
    ReadBody(object, *component);
  }

  TComponent* FindInherited(const TResObject& object) {
    // Searches the root, however deep the entry is nested, because Create makes the root the owner
    // of each component.
    TComponent* component = root_.FindComponent(object.Name);
    if (!component) Fail(object.Line, "Inherited component " + object.Name + " not found");
    if (!SameText(component->ClassName(), object.ClassName))
      Fail(object.Line, "Inherited component " + object.Name + " is a " + component->ClassName() +
                            ", not a " + object.ClassName);
    return component;
  }

  TComponent* Create(const TResObject& object, TComponent& parent) {
    // These checks come before the component is made, so a resource that fails one of them leaves
    // no half-built component behind.
    const TClass* componentClass = FindComponentClass(object.ClassName);
    if (!componentClass) Fail(object.Line, "Class " + object.ClassName + " not found");
    if (!componentClass->IsComponentClass())
      Fail(object.Line, "Class " + object.ClassName + " cannot be created");
    if (root_.FindComponent(object.Name))
      Fail(object.Line, "A component named " + object.Name + " already exists");
    const TFieldBinder* field = FindPublishedField(root_.ClassType(), object.Name);
    if (!field)
      Fail(object.Line, "Field " + object.Name + " not found in class " + root_.ClassName());
    // A field declared with an ancestor class accepts a derived component, but not the other way
    // round.
    if (!componentClass->InheritsFrom(field->FieldClass))
      Fail(object.Line, "Field " + object.Name + " of " + root_.ClassName() + " is a " +
                            field->FieldClass->ClassName() + ", not a " + object.ClassName);
    TComponent* component = nullptr;
    try {
      component = componentClass->Create(&root_);
      // Set before the name and the parent, so the component already counts as loading when those
      // two setters run.
      component->SetStateFlag(csLoading, true);
      component->SetName(object.Name);
      component->SetParentComponent(&parent);
    } catch (const EFilerError&) {
      throw;
    } catch (const std::exception& e) {
      TObject::Free(component);
      Fail(object.Line, e.what());
    }
    created_.push_back(component);
    field->Assign(&root_, component);
    return component;
  }

  void ApplyProperty(TObject& target, const TPropAssignment& property) {
    const TPropSetter* setter = target.ClassType()->FindProperty(property.Name);
    if (!setter)
      Fail(property.Line,
           "Property " + property.Name + " does not exist in class " + target.ClassName());
    // A local copy, gone when this method returns. A setter that defers work must put what it
    // needs into the fixup itself.
    TPropValue value = property.Value;
    Attach(value);
    Guarded(property.Line, [&] { (*setter)(&target, value); });
  }

  // The value and its nested values get this reading context.
  void Attach(TPropValue& value) {
    value.ReadContext = this;
    for (TPropValue& item : value.Items) Attach(item);
    for (auto& entry : value.Entries)
      for (TPropAssignment& p : entry) Attach(p.Value);
  }

  void RunFixups() {
    // Emptying fixups_ first lets a fixup defer another one without changing the vector being
    // looped over.
    std::vector<std::function<void()>> fixups;
    fixups.swap(fixups_);
    for (auto& fixup : fixups) fixup();
  }

  // Faults of a setter get the place of the line that caused them.
  template <class F>
  void Guarded(int line, F&& action) {
    try {
      action();
    } catch (const EFilerError&) {
      throw;
    } catch (const std::exception& e) {
      Fail(line, e.what());
    }
  }

  TComponent& root_;
  std::string fileName_;
  std::vector<TComponent*> created_;
  std::vector<std::function<void()>> fixups_;
};
}  // namespace

bool ReadInheritedFormResources(TComponent& root, const TClass* baseClass) {
  return TFormLoader(root).ReadChain(baseClass);
}

TFormResourceLookup SetFormResourceLookup(TFormResourceLookup lookup) {
  // The old lookup is moved out before the new one takes its place, so the caller can put it back
  // later.
  TFormResourceLookup previous = std::move(CurrentLookup());
  CurrentLookup() = std::move(lookup);
  return previous;
}

// A property value read from a form resource, with the place it was read
// from, and the reading context a property setter may need (the root
// component, deferred reference fix-ups, applying the properties of a
// collection item).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TObject;
class TComponent;
struct TPropValue;
struct TPropAssignment;

class TFormReadContext {
 public:
  virtual ~TFormReadContext() = default;
  virtual TComponent& Root() const = 0;
  // Runs `fixup` once the whole resource has been read (references to
  // components declared further down).
  virtual void Defer(std::function<void()> fixup) = 0;
  // The root itself or the component of that name it owns, or nullptr.
  virtual TComponent* FindComponent(const std::string& name) const = 0;
  // Applies properties to an object that is no component (a collection
  // item) through its class's published properties.
  virtual void Apply(TObject& target, const std::vector<TPropAssignment>& properties) = 0;
};

struct TPropValue {
  enum class TKind { Integer, Float, String, Identifier, Set, List, Collection };

  TKind Kind = TKind::Integer;
  int64_t Integer = 0;
  double Float = 0;
  std::string Text;                                   // String and Identifier
  std::vector<std::string> Members;                   // Set
  std::vector<TPropValue> Items;                      // List
  std::vector<std::vector<TPropAssignment>> Entries;  // Collection items
  std::string FileName;
  int Line = 0;
  TFormReadContext* ReadContext = nullptr;

  // Raises EFilerError "file(line): message".
  [[noreturn]] void Fail(const std::string& message) const;
  TFormReadContext& Context() const;

  // Typed readers; a value of another kind fails with its place.
  int64_t AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
  std::vector<std::string> AsStrings() const;
  const char* KindName() const;
};

struct TPropAssignment {
  std::string Name;
  TPropValue Value;
  int Line = 0;
};

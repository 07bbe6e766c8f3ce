/*
 * Builds the object tree by recursive descent over the finished token list. Run reads the
 * outermost object and insists that nothing follows it. ParseObject calls itself for nested
 * objects and ParseAssignment for properties, whose values may again hold values or, in a
 * collection, whole assignments. All of them advance one shared position, looking at a single
 * token to decide what comes next. An error throws with the line of the token at hand, so a
 * returned tree is complete.
 */
#include "platform/vcl/FormResourceParser.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/FormResourceLexer.h"

namespace {
using TKind = TResToken::TKind;

// Relies on the token list ending with an End token, as TokenizeFormResource delivers it. The file
// name is held by reference and must outlive the parser.
class TParser {
 public:
  TParser(std::vector<TResToken> tokens, const std::string& fileName)
      : tokens_(std::move(tokens)), file_(fileName) {}

  TResObject Run() {
    TResObject root = ParseObject();
    if (Peek().Kind != TKind::End) Fail(Peek(), "End of file expected after the last 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const TResToken& at, const std::string& message) const {
    throw EFilerError(file_ + "(" + std::to_string(at.Line) + "): " + message);
  }

  const TResToken& Peek() const { return tokens_[pos_]; }
  const TResToken& Next() {
    const TResToken& token = tokens_[pos_];
    // The position stops at End, so Peek stays within the vector however often Next is called. The
    // returned reference remains valid, since the tokens are not changed after construction.
    if (token.Kind != TKind::End) ++pos_;
    return token;
  }
  bool IsWord(const TResToken& token, const char* word) const {
    // Testing the kind keeps a quoted 'end' from being taken for the keyword. The spelling must
    // match in case too.
    return token.Kind == TKind::Identifier && token.Text == word;
  }
  bool IsSymbol(const TResToken& token, char symbol) const {
    return token.Kind == TKind::Symbol && token.Text[0] == symbol;
  }
  void ExpectSymbol(char symbol) {
    if (!IsSymbol(Peek(), symbol)) Fail(Peek(), std::string("'") + symbol + "' expected");
    Next();
  }
  std::string ExpectIdentifier(const char* what) {
    if (Peek().Kind != TKind::Identifier) Fail(Peek(), std::string(what) + " expected");
    return Next().Text;
  }
  bool AtObjectStart() const { return IsWord(Peek(), "object") || IsWord(Peek(), "inherited"); }

  TResObject ParseObject() {
    TResObject object;
    if (!AtObjectStart()) Fail(Peek(), "'object' or 'inherited' expected");
    // Taken before Next consumes the keyword, so messages about the object point to its first
    // line.
    object.Line = Peek().Line;
    object.Inherited = Next().Text == "inherited";
    object.Name = ExpectIdentifier("Component name");
    ExpectSymbol(':');
    object.ClassName = ExpectIdentifier("Class name");
    while (!IsWord(Peek(), "end")) {
      // Tested inside the loop because the position no longer moves at End; the message can then
      // name the object that was left open.
      if (Peek().Kind == TKind::End) Fail(Peek(), "'end' expected for " + object.Name);
      if (AtObjectStart())
        object.Children.push_back(ParseObject());
      else if (!object.Children.empty())
        Fail(Peek(), "Property after the nested objects of " + object.Name);
      else
        object.Properties.push_back(ParseAssignment());
    }
    Next();
    return object;
  }

  TPropAssignment ParseAssignment() {
    TPropAssignment assignment;
    assignment.Line = Peek().Line;
    assignment.Name = ExpectIdentifier("Property name");
    ExpectSymbol('=');
    assignment.Value = ParseValue();
    return assignment;
  }

  TPropValue ParseValue() {
    const TResToken& token = Next();
    // The value carries its file and line along, so a fault found when it is applied can still be
    // traced to its place in the text.
    TPropValue value;
    value.FileName = file_;
    value.Line = token.Line;
    switch (token.Kind) {
      case TKind::Integer:
        value.Kind = TPropValue::TKind::Integer;
        value.Integer = token.Integer;
        return value;
      case TKind::Float:
        value.Kind = TPropValue::TKind::Float;
        value.Float = token.Float;
        return value;
      case TKind::String:
        value.Kind = TPropValue::TKind::String;
        value.Text = token.Text;
        // Long texts are written in pieces joined by '+'.
        while (IsSymbol(Peek(), '+')) {
          Next();
          if (Peek().Kind != TKind::String) Fail(Peek(), "String expected after '+'");
          // 'abc' + 'def' becomes abcdef. The pieces may stand on separate lines; the value keeps
          // the line of the first.
          value.Text += Next().Text;
        }
        return value;
      case TKind::Identifier:
        value.Kind = TPropValue::TKind::Identifier;
        value.Text = token.Text;
        return value;
      case TKind::Symbol:
        // The opening bracket is already consumed here, and the value passed on has its file and
        // line filled in.
        if (token.Text == "[") return ParseSet(value);
        if (token.Text == "(") return ParseList(value);
        if (token.Text == "<") return ParseCollection(value);
        break;
      case TKind::End:
        break;
    }
    Fail(token, "Property value expected");
  }

  TPropValue ParseSet(TPropValue value) {
    value.Kind = TPropValue::TKind::Set;
    // The empty set needs its own test, because the loop below demands a member first. That also
    // makes [biHelp,] an error, as a name must follow the comma.
    if (IsSymbol(Peek(), ']')) {
      Next();
      return value;
    }
    for (;;) {
      // Members stay plain names here; whether they belong to an enumeration is not checked while
      // parsing.
      value.Members.push_back(ExpectIdentifier("Set member"));
      if (IsSymbol(Peek(), ']')) break;
      ExpectSymbol(',');
    }
    Next();
    return value;
  }

  // Items are separated by blanks alone: ('a' 'b') has two items, ('a' + 'b') has one, and a comma
  // is refused as no value. Items may themselves be lists, sets or collections.
  TPropValue ParseList(TPropValue value) {
    value.Kind = TPropValue::TKind::List;
    while (!IsSymbol(Peek(), ')')) {
      if (Peek().Kind == TKind::End) Fail(Peek(), "')' expected");
      value.Items.push_back(ParseValue());
    }
    Next();
    return value;
  }

  TPropValue ParseCollection(TPropValue value) {
    value.Kind = TPropValue::TKind::Collection;
    while (!IsSymbol(Peek(), '>')) {
      if (!IsWord(Peek(), "item")) Fail(Peek(), "'item' or '>' expected");
      Next();
      std::vector<TPropAssignment> entry;
      // This loop consumes the item's own `end`, so the enclosing ParseObject does not take it for
      // the end of the object. <item Control = tblChildMain Width = 531 end> gives one entry with
      // two assignments.
      while (!IsWord(Peek(), "end")) {
        if (Peek().Kind == TKind::End) Fail(Peek(), "'end' expected for the item");
        entry.push_back(ParseAssignment());
      }
      Next();
      value.Entries.push_back(std::move(entry));
    }
    Next();
    return value;
  }

  std::vector<TResToken> tokens_;
  const std::string& file_;
  size_t pos_ = 0;
};
}  // namespace

TResObject ParseFormResource(const std::string& text, const std::string& fileName) {
  return TParser(TokenizeFormResource(text, fileName), fileName).Run();
}

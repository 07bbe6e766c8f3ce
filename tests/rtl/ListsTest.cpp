/*
 * Checks the string list and the pointer list for order, searching, replacing and index errors.
 * Both store bare pointers and do not own them, which TTracked makes visible by reporting its life
 * through a flag in the test. Position errors all go through ExpectListIndexError, so the exact
 * message is part of what is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Lists.h"

namespace {

// Tells whether it is still alive, to show that the lists never free objects.
class TTracked : public TObject {
 public:
  explicit TTracked(bool& alive) : alive_(alive) { alive_ = true; }

 protected:
  // A protected destructor rules out stack objects and a plain delete in the tests, so they end
  // the object through TObject::Free.
  ~TTracked() override { alive_ = false; }

 private:
  // Must outlive the object, because the destructor writes to it.
  bool& alive_;
};

// Runs the action and requires an EListError that names the index, as in "List index out of bounds
// (-1)". If nothing is thrown, a failure is recorded and the test goes on; exceptions of other
// types are not caught here.
void ExpectListIndexError(const std::function<void()>& action, int index) {
  try {
    action();
    ADD_FAILURE() << "no error for index " << index;
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
  }
}

TEST(StringList, IndexOfIgnoresCaseAndFindsTheFirstOfDuplicates) {
  TOwned<TStringList> list(New<TStringList>());
  int a = 0;
  int b = 0;
  // The addresses of the ints serve only as distinct pointers to compare. No TObject stands behind
  // them, so nothing may call through them.
  list->AddObject("Def", reinterpret_cast<TObject*>(&a));
  list->AddObject("Other", nullptr);
  list->AddObject("DEF", reinterpret_cast<TObject*>(&b));
  EXPECT_EQ(list->Count(), 3);
  EXPECT_EQ(list->IndexOf("def"), 0);
  EXPECT_EQ(list->IndexOf("Missing"), -1);
  EXPECT_EQ(list->IndexOf("Def "), -1);
  EXPECT_EQ(list->IndexOfObject(reinterpret_cast<TObject*>(&b)), 2);
  EXPECT_EQ(list->IndexOfObject(nullptr), 1);
  list->Delete(0);
  // The later duplicate has moved from position 2 to 1 and is now the first match.
  EXPECT_EQ(list->IndexOf("def"), 1);
  EXPECT_EQ(list->Strings(1), "DEF");
}

TEST(StringList, KeepsInsertionOrderAndObjectsBesideTexts) {
  TOwned<TStringList> list(New<TStringList>());
  list->Add("b");
  list->Insert(0, "a");
  // A position equal to the count appends, so d lands after b; the next insert at 2 pushes it to
  // position 3.
  list->Insert(2, "d");
  list->Insert(2, "c");
  EXPECT_EQ(list->Text(), "a\r\nb\r\nc\r\nd\r\n");
  EXPECT_EQ(list->Objects(3), nullptr);
  bool alive = false;
  TTracked* tracked = New<TTracked>(alive);
  list->SetObject(1, tracked);
  EXPECT_EQ(list->Objects(1), tracked);
  // Replacing the text leaves the object at that position in place.
  list->SetStrings(1, "B");
  EXPECT_EQ(list->Strings(1), "B");
  EXPECT_EQ(list->Objects(1), tracked);
  EXPECT_EQ(TOwned<TStringList>(New<TStringList>())->Text(), "");
  // The list still holds this pointer and is destroyed after it, which works only because the list
  // does not touch its objects.
  TObject::Free(tracked);
}

TEST(StringList, NeverFreesItsObjects) {
  bool alive = false;
  TTracked* tracked = New<TTracked>(alive);
  {
    TOwned<TStringList> list(New<TStringList>());
    list->AddObject("x", tracked);
    list->AddObject("y", tracked);
    list->Delete(0);
    EXPECT_TRUE(alive);
    list->Clear();
    EXPECT_TRUE(alive);
    // Leaves an entry in the list as the scope ends, so that destruction is covered as well as
    // Delete and Clear.
    list->AddObject("z", tracked);
  }
  EXPECT_TRUE(alive);
  TObject::Free(tracked);
  EXPECT_FALSE(alive);
}

TEST(StringList, PositionsOutsideTheListRaise) {
  TOwned<TStringList> list(New<TStringList>());
  list->Add("only");
  ExpectListIndexError([&] { list->Strings(1); }, 1);
  ExpectListIndexError([&] { list->Objects(-1); }, -1);
  ExpectListIndexError([&] { list->SetObject(5, nullptr); }, 5);
  ExpectListIndexError([&] { list->SetStrings(1, "x"); }, 1);
  ExpectListIndexError([&] { list->Delete(1); }, 1);
  // With one item, position 1 would still append; 2 is the first that is refused.
  ExpectListIndexError([&] { list->Insert(2, "x"); }, 2);
  ExpectListIndexError([&] { list->InsertObject(-1, "x", nullptr); }, -1);
  EXPECT_EQ(list->Count(), 1) << "a failed call changes nothing";
}

TEST(List, HoldsPointersInOrder) {
  TOwned<TList> list(New<TList>());
  int a = 0;
  int b = 0;
  int c = 0;
  EXPECT_EQ(list->Add(&a), 0);
  EXPECT_EQ(list->Add(&c), 1);
  list->Insert(1, &b);
  list->Add(&a);
  EXPECT_EQ(list->Count(), 4);
  EXPECT_EQ((*list)[1], &b);
  EXPECT_EQ(list->IndexOf(&c), 2);
  // Remove returns the position where it found the pointer, or -1. From a, b, c, a the first call
  // leaves b, c, a, so the second a is then at 2.
  EXPECT_EQ(list->Remove(&a), 0);  // the first occurrence goes
  EXPECT_EQ(list->IndexOf(&a), 2);
  EXPECT_EQ(list->Remove(&a), 2);
  EXPECT_EQ(list->Remove(&a), -1);
  list->SetItems(0, nullptr);
  // Null is an ordinary item that can be stored and found.
  EXPECT_EQ(list->IndexOf(nullptr), 0);
  list->Delete(0);
  EXPECT_EQ(list->Items(0), &c);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
}

TEST(List, PositionsOutsideTheListRaise) {
  TOwned<TList> list(New<TList>());
  ExpectListIndexError([&] { list->Items(0); }, 0);
  ExpectListIndexError([&] { list->Delete(0); }, 0);
  ExpectListIndexError([&] { list->SetItems(-1, nullptr); }, -1);
  ExpectListIndexError([&] { list->Insert(1, nullptr); }, 1);
  list->Insert(0, nullptr);
  EXPECT_EQ(list->Count(), 1);
}

}  // namespace

// TObjectStringList: the locked name-to-object list of the window reference
// manager and the host's connection manager.
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Components.h"
#include "shell/untObjectStringList.h"

namespace {

TEST(ObjectStringList, FindsNamesInAnyCaseAndTheFirstOfDuplicates) {
  TOwned<TObjectStringList> list(New<TObjectStringList>());
  TOwned<TComponent> first(New<TComponent>(nullptr));
  TOwned<TComponent> second(New<TComponent>(nullptr));
  // AddObject returns the position of the new entry. A name that differs only in case is kept as a
  // second entry, so the count reaches 2 while a lookup stops at position 0.
  EXPECT_EQ(list->AddObject("Def", first.get()), 0);
  EXPECT_EQ(list->AddObject("DEF", second.get()), 1);
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->IndexOf("def"), 0);
  EXPECT_EQ(list->GetObject(list->IndexOf("def")), first.get());
  // A longer name that merely begins with a stored one is no match and gives -1.
  EXPECT_EQ(list->IndexOf("Def2"), -1);
}

TEST(ObjectStringList, DeleteKeepsTheObjectAndLaterEntriesMoveUp) {
  TOwned<TObjectStringList> list(New<TObjectStringList>());
  TOwned<TComponent> first(New<TComponent>(nullptr));
  TOwned<TComponent> second(New<TComponent>(nullptr));
  list->AddObject("a", first.get());
  list->AddObject("b", second.get());
  // Removes "a" at position 0, so "b" moves from 1 to 0 and takes its object along.
  list->Delete(0);
  EXPECT_EQ(list->IndexOf("b"), 0);
  EXPECT_EQ(list->GetObject(0), second.get());
  first->SetName("stillAlive");  // a freed object would trip the sanitizer here
  EXPECT_EQ(first->Name(), "stillAlive");
}

TEST(ObjectStringList, PositionOutsideRaisesListErrorAndTheListStaysUsable) {
  TOwned<TObjectStringList> list(New<TObjectStringList>());
  list->AddObject("a", nullptr);
  // With one entry, 0 is the sole valid position: -1 lies below it, 1 equals the count and 5 lies
  // well past the end.
  for (int position : {-1, 1, 5}) {
    EXPECT_THROW(list->Delete(position), EListError) << position;
    EXPECT_THROW(list->GetObject(position), EListError) << position;
  }
  // The six refused calls left the entry in place, and it can still be deleted.
  EXPECT_EQ(list->Count(), 1);
  list->Delete(0);
  EXPECT_EQ(list->Count(), 0);
}

}  // namespace

/*
 * Opens a second manager on the test's file and lends it to the test's host context for the length
 * of one action.
 */
#include "support/TestOtherUser.h"

TTestOtherUser::TTestOtherUser(TTestDatabase& database)
    : database_(database), manager_(New<TDbManager>(nullptr)) {
  manager_->SetConnectionString(database.ConnectionString());
  def_ = manager_->GetConnection("Def");
  def_->Open();
}

void TTestOtherUser::Act(const std::function<void()>& action) {
  // The test's own manager comes back however the action ends.
  struct TRestore {
    THostContext& context;
    TDbManager* own;
    ~TRestore() { context.DbManager = own; }
  } restore{database_.Context(), database_.Context().DbManager};
  // Comes after restore has saved the test's manager.
  database_.Context().DbManager = manager_.get();
  action();
}

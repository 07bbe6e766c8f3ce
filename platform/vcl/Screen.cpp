/*
 * Answers for the display through the application's backend, and keeps the list of forms and the
 * current cursor. The list does not own its forms: each is dropped when its removal is notified.
 */
#include "platform/vcl/Screen.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

QS_IMPLEMENT_COMPONENT(TScreen, TComponent, {})

TScreen* Screen = New<TScreen>(nullptr);

int TScreen::Width() const { return Application->Backend().ScreenWidth(); }

int TScreen::Height() const { return Application->Backend().ScreenHeight(); }

void TScreen::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  Application->Backend().SetCursor(cursor);
}

TCustomForm* TScreen::Forms(int index) const {
  // The negative check must come before the cast to size_t, which would turn -1 into a huge index.
  if (index < 0 || index >= FormCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return forms_[static_cast<size_t>(index)];
}

void TScreen::AddForm(TCustomForm* form) {
  forms_.push_back(form);
  // Asks for the opRemove notice that lets Notification drop the pointer before it dangles.
  FreeNotification(form);
}

// Notices also come for components that are not forms; these match no entry and leave the list as
// it is.
void TScreen::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove)
    forms_.erase(std::remove(forms_.begin(), forms_.end(), component), forms_.end());
}

// Guards may nest: an inner one saves crHourGlass and puts that back, and the outermost restores
// the original cursor, also when an exception unwinds the scope.
THourGlassCursor::THourGlassCursor() : previous_(Screen->Cursor()) {
  Screen->SetCursor(crHourGlass);
}

THourGlassCursor::~THourGlassCursor() { Screen->SetCursor(previous_); }

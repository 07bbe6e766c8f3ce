// The screen object: its size, the cursor and the list of forms.
// `Screen` is a replaceable global like `Application`.
#pragma once

#include <vector>

#include "platform/vcl/Components.h"
#include "platform/vcl/Graphics.h"

class TCustomForm;

class TScreen : public TComponent {
  QS_CLASS(TScreen, TComponent)

 public:
  using TComponent::TComponent;

  // The size in pixels, from the application's backend.
  int Width() const;
  int Height() const;

  TCursor Cursor() const { return cursor_; }
  // Stores the cursor and tells the backend.
  void SetCursor(TCursor cursor);

  int FormCount() const { return static_cast<int>(forms_.size()); }
  TCustomForm* Forms(int index) const;
  // A form joins the list when it is made and leaves it when it goes (free
  // notification, so either side may go first).
  void AddForm(TCustomForm* form);

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TCursor cursor_ = crDefault;
  std::vector<TCustomForm*> forms_;
};

extern TScreen* Screen;

// Shows the hourglass cursor for its lifetime and puts back the cursor that
// was shown before however the scope is left, so that hourglasses nest.
class THourGlassCursor {
 public:
  THourGlassCursor();
  ~THourGlassCursor();
  THourGlassCursor(const THourGlassCursor&) = delete;
  THourGlassCursor& operator=(const THourGlassCursor&) = delete;

 private:
  TCursor previous_;
};

/*
 * Gives each test a fresh backend on the one QApplication, and afterwards frees the test's forms,
 * the newest first, while that backend is still in place.
 */
#include "QtFixture.h"

#include <memory>

#include "platform/qt/QtFonts.h"
#include "platform/vcl/Application.h"

namespace {
QApplication& TestApplication() {
  // QApplication keeps references to argc and argv, so they have to live as long as it does.
  static int argc = 1;
  static char name[] = "test_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* app = new QApplication(argc, argv);
    InstallFontSubstitutes();
    return app;
  }();
  return *application;
}
}  // namespace

void QtFixture::SetUp() {
  TestApplication();
  auto backend = std::make_unique<TQtBackend>();
  // Only a plain pointer is kept here; the application object takes over the backend.
  backend_ = backend.get();
  Application->SetBackend(std::move(backend));
}

void QtFixture::TearDown() {
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) TObject::Free(*it);
  forms_.clear();
  Application->ProcessMessages();
  Pump();
  Application->SetBackend(nullptr);
  Pump();
}

TForm* QtFixture::NewForm(int width, int height, bool untracked) {
  TForm* form = New<TForm>(Application);
  form->SetBounds(10, 10, width, height);
  if (!untracked) forms_.push_back(form);
  return form;
}

QWidget* QtFixture::WidgetOf(const TControl* control) {
  TQtControlPeer* peer = TQtControlPeer::Of(control);
  return peer ? peer->Widget() : nullptr;
}

void QtFixture::Pump() {
  // Handling one event can post others, so a single round might leave some waiting.
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

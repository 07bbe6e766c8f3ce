/*
 * Runs the host from start to exit status. The database file is prepared first, then the session,
 * the plug-in, the backend and the frame are set up in that order. Control then stays in the event
 * loop, or takes one screenshot and goes on. Teardown depends on order too: the other windows go
 * before the frame, and the backend is removed before the plug-in and session objects are
 * destroyed.
 */
#include "host/app/HostApplication.h"

#include <QApplication>
#include <QTimer>
#include <iostream>
#include <memory>

#include "host/app/HostDatabaseFile.h"
#include "host/app/HostFrame.h"
#include "host/app/HostPaths.h"
#include "host/app/HostPlugIn.h"
#include "host/app/HostScreenshot.h"
#include "host/app/HostSession.h"
#include "host/app/HostStartError.h"
#include "platform/qt/QtBackend.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"

namespace {
// Frees every window but the frame: the plug-in's windows go (and tell the
// host) while its code is still loaded.
void FreeOtherWindows(const TForm* frame) {
  // Counts down, so freeing the window at i does not shift the entries still to be visited.
  for (int i = Application->ComponentCount() - 1; i >= 0; --i) {
    // Freeing one window may have freed others with it.
    if (i >= Application->ComponentCount()) continue;
    TComponent* owned = Application->Components(i);
    if (owned != frame && owned->ClassType()->InheritsFromName("TCustomForm") &&
        !owned->HasState(csDestroying))
      TObject::Free(owned);
  }
  Application->ProcessMessages();
}

// Lays the frame out at a fixed size when there is no real screen.
void PlaceFrame(TForm& frame, bool offscreen) {
  if (offscreen) {
    frame.SetBounds(0, 0, 1280, 860);
  } else {
    frame.SetBounds(40, 40, 1280, 860);
    frame.SetWindowState(wsMaximized);
  }
}
}  // namespace

int RunHost(const THostOptions& options) {
  // Without a path the default file is used and may be created; a path that was given must already
  // exist, or PrepareHostDatabase raises.
  const bool demo = options.DatabasePath.empty();
  const std::string databasePath =
      AbsolutePath(demo ? DefaultDatabasePath() : options.DatabasePath);
  PrepareHostDatabase(databasePath, demo);
  THostSession session(options, databasePath, Application, Screen);
  THostPlugIn plugIn(options.PlugInPath.empty() ? DefaultPlugInPath() : options.PlugInPath);

  Application->SetTitle("Ostervale");
  auto backend = std::make_unique<TQtBackend>();
  backend->SetUnattended(!options.ScreenshotPath.empty());
  Application->SetBackend(std::move(backend));
  int status = 0;
  {
    THostFrame frame(plugIn, session);
    PlaceFrame(*frame.Form(), options.Offscreen);
    frame.Form()->Show();
    frame.OpenPlugInWindow();
    if (!options.ScreenshotPath.empty()) {
      status = SaveFrameScreenshot(*frame.Form(), options.ScreenshotPath) ? 0 : 1;
      // A missing plug-in window makes the status 1 even when the screenshot was saved.
      if (!frame.PlugInWindow()) {
        std::cerr << "quota-host: 插件窗口 " << THostFrame::kPlugInWindowClass << " 没有打开\n";
        status = 1;
      }
    } else {
      QApplication::exec();
    }
    FreeOtherWindows(frame.Form());
    // Asked only after the windows are freed, because they tell the host as they go; if Released
    // is still false, the plug-in is kept loaded.
    if (!session.Notify().Released()) plugIn.KeepLoaded();
  }
  Application->ProcessMessages();
  Application->SetBackend(nullptr);
  return status;
}

/*
 * Runs the event loops for a while, then grabs the frame's widget into a PNG.
 */
#include "host/app/HostScreenshot.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <iostream>

#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtText.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

bool SaveFrameScreenshot(const TForm& frame, const std::string& path) {
  QElapsedTimer settling;
  settling.start();
  // The wait lasts the full half second even when no events are pending, so that timed work can
  // also run.
  while (settling.elapsed() < 500) {
    Application->ProcessMessages();
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  const TQtControlPeer* peer = TQtControlPeer::Of(&frame);
  if (!peer || !peer->Widget()) {
    std::cerr << "截图失败：主窗口没有显示\n";
    return false;
  }
  // The format is named, so the file is PNG whatever its extension.
  if (!peer->Widget()->grab().save(ToQString(path), "PNG")) {
    std::cerr << "截图失败：无法写入 " << path << "\n";
    return false;
  }
  return true;
}

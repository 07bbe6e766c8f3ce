// The Qt peer of the MDI frame form (FormStyle fsMDIForm): a main window
// with an MDI area for the children and a menu bar that shows the frame's
// menu merged with the active child's (QtMenuMerge.h).
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <vector>

#include "platform/qt/QtFormPeer.h"

class TQtMdiFramePeer : public TQtFormPeer {
 public:
  TQtMdiFramePeer(TCustomForm& form, TQtBackend& backend);
  ~TQtMdiFramePeer() override;

  QMainWindow* MainWindow() const { return static_cast<QMainWindow*>(Widget()); }
  QMdiArea* Area() const { return area_; }

  // A sub-window for the child's widget.
  QMdiSubWindow* AddChild(TQtFormPeer& child);
  void RemoveChild(TQtFormPeer& child);
  void ActivateChild(TQtFormPeer& child);
  // The child whose sub-window is the area's current one, or nullptr.
  TQtFormPeer* ActiveChild() const;

  void MergeMenus();

 private:
  QMdiArea* area_;
  std::vector<TQtFormPeer*> children_;
};

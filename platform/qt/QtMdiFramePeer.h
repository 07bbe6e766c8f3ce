// The Qt peer of the MDI frame form (FormStyle fsMDIForm): a main window
// with an MDI area for the children and a menu bar that shows the frame's
// menu merged with the active child's (QtMenuMerge.h). While the active
// child is maximised the frame's title names it, as "frame - [child]", and
// the menu bar's corner holds a button that closes it.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <QToolButton>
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

  // Merges the menu bar and shows the active child's caption and close
  // button.
  void MergeMenus();

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  QMdiArea* area_;
  QToolButton* closeChild_;
  std::vector<TQtFormPeer*> children_;
};

// The Qt peer of a splitter: a bar the user drags; each move of the mouse
// is UserDrag with the distance moved across the bar.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TSplitter;

class TQtSplitterPeer : public TQtControlPeer {
 public:
  explicit TQtSplitterPeer(TSplitter& splitter);

  bool WidgetEvent(QObject* watched, QEvent* event) override;

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  bool Horizontal() const;

  TSplitter& splitter_;
  bool dragging_ = false;
  QPoint last_;
};

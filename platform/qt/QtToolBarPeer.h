// The Qt peer of a tool bar: a container whose buttons the model places;
// a change of the bar's look (captions, flat, images) reaches its buttons.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TToolBar;

class TQtToolBarPeer : public TQtControlPeer {
 public:
  explicit TQtToolBarPeer(TToolBar& bar);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  TToolBar& bar_;
};

// The Qt peer of a combo box. Choosing an entry is UserChoose; typing into
// an editable box is UserType. Entries and selection set in code come back
// with the widget's signals blocked, so they run no change handler.
#pragma once

#include "platform/qt/QtControlPeer.h"

class TComboBox;

class TQtComboBoxPeer : public TQtControlPeer {
 public:
  explicit TQtComboBoxPeer(TComboBox& box);

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  void MirrorStyle();
  void MirrorSelection();

  TComboBox& box_;
  QMetaObject::Connection typing_;
};

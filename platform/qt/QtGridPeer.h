// The Qt peer of a grid: a QTableView over TQtGridModel.
//
// Moving the current cell (click, arrow keys) is UserSelectCell; a click on
// a check-box cell, or Space on one, is UserToggleCheck; a double click is
// UserDblClick. Header captions, widths, hidden columns, row and header
// heights, full-row selection and the grid-line colour mirror the grid. A
// pop-up menu opened from the keyboard shows at the selected cell.
#pragma once

#include "platform/qt/QtControlPeer.h"

class QTableView;
class TNextGrid;
class TQtGridModel;

class TQtGridPeer : public TQtControlPeer {
 public:
  explicit TQtGridPeer(TNextGrid& grid);
  ~TQtGridPeer() override;

  void RangeChanged(TPeerAspect aspect, int first, int count) override;
  bool WidgetEvent(QObject* watched, QEvent* event) override;
  QPoint PopupPosition(const TPopupPlace& place) const override;

  QTableView* View() const;

 protected:
  void Mirror(TPeerAspect aspect) override;

 private:
  void MirrorColumns();
  void MirrorStyle();
  void MirrorSelection();
  void ToggleCheck(int col, int row);

  TNextGrid& grid_;
  TQtGridModel* model_;
  bool mirroring_ = false;
};

/*
 * Shows a grid in a QTableView fed by TQtGridModel. Column, content and style changes are mirrored
 * into the view, and the first two end in MirrorSelection because a model reset loses the current
 * cell. Cell moves, double clicks and check-box toggles go to the grid's user-input methods. The
 * mirroring_ flag separates the two directions: while it is set, a change of the current cell is
 * the peer's own doing and is not reported.
 */
#include "platform/qt/QtGridPeer.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

#include "platform/grid/NxGrid.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtGridModel.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/Menus.h"

TQtGridPeer::TQtGridPeer(TNextGrid& grid) : TQtControlPeer(grid, new QTableView), grid_(grid) {
  QTableView* view = View();
  // The view is the model's parent, so the model lives until the view is deleted, which is after
  // this peer has gone.
  model_ = new TQtGridModel(grid, view);
  view->setModel(model_);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setWordWrap(false);
  view->verticalHeader()->hide();
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view->horizontalHeader()->setHighlightSections(false);
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  // Mouse and context menu events over the cells go to the viewport, not to the view itself.
  Watch(view->viewport());
  // The selection model comes from setModel, so this connection must follow it.
  Track(QObject::connect(view->selectionModel(), &QItemSelectionModel::currentChanged,
                         [this](const QModelIndex& current) {
                           // Blocking the view's signals does not cover the selection model, hence
                           // the flag.
                           if (mirroring_ || !current.isValid()) return;
                           RunUserInput(
                               [&] { grid_.UserSelectCell(current.column(), current.row()); });
                         }));
  Track(QObject::connect(view, &QTableView::clicked, [this](const QModelIndex& index) {
    if (index.isValid() && model_->IsCheckColumn(index.column()))
      ToggleCheck(index.column(), index.row());
  }));
  Track(QObject::connect(view, &QTableView::doubleClicked,
                         [this] { RunUserInput([this] { grid_.UserDblClick(); }); }));
}

// The view is deleted later than the peer; without Detach a late repaint would read a grid that
// may be gone.
TQtGridPeer::~TQtGridPeer() { model_->Detach(); }

QTableView* TQtGridPeer::View() const { return static_cast<QTableView*>(Widget()); }

void TQtGridPeer::Mirror(TPeerAspect aspect) {
  switch (aspect) {
    case TPeerAspect::Items:
      MirrorColumns();
      break;
    case TPeerAspect::Content:
      mirroring_ = true;
      model_->Reset();
      mirroring_ = false;
      MirrorSelection();
      break;
    case TPeerAspect::ItemIndex:
      MirrorSelection();
      break;
    case TPeerAspect::Style:
      MirrorStyle();
      break;
    default:
      break;
  }
}

void TQtGridPeer::RangeChanged(TPeerAspect aspect, int first, int count) {
  // Changed rows are announced without a reset, so the current cell and scroll position stay.
  if (aspect == TPeerAspect::Content)
    model_->RowsChanged(first, count);
  else
    Changed(aspect);
}

void TQtGridPeer::MirrorColumns() {
  QTableView* view = View();
  mirroring_ = true;
  model_->Reset();
  mirroring_ = false;
  const TNxColumns& columns = grid_.Columns();
  for (int i = 0; i < columns.Count(); ++i) {
    const TNxCustomColumn& column = *columns.Item(i);
    // Model and grid number their columns alike, hidden ones included, so i serves both.
    view->setColumnHidden(i, !column.Visible());
    view->setColumnWidth(i, column.Width());
  }
  MirrorSelection();
}

void TQtGridPeer::MirrorStyle() {
  QTableView* view = View();
  const TGridOptions options = grid_.Options();
  view->horizontalHeader()->setVisible(options.Contains(goHeader));
  // A header size of 16 gives 20 pixels, and the floor of 1 catches negative results. Row heights
  // below follow the same sum.
  view->horizontalHeader()->setFixedHeight(std::max(1, grid_.HeaderSize() + 4));
  view->verticalHeader()->setMinimumSectionSize(1);
  view->verticalHeader()->setDefaultSectionSize(std::max(1, grid_.RowSize() + 4));
  view->setSelectionBehavior(options.Contains(goSelectFullRow) ? QAbstractItemView::SelectRows
                                                               : QAbstractItemView::SelectItems);
  const QColor lines = QtColor(grid_.GridLinesColor());
  // With an invalid colour, as for clNone, the style sheet is left as it was.
  if (lines.isValid())
    view->setStyleSheet(QString("QTableView { gridline-color: %1; }").arg(lines.name()));
}

void TQtGridPeer::MirrorSelection() {
  QTableView* view = View();
  mirroring_ = true;
  const int row = grid_.SelectedRow();
  if (row >= 0 && row < model_->rowCount()) {
    // A negative selected column becomes 0, because the current index must be a real cell even
    // when only a row is selected.
    const QModelIndex index = model_->index(row, std::max(0, grid_.SelectedColumn()));
    // A view without its final size yet would scroll for nothing.
    const bool laidOut = view->isVisible() && view->viewport()->height() > 0;
    // Changing the current cell would otherwise scroll by itself; the explicit scrollTo below does
    // so only once the view is laid out.
    view->setAutoScroll(false);
    view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect |
                   (grid_.Options().Contains(goSelectFullRow) ? QItemSelectionModel::Rows
                                                              : QItemSelectionModel::NoUpdate));
    view->setAutoScroll(true);
    if (laidOut) view->scrollTo(index);
  } else {
    // clear() drops the current cell along with the selection.
    view->selectionModel()->clear();
  }
  mirroring_ = false;
}

QPoint TQtGridPeer::PopupPosition(const TPopupPlace& place) const {
  const QTableView* view = View();
  const int row = grid_.SelectedRow();
  // A right click keeps its own point, and so does a grid with no usable selected row; otherwise
  // the menu opens at the centre of the selected cell.
  if (!place.FromKeyboard || row < 0 || row >= model_->rowCount())
    return TQtControlPeer::PopupPosition(place);
  const QModelIndex cell = model_->index(row, std::max(0, grid_.SelectedColumn()));
  return view->viewport()->mapToGlobal(view->visualRect(cell).center());
}

void TQtGridPeer::ToggleCheck(int col, int row) {
  RunUserInput([&] { grid_.UserToggleCheck(col, row); });
}

bool TQtGridPeer::WidgetEvent(QObject* watched, QEvent* event) {
  const bool space =
      event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
  // Read before the base passes the key on, since handlers may move the current cell; the toggle
  // then hits the cell where Space was pressed.
  const QModelIndex current = View()->currentIndex();
  const bool stop = TQtControlPeer::WidgetEvent(watched, event);
  if (space && current.isValid() && model_->IsCheckColumn(current.column()))
    ToggleCheck(current.column(), current.row());
  return stop;
}

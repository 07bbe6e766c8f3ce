#include "controls/gunNextGridManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "controls/gunGridLayoutFile.h"
#include "controls/gunGridSheet.h"
#include "data/untDataBase.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/SaveDialog.h"
#include "platform/vcl/Screen.h"

QS_IMPLEMENT_CLASS(TNextGridManager, TObject)

namespace {
constexpr int kHeaderSize = 20;
constexpr int kRowSize = 20;
// The system colour of menu bars.
constexpr TColor kMenuBarColor = static_cast<TColor>(0xFF00001E);
constexpr TColor kTotalRowColor = RGB(200, 200, 255);
constexpr char kTotalCaption[] = "合计";
constexpr char kNumberMask[] = "#,##0.0000";
constexpr char kExportFilter[] = "文件类型 (*.xls)|*.xls";
// A grid with fewer columns than this has not been built yet.
constexpr int kBuiltColumnMinimum = 3;

std::string LayoutFileName(const std::string& name) {
  const std::filesystem::path exe(Application->ExeName());
  const std::string folder = exe.has_parent_path() ? exe.parent_path().string() + "/" : "";
  return folder + name + ".for";
}

TNextGrid& RequireGrid(TNextGrid* grid) {
  if (!grid) throw EInvalidOperation("No grid given to the grid manager");
  return *grid;
}

// The grid column of a definition, or nullptr for a kind that makes none.
TNxCustomColumn* NewColumn(const TDTFieldType& definition) {
  switch (definition.xcFieldDataType) {
    case fdkCheckBox: {
      auto* column = New<TNxCheckBoxColumn>(nullptr);
      column->SetAlignment(taCenter);
      column->SetOptions({coCanClick, coCanInput, coCanSort, coEditing, coPublicUsing});
      return column;
    }
    case fdkNumber: {
      auto* column = New<TNxNumberColumn>(nullptr);
      column->SetFormatMask(kNumberMask);
      return column;
    }
    case fdkText:
    case fdkPlainText:
      return New<TNxTextColumn>(nullptr);
    default:
      return nullptr;
  }
}

// Ends the grid's update however the load is left.
class TGridUpdate {
 public:
  explicit TGridUpdate(TNextGrid& grid) : grid_(grid) { grid_.BeginUpdate(); }
  ~TGridUpdate() { grid_.EndUpdate(); }
  TGridUpdate(const TGridUpdate&) = delete;
  TGridUpdate& operator=(const TGridUpdate&) = delete;

 private:
  TNextGrid& grid_;
};

// Puts the field's current value in the cell with the text AsString gives,
// without a string of its own: a text straight from the row, a
// floating-point number formatted by the grid.
void PutField(TNextGrid& grid, int col, int row, const TField& field) {
  switch (field.Kind()) {
    case TCellKind::Text:
      grid.SetCells(col, row, field.TextView());
      return;
    case TCellKind::Float:
      grid.SetCellAsFloat(col, row, field.AsFloat());
      return;
    default:
      grid.SetCells(col, row, field.AsString());
  }
}

// Closes the opened query however the load is left; the handle frees it.
class TQueryClose {
 public:
  explicit TQueryClose(IARQueryPtr& query) : query_(query) {}
  ~TQueryClose() {
    if (!query_) return;
    TARQuery* opened = query_->GetQuery();
    opened->Close();
    ReleaseARQuery(opened);
  }
  TQueryClose(const TQueryClose&) = delete;
  TQueryClose& operator=(const TQueryClose&) = delete;

 private:
  IARQueryPtr& query_;
};
}  // namespace

TNextGridManager::TNextGridManager(TObject* AOwner, const TDTFieldTypes& Fields,
                                   const std::string& Name)
    : FIniFileName(LayoutFileName(Name)), FSelf(std::make_shared<TNextGridManager*>(this)) {
  // The definitions are the manager's before anything can fail.
  FFields.reserve(Fields.size());
  for (PDTFieldType definition : Fields) FFields.emplace_back(definition);
  EnsureCell();
}

TNextGridManager::~TNextGridManager() = default;

void TNextGridManager::EnsureCell() {
  if (!FCell) FCell.reset(New<TCell>(nullptr));
}

void TNextGridManager::BuildColumns(TNextGrid* Grid, int X, int Y) {
  TNextGrid& grid = RequireGrid(Grid);
  LoadSettings(1);
  grid.ClearRows();
  grid.Columns().Clear();
  grid.SetHeaderSize(kHeaderSize);
  grid.SetRowSize(kRowSize);
  grid.SetOptions({goHeader, goSelectFullRow});
  grid.SetGridLinesColor(kMenuBarColor);
  for (const auto& definition : FFields) {
    TOwned<TNxCustomColumn> column(NewColumn(*definition));
    if (!column) continue;
    NameColumn(*column, *definition);
    column->Header().SetCaption(definition->strFieldTital);
    column->Header().SetAlignment(taCenter);
    column->SetVisible(definition->xcFieldType == kFieldShown);
    column->SetWidth(definition->intFieldLen);
    grid.Columns().Add(column.get());
    column.release();
  }
}

void TNextGridManager::NameColumn(TNxCustomColumn& Column, const TDTFieldType& Definition) const {
  try {
    Column.SetName(Definition.strFieldName);
  } catch (const EComponentError&) {
    // No statement gives a field of that name: the column stays unnamed,
    // and the load tells which field of the layout file is wrong.
    if (!FLayoutFileInForce) throw;
  }
}

void TNextGridManager::InstallGridHandlers(TNextGrid& Grid) {
  std::weak_ptr<TNextGridManager*> self = FSelf;
  Grid.OnBeforeEdit = [self](TObject* Sender, int ACol, int ARow, bool& Accept) {
    if (auto manager = self.lock()) (*manager)->GridBeforeEdit(Sender, ACol, ARow, Accept);
  };
  Grid.OnKeyPress = [self](TObject* Sender, char& Key) {
    if (auto manager = self.lock()) (*manager)->GridKeyPress(Sender, Key);
  };
}

int TNextGridManager::LoadedColumnCount(const TNextGrid& Grid) const {
  return std::min(static_cast<int>(FFields.size()), Grid.Columns().Count());
}

void TNextGridManager::LoadGrid(TNextGrid* Grid, const std::string& SQL,
                                const TGridLoadOptions& Options) {
  TNextGrid& grid = RequireGrid(Grid);
  FLoading = true;
  FHasTotalRow = false;
  grid.SetAppearanceOptions({aoBoldTextSelection, aoHighlightSlideCells});
  InstallGridHandlers(grid);
  bool finished = true;
  {
    IARQueryPtr query;
    TQueryClose closeQuery(query);
    THourGlassCursor hourGlass;
    TGridUpdate update(grid);
    if (grid.Columns().Count() < kBuiltColumnMinimum) BuildColumns(&grid, 0, 0);
    grid.ClearRows();
    // The rows go from the statement into the grid one at a time, so the
    // result is never held a second time beside the grid; a row handler,
    // which is told the count of all rows, gets them read in full first.
    const TCursorKind cursor = OnLoadRow ? TCursorKind::Static : TCursorKind::ForwardOnly;
    if (OpenDefQuery(SQL, query, cursor)) {
      TARQuery& result = *query->GetQuery();
      if (FLayoutFileInForce) CheckLayoutFields(FFields, result.Fields(), FIniFileName);
      const TFillResult fill =
          result.IsEmpty() ? TFillResult::Stopped : FillRows(grid, result, Options.AddRowNumber);
      finished = fill != TFillResult::Stopped;
      if (fill == TFillResult::Filled && Options.AddTotalRow)
        AddTotalRow(grid, Options.HalveTotals);
    }
  }
  if (!finished) return;
  FLoading = false;
  if (grid.RowCount() > 0) grid.SetSelectedRow(0);
}

TNextGridManager::TFillResult TNextGridManager::FillRows(TNextGrid& Grid, TDataSet& Query,
                                                         bool AddRowNumber) {
  const int columns = LoadedColumnCount(Grid);
  // A definition whose field the result lacks leaves its column empty; the
  // rows are loaded all the same and the lack is raised once they are in.
  std::vector<const TField*> fields;
  fields.reserve(static_cast<size_t>(columns));
  const std::string* missing = nullptr;
  for (int c = 0; c < columns; ++c) {
    fields.push_back(Query.FindField(FFields[c]->strFieldName));
    if (!fields.back() && !missing) missing = &FFields[c]->strFieldName;
  }
  const int valueColumns = AddRowNumber ? columns - 1 : columns;
  // A forward-only result does not know its count: its rows are added as
  // they come.
  const bool streamed = Query.CursorKind() == TCursorKind::ForwardOnly;
  const int recordCount = streamed ? 0 : Query.RecordCount();
  Query.First();
  if (!streamed) Grid.AddRow(recordCount);
  int rowNo = 0;
  while (!Query.Eof()) {
    if (!FLoading) return TFillResult::Stopped;
    const int row = rowNo++;
    if (streamed) Grid.AddRow(1);
    for (int c = 0; c < valueColumns; ++c)
      if (fields[c]) PutField(Grid, c, row, *fields[c]);
    if (AddRowNumber && columns > 0) Grid.SetCells(columns - 1, row, IntToStr(rowNo));
    if (OnLoadRow) OnLoadRow(this, Query.Fields(), rowNo, recordCount);
    // A row that cannot be read fails the load as a statement that cannot
    // be opened does: no rows, no message, the failure kept for
    // LastDefFailure.
    try {
      Query.Next();
    } catch (const EDatabaseError&) {
      NoteDefFailure();
      Grid.ClearRows();
      return TFillResult::Unreadable;
    }
  }
  // The dataset's own error for the field it lacks.
  if (missing) Query.FieldByName(*missing);
  return TFillResult::Filled;
}

void TNextGridManager::AddTotalRow(TNextGrid& Grid, bool HalveTotals) {
  const int columns = LoadedColumnCount(Grid);
  const auto begin = FFields.begin();
  if (std::none_of(begin, begin + columns,
                   [](const auto& d) { return d->xcFieldDataType == fdkNumber; }))
    return;
  const int dataRows = Grid.RowCount();
  Grid.AddRow(1);
  bool captionWritten = false;
  for (int c = 0; c < columns; ++c) {
    const TDTFieldType& definition = *FFields[c];
    if (definition.xcFieldDataType == fdkNumber) {
      double sum = 0;
      for (int r = 0; r < dataRows; ++r) sum += Grid.CellAsFloat(c, r);
      if (HalveTotals) sum /= 2;
      Grid.SetCellAsFloat(c, dataRows, sum);
    } else if (!captionWritten && definition.xcFieldDataType == fdkText &&
               definition.xcFieldType == kFieldShown) {
      Grid.SetCells(c, dataRows, kTotalCaption);
      captionWritten = true;
    }
    Grid.SetCellColor(c, dataRows, kTotalRowColor);
  }
  FHasTotalRow = true;
}

std::string TNextGridManager::GetCellText(TNextGrid* Grid, int Row,
                                          const std::string& FieldName) const {
  const TNextGrid& grid = RequireGrid(Grid);
  const TNxCustomColumn* column = grid.Columns().ColumnByName(FieldName);
  if (!column) throw EListError("The grid has no column named '" + FieldName + "'");
  return grid.Cells(grid.Columns().IndexOf(column), Row);
}

Currency TNextGridManager::GetCellCurrency(TNextGrid* Grid, int Row,
                                           const std::string& FieldName) const {
  return StrToCurr(GetCellText(Grid, Row, FieldName));
}

void TNextGridManager::GridBeforeEdit(TObject* Sender, int ACol, int ARow, bool& Accept) {
  const auto* grid = ObjectAs<TNextGrid>(Sender);
  if (FHasTotalRow && grid && ARow == grid->RowCount() - 1) Accept = false;
}

void TNextGridManager::GridKeyPress(TObject* Sender, char& Key) {}

bool TNextGridManager::LoadSettings(int Mode) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(FIniFileName, error)) return false;
  TOwned<TIniFile> ini(New<TIniFile>(FIniFileName));
  switch (Mode) {
    case 1:
      if (!ReadLayoutDefinitions(*ini, FFields)) return false;
      FLayoutFileInForce = true;
      return true;
    case 0: {
      TEdgeTexts texts;
      if (!ReadEdgeTexts(*ini, texts)) return false;
      WriteEdgeRows(texts.TopLeft, texts.TopCenter, texts.TopRight, texts.BottomLeft,
                    texts.BottomCenter, texts.BottomRight);
      return true;
    }
    default:
      return true;
  }
}

void TNextGridManager::ExportToExcel(TNextGrid* Grid, const std::string& Title) {
  TOwned<TSaveDialog> dialog(New<TSaveDialog>(nullptr));
  dialog->SetFilter(kExportFilter);
  THourGlassCursor hourGlass;
  FillCell(Grid, Title);
  if (dialog->Execute()) FCell->SaveSheetFile(dialog->FileName() + ".xls");
}

void TNextGridManager::FillCell(TNextGrid* Grid, const std::string& Title) {
  const TNextGrid& grid = RequireGrid(Grid);
  EnsureCell();
  FillSheetFromGrid(*FCell, grid, FExportStartCol, FExportStartRow);
  if (LoadSettings(0)) {
    DrawSheetLines(*FCell, FExportStartRow - 1, FCell->Rows() - 2);
    return;
  }
  WriteSheetTitle(*FCell, grid, Title);
  DrawSheetLines(*FCell, FExportStartRow - 1, FCell->Rows() - 1);
}

void TNextGridManager::WriteEdgeRows(const std::string& TopLeft, const std::string& TopCenter,
                                     const std::string& TopRight, const std::string& BottomLeft,
                                     const std::string& BottomCenter,
                                     const std::string& BottomRight) {
  EnsureCell();
  WriteSheetEdgeRows(*FCell, {TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight});
}

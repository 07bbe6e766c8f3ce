// TNextGridManager: shows query results in a TNextGrid. One manager per
// grid: it builds the grid's columns from its column definitions, fills the
// grid from a statement on the connection "Def" (with 1-based row numbers
// and a totals row), reads cells back by field name, and copies the grid
// into a spreadsheet file.
//
// Grid column i shows definition i; the totals row, when one was added, is
// the grid's last row.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/gunDTFieldType.h"
#include "platform/cell/Cell.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Objects.h"

class TDataSet;
class TFields;
class TNextGrid;
class TNextGridManager;
class TNxCustomColumn;

// What a load adds to the statement's rows; named at the call site, as in
// LoadGrid(grid, sql, {.AddTotalRow = true, .AddRowNumber = true}).
struct TGridLoadOptions {
  // A last row, captioned "合计", with the sum of each number column.
  bool AddTotalRow = false;
  // Those sums halved.
  bool HalveTotals = false;
  // Each row's number (1, 2, ...) in the last column.
  bool AddRowNumber = false;
};

using TLoadRowEvent = std::function<void(TNextGridManager* Sender, const TFields& Fields, int RowNo,
                                         int RecordCount)>;

class TNextGridManager : public TObject {
  QS_CLASS(TNextGridManager, TObject)

 public:
  // The manager owns the given definitions from now on; the caller may
  // reuse its array. AOwner is not read. The layout file is
  // "<folder of Application->ExeName()>/<Name>.for".
  TNextGridManager(TObject* AOwner, const TDTFieldTypes& Fields, const std::string& Name);

  const TOwnedDTFieldTypes& Fields() const { return FFields; }
  const std::string& IniFileName() const { return FIniFileName; }
  TCell* Cell() const { return FCell.get(); }
  // Whether the grid's last row is the totals row of the last load.
  bool HasTotalRow() const { return FHasTotalRow; }

  // Rebuilds the grid's columns from the definitions (which a valid layout
  // file replaces first). X and Y are not read.
  void BuildColumns(TNextGrid* Grid, int X, int Y);
  // Replaces the grid's rows by the statement's result. A statement that
  // cannot be opened or returns no rows leaves the grid empty, silently.
  // Values are placed by field name; a definition whose field the result
  // lacks raises, after the grid's update and the cursor are restored,
  // TExceptGridLayoutFile naming the field and the file when the layout
  // file gave the definitions, EDatabaseError otherwise. Result fields no definition names are
  // ignored, and nothing is written past the grid's columns.
  void LoadGrid(TNextGrid* Grid, const std::string& SQL, const TGridLoadOptions& Options);
  // The text of the cell in Row of the column named FieldName (ASCII case
  // ignored). EListError when no column has that name or the row is outside
  // the grid.
  std::string GetCellText(TNextGrid* Grid, int Row, const std::string& FieldName) const;
  // That text as money; EConvertError for text that is no number (the empty
  // text too).
  Currency GetCellCurrency(TNextGrid* Grid, int Row, const std::string& FieldName) const;

  // The grid's edit and key handlers while this manager loads it: editing
  // the totals row is refused; keys pass unchanged.
  void GridBeforeEdit(TObject* Sender, int ACol, int ARow, bool& Accept);
  void GridKeyPress(TObject* Sender, char& Key);

  // Reads the layout file. Mode 1: True when its column definitions replaced
  // the manager's. Mode 0: True when it gave the export's edge lines, which
  // are then written to the sheet. Other modes: whether the file exists.
  bool LoadSettings(int Mode);

  // Builds the sheet from Grid, asks for a file name (".xls" is appended)
  // and saves the sheet there; a cancelled dialog saves nothing.
  void ExportToExcel(TNextGrid* Grid, const std::string& Title);
  // Builds the sheet: the title (or the layout file's edge lines), headings
  // and every grid row, hidden columns included.
  void FillCell(TNextGrid* Grid, const std::string& Title);
  // Writes the padded top edge line into sheet row 1 and appends the bottom
  // edge line below the last row.
  void WriteEdgeRows(const std::string& TopLeft, const std::string& TopCenter,
                     const std::string& TopRight, const std::string& BottomLeft,
                     const std::string& BottomCenter, const std::string& BottomRight);
  // Creates the spreadsheet control when the manager has none.
  void EnsureCell();

  TLoadRowEvent OnLoadRow;

 protected:
  ~TNextGridManager() override;

 private:
  // Names the column after the definition's field. A layout file's field
  // that is no valid name leaves the column unnamed, for the load to
  // report; one of the window's own raises EComponentError.
  void NameColumn(TNxCustomColumn& Column, const TDTFieldType& Definition) const;
  void InstallGridHandlers(TNextGrid& Grid);
  // The number of grid columns a load fills: one per definition, never
  // more than the grid has.
  int LoadedColumnCount(const TNextGrid& Grid) const;
  // False when the load was stopped (FLoading cleared).
  // How filling the rows ended: every row in, stopped (FLoading cleared),
  // or a row that could not be read (the grid is left without rows).
  enum class TFillResult { Filled, Stopped, Unreadable };
  TFillResult FillRows(TNextGrid& Grid, TDataSet& Query, bool AddRowNumber);
  void AddTotalRow(TNextGrid& Grid, bool HalveTotals);

  TOwnedDTFieldTypes FFields;
  std::string FIniFileName;
  TOwned<TCell> FCell;
  int FExportStartCol = 0;
  int FExportStartRow = 3;
  bool FHasTotalRow = false;
  bool FLoading = false;
  // Whether the definitions are those of the layout file.
  bool FLayoutFileInForce = false;
  // The grid's handlers reach the manager through this; they do nothing
  // once the manager is gone.
  std::shared_ptr<TNextGridManager*> FSelf;
};

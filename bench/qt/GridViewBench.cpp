// How the Qt grid copes with a large grid: a quota grid of 100,000 rows
// shown in its table view, filled, painted and scrolled to its last row.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <memory>
#include <string>

#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace {

constexpr int kRows = 100000;

// A shown form with a grid of a check box, six texts and three amounts.
class TShownGrid {
 public:
  TShownGrid() : form_(New<TForm>(nullptr)) {
    form_->SetBounds(0, 0, 1200, 800);
    grid_ = New<TNextGrid>(form_.get());
    grid_->SetParent(form_.get());
    grid_->SetAlign(alClient);
    grid_->Columns().Add(New<TNxCheckBoxColumn>(form_.get()));
    for (int i = 0; i < 6; ++i) grid_->Columns().Add(New<TNxTextColumn>(form_.get()));
    for (int i = 0; i < 3; ++i) {
      auto* money = New<TNxNumberColumn>(form_.get());
      money->SetFormatMask("#,##0.00");
      grid_->Columns().Add(money);
    }
    form_->Show();
    QApplication::processEvents();
  }

  void Fill() {
    grid_->BeginUpdate();
    grid_->ClearRows();
    grid_->AddRow(kRows);
    for (int row = 0; row < kRows; ++row) {
      grid_->SetCells(1, row, "001" + std::to_string(row % 1000));
      grid_->SetCells(2, row, "教育部本级");
      grid_->SetCells(7, row, std::to_string(row) + ".25");
    }
    grid_->EndUpdate();
  }

  QTableView* View() const { return static_cast<QTableView*>(TQtControlPeer::Of(grid_)->Widget()); }
  TNextGrid* Grid() const { return grid_; }

 private:
  TOwned<TForm> form_;
  TNextGrid* grid_;
};

void BM_FillAndPaintHundredThousandRows(benchmark::State& state) {
  TShownGrid shown;
  for (auto _ : state) {
    shown.Fill();
    benchmark::DoNotOptimize(shown.View()->viewport()->grab());
  }
}
BENCHMARK(BM_FillAndPaintHundredThousandRows)->Unit(benchmark::kMillisecond);

void BM_SelectAndPaintTheLastRow(benchmark::State& state) {
  TShownGrid shown;
  shown.Fill();
  int row = kRows - 1;
  for (auto _ : state) {
    shown.Grid()->SetSelectedRow(row);
    benchmark::DoNotOptimize(shown.View()->viewport()->grab());
    row = row == kRows - 1 ? 0 : kRows - 1;
  }
}
BENCHMARK(BM_SelectAndPaintTheLastRow)->Unit(benchmark::kMillisecond);

}  // namespace

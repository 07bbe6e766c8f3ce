// The host's frame with the real plug-in's main window in it, on a copy of
// the demo database, driven through the widgets.
#pragma once

#include <unistd.h>
#include <QAction>
#include <QTableView>
#include <filesystem>
#include <memory>

#include "HostFixture.h"
#include "host/app/HostFrame.h"
#include "host/app/HostPlugIn.h"
#include "host/app/HostSession.h"
#include "platform/grid/NxGrid.h"

class QuotaWindowFixture : public QtFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  template <class T>
  T* Part(const char* name) const {
    return static_cast<T*>(window_->FindComponent(name));
  }

  // The data rows of a grid: all rows but the totals row.
  static int DataRows(const TNextGrid& grid) { return std::max(0, grid.RowCount() - 1); }
  static void ClickCell(TNextGrid* grid, int row, const char* field);
  // The entry of the frame's menu bar with that caption (short cut left
  // out) under the top entry `top`, or nullptr.
  QAction* MenuItem(const QString& top, const QString& item) const;
  int DivisionCount();

  // What the host starts with; a test may change it before SetUp.
  THostOptions options_;
  const std::filesystem::path database_ =
      std::filesystem::temp_directory_path() / ("qs-window-" + std::to_string(getpid()) + ".db");
  std::unique_ptr<THostSession> session_;
  std::unique_ptr<THostPlugIn> plugIn_;
  std::unique_ptr<THostFrame> frame_;
  TCustomForm* window_ = nullptr;
};

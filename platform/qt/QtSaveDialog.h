// The save dialog on Qt's file dialog.
#pragma once

#include <QString>
#include <string>

class QWidget;
class TSaveDialog;

// "Excel 文件 (*.xls)|*.xls|所有文件 (*.*)|*.*" as Qt's name filters
// "Excel 文件 (*.xls);;所有文件 (*.*)": each description with its patterns
// (added in brackets when the description does not show them).
QString QtNameFilters(const std::string& filter);
// Shows the dialog; on acceptance stores the chosen name in the dialog.
bool ExecuteQtSaveDialog(TSaveDialog& dialog, QWidget* parent);

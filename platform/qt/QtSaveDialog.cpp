/*
 * Copies the title, folder, filters, extension and name of the model's dialog into a modal Qt file
 * dialog, and writes the first chosen file back on acceptance alone, so a cancelled dialog keeps
 * its old name.
 */
#include "platform/qt/QtSaveDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/qt/QtText.h"
#include "platform/vcl/SaveDialog.h"

QString QtNameFilters(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  // Parts are read in pairs, so a description with no pattern after it is dropped: "A|*.a|B" gives
  // one filter, and an empty text gives none.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    const QString& description = parts[i];
    filters << (description.contains(patterns) ? description : description + " (" + patterns + ")");
  }
  return filters.join(";;");
}

bool ExecuteQtSaveDialog(TSaveDialog& dialog, QWidget* parent) {
  QFileDialog box(parent, ToQString(dialog.Title()), ToQString(dialog.InitialDir()),
                  QtNameFilters(dialog.Filter()));
  box.setAcceptMode(QFileDialog::AcceptSave);
  box.setOption(QFileDialog::DontUseNativeDialog);
  box.setDefaultSuffix(ToQString(dialog.DefaultExt()));
  if (!dialog.FileName().empty()) box.selectFile(ToQString(dialog.FileName()));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  dialog.SetFileName(FromQString(box.selectedFiles().front()));
  return true;
}

/*
 * Keeps a QComboBox in step with its control. Choosing and typing run the control's handlers
 * inside RunUserInput, while Mirror writes entries, style, index and text the other way. Changes
 * to the entries or the style end in MirrorSelection, because both can disturb what the widget
 * shows as selected.
 */
#include "platform/qt/QtComboBoxPeer.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"
#include "platform/vcl/ComboBox.h"

TQtComboBoxPeer::TQtComboBoxPeer(TComboBox& box) : TQtControlPeer(box, new QComboBox), box_(box) {
  Track(QObject::connect(static_cast<QComboBox*>(Widget()), &QComboBox::activated,
                         [this](int index) { RunUserInput([&] { box_.UserChoose(index); }); }));
}

void TQtComboBoxPeer::Mirror(TPeerAspect aspect) {
  auto* widget = static_cast<QComboBox*>(Widget());
  switch (aspect) {
    case TPeerAspect::Style:
      MirrorStyle();
      break;
    case TPeerAspect::Items: {
      widget->clear();
      const TComboBoxItems& items = *box_.Items();
      for (int i = 0; i < items.Count(); ++i) widget->addItem(ToQString(items.Strings(i)));
      widget->setMaxVisibleItems(std::max(1, box_.DropDownCount()));
      // clear() dropped the widget's selection, so it is set again once the entries are back.
      MirrorSelection();
      break;
    }
    case TPeerAspect::ItemIndex:
    case TPeerAspect::Text:
      MirrorSelection();
      break;
    default:
      break;
  }
}

void TQtComboBoxPeer::MirrorStyle() {
  auto* widget = static_cast<QComboBox*>(Widget());
  const bool editable = box_.Style() != csDropDownList;
  if (editable == widget->isEditable()) return;
  // Turning editing off deletes the line edit and turning it on makes a new one, so the old
  // connection goes first.
  QObject::disconnect(typing_);
  widget->setEditable(editable);
  if (QLineEdit* line = widget->lineEdit()) {
    // Typed text is the model's to accept, not the box's to complete.
    widget->setInsertPolicy(QComboBox::NoInsert);
    widget->setCompleter(nullptr);
    Watch(line);
    typing_ = QObject::connect(line, &QLineEdit::textEdited, [this](const QString& text) {
      RunUserInput([&] { box_.UserType(FromQString(text)); });
    });
    Track(typing_);
  }
  MirrorSelection();
}

void TQtComboBoxPeer::MirrorSelection() {
  auto* widget = static_cast<QComboBox*>(Widget());
  const QSignalBlocker blocker(widget);
  // Setting the index can rewrite the edit's text, so the control's own text goes in afterwards if
  // it differs, as when typed text matches no entry.
  widget->setCurrentIndex(box_.ItemIndex());
  if (widget->isEditable() && widget->lineEdit()->text() != ToQString(box_.Text()))
    widget->lineEdit()->setText(ToQString(box_.Text()));
}

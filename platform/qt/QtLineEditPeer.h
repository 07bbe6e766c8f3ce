// The Qt peer of a one-line edit: TEdit, and TPBNumEdit, whose model
// refuses any text that is no number (the edit then shows the kept text
// again, so only numbers can be typed). Every change the user makes goes to
// UserType; the model's text comes back through the Text aspect, which
// keeps the cursor where it was when the text did not change.
#pragma once

#include <QFocusEvent>
#include <QLineEdit>

#include "platform/qt/QtAlignment.h"
#include "platform/qt/QtControlPeer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtUserInput.h"

template <class TModelEdit>
class TQtLineEditPeer : public TQtControlPeer {
 public:
  explicit TQtLineEditPeer(TModelEdit& edit) : TQtControlPeer(edit, new QLineEdit), edit_(edit) {
    Track(QObject::connect(LineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
      RunUserInput([&] { edit_.UserType(FromQString(text)); });
    }));
  }

 protected:
  // As the Windows edit with its default AutoSelect: focus that comes from
  // the keyboard or the program selects the whole text, so that typing
  // replaces it; a click places the cursor.
  bool WidgetEvent(QObject* watched, QEvent* event) override {
    const bool handled = TQtControlPeer::WidgetEvent(watched, event);
    if (event->type() == QEvent::FocusIn) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) LineEdit()->selectAll();
    }
    return handled;
  }

  void Mirror(TPeerAspect aspect) override {
    QLineEdit* line = LineEdit();
    switch (aspect) {
      case TPeerAspect::Text: {
        const QString text = ToQString(edit_.Text());
        if (line->text() == text) break;
        const int cursor = line->cursorPosition();
        line->setText(text);
        line->setCursorPosition(std::min(cursor, static_cast<int>(text.size())));
        break;
      }
      case TPeerAspect::ReadOnly:
        line->setReadOnly(edit_.ReadOnly());
        break;
      case TPeerAspect::Style:
        line->setAlignment(HorizontalAlignment(edit_.Alignment()) | Qt::AlignVCenter);
        if (edit_.MaxLength() > 0) line->setMaxLength(edit_.MaxLength());
        break;
      default:
        break;
    }
  }

 private:
  QLineEdit* LineEdit() const { return static_cast<QLineEdit*>(Widget()); }

  TModelEdit& edit_;
};

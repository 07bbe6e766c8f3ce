// The real windows as a user sees them: every control inside its parent, no
// two controls on top of each other, no caption cut off, and the parts of
// the windows that hold the user's way in.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <set>
#include <string>
#include <vector>

#include "QuotaWindowFixture.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Screen.h"
#include "support/CaseName.h"

namespace {

// Controls placed where the user cannot see them on purpose, or drawn over
// another on purpose; named by the caller.
using TNames = std::set<std::string>;

QWidget* ViewOf(const TControl* control) {
  TQtControlPeer* peer = TQtControlPeer::Of(control);
  return peer ? peer->Widget() : nullptr;
}

QRect GeometryIn(QWidget* widget, QWidget* ancestor) {
  return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// A tool button of a bar that shows captions puts its picture above the
// caption; other buttons put it beside.
bool PictureBesideCaption(const QAbstractButton& button) {
  const auto* tool = qobject_cast<const QToolButton*>(&button);
  return !button.icon().isNull() &&
         !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon);
}

// A caption wider than the room its control gives it is cut off on the
// screen: a label's whole width, a check or radio button's width beside its
// indicator, a button's width inside its frame.
bool CaptionCutOff(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget))
    return !label->wordWrap() &&
           label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width();
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (!button) return false;
  const QString text = button->text().remove('&');
  QStyle* style = button->style();
  int room = button->width();
  if (qobject_cast<QRadioButton*>(button))
    room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
  else if (qobject_cast<QCheckBox*>(button))
    room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
  else
    room -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) +
            (PictureBesideCaption(*button) ? button->iconSize().width() : 0);
  return button->fontMetrics().horizontalAdvance(text) > room;
}

// The layout faults below `parent`, one text each.
void CollectLayoutFaults(const TWinControl& parent, const TNames& placedApart,
                         std::vector<std::string>& faults) {
  QWidget* parentWidget = ViewOf(&parent);
  std::vector<const TControl*> shown;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const TControl* control = parent.Controls(i);
    QWidget* widget = ViewOf(control);
    if (!widget || !widget->isVisible() || placedApart.count(control->Name())) continue;
    shown.push_back(control);
    if (!parentWidget->rect().contains(GeometryIn(widget, parentWidget)))
      faults.push_back(control->Name() + " reaches outside " + parent.Name());
    if (CaptionCutOff(widget)) faults.push_back(control->Name() + " cuts its caption off");
    if (control->ClassType()->InheritsFromName("TWinControl"))
      CollectLayoutFaults(static_cast<const TWinControl&>(*control), placedApart, faults);
  }
  for (size_t a = 0; a < shown.size(); ++a)
    for (size_t b = a + 1; b < shown.size(); ++b)
      if (GeometryIn(ViewOf(shown[a]), parentWidget)
              .intersects(GeometryIn(ViewOf(shown[b]), parentWidget)))
        faults.push_back(shown[a]->Name() + " overlaps " + shown[b]->Name());
}

std::vector<std::string> LayoutFaults(const TWinControl& root, const TNames& placedApart = {}) {
  std::vector<std::string> faults;
  CollectLayoutFaults(root, placedApart, faults);
  return faults;
}

TCustomForm* ShownDivisionDialog() {
  for (int i = 0; i < Screen->FormCount(); ++i)
    if (Screen->Forms(i)->ClassType()->InheritsFromName("TbfrmDividEdit") &&
        ViewOf(Screen->Forms(i))->isVisible())
      return Screen->Forms(i);
  return nullptr;
}

using MainWindowLayoutTest = QuotaWindowFixture;

TEST_F(MainWindowLayoutTest, NoControlIsCutOffOrCoveredInEitherView) {
  // cobSecret and its label lie below the filter panel's visible area by
  // design; the radio buttons are drawn over the title's free right end,
  // which the next test checks.
  const TNames placedApart = {"cobSecret", "Label3", "labTitle"};
  for (const char* view : {"rbtDividNo", "rbtDividOk"}) {
    QTest::mouseClick(WidgetAs<QRadioButton>(Part<TControl>(view)), Qt::LeftButton, {},
                      QPoint(6, 8));
    Pump();
    for (const std::string& fault : LayoutFaults(*window_, placedApart))
      ADD_FAILURE() << view << ": " << fault;
  }
}

TEST_F(MainWindowLayoutTest, TitlesShowInFullInTheirFontsAndTheRadioButtonsStayClearOfTheTitle) {
  auto* title = WidgetAs<QLabel>(Part<TControl>("labTitle"));
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->text().startsWith(QString("中央预算单位待划分")));
  const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
  const QRect text((title->width() - textWidth) / 2, 0, textWidth, title->height());
  for (const char* name : {"rbtDividNo", "rbtDividOk"}) {
    QWidget* button = WidgetOf(Part<TControl>(name));
    const QRect place = GeometryIn(button, title->parentWidget());
    EXPECT_FALSE(place.intersects(text)) << name;
    EXPECT_GT(place.left(), title->width() / 2) << name << " sits at the top right";
  }
  struct TitleFont {
    const char* label;
    int pixels;
  };
  for (const TitleFont& expected :
       {TitleFont{"labTitle", 20}, TitleFont{"lblDataYear", 16}, TitleFont{"Label1", 16}}) {
    auto* label = WidgetAs<QLabel>(Part<TControl>(expected.label));
    const QFontInfo font(label->font());
    EXPECT_EQ(font.pixelSize(), expected.pixels) << expected.label;
    EXPECT_TRUE(font.bold()) << expected.label;
    EXPECT_TRUE(QFontMetrics(label->font()).inFontUcs4(U'划'))
        << expected.label << " has no CJK glyphs";
    EXPECT_LE(label->sizeHint().height(), label->height()) << expected.label;
  }
}

TEST_F(MainWindowLayoutTest, UnitNamesInTheTreeShowInFullWithAScrollBarWhenWiderThanTheTree) {
  auto* tree = WidgetAs<QTreeWidget>(Part<TControl>("trvList"));
  ASSERT_NE(tree, nullptr);
  int widest = 0;
  for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
    widest = std::max(widest, tree->visualItemRect(*it).right());
  ASSERT_GT(widest, tree->viewport()->width()) << "the demo units have long names";
  for (QTreeWidgetItemIterator it(tree); *it; ++it)
    if (!tree->visualItemRect(*it).isEmpty()) {
      EXPECT_GE(tree->visualItemRect(*it).width(),
                tree->fontMetrics().horizontalAdvance((*it)->text(0)))
          << (*it)->text(0).toStdString();
    }
  EXPECT_TRUE(tree->horizontalScrollBar()->isVisible());
}

TEST_F(MainWindowLayoutTest, AmountsShowWithThousandsAndFourDecimalsAndTheTotalsRowIsColoured) {
  auto* budget = Part<TNextGrid>("dtbBudget");
  ASSERT_GT(DataRows(*budget), 0);
  QAbstractItemModel* model = WidgetAs<QTableView>(budget)->model();
  const QRegularExpression amount("^-?\\d{1,3}(,\\d{3})*\\.\\d{4}$");
  for (const char* field : {"budgmoney", "splitmoney", "sparemoney"}) {
    const int col = budget->Columns().ColumnByName(field)->Position();
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString shown = model->index(row, col).data().toString();
      EXPECT_TRUE(amount.match(shown).hasMatch())
          << field << " row " << row << ": " << shown.toStdString();
    }
  }
  const int last = model->rowCount() - 1;
  EXPECT_EQ(model->index(last, budget->Columns().ColumnByName("eid")->Position()).data(),
            QVariant(QString("合计")));
  EXPECT_TRUE(model->index(last, 1).data(Qt::BackgroundRole).isValid());
  EXPECT_FALSE(model->index(0, 1).data(Qt::BackgroundRole).isValid());
}

TEST_F(MainWindowLayoutTest, TheQuotaGridsPopUpMenuTicksAndClearsEveryRow) {
  auto* budget = Part<TNextGrid>("dtbBudget");
  ASSERT_GT(DataRows(*budget), 1);
  auto* view = WidgetAs<QTableView>(budget);
  const int chk = budget->Columns().ColumnByName("chk")->Position();
  for (const QString& item : {QString("全选"), QString("全清")}) {
    WhenShown<QMenu>([item](QMenu* menu) {
      for (QAction* action : menu->actions())
        if (action->text() == item) {
          menu->setActiveAction(action);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
      ADD_FAILURE() << "the pop-up menu has no " << item.toStdString();
      menu->close();
    });
    const QPoint at = view->visualRect(view->model()->index(0, chk)).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
    QApplication::sendEvent(view->viewport(), &click);
    Pump();
    for (int row = 0; row < DataRows(*budget); ++row)
      EXPECT_EQ(budget->CellAsBoolean(chk, row), item == QString("全选"))
          << item.toStdString() << " row " << row;
  }
  // The next message box belongs to a shown window, not to the closed menu
  // (which, deleted with the window, would take an open box with it).
  QWidget* owner = nullptr;
  WhenShown<QMessageBox>([&owner](QMessageBox* box) {
    owner = box->parentWidget();
    box->accept();
  });
  Application->MessageBox("提示", "", MB_OK);
  ASSERT_NE(owner, nullptr);
  EXPECT_TRUE(owner->isVisible());
  EXPECT_EQ(qobject_cast<QMenu*>(owner), nullptr);
}

// The division dialog opened from the menu for the first quota, with the
// allocated row and the bureau box shown or hidden by the host's options.
struct DialogCase {
  const char* name;
  const char* pleaFlag;
  const char* bureauFlag;
  bool pleaRowShown;
  bool bureauShown;
};
void PrintTo(const DialogCase& dialogCase, std::ostream* out) { *out << dialogCase.name; }

class DivisionDialogLayoutTest : public QuotaWindowFixture,
                                 public ::testing::WithParamInterface<DialogCase> {
 protected:
  void SetUp() override {
    options_.PleaFlag = GetParam().pleaFlag;
    options_.BureauFlag = GetParam().bureauFlag;
    QuotaWindowFixture::SetUp();
  }

  // Runs `check` on the shown dialog, then closes it with Esc.
  void WithDialog(const std::function<void(TCustomForm&)>& check) {
    auto* budget = Part<TNextGrid>("dtbBudget");
    ASSERT_GT(DataRows(*budget), 0);
    ClickCell(budget, 0, "ename");
    QAction* divide = MenuItem("数据操作(&P)", "划分");
    ASSERT_NE(divide, nullptr);
    bool shown = false;
    // Polls until the dialog shows, however long its opening takes; stopped
    // with this scope when no dialog came.
    QTimer whenShown;
    QObject::connect(&whenShown, &QTimer::timeout, [&] {
      // Shown and active, so that the keyboard focus is the dialog's.
      TCustomForm* dialog = ShownDivisionDialog();
      if (!dialog || !WidgetOf(dialog)->isActiveWindow()) return;
      whenShown.stop();
      shown = true;
      check(*dialog);
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus ? focus : WidgetOf(dialog), Qt::Key_Escape);
    });
    whenShown.start(20);
    divide->trigger();
    EXPECT_TRUE(shown);
  }

  static TControl* Control(TCustomForm& dialog, const char* name) {
    return static_cast<TControl*>(dialog.FindComponent(name));
  }
};

TEST_P(DivisionDialogLayoutTest, ItsControlsShowInsideTheDialogWithoutOverlapOrCutCaptions) {
  WithDialog([this](TCustomForm& dialog) {
    for (const std::string& fault : LayoutFaults(dialog)) ADD_FAILURE() << fault;
    EXPECT_EQ(WidgetOf(Control(dialog, "pnlPlea"))->isVisible(), GetParam().pleaRowShown);
    EXPECT_EQ(WidgetOf(Control(dialog, "cbBurId"))->isVisible(), GetParam().bureauShown);
    EXPECT_EQ(WidgetOf(Control(dialog, "lblBurId"))->isVisible(), GetParam().bureauShown);
    // The whole dialog on the screen, above the host's frame.
    EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(
        WidgetOf(&dialog)->frameGeometry()));
  });
}

TEST_P(DivisionDialogLayoutTest, ItShowsTheQuotasTextsAndTheFixedUnitInDisabledBoxes) {
  WithDialog([this](TCustomForm& dialog) {
    auto* unit = WidgetAs<QComboBox>(Control(dialog, "cbUnit"));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->currentText(), QString("万元"));
    EXPECT_FALSE(unit->isEnabled());
    for (const char* name : {"edtBudg", "edtDept", "edtBid"}) {
      auto* edit = WidgetAs<QLineEdit>(Control(dialog, name));
      ASSERT_NE(edit, nullptr) << name;
      EXPECT_FALSE(edit->isEnabled()) << name;
      EXPECT_TRUE(edit->text().contains(QRegularExpression("[\\x{4e00}-\\x{9fff}]")))
          << name << ": " << edit->text().toStdString();
      EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width()) << name;
    }
    for (const char* name : {"pbnBudgetMoney", "pbnSpareMoney", "pbnAccMoney", "pbnDirMoney"})
      EXPECT_FALSE(WidgetOf(Control(dialog, name))->isEnabled()) << name;
    EXPECT_TRUE(WidgetOf(Control(dialog, "pbnCurAccMoney"))->isEnabled());
  });
}

TEST_P(DivisionDialogLayoutTest, TypingAsItOpensReplacesTheProposalAndTabSelectsTheNextAmount) {
  WithDialog([this](TCustomForm& dialog) {
    auto* authorised = WidgetAs<QLineEdit>(Control(dialog, "pbnCurAccMoney"));
    auto* direct = WidgetAs<QLineEdit>(Control(dialog, "pbnCurDirMoney"));
    ASSERT_TRUE(authorised && direct);
    ASSERT_TRUE(authorised->hasFocus());
    QTest::keyClicks(authorised, "1.5");
    QTest::keyClick(authorised, Qt::Key_Tab);
    EXPECT_EQ(authorised->text(), QString("1.5000"));
    EXPECT_TRUE(direct->hasFocus());
    EXPECT_EQ(direct->selectedText(), direct->text());
    EXPECT_EQ(WidgetAs<QLineEdit>(Control(dialog, "pbnSpareMoney"))->text(), QString("0.0000"));
  });
}

// Alt+S with a negative amount in the focused box: leaving the box for 保存
// says so once, and the save's own check does not say it again.
TEST_P(DivisionDialogLayoutTest, AltSWithANegativeAmountTellsItOnce) {
  WithDialog([this](TCustomForm& dialog) {
    auto* authorised = WidgetAs<QLineEdit>(Control(dialog, "pbnCurAccMoney"));
    auto* direct = WidgetAs<QLineEdit>(Control(dialog, "pbnCurDirMoney"));
    ASSERT_TRUE(authorised && direct);
    QTest::keyClick(authorised, Qt::Key_Tab);
    ASSERT_TRUE(direct->hasFocus());
    QTest::keyClicks(direct, "-1");
    std::vector<std::string> shown;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&shown] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
          shown.push_back(box->text().toStdString());
          box->accept();
        }
    });
    answer.start(10);
    QTest::keyClick(direct, Qt::Key_S, Qt::AltModifier);
    QTest::qWait(200);
    answer.stop();
    EXPECT_EQ(shown, std::vector<std::string>{"划分金额应大于零，请重新输入！"});
  });
}

INSTANTIATE_TEST_SUITE_P(Options, DivisionDialogLayoutTest,
                         ::testing::Values(DialogCase{"PlainUnit", "0", "1", false, false},
                                           DialogCase{"AllocatedAndBureaux", "1", "0", true, true}),
                         CaseName());

}  // namespace

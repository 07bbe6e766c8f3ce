/*
 * Runs a main window whose central MDI area holds the child forms, and keeps its menu bar, corner
 * button and title in step with the active child. AddChild and RemoveChild maintain the list in
 * which ActiveChild looks up the area's current sub-window. MergeMenus derives everything shown
 * from that answer, so it runs after each activation or removal. The peer is registered with the
 * backend as the MDI frame.
 */
#include "platform/qt/QtMdiFramePeer.h"

#include <QMenuBar>
#include <QStyle>
#include <algorithm>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtMenuMerge.h"
#include "platform/qt/QtText.h"
#include "platform/vcl/Forms.h"

TQtMdiFramePeer::TQtMdiFramePeer(TCustomForm& form, TQtBackend& backend)
    : TQtFormPeer(form, backend, new QMainWindow),
      area_(new QMdiArea),
      closeChild_(new QToolButton) {
  MainWindow()->setCentralWidget(area_);
  closeChild_->setIcon(closeChild_->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeChild_->setAutoRaise(true);
  closeChild_->setToolTip(QString::fromUtf8("关闭"));
  MainWindow()->menuBar()->setCornerWidget(closeChild_, Qt::TopRightCorner);
  Track(QObject::connect(area_, &QMdiArea::subWindowActivated, [this] { MergeMenus(); }));
  Track(QObject::connect(closeChild_, &QToolButton::clicked, [this] {
    // Closing goes through the window's close event, which can still refuse it.
    if (TQtFormPeer* child = ActiveChild()) child->Window()->close();
  }));
  backend.SetMdiFrame(this);
}

TQtMdiFramePeer::~TQtMdiFramePeer() {
  // Another frame may have registered since; its entry must stay.
  if (Backend().MdiFrame() == this) Backend().SetMdiFrame(nullptr);
}

QMdiSubWindow* TQtMdiFramePeer::AddChild(TQtFormPeer& child) {
  children_.push_back(&child);
  QMdiSubWindow* sub = area_->addSubWindow(child.Widget());
  // addSubWindow sets this attribute on the sub-window it makes. Left on, closing would delete the
  // sub-window and the child's widget inside it.
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  return sub;
}

void TQtMdiFramePeer::RemoveChild(TQtFormPeer& child) {
  // The child leaves the list before the merge, so ActiveChild cannot return it any more.
  children_.erase(std::remove(children_.begin(), children_.end(), &child), children_.end());
  if (auto* sub = qobject_cast<QMdiSubWindow*>(child.Window())) area_->removeSubWindow(sub);
  MergeMenus();
}

void TQtMdiFramePeer::ActivateChild(TQtFormPeer& child) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(child.Window())) area_->setActiveSubWindow(sub);
  // The area signals only a change of active sub-window, so this call covers a child that was
  // active already.
  MergeMenus();
}

TQtFormPeer* TQtMdiFramePeer::ActiveChild() const {
  const QMdiSubWindow* current = area_->currentSubWindow();
  // A closed sub-window is hidden, not deleted, so one that is still current but not visible does
  // not count as active.
  for (TQtFormPeer* child : children_)
    if (current && child->Window() == current && current->isVisible()) return child;
  return nullptr;
}

void TQtMdiFramePeer::MergeMenus() {
  const TQtFormPeer* child = ActiveChild();
  const std::vector<TQtMenuEntry> merged =
      MergedMenuEntries(MenuEntries(), child ? child->MenuEntries() : std::vector<TQtMenuEntry>{});
  QMenuBar* bar = MainWindow()->menuBar();
  bar->clear();
  for (const TQtMenuEntry& entry : merged) bar->addAction(entry.Action);
  const bool maximised = child && child->Form().WindowState() == wsMaximized;
  closeChild_->setVisible(maximised);
  const QString title = ToQString(Form().Caption());
  MainWindow()->setWindowTitle(maximised ? title + " - [" + ToQString(child->Form().Caption()) + "]"
                                         : title);
}

void TQtMdiFramePeer::Mirror(TPeerAspect aspect) {
  TQtFormPeer::Mirror(aspect);
  // MergeMenus builds the title from this caption, so a new caption is reported as a menu change.
  if (aspect == TPeerAspect::Text) Backend().MenusChanged();
}

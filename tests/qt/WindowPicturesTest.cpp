// The pictures of the main window's tool bar, menus and unit tree: each
// control shows the picture its image position names in the form's image
// list, at every size the picture comes in.
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "QuotaWindowFixture.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TreeView.h"
#include "resources/EmbeddedPictures.h"

namespace {

using WindowPicturesTest = QuotaWindowFixture;

// The picture of that name at that size, decoded straight from the bytes
// compiled in, as a pixmap holds it.
QImage Expected(const char* name, int size) {
  const TEmbeddedPicture* picture = FindEmbeddedPicture(name);
  if (!picture) return {};
  for (int i = 0; i < picture->SizeCount; ++i)
    if (picture->Sizes[i].Size == size) {
      QImage image;
      image.loadFromData(reinterpret_cast<const uchar*>(picture->Sizes[i].Png),
                         static_cast<int>(picture->Sizes[i].Length), "PNG");
      return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
    }
  return {};
}

// Whether the icon draws that picture at 16 pixels and, for a screen at
// twice the scale, at 32.
::testing::AssertionResult DrawsPicture(const QIcon& icon, const char* name) {
  if (icon.isNull()) return ::testing::AssertionFailure() << "no picture";
  for (int size : {16, 32}) {
    const QImage shown =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    if (shown != Expected(name, size))
      return ::testing::AssertionFailure() << "not " << name << " at " << size << " pixels";
  }
  return ::testing::AssertionSuccess();
}

struct PictureCase {
  const char* control;  // tool button, or menu entry's caption
  const char* picture;
};

TEST_F(WindowPicturesTest, EveryToolButtonShowsThePictureOfItsPosition) {
  const PictureCase cases[] = {{"tbtnDivid", "document-new"},
                               {"tbtnQuash", "edit-undo"},
                               {"tbtnAutoDivid", "edit-select-all"},
                               {"tbtnExit", "system-log-out"},
                               {"tbtnDel", "edit-delete"}};
  for (const PictureCase& c : cases) {
    auto* tool = WidgetAs<QToolButton>(Part<TToolButton>(c.control));
    ASSERT_NE(tool, nullptr) << c.control;
    EXPECT_TRUE(DrawsPicture(tool->icon(), c.picture)) << c.control;
    EXPECT_EQ(tool->iconSize(), QSize(16, 16)) << c.control;
    EXPECT_EQ(tool->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << c.control;
  }
  // No button the user sees is without a picture.
  for (TToolButton* button : Part<TToolBar>("ToolBar1")->Buttons()) {
    if (!button->Visible() || button->IsSeparator()) continue;
    EXPECT_FALSE(WidgetAs<QToolButton>(button)->icon().isNull()) << button->Name();
  }
}

TEST_F(WindowPicturesTest, EveryMenuItemWithAPositionShowsItsPicture) {
  struct MenuCase {
    const char* top;
    PictureCase item;
  };
  const MenuCase cases[] = {{"辅助功能(&S)", {"退出", "system-log-out"}},
                            {"数据操作(&P)", {"划分", "document-new"}},
                            {"数据操作(&P)", {"撤销", "edit-undo"}},
                            {"数据操作(&P)", {"批量划分", "edit-select-all"}}};
  for (const MenuCase& c : cases) {
    QAction* action = MenuItem(c.top, c.item.control);
    ASSERT_NE(action, nullptr) << c.item.control;
    EXPECT_TRUE(DrawsPicture(action->icon(), c.item.picture)) << c.item.control;
  }
}

TEST_F(WindowPicturesTest, EveryUnitInTheTreeShowsTheFolderPicture) {
  auto* tree = WidgetAs<QTreeWidget>(Part<TTreeView>("trvList"));
  ASSERT_NE(tree, nullptr);
  int items = 0;
  for (QTreeWidgetItemIterator it(tree); *it; ++it, ++items)
    ASSERT_TRUE(DrawsPicture((*it)->icon(0), "folder")) << (*it)->text(0).toStdString();
  EXPECT_EQ(items, Part<TTreeView>("trvList")->Items()->Count());
}

}  // namespace

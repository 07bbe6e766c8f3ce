// Align and anchor layout computed in the model.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Splitter.h"

namespace {
class LayoutTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    form_.reset(New<TForm>(Application));
    form_->SetBounds(0, 0, 800, 500);
  }
  void TearDown() override {
    form_.reset();
    HeadlessFixture::TearDown();
  }
  template <class T>
  T* Add(TAlign align, int size) {
    T* control = New<T>(form_.get());
    // Both dimensions get the same size because alignment later overrides one of them: a top panel
    // keeps its height, a left panel its width.
    control->SetWidth(size);
    control->SetHeight(size);
    control->SetParent(form_.get());
    control->SetAlign(align);
    return control;
  }
  TOwned<TForm> form_;
};

TEST_F(LayoutTest, AlignedControlsShareTheClientAreaAndFollowResizes) {
  TPanel* top = Add<TPanel>(alTop, 40);
  TPanel* bottom = Add<TPanel>(alBottom, 30);
  TPanel* left = Add<TPanel>(alLeft, 217);
  TSplitter* splitter = Add<TSplitter>(alLeft, 3);
  // Left = 300 puts the splitter beyond the 217 wide panel, so it is aligned after it and lands at
  // 217.
  splitter->SetLeft(300);
  TPanel* client = Add<TPanel>(alClient, 10);
  TPanel* hidden = Add<TPanel>(alTop, 25);
  hidden->SetVisible(false);

  // Top and bottom take the full width first; the left controls share the rows from 40 to 470, and
  // the client panel gets the rest. The hidden panel takes no room.
  EXPECT_EQ(top->BoundsRect(), (TRect{0, 0, 800, 40}));
  EXPECT_EQ(bottom->BoundsRect(), (TRect{0, 470, 800, 500}));
  EXPECT_EQ(left->BoundsRect(), (TRect{0, 40, 217, 470}));
  EXPECT_EQ(splitter->BoundsRect(), (TRect{217, 40, 220, 470}));
  EXPECT_EQ(client->BoundsRect(), (TRect{220, 40, 800, 470}));

  form_->SetBounds(0, 0, 1000, 600);
  EXPECT_EQ(client->BoundsRect(), (TRect{220, 40, 1000, 570}));

  // The drag widens the panel to 217 + 50 = 267, and the 3 wide splitter puts the client at 270.
  // Dragging back by 500 stops at MinSize.
  splitter->UserDrag(50);
  EXPECT_EQ(left->Width(), 267);
  EXPECT_EQ(client->Left(), 270);
  splitter->UserDrag(-500);
  EXPECT_EQ(left->Width(), splitter->MinSize());

  // 40 + 25 = 65 is the new top of the left panel.
  hidden->SetVisible(true);
  EXPECT_EQ(left->Top(), 65) << "the shown panel takes its room below the first";
}

TEST_F(LayoutTest, AnchorsKeepDistancesToTheRightAndBottomEdges) {
  TButton* exit = Add<TButton>(alNone, 20);
  exit->SetBounds(700, 450, 75, 25);
  exit->SetAnchors({akRight, akBottom});
  TPanel* stretched = Add<TPanel>(alNone, 20);
  stretched->SetBounds(10, 10, 780, 100);
  stretched->SetAnchors({akLeft, akTop, akRight});

  form_->SetBounds(0, 0, 900, 540);
  // The form grew by 100 and 40: the button moves by that much and keeps its size, while the
  // panel, held on both sides, widens from 780 to 880.
  EXPECT_EQ(exit->BoundsRect(), (TRect{800, 490, 875, 515}));
  EXPECT_EQ(stretched->BoundsRect(), (TRect{10, 10, 890, 110}));
}
}  // namespace

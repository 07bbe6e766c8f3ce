// The peer interface: what a rendering backend attaches to a visual control.
//
// The control is the single source of truth. A setter stores its value and
// then tells the peer (when one exists) which aspect changed; the peer reads
// the new value from the control's getters and mirrors it. A new peer reads
// every aspect once (the backend does that when it creates it). The control
// never asks its peer for state.
//
// Input goes the other way: a peer reports what the user did only through the
// control's user-input entry points (UserClick, UserType, UserChoose, the
// form's UserKeyDown/UserKeyPress/UserFocus, see Controls.h), so the backend
// runs exactly the code paths that tests drive.
#pragma once

enum class TPeerAspect {
  Bounds,  // Left, Top, Width, Height
  Visible,
  Enabled,
  Text,  // Caption or Text
  Font,
  Color,
  Hint,
  Parent,     // the control moved to another parent (or none)
  ZOrder,     // order of the children or tab order changed
  Focus,      // this control received the focus
  Checked,    // check box, radio button, menu item, tool button state
  Items,      // list entries, menu items, tool buttons, bands, columns
  ItemIndex,  // the selected entry of a list
  ReadOnly,
  ImageIndex,
  ShortCut,
  Style,        // control-specific appearance (form style, border icons, bevels...)
  WindowState,  // a form's normal/minimised/maximised state
  ModalResult,  // a modal form's result was set: the modal loop may end
  Cursor,
  Content,  // control-specific content changed (cells, nodes)
  Popup,    // a pop-up menu was opened on a control: show it at its place
};

class TTreeNode;

// What happened to one node of a tree view.
enum class TNodeChange {
  Added,     // the node was attached as the last child of its parent
  Removing,  // the node is about to leave the tree; its children have left
  Changed,   // its text, images or expanded state
};

class TControlPeer {
 public:
  TControlPeer() = default;
  TControlPeer(const TControlPeer&) = delete;
  TControlPeer& operator=(const TControlPeer&) = delete;
  virtual ~TControlPeer() = default;

  // One aspect of the control changed.
  virtual void Changed(TPeerAspect aspect) = 0;
  // A range of the control's content changed (rows of a grid, entries of a
  // list): `first` is the first position, `count` how many (0: from first to
  // the end). The default mirrors the whole aspect.
  virtual void RangeChanged(TPeerAspect aspect, int first, int count) { Changed(aspect); }
  // One node of a tree view changed. The default mirrors the whole content.
  virtual void NodeChanged(TNodeChange change, const TTreeNode& node) {
    Changed(TPeerAspect::Content);
  }
};

/*
 * Chooses and makes the Qt peer that fits a component's class. Menus are handled first; controls
 * go through a table that pairs class names with makers, where the first matching row decides. A
 * control's peer is handed out with the model's state already mirrored into it, while a menu's
 * peer builds itself in its constructor. A component that is neither gives nullptr, which the
 * caller must expect.
 */
#include "platform/qt/QtPeerFactory.h"

#include <functional>
#include <string>

#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtCheckPeer.h"
#include "platform/qt/QtComboBoxPeer.h"
#include "platform/qt/QtContainerPeer.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtGridPeer.h"
#include "platform/qt/QtLabelPeer.h"
#include "platform/qt/QtLineEditPeer.h"
#include "platform/qt/QtMdiFramePeer.h"
#include "platform/qt/QtMenuPeer.h"
#include "platform/qt/QtPanelPeer.h"
#include "platform/qt/QtSplitterPeer.h"
#include "platform/qt/QtToolBarPeer.h"
#include "platform/qt/QtToolButtonPeer.h"
#include "platform/qt/QtTreeViewPeer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TreeView.h"

namespace {
using TControlPeerMaker = std::function<std::unique_ptr<TQtControlPeer>(TControl&, TQtBackend&)>;

// Serves the peers whose constructor takes only the model, so the backend is ignored. The cast is
// unchecked: TModel must be the class named in the same table row, or a base of it.
template <class TModel, class TPeer>
TControlPeerMaker Maker() {
  return [](TControl& control, TQtBackend&) {
    return std::make_unique<TPeer>(static_cast<TModel&>(control));
  };
}

struct TPeerKind {
  const char* className;
  TControlPeerMaker make;
};

// Most derived classes first: the first class the control descends from
// gives its peer.
const std::vector<TPeerKind>& PeerKinds() {
  // Built on the first call and then shared. A new class must go above the rows of its ancestors,
  // or an ancestor's row takes its controls. The TControl row accepts every control and so must
  // stay last.
  static const std::vector<TPeerKind> kinds = {
      {"TCustomForm",
       [](TControl& control, TQtBackend& backend) -> std::unique_ptr<TQtControlPeer> {
         auto& form = static_cast<TCustomForm&>(control);
         // The style is read once, when the peer is made; changing it later does not exchange the
         // peer, so it must be set before.
         if (form.FormStyle() == fsMDIForm) return std::make_unique<TQtMdiFramePeer>(form, backend);
         return std::make_unique<TQtFormPeer>(form, backend);
       }},
      {"TNextGrid", Maker<TNextGrid, TQtGridPeer>()},
      {"TTreeView", Maker<TTreeView, TQtTreeViewPeer>()},
      {"TPBNumEdit", Maker<TPBNumEdit, TQtLineEditPeer<TPBNumEdit>>()},
      {"TEdit", Maker<TEdit, TQtLineEditPeer<TEdit>>()},
      {"TComboBox", Maker<TComboBox, TQtComboBoxPeer>()},
      {"TRadioButton",
       [](TControl& control, TQtBackend&) {
         // One peer class serves this row and the next through their common type; only the flag
         // differs.
         return std::make_unique<TQtCheckPeer>(static_cast<TButtonControl&>(control), true);
       }},
      {"TButtonControl",
       [](TControl& control, TQtBackend&) {
         return std::make_unique<TQtCheckPeer>(static_cast<TButtonControl&>(control), false);
       }},
      {"TButton", Maker<TButton, TQtButtonPeer>()},
      {"TLabel", Maker<TLabel, TQtLabelPeer>()},
      {"TPanel", Maker<TPanel, TQtPanelPeer>()},
      {"TToolButton", Maker<TToolButton, TQtToolButtonPeer>()},
      {"TToolBar", Maker<TToolBar, TQtToolBarPeer>()},
      {"TSplitter", Maker<TSplitter, TQtSplitterPeer>()},
      {"TCoolBar", [](TControl& control,
                      TQtBackend&) { return std::make_unique<TQtContainerPeer>(control, true); }},
      {"TControl", [](TControl& control,
                      TQtBackend&) { return std::make_unique<TQtContainerPeer>(control, false); }},
  };
  return kinds;
}
}  // namespace

std::unique_ptr<TControlPeer> CreateQtPeer(TComponent& component, TQtBackend& backend) {
  const TClass* type = component.ClassType();
  if (type->InheritsFromName("TMenu"))
    return std::make_unique<TQtMenuPeer>(static_cast<TMenu&>(component), backend);
  // This test also guards the cast below, which checks nothing itself.
  if (!type->InheritsFromName("TControl")) return nullptr;
  auto& control = static_cast<TControl&>(component);
  for (const TPeerKind& kind : PeerKinds()) {
    if (!type->InheritsFromName(kind.className)) continue;
    std::unique_ptr<TQtControlPeer> peer = kind.make(control, backend);
    // Mirroring waits until the peer is complete, because a virtual call from a base constructor
    // would not reach the derived class's Mirror.
    peer->MirrorAll();
    return peer;
  }
  // The TControl row takes whatever passed the test above, so the loop normally returns first.
  return nullptr;
}

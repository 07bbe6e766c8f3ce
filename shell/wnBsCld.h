// TfrmBsCld: the base of the modeless working windows: a maximised MDI child
// of the host's frame whose main menu merges into the frame's, with a cool
// bar holding a flat tool bar (form resource TfrmBsCld). Closing it frees it.
#pragma once

#include "platform/vcl/CoolBar.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"
#include "shell/wnBase.h"

class TfrmBsCld : public TfrmBase {
  QS_CLASS(TfrmBsCld, TfrmBase)

 public:
  using TfrmBase::TfrmBase;
  static void RegisterPublished(TClass* c);

  // Published handlers, bound by the form resource.
  // Keeps an MDI child that exists in the frame already from showing at the
  // end of the create event, then TfrmBase.FormCreate, then the modal flag 0.
  void FormCreate(TObject* Sender);
  // The window frees itself once closed.
  void FormClose(TObject* Sender, TCloseAction& Action);

  TMainMenu* mnuChildMain = nullptr;
  TMenuItem* mitemOption = nullptr;
  TMenuItem* mitemDataVind = nullptr;
  TCoolBar* ctblChild = nullptr;
  TToolBar* tblChildMain = nullptr;
};

// Parses form-resource text into its object tree:
//
//   object frmBase: TfrmBase          (or: inherited frmBsCld: TfrmBsCld)
//     Caption = '支付范围划分'
//     Font.Height = -12
//     BorderIcons = [biSystemMenu]
//     Items.Strings = ('元' '万元')
//     Bands = <item Control = tblChildMain Width = 531 end>
//     OnCreate = FormCreate
//     object btnOk: TButton ... end
//   end
//
// Properties come before the nested objects of each object. Every syntax
// error raises EFilerError "file(line): message".
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/PropertyValue.h"

struct TResObject {
  bool Inherited = false;
  std::string Name;
  std::string ClassName;
  int Line = 0;
  std::vector<TPropAssignment> Properties;
  std::vector<TResObject> Children;
};

TResObject ParseFormResource(const std::string& text, const std::string& fileName);

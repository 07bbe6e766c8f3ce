inherited bfrmDividEdit: TbfrmDividEdit
  Width = 436
  Height = 370
  Caption = '支付范围划分'
  PixelsPerInch = 96
  TextHeight = 12
  object labBudg: TLabel
    Left = 16
    Top = 19
    Width = 48
    Height = 12
    Caption = '指标属性'
  end
  object lblDept: TLabel
    Left = 16
    Top = 46
    Width = 48
    Height = 12
    Caption = '预算单位'
  end
  object Label1: TLabel
    Left = 16
    Top = 73
    Width = 48
    Height = 12
    Caption = '预算科目'
  end
  object Label3: TLabel
    Left = 16
    Top = 100
    Width = 48
    Height = 12
    Caption = '预算项目'
  end
  object Label9: TLabel
    Left = 16
    Top = 127
    Width = 48
    Height = 12
    Caption = '计量单位'
  end
  object lblBurId: TLabel
    Left = 220
    Top = 127
    Width = 48
    Height = 12
    Caption = '请选处室'
    Visible = False
  end
  object Label2: TLabel
    Left = 16
    Top = 154
    Width = 48
    Height = 12
    Caption = '指标总额'
  end
  object lblSpare: TLabel
    Left = 220
    Top = 154
    Width = 48
    Height = 12
    Caption = '可分金额'
  end
  object pnlAcc: TPanel
    Left = 8
    Top = 178
    Width = 412
    Height = 34
    BevelOuter = bvNone
    TabOrder = 0
    object Label5: TLabel
      Left = 8
      Top = 11
      Width = 48
      Height = 12
      Caption = '授权支付'
    end
    object pbnAccMoney: TPBNumEdit
      Left = 72
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      Enabled = False
      TabStop = False
    end
    object lblAcc: TLabel
      Left = 212
      Top = 11
      Width = 48
      Height = 12
      Caption = '分配金额'
    end
    object pbnCurAccMoney: TPBNumEdit
      Left = 276
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      TabOrder = 0
      OnEnter = ControlEnter
      OnExit = pbnCurAccMoneyExit
    end
  end
  object pnlDir: TPanel
    Left = 8
    Top = 214
    Width = 412
    Height = 34
    BevelOuter = bvNone
    TabOrder = 1
    object Label6: TLabel
      Left = 8
      Top = 11
      Width = 48
      Height = 12
      Caption = '直接支付'
    end
    object pbnDirMoney: TPBNumEdit
      Left = 72
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      Enabled = False
      TabStop = False
      OnExit = pbnCurDirMoneyExit
    end
    object lblDir: TLabel
      Left = 212
      Top = 11
      Width = 48
      Height = 12
      Caption = '分配金额'
    end
    object pbnCurDirMoney: TPBNumEdit
      Left = 276
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      TabOrder = 0
      OnEnter = ControlEnter
      OnExit = pbnCurDirMoneyExit
    end
  end
  object cbBurId: TComboBox
    Left = 284
    Top = 123
    Width = 121
    Height = 20
    Style = csDropDownList
    Visible = False
    TabOrder = 2
    OnChange = cbBurIdChange
    OnEnter = ControlEnter
  end
  object btnCancel: TBitBtn
    Left = 240
    Top = 300
    Width = 81
    Height = 25
    Caption = '关闭(&W)'
    GlyphName = 'window-close'
    TabOrder = 3
    OnClick = btnCancelClick
    OnEnter = ControlEnter
  end
  object btnOk: TBitBtn
    Left = 332
    Top = 300
    Width = 81
    Height = 25
    Caption = '保存(&S)'
    GlyphName = 'document-save'
    TabOrder = 4
    OnClick = btnOkClick
  end
  object pnlPlea: TPanel
    Left = 8
    Top = 250
    Width = 412
    Height = 34
    BevelOuter = bvNone
    Visible = False
    TabOrder = 5
    object Label4: TLabel
      Left = 8
      Top = 11
      Width = 48
      Height = 12
      Caption = '实拨支付'
    end
    object pbnPleaMoney: TPBNumEdit
      Left = 72
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      Enabled = False
      TabStop = False
    end
    object lblPlea: TLabel
      Left = 212
      Top = 11
      Width = 48
      Height = 12
      Caption = '分配金额'
    end
    object pbnCurPleaMoney: TPBNumEdit
      Left = 276
      Top = 6
      Width = 121
      Height = 20
      Decimals = 4
      Alignment = taRightJustify
      TabOrder = 0
      OnEnter = ControlEnter
      OnExit = pbnCurPleaMoneyExit
    end
  end
  object edtBudg: TEdit
    Left = 80
    Top = 15
    Width = 325
    Height = 20
    Enabled = False
    ReadOnly = True
    TabOrder = 6
  end
  object edtDept: TEdit
    Left = 80
    Top = 42
    Width = 325
    Height = 20
    Enabled = False
    ReadOnly = True
    TabOrder = 7
  end
  object edtBid: TEdit
    Left = 80
    Top = 69
    Width = 325
    Height = 20
    Enabled = False
    ReadOnly = True
    TabOrder = 8
  end
  object edtIid: TEdit
    Left = 80
    Top = 96
    Width = 325
    Height = 20
    Enabled = False
    ReadOnly = True
    TabOrder = 9
  end
  object cbUnit: TComboBox
    Left = 80
    Top = 123
    Width = 121
    Height = 20
    Style = csDropDownList
    Enabled = False
    ItemIndex = 1
    TabOrder = 10
    Items.Strings = (
      '元'
      '万元')
  end
  object pbnBudgetMoney: TPBNumEdit
    Left = 80
    Top = 150
    Width = 121
    Height = 20
    Decimals = 4
    NumberFormat = nfThousands
    Alignment = taRightJustify
    Enabled = False
    ReadOnly = True
    TabStop = False
    TabOrder = 11
  end
  object pbnSpareMoney: TPBNumEdit
    Left = 284
    Top = 150
    Width = 121
    Height = 20
    Decimals = 4
    NumberFormat = nfThousands
    Alignment = taRightJustify
    Enabled = False
    ReadOnly = True
    TabStop = False
    TabOrder = 12
  end
end

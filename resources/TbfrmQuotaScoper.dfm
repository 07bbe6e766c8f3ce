inherited bfrmQuotaScoper: TbfrmQuotaScoper
  Width = 802
  Height = 533
  Caption = '指标支付范围划分'
  PixelsPerInch = 96
  TextHeight = 12
  inherited ctblChild: TCoolBar
    inherited tblChildMain: TToolBar
      object ToolBar1: TToolBar
        Left = 0
        Top = 0
        Width = 420
        Height = 35
        ButtonHeight = 35
        ButtonWidth = 55
        Flat = True
        Images = ImageList1
        ShowCaptions = True
        ShowHint = True
        TabOrder = 0
        object tbtnDivid: TToolButton
          Left = 0
          Top = 0
          Caption = ' 划分 '
          Enabled = False
          Hint = '划分'
          ImageIndex = 0
          OnClick = tbtnDividClick
        end
        object ToolButton6: TToolButton
          Left = 55
          Top = 0
          Style = tbsSeparator
        end
        object tbtnDel: TToolButton
          Left = 63
          Top = 0
          Caption = ' 删除 '
          ImageIndex = 6
          Visible = False
          OnClick = tbtnDelClick
        end
        object tbtnQuash: TToolButton
          Left = 118
          Top = 0
          Caption = ' 撤销 '
          Hint = '撤销'
          ImageIndex = 1
          OnClick = tbtnQuashClick
        end
        object tbtnAutoDivid: TToolButton
          Left = 173
          Top = 0
          Caption = '批量划分'
          ImageIndex = 7
          OnClick = mitmAutoDividClick
        end
        object ToolButton4: TToolButton
          Left = 228
          Top = 0
          Style = tbsSeparator
        end
        object tbtnExit: TToolButton
          Left = 236
          Top = 0
          Caption = '退出'
          Hint = '退出'
          ImageIndex = 3
          OnClick = tbtnExitClick
        end
      end
    end
  end
  object pnlNo: TPanel
    Left = 0
    Top = 39
    Width = 794
    Height = 467
    Align = alClient
    BevelOuter = bvNone
    TabOrder = 1
    object pnlLeft: TPanel
      Left = 0
      Top = 0
      Width = 217
      Height = 467
      Align = alLeft
      BevelOuter = bvNone
      TabOrder = 0
      object Panel6: TPanel
        Left = 0
        Top = 0
        Width = 217
        Height = 168
        Align = alTop
        BevelInner = bvLowered
        TabOrder = 0
        object Label2: TLabel
          Left = 8
          Top = 14
          Width = 60
          Height = 12
          Caption = '数据类型：'
        end
        object cobBType: TComboBox
          Left = 72
          Top = 10
          Width = 137
          Height = 20
          Style = csDropDownList
          TabOrder = 0
          OnChange = cobBTypeChange
        end
        object Label4: TLabel
          Left = 8
          Top = 40
          Width = 60
          Height = 12
          Caption = '预算来源：'
        end
        object cobbkid: TComboBox
          Left = 72
          Top = 36
          Width = 137
          Height = 20
          Style = csDropDownList
          TabOrder = 1
          OnChange = cobbkidChange
        end
        object Label6: TLabel
          Left = 8
          Top = 66
          Width = 60
          Height = 12
          Caption = '资金性质：'
        end
        object cobMid: TComboBox
          Left = 72
          Top = 62
          Width = 137
          Height = 20
          Style = csDropDownList
          TabOrder = 2
          OnChange = cobMidChange
        end
        object Label9: TLabel
          Left = 8
          Top = 92
          Width = 60
          Height = 12
          Caption = '支出类型：'
        end
        object cobIPid: TComboBox
          Left = 72
          Top = 88
          Width = 137
          Height = 20
          Style = csDropDownList
          TabOrder = 3
          OnChange = cobbkidChange
        end
        object Label10: TLabel
          Left = 8
          Top = 118
          Width = 60
          Height = 12
          Caption = '控制金额：'
        end
        object cobSymbol: TComboBox
          Left = 72
          Top = 114
          Width = 45
          Height = 20
          Style = csDropDownList
          Items.Strings = (
            '>'
            '='
            '>='
            '<'
            '<=')
          ItemIndex = 0
          TabOrder = 4
          OnChange = cobbkidChange
        end
        object pbnMoney: TPBNumEdit
          Left = 120
          Top = 114
          Width = 89
          Height = 20
          Alignment = taRightJustify
          Decimals = 2
          NumberFormat = nfStandard
          TabOrder = 5
          Value = 0
          OnChange = cobbkidChange
        end
        object Label13: TLabel
          Left = 120
          Top = 142
          Width = 84
          Height = 12
          Caption = '金额单位：万元'
        end
        object Label3: TLabel
          Left = 8
          Top = 180
          Width = 48
          Height = 12
          Caption = '涉密标识'
        end
        object cobSecret: TComboBox
          Left = 72
          Top = 176
          Width = 137
          Height = 20
          Style = csDropDownList
          TabOrder = 6
          OnChange = cobSecretChange
        end
      end
      object Panel7: TPanel
        Left = 0
        Top = 316
        Width = 217
        Height = 151
        Align = alBottom
        TabOrder = 2
        object cbAutoDivid: TCheckBox
          Left = 8
          Top = 8
          Width = 140
          Height = 17
          Caption = '设置自动划分条件'
          TabOrder = 0
          OnClick = cbAutoDividClick
        end
        object Panel9: TPanel
          Left = 4
          Top = 30
          Width = 209
          Height = 117
          BevelOuter = bvLowered
          Enabled = False
          TabOrder = 1
          object tbtnAcc: TRadioButton
            Left = 8
            Top = 6
            Width = 90
            Height = 17
            Caption = '授权支付'
            Checked = True
            TabOrder = 0
            OnClick = RbtnScleClick
          end
          object rbtnDir: TRadioButton
            Left = 8
            Top = 27
            Width = 90
            Height = 17
            Caption = '直接支付'
            TabOrder = 1
            OnClick = RbtnScleClick
          end
          object RbtnScle: TRadioButton
            Left = 8
            Top = 48
            Width = 90
            Height = 17
            Caption = '比例划分'
            TabOrder = 2
            OnClick = RbtnScleClick
          end
          object Panel8: TPanel
            Left = 4
            Top = 68
            Width = 201
            Height = 45
            BevelOuter = bvNone
            Enabled = False
            TabOrder = 3
            object Label7: TLabel
              Left = 4
              Top = 6
              Width = 60
              Height = 12
              Caption = '授权百分比'
            end
            object pbAccPercent: TPBNumEdit
              Left = 72
              Top = 2
              Width = 100
              Height = 20
              Alignment = taRightJustify
              Decimals = 2
              MaxValue = 100
              NumberFormat = nfThousands
              TabOrder = 0
              TabStop = False
              Value = 0
              OnExit = pbAccPercentExit
            end
            object Label11: TLabel
              Left = 178
              Top = 6
              Width = 6
              Height = 12
              Caption = '%'
            end
            object Label8: TLabel
              Left = 4
              Top = 28
              Width = 60
              Height = 12
              Caption = '直接百分比'
            end
            object pbDirPercent: TPBNumEdit
              Left = 72
              Top = 24
              Width = 100
              Height = 20
              Alignment = taRightJustify
              Decimals = 2
              MaxLength = 6
              MaxValue = 100
              NumberFormat = nfThousands
              TabOrder = 1
              TabStop = False
              Value = 0
              OnExit = pbDirPercentExit
            end
            object Label12: TLabel
              Left = 178
              Top = 28
              Width = 6
              Height = 12
              Caption = '%'
            end
          end
        end
      end
      object trvList: TTreeView
        Left = 0
        Top = 168
        Width = 217
        Height = 148
        Align = alClient
        HideSelection = False
        Images = ImageList2
        ReadOnly = True
        TabOrder = 1
        OnChange = trvListChange
      end
    end
    object Splitter1: TSplitter
      Left = 217
      Top = 0
      Width = 3
      Height = 467
      Align = alLeft
    end
    object pnlRight: TPanel
      Left = 220
      Top = 0
      Width = 574
      Height = 467
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 1
      object pnlBTop: TPanel
        Left = 0
        Top = 0
        Width = 574
        Height = 385
        Align = alTop
        BevelOuter = bvNone
        TabOrder = 0
        object pnlTopMessage: TPanel
          Left = 0
          Top = 0
          Width = 574
          Height = 97
          Align = alTop
          BevelOuter = bvNone
          TabOrder = 0
          object Panel1: TPanel
            Left = 0
            Top = 0
            Width = 574
            Height = 24
            Align = alTop
            BevelOuter = bvNone
            TabOrder = 0
          end
          object Panel2: TPanel
            Left = 0
            Top = 24
            Width = 574
            Height = 32
            Align = alTop
            BevelOuter = bvNone
            TabOrder = 1
            object labTitle: TLabel
              Left = 0
              Top = 0
              Width = 574
              Height = 32
              Align = alClient
              Alignment = taCenter
              Caption = '中央预算单位待划分预算指标'
              Font.Charset = GB2312_CHARSET
              Font.Color = clBlack
              Font.Height = -20
              Font.Name = '仿宋_GB2312'
              Font.Style = [fsBold]
              ParentFont = False
            end
            object rbtDividNo: TRadioButton
              Left = 440
              Top = 8
              Width = 60
              Height = 17
              Anchors = [akTop, akRight]
              Caption = '未划分'
              Checked = True
              TabOrder = 0
              OnClick = rbtDividNoClick
            end
            object rbtDividOk: TRadioButton
              Left = 505
              Top = 8
              Width = 60
              Height = 17
              Anchors = [akTop, akRight]
              Caption = '已划分'
              TabOrder = 1
              OnClick = rbtDividOkClick
            end
          end
          object Panel4: TPanel
            Left = 0
            Top = 56
            Width = 248
            Height = 41
            Align = alLeft
            BevelOuter = bvNone
            TabOrder = 2
            object lblEid: TLabel
              Left = 8
              Top = 4
              Width = 54
              Height = 12
              Caption = '单位编码：'
            end
            object lblEName: TLabel
              Left = 8
              Top = 22
              Width = 54
              Height = 12
              Caption = '单位名称：'
            end
          end
          object Panel5: TPanel
            Left = 351
            Top = 56
            Width = 223
            Height = 41
            Align = alRight
            BevelOuter = bvNone
            TabOrder = 4
            object Label5: TLabel
              Left = 140
              Top = 22
              Width = 66
              Height = 12
              Caption = '单位：万元'
            end
          end
          object Panel3: TPanel
            Left = 248
            Top = 56
            Width = 103
            Height = 41
            Align = alClient
            BevelOuter = bvNone
            TabOrder = 3
            object lblDataYear: TLabel
              Left = 0
              Top = 0
              Width = 103
              Height = 41
              Align = alClient
              Alignment = taCenter
              Caption = '（年度）'
              Font.Charset = GB2312_CHARSET
              Font.Color = clWindowText
              Font.Height = -16
              Font.Name = '仿宋_GB2312'
              Font.Style = [fsBold]
              ParentFont = False
            end
          end
        end
        object pnlRightTop: TPanel
          Left = 0
          Top = 97
          Width = 574
          Height = 288
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 1
          object dtbBudget: TNextGrid
            Left = 0
            Top = 0
            Width = 574
            Height = 288
            Align = alClient
            PopupMenu = pmenu
            TabOrder = 0
            OnDblClick = dtbBudgetDblClick
            OnSelectCell = dtbBudgetSelectCell
          end
        end
      end
      object Splitter2: TSplitter
        Left = 0
        Top = 385
        Width = 574
        Height = 2
        Align = alTop
      end
      object pnlBBotton: TPanel
        Left = 0
        Top = 387
        Width = 574
        Height = 80
        Align = alClient
        BevelOuter = bvNone
        TabOrder = 1
        object pnlBottonMessage: TPanel
          Left = 0
          Top = 0
          Width = 574
          Height = 33
          Align = alTop
          BevelOuter = bvNone
          TabOrder = 0
          object Label1: TLabel
            Left = 8
            Top = 10
            Width = 112
            Height = 16
            Caption = '已划分预算指标：'
            Font.Charset = GB2312_CHARSET
            Font.Color = clWindowText
            Font.Height = -16
            Font.Name = '仿宋_GB2312'
            Font.Style = [fsBold]
            ParentFont = False
          end
        end
        object pnlRightBottom: TPanel
          Left = 0
          Top = 33
          Width = 574
          Height = 47
          Align = alClient
          BevelOuter = bvNone
          TabOrder = 1
          object dtbDivid: TNextGrid
            Left = 0
            Top = 0
            Width = 574
            Height = 47
            Align = alClient
            TabOrder = 0
            OnSelectCell = dtbDividSelectCell
          end
        end
      end
    end
  end
  inherited mnuChildMain: TMainMenu
    Images = ImageList1
    inherited mitemOption: TMenuItem
      object mitmDividOk: TMenuItem
        Caption = '已划分'
        Visible = False
      end
      object mitmDividNot: TMenuItem
        Caption = '未划分'
        Visible = False
      end
      object N3: TMenuItem
        Caption = '-'
        Visible = False
      end
      object mitmExp: TMenuItem
        Caption = '已导出'
        Visible = False
        OnClick = mitmExpClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object mitmExit: TMenuItem
        Caption = '退出'
        ImageIndex = 3
        OnClick = tbtnExitClick
      end
    end
    inherited mitemDataVind: TMenuItem
      object mitmDivid: TMenuItem
        Caption = '划分'
        ImageIndex = 0
        ShortCut = 'Ctrl+N'
        OnClick = tbtnDividClick
      end
      object mitmQuash: TMenuItem
        Caption = '撤销'
        ImageIndex = 1
        ShortCut = 'Ctrl+D'
        OnClick = tbtnQuashClick
      end
      object N2: TMenuItem
        Caption = '-'
      end
      object mitmAutoDivid: TMenuItem
        Caption = '批量划分'
        ImageIndex = 7
        ShortCut = 'Ctrl+E'
        OnClick = mitmAutoDividClick
      end
      object menuDelete: TMenuItem
        Caption = '删除'
        Visible = False
      end
      object menuFileOut: TMenuItem
        Caption = '导出已划分指标为Excel格式'
        Visible = False
        OnClick = menuFileOutClick
      end
    end
  end
  object ImageList1: TImageList
    ImageNames.Strings = (
      'document-new'
      'edit-undo'
      ''
      'system-log-out'
      ''
      ''
      'edit-delete'
      'edit-select-all')
  end
  object ImageList2: TImageList
    ImageNames.Strings = (
      'folder')
  end
  object dtrvDept: TDynamicTree
    Active = False
    TreeView = trvList
    FieldId = 'id'
    FieldOrderBy = 'id'
    LoadAll = True
    AutoExpandKind = aekFirstLeaf
    SyncDataLoad = True
  end
  object pmenu: TPopupMenu
    object pmuAll: TMenuItem
      Caption = '全选'
      OnClick = pmuAllClick
    end
    object pmuClear: TMenuItem
      Caption = '全清'
      OnClick = pmuClearClick
    end
  end
end

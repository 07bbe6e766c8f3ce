inherited frmBsDialog: TfrmBsDialog
  BorderIcons = [biSystemMenu]
  Caption = 'frmBsDialog'
  KeyPreview = True
  OldCreateOrder = True
  OnKeyDown = FormKeyDown
  OnKeyPress = FormKeyPress
  PixelsPerInch = 96
  TextHeight = 12
end

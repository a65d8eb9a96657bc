object FormHistory: TFormHistory
  Left = 280
  Top = 190
  Caption = 'Order history'
  ClientHeight = 260
  ClientWidth = 360
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  TextHeight = 15
  object ToolBarHistory: TToolBar
    Left = 0
    Top = 0
    Width = 360
    Height = 29
    Images = FormMain.ImageList1
    TabOrder = 0
    object ToolButtonNew: TToolButton
      Left = 0
      Top = 0
      Hint = 'New order'
      ImageIndex = 0
    end
    object ToolButtonQuit: TToolButton
      Left = 23
      Top = 0
      Hint = 'Quit'
      ImageIndex = 2
    end
  end
  object ListOrders: TListBox
    Left = 16
    Top = 40
    Width = 328
    Height = 160
    ItemHeight = 15
    Items.Strings = (
      '2031  Mira Okafor'
      '2032  Jonas Brandt'
      '2033  Ana Ruiz')
    TabOrder = 1
  end
  object ButtonPrint: TButton
    Left = 16
    Top = 216
    Width = 100
    Height = 25
    Action = DataOrders.actPrint
    TabOrder = 2
  end
  object ButtonExport: TButton
    Left = 128
    Top = 216
    Width = 100
    Height = 25
    Action = DataOrders.actExport
    TabOrder = 3
  end
end

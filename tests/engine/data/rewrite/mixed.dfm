inherited MainForm: TMainForm
  Left = 10
  Top = 20
  BorderStyle = bsSingle
  Caption = 'Main'
  ClientHeight = 300
  ClientWidth = 400
  Font.Name = 'Tahoma'
  FormStyle = fsMDIChild
  KeyPreview = True
  OldCreateOrder = False
  Visible = True
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object PopupMenu1: TPopupMenu
    Left = 100
    Top = 50
    object Open1: TMenuItem
      Caption = 'Open'
      OnClick = Open1Click
    end
  end
  object Timer1: TTimer
    Interval = 500
    OnTimer = Timer1Timer
    Left = 140
    Top = 50
  end
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 400
    Height = 41
    Align = alTop
    DoubleBuffered = True
    ParentDoubleBuffered = False
    ShowCaption = False
    TabOrder = 0
    object Grid1: TSampleGrid
      Left = 8
      Top = 8
      Width = 200
      Height = 100
      Align = alClient
      Options = [goEditing]
      OnDrawCell = Grid1DrawCell
      object Button3: TButton
        Caption = 'inner'
      end
    end
    object Button1: TButton
      Left = 300
      Top = 8
      Caption = 'Switch On'
      Enabled = False
      Visible = False
      OnClick = Button1Click
    end
  end
  inherited Status: TStatusBar [3]
    Panels = <
      item
        Width = 50
      end>
  end
  inline Frame21: TFrame2
    Left = 0
    Top = 200
  end
  object TSampleX: TSample
  end
  object ActionManager1: TActionManager
    ActionBars = <
      item
        Items = <
          item
            Caption = 'Open'
            ShowCaption = False
          end>
      end>
    StyleName = 'XP Style'
    object Inner1: TSampleAction
    end
  end
  object TPage
    Caption = 'unnamed'
  end
  object OpenDialog1: TOpenDialog
    Dialog.OnAccept = OpenAccept
    BeforeExecute = OpenBefore
    Left = 180
    Top = 50
  end
end

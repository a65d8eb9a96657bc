object FormHello: TFormHello
  Left = 192
  Top = 124
  Caption = 'Hello from vclloupe'
  ClientHeight = 281
  ClientWidth = 418
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -12
  Font.Name = 'Segoe UI'
  Font.Style = []
  Menu = MainMenu1
  OnCreate = FormCreate
  TextHeight = 15
  object LabelName: TLabel
    Left = 16
    Top = 19
    Width = 35
    Height = 15
    Caption = 'Name:'
  end
  object EditName: TEdit
    Left = 72
    Top = 16
    Width = 225
    Height = 23
    TabOrder = 0
    Text = 'World'
    OnChange = EditNameChange
  end
  object ButtonGreet: TButton
    Left = 312
    Top = 15
    Width = 89
    Height = 25
    Caption = '&Greet'
    Default = True
    TabOrder = 1
    OnClick = ButtonGreetClick
  end
  object GroupOptions: TGroupBox
    Left = 16
    Top = 56
    Width = 385
    Height = 105
    Caption = ' Options '
    TabOrder = 2
    object CheckUpper: TCheckBox
      Left = 16
      Top = 24
      Width = 161
      Height = 17
      Caption = 'Upper case'
      TabOrder = 0
      OnClick = CheckUpperClick
    end
    object RadioFormal: TRadioGroup
      Left = 192
      Top = 16
      Width = 177
      Height = 73
      Caption = 'Tone'
      ItemIndex = 0
      Items.Strings = (
        'Friendly'
        'Formal')
      TabOrder = 1
    end
  end
  object MemoLog: TMemo
    Left = 16
    Top = 176
    Width = 385
    Height = 89
    Lines.Strings = (
      'Greetings appear here.')
    ScrollBars = ssVertical
    TabOrder = 3
  end
  object SparkleChart: TSparkleChart
    Left = 312
    Top = 180
    Width = 80
    Height = 40
    OnClick = SparkleChartClick
  end
  object MainMenu1: TMainMenu
    Left = 344
    Top = 96
    object MenuFile: TMenuItem
      Caption = '&File'
      object MenuQuit: TMenuItem
        Caption = '&Quit'
        OnClick = MenuQuitClick
      end
    end
  end
  object TimerClock: TTimer
    Interval = 500
    OnTimer = TimerClockTimer
    Left = 344
    Top = 136
  end
end

object FrameAddress: TFrameAddress
  Left = 0
  Top = 0
  Width = 337
  Height = 105
  TabOrder = 0
  object LabelStreet: TLabel
    Left = 8
    Top = 11
    Width = 34
    Height = 15
    Caption = 'Street:'
  end
  object LabelCity: TLabel
    Left = 8
    Top = 43
    Width = 24
    Height = 15
    Caption = 'City:'
  end
  object EditStreet: TEdit
    Left = 80
    Top = 8
    Width = 241
    Height = 23
    TabOrder = 0
    OnChange = EditStreetChange
  end
  object EditCity: TEdit
    Left = 80
    Top = 40
    Width = 241
    Height = 23
    TabOrder = 1
    Text = 'Port Ellis'
  end
end

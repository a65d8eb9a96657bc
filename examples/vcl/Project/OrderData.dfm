object DataOrders: TDataOrders
  OldCreateOrder = False
  Height = 160
  Width = 240
  object ActionListOrders: TActionList
    Left = 48
    Top = 24
    object actPrint: TAction
      Caption = '&Drucken'
      Hint = 'Die markierten Auftr'#228'ge drucken'
      ShortCut = 16464
      OnExecute = actPrintExecute
    end
    object actExport: TAction
      Caption = '&Exportieren'
      Hint = 'Die markierten Auftr'#228'ge in eine Datei schreiben'
      OnExecute = actExportExecute
    end
  end
end

unit OrderHistory;

{ The order history of the example project: its tool bar takes the pictures of the order entry
  window's image list, its buttons the actions of the data module. }

interface

uses
  System.SysUtils, System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls, Vcl.ComCtrls,
  Vcl.ToolWin, MainForm, OrderData;

type
  TFormHistory = class(TForm)
    ToolBarHistory: TToolBar;
    ToolButtonNew: TToolButton;
    ToolButtonQuit: TToolButton;
    ListOrders: TListBox;
    ButtonPrint: TButton;
    ButtonExport: TButton;
  end;

var
  FormHistory: TFormHistory;

implementation

{$R *.dfm}

end.

unit OrderData;

{ The data module of the example project: the actions the windows share. }

interface

uses
  System.SysUtils, System.Classes, Vcl.ActnList;

type
  TDataOrders = class(TDataModule)
    ActionListOrders: TActionList;
    actPrint: TAction;
    actExport: TAction;
    procedure actPrintExecute(Sender: TObject);
    procedure actExportExecute(Sender: TObject);
  end;

var
  DataOrders: TDataOrders;

implementation

{$R *.dfm}

procedure TDataOrders.actPrintExecute(Sender: TObject);
begin
  // prints the selected orders
end;

procedure TDataOrders.actExportExecute(Sender: TObject);
begin
  // writes the selected orders to a file
end;

end.

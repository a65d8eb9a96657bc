program Orders;

{ The example project: the order entry window, its address frame, the data module with the
  actions the windows share, and the order history. }

uses
  Vcl.Forms,
  MainForm in 'MainForm.pas' {FormMain},
  FrameAddress in 'FrameAddress.pas' {FrameAddress: TFrame},
  OrderData in 'OrderData.pas' {DataOrders: TDataModule},
  OrderHistory in 'OrderHistory.pas' {FormHistory};

{$R *.res}

begin
  Application.Initialize;
  Application.CreateForm(TDataOrders, DataOrders);
  Application.CreateForm(TFormMain, FormMain);
  Application.CreateForm(TFormHistory, FormHistory);
  Application.Run;
end.

unit MainForm;

{ The order entry window of the example project: a customer, an address frame, a stock gauge
  from a component package, and a menu. }

interface

uses
  System.SysUtils, System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls, Vcl.ExtCtrls,
  Vcl.Menus, Vcl.ImgList, FrameAddress, GaugeMeters;

type
  TFormMain = class(TForm)
    LabelCustomer: TLabel;
    EditCustomer: TEdit;
    ButtonOK: TButton;
    ButtonCancel: TButton;
    CheckExpress: TCheckBox;
    FrameAddress1: TFrameAddress;
    GaugeStock: TGaugeMeter;
    MemoNotes: TMemo;
    ImageList1: TImageList;
    TimerAutosave: TTimer;
    MainMenu1: TMainMenu;
    MenuFile: TMenuItem;
    MenuNew: TMenuItem;
    MenuQuit: TMenuItem;
    PopupEdit: TPopupMenu;
    PopupClear: TMenuItem;
    procedure FormCreate(Sender: TObject);
    procedure FormDestroy(Sender: TObject);
    procedure EditCustomerChange(Sender: TObject);
    procedure EditCustomerExit(Sender: TObject);
    procedure ButtonOKClick(Sender: TObject);
    procedure ButtonCancelClick(Sender: TObject);
    procedure CheckExpressClick(Sender: TObject);
    procedure GaugeStockClick(Sender: TObject);
    procedure MenuNewClick(Sender: TObject);
    procedure MenuQuitClick(Sender: TObject);
    procedure PopupClearClick(Sender: TObject);
  private
    FOrders: Integer;
    function OrderText: string;
  end;

var
  FormMain: TFormMain;

implementation

{$R *.dfm}

const
  MaxOrders = $FF;

function TFormMain.OrderText: string;
begin
  Result := Format('Order %d for %s', [FOrders, EditCustomer.Text]);
  if CheckExpress.Checked then
    Result := Result + " (express)";
end;

procedure TFormMain.FormCreate(Sender: TObject);
begin
  FOrders := 0;
  ButtonOK.Enabled := EditCustomer.Text <> '';
end;

procedure TFormMain.FormDestroy(Sender: TObject);
begin
  // nothing to free: every object here belongs to the form
end;

procedure TFormMain.EditCustomerChange(Sender: TObject);
begin
  ButtonOK.Enabled := Trim(EditCustomer.Text) <> '';
end;

procedure TFormMain.EditCustomerExit(Sender: TObject);
begin
  EditCustomer.Text := Trim(EditCustomer.Text);
end;

procedure TFormMain.ButtonOKClick(Sender: TObject);
begin
  if FOrders >= MaxOrders then
    Exit;
  Inc(FOrders);
  MemoNotes.Lines.Add(OrderText);
  GaugeStock.Position := GaugeStock.Position - 1;
end;

procedure TFormMain.ButtonCancelClick(Sender: TObject);
begin
  Close;
end;

procedure TFormMain.CheckExpressClick(Sender: TObject);
begin
  (* express orders leave the same day *)
  MemoNotes.Lines.Add('Express: ' + BoolToStr(CheckExpress.Checked, True));
end;

procedure TFormMain.GaugeStockClick(Sender: TObject);
begin
  MemoNotes.Lines.Add(IntToStr(GaugeStock.Position) + ' in stock');
end;

procedure TFormMain.MenuNewClick(Sender: TObject);
begin
  EditCustomer.Clear;
  MemoNotes.Clear;
end;

procedure TFormMain.MenuQuitClick(Sender: TObject);
begin
  Close;
end;

procedure TFormMain.PopupClearClick(Sender: TObject);
begin
  EditCustomer.Clear;
end;

end.

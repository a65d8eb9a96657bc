unit Hello;

interface

uses
  Winapi.Windows, System.SysUtils, System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls,
  Vcl.ExtCtrls, Vcl.Menus, SparkleCharts;

type
  TFormHello = class(TForm)
    LabelName: TLabel;
    EditName: TEdit;
    ButtonGreet: TButton;
    GroupOptions: TGroupBox;
    CheckUpper: TCheckBox;
    RadioFormal: TRadioGroup;
    MemoLog: TMemo;
    SparkleChart: TSparkleChart;
    MainMenu1: TMainMenu;
    MenuFile: TMenuItem;
    MenuQuit: TMenuItem;
    TimerClock: TTimer;
    procedure FormCreate(Sender: TObject);
    procedure EditNameChange(Sender: TObject);
    procedure ButtonGreetClick(Sender: TObject);
    procedure CheckUpperClick(Sender: TObject);
    procedure SparkleChartClick(Sender: TObject);
    procedure MenuQuitClick(Sender: TObject);
    procedure TimerClockTimer(Sender: TObject);
  private
    function Greeting: string;
  end;

var
  FormHello: TFormHello;

implementation

{$R *.dfm}

function TFormHello.Greeting: string;
begin
  if RadioFormal.ItemIndex = 1 then
    Result := 'Good day, ' + EditName.Text + '.'
  else
    Result := 'Hello, ' + EditName.Text + '!';
  if CheckUpper.Checked then
    Result := UpperCase(Result);
end;

procedure TFormHello.FormCreate(Sender: TObject);
begin
  MemoLog.Clear;
end;

procedure TFormHello.EditNameChange(Sender: TObject);
begin
  ButtonGreet.Enabled := Trim(EditName.Text) <> '';
end;

procedure TFormHello.ButtonGreetClick(Sender: TObject);
begin
  MemoLog.Lines.Add(Greeting);
end;

procedure TFormHello.CheckUpperClick(Sender: TObject);
begin
  ButtonGreetClick(Sender);
end;

procedure TFormHello.SparkleChartClick(Sender: TObject);
begin
  MemoLog.Lines.Add('Chart clicked');
end;

procedure TFormHello.MenuQuitClick(Sender: TObject);
begin
  Close;
end;

procedure TFormHello.TimerClockTimer(Sender: TObject);
begin
  Caption := 'Hello from vclloupe - ' + TimeToStr(Now);
end;

end.

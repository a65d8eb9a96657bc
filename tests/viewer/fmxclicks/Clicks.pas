unit Clicks;

interface

uses
  System.Classes, FMX.Forms, FMX.Controls, FMX.StdCtrls, FMX.Menus, FMX.ListBox, FMX.Types;

type
  TFormClicks = class(TForm)
    MenuBar1: TMenuBar;
    Button1: TButton;
    procedure Button1Click(Sender: TObject);
    procedure ListBoxItem1Click(Sender: TObject);
    procedure Gauge1Click(Sender: TObject);
    procedure MenuItemOpenClick(Sender: TObject);
    procedure MenuItemHelpClick(Sender: TObject);
    procedure MenuItemCopyClick(Sender: TObject);
    procedure MenuItemCutClick(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
  end;

implementation

{$R *.fmx}

procedure TFormClicks.Button1Click(Sender: TObject);
begin
end;

procedure TFormClicks.ListBoxItem1Click(Sender: TObject);
begin
end;

procedure TFormClicks.Gauge1Click(Sender: TObject);
begin
end;

procedure TFormClicks.MenuItemOpenClick(Sender: TObject);
begin
end;

procedure TFormClicks.MenuItemHelpClick(Sender: TObject);
begin
end;

procedure TFormClicks.MenuItemCopyClick(Sender: TObject);
begin
end;

procedure TFormClicks.MenuItemCutClick(Sender: TObject);
begin
end;

procedure TFormClicks.Timer1Timer(Sender: TObject);
begin
end;

end.

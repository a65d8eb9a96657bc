unit ClicksFrame;

interface

uses
  System.Classes, FMX.Forms, FMX.Controls, FMX.StdCtrls, FMX.Types;

type
  TFrameClicks = class(TFrame)
    ButtonFrame: TButton;
    procedure ButtonFrameClick(Sender: TObject);
  end;

implementation

{$R *.fmx}

procedure TFrameClicks.ButtonFrameClick(Sender: TObject);
begin
end;

end.

unit FrameAddress;

interface

uses
  System.Classes, Vcl.Controls, Vcl.Forms, Vcl.StdCtrls;

type
  TFrameAddress = class(TFrame)
    LabelStreet: TLabel;
    LabelCity: TLabel;
    EditStreet: TEdit;
    EditCity: TEdit;
    procedure EditStreetChange(Sender: TObject);
  end;

implementation

{$R *.dfm}

procedure TFrameAddress.EditStreetChange(Sender: TObject);
begin
  EditStreet.Hint := EditStreet.Text;
end;

end.

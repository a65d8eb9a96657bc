// What the tests share: the real programs of the build (LOUPE_BIN_DIR, else ../../build/bin) and a
// small form with its unit in a folder of the test's own.

import * as fs from "node:fs";
import * as os from "node:os";
import * as path from "node:path";

export function program(name: "vclloupe" | "fmxloupe"): string | undefined {
  const folder = process.env.LOUPE_BIN_DIR
    ? path.join(process.env.LOUPE_BIN_DIR, "bin")
    : path.resolve(__dirname, "../../../../build/bin");
  const file = path.join(folder, name);
  return fs.existsSync(file) ? file : undefined;
}

// Skips a test without the programs, saying where they were looked for.
export const skipWithoutService = program("vclloupe")
  ? false
  : "no vclloupe: build the programs, or name their build folder in LOUPE_BIN_DIR";

// Panel1 at line 7, Button1 at 12 to 20 (its caption at 17), Timer1 at 22.
export function formText(left = 16, caption = "OK"): string {
  return `object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'Preview'
  ClientHeight = 200
  ClientWidth = 300
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 200
    Height = 120
    object Button1: TButton
      Left = ${left}
      Top = 16
      Width = 75
      Height = 25
      Caption = '${caption}'
      TabOrder = 0
      OnClick = Button1Click
    end
  end
  object Timer1: TTimer
    OnTimer = Timer1Timer
  end
end
`;
}

// Button1Click's method at line 13.
export const unitText = `unit Unit1;

interface

uses Forms, StdCtrls, ExtCtrls;

type
  TForm1 = class(TForm)
    procedure Button1Click(Sender: TObject);
  end;

implementation

procedure TForm1.Button1Click(Sender: TObject);
begin
end;

end.
`;

// A folder with Unit1.pas (and Unit1.dfm when withForm), removed by the caller.
export function project(withForm: boolean): { folder: string; form: string; unit: string } {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "loupe-preview-"));
  const form = path.join(folder, "Unit1.dfm");
  const unit = path.join(folder, "Unit1.pas");
  fs.writeFileSync(unit, unitText);
  if (withForm) fs.writeFileSync(form, formText());
  return { folder, form, unit };
}

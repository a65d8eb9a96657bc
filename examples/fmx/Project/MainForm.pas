unit MainForm;

{ The main form of a small notes application: a list of notes, the selected note's title and text,
  a switch that pins it. MainForm.Macintosh.fmx gives the macOS view a taller tool bar and larger
  buttons. }

interface

uses
  System.SysUtils, System.Types, System.UITypes, System.Classes, System.Actions, FMX.Types,
  FMX.Controls, FMX.Forms, FMX.Graphics, FMX.Dialogs, FMX.StdCtrls, FMX.Controls.Presentation,
  FMX.Edit, FMX.Layouts, FMX.ListBox, FMX.Memo, FMX.Memo.Types, FMX.ScrollBox, FMX.ActnList;

type
  TFormMain = class(TForm)
    ToolBarTop: TToolBar;
    LabelTitle: TLabel;
    ButtonAdd: TButton;
    ButtonDelete: TButton;
    ListBoxNotes: TListBox;
    ListBoxItemShopping: TListBoxItem;
    ListBoxItemIdeas: TListBoxItem;
    LayoutNote: TLayout;
    EditTitle: TEdit;
    MemoBody: TMemo;
    LayoutPinned: TLayout;
    SwitchPinned: TSwitch;
    LabelPinned: TLabel;
    StatusBarInfo: TStatusBar;
    LabelCount: TLabel;
    ActionListNotes: TActionList;
    ActionAdd: TAction;
    ActionDelete: TAction;
    procedure FormCreate(Sender: TObject);
    procedure ListBoxNotesChange(Sender: TObject);
    procedure EditTitleChange(Sender: TObject);
    procedure SwitchPinnedSwitch(Sender: TObject);
    procedure ActionAddExecute(Sender: TObject);
    procedure ActionDeleteExecute(Sender: TObject);
    procedure ActionDeleteUpdate(Sender: TObject);
  private
    procedure UpdateCount;
  end;

var
  FormMain: TFormMain;

implementation

{$R *.fmx}
{$R *.Macintosh.fmx MACOS}

procedure TFormMain.FormCreate(Sender: TObject);
begin
  UpdateCount;
end;

procedure TFormMain.UpdateCount;
begin
  LabelCount.Text := Format('%d notes', [ListBoxNotes.Count]);
end;

procedure TFormMain.ListBoxNotesChange(Sender: TObject);
begin
  if ListBoxNotes.Selected <> nil then
    EditTitle.Text := ListBoxNotes.Selected.Text;
end;

procedure TFormMain.EditTitleChange(Sender: TObject);
begin
  if ListBoxNotes.Selected <> nil then
    ListBoxNotes.Selected.Text := EditTitle.Text;
end;

procedure TFormMain.SwitchPinnedSwitch(Sender: TObject);
begin
  if (ListBoxNotes.Selected <> nil) and SwitchPinned.IsChecked then
    ListBoxNotes.Selected.Index := 0;
end;

procedure TFormMain.ActionAddExecute(Sender: TObject);
var
  Item: TListBoxItem;
begin
  Item := TListBoxItem.Create(ListBoxNotes);
  Item.Text := 'New note';
  ListBoxNotes.AddObject(Item);
  ListBoxNotes.ItemIndex := Item.Index;
  UpdateCount;
end;

procedure TFormMain.ActionDeleteExecute(Sender: TObject);
begin
  ListBoxNotes.Selected.Free;
  UpdateCount;
end;

procedure TFormMain.ActionDeleteUpdate(Sender: TObject);
begin
  ActionDelete.Enabled := ListBoxNotes.Selected <> nil;
end;

end.

unit Gallery;

{ A form with every visual class the viewer knows, in the groups of the component palette.
  It is rendered into the README and serves as a side-by-side check of how each class looks. }

interface

uses
  Winapi.Windows, Winapi.Messages, System.SysUtils, System.Classes, Vcl.Graphics, Vcl.Controls,
  Vcl.Forms, Vcl.Dialogs, Vcl.StdCtrls, Vcl.ExtCtrls, Vcl.ComCtrls, Vcl.Buttons, Vcl.Mask,
  Vcl.Grids, Vcl.ValEdit, Vcl.CheckLst, Vcl.Samples.Gauges, Vcl.Samples.Spin, Vcl.FileCtrl,
  Vcl.Tabs, Vcl.TabNotBk, Vcl.DockTabSet, Vcl.ColorGrd, Vcl.CategoryButtons, Vcl.ButtonGroup,
  Vcl.ToolWin, Vcl.ActnMan, Vcl.ActnCtrls, Vcl.ActnMenus, Vcl.DBGrids, Vcl.DBCtrls, Vcl.OleCtrls,
  SHDocVw, Vcl.MPlayer, Vcl.WinXCtrls, Vcl.Menus, Vcl.ImgList, Data.DB, System.ImageList;

type
  TGalleryForm = class(TForm)
    Splitter1: TSplitter;
    ToolBar1: TToolBar;
    ToolButtonNew: TToolButton;
    ToolButtonSep: TToolButton;
    ToolButtonOpen: TToolButton;
    StatusBar1: TStatusBar;
    TreeViewNav: TTreeView;
    GroupStandard: TGroupBox;
    Label1: TLabel;
    Edit1: TEdit;
    Button1: TButton;
    CheckBox1: TCheckBox;
    RadioButton1: TRadioButton;
    ListBox1: TListBox;
    ComboBox1: TComboBox;
    Memo1: TMemo;
    RadioGroup1: TRadioGroup;
    Panel1: TPanel;
    StaticText1: TStaticText;
    ScrollBox1: TScrollBox;
    Shape3: TShape;
    Label2: TLabel;
    GroupAdditional: TGroupBox;
    SpeedButton1: TSpeedButton;
    SpeedButton2: TSpeedButton;
    Image1: TImage;
    Shape1: TShape;
    Shape2: TShape;
    Bevel1: TBevel;
    BitBtn1: TBitBtn;
    BitBtn2: TBitBtn;
    MaskEdit1: TMaskEdit;
    LabeledEdit1: TLabeledEdit;
    StringGrid1: TStringGrid;
    DrawGrid1: TDrawGrid;
    CheckListBox1: TCheckListBox;
    GroupWin32: TGroupBox;
    PageControl1: TPageControl;
    TabSheet1: TTabSheet;
    Label3: TLabel;
    TabSheet2: TTabSheet;
    TabControl1: TTabControl;
    TreeView1: TTreeView;
    ListView1: TListView;
    RichEdit1: TRichEdit;
    TrackBar1: TTrackBar;
    ProgressBar1: TProgressBar;
    UpDown1: TUpDown;
    HotKey1: THotKey;
    DateTimePicker1: TDateTimePicker;
    Animate1: TAnimate;
    HeaderControl1: THeaderControl;
    ComboBoxEx1: TComboBoxEx;
    PageScroller1: TPageScroller;
    GroupWin31: TGroupBox;
    Gauge1: TGauge;
    TabSet1: TTabSet;
    Notebook1: TNotebook;
    Label4: TLabel;
    TabbedNotebook1: TTabbedNotebook;
    FileListBox1: TFileListBox;
    DriveComboBox1: TDriveComboBox;
    DirectoryListBox1: TDirectoryListBox;
    FilterComboBox1: TFilterComboBox;
    SpinEdit1: TSpinEdit;
    GroupWin10: TGroupBox;
    SplitView1: TSplitView;
    Label5: TLabel;
    RelativePanel1: TRelativePanel;
    Button2: TButton;
    SearchBox1: TSearchBox;
    ToggleSwitch1: TToggleSwitch;
    ActivityIndicator1: TActivityIndicator;
    GroupData: TGroupBox;
    MonthCalendar1: TMonthCalendar;
    ColorBox1: TColorBox;
    ColorListBox1: TColorListBox;
    ColorGrid1: TColorGrid;
    DBNavigator1: TDBNavigator;
    DBGrid1: TDBGrid;
    WebBrowser1: TWebBrowser;
    MediaPlayer1: TMediaPlayer;
    GroupLayout: TGroupBox;
    PaintBox1: TPaintBox;
    FlowPanel1: TFlowPanel;
    ButtonFlow1: TButton;
    ButtonFlow2: TButton;
    ButtonFlow3: TButton;
    ButtonFlow4: TButton;
    GridPanel1: TGridPanel;
    LabelCell1: TLabel;
    LabelCell2: TLabel;
    ControlBar1: TControlBar;
    CoolBar1: TCoolBar;
    CategoryButtons1: TCategoryButtons;
    ButtonGroup1: TButtonGroup;
    ActionMainMenuBar1: TActionMainMenuBar;
    DockTabSet1: TDockTabSet;
    ValueListEditor1: TValueListEditor;
    MainMenu1: TMainMenu;
    MenuFile: TMenuItem;
    MenuExit: TMenuItem;
    MenuHelp: TMenuItem;
    MenuAbout: TMenuItem;
    PopupMenu1: TPopupMenu;
    PopupCopy: TMenuItem;
    ImageList1: TImageList;
    Timer1: TTimer;
    DataSource1: TDataSource;
    procedure FormCreate(Sender: TObject);
    procedure Button1Click(Sender: TObject);
    procedure ToolButtonNewClick(Sender: TObject);
    procedure ToggleSwitch1Click(Sender: TObject);
    procedure MenuExitClick(Sender: TObject);
    procedure Timer1Timer(Sender: TObject);
  private
    FTicks: Integer;
    procedure ShowStatus(const AText: string);
  end;

var
  GalleryForm: TGalleryForm;

implementation

{$R *.dfm}

procedure TGalleryForm.ShowStatus(const AText: string);
begin
  StatusBar1.Panels[0].Text := AText;
end;

procedure TGalleryForm.FormCreate(Sender: TObject);
begin
  FTicks := 0;
  TreeViewNav.Items.Add(nil, 'Standard');
  TreeViewNav.Items.Add(nil, 'Additional');
  TreeViewNav.Items.Add(nil, 'Win32');
  ShowStatus('Ready');
end;

procedure TGalleryForm.Button1Click(Sender: TObject);
var
  Greeting: string;
begin
  Greeting := 'Hello, ' + Edit1.Text;
  if CheckBox1.Checked then
    Greeting := UpperCase(Greeting);
  Memo1.Lines.Add(Greeting);
  ShowStatus(Greeting);
end;

procedure TGalleryForm.ToolButtonNewClick(Sender: TObject);
begin
  Memo1.Clear;
  ShowStatus('New');
end;

procedure TGalleryForm.ToggleSwitch1Click(Sender: TObject);
begin
  Timer1.Enabled := ToggleSwitch1.State = tssOn;
  ActivityIndicator1.Animate := Timer1.Enabled;
end;

procedure TGalleryForm.MenuExitClick(Sender: TObject);
begin
  Close;
end;

procedure TGalleryForm.Timer1Timer(Sender: TObject);
begin
  Inc(FTicks);
  Gauge1.Progress := FTicks mod 101;
  ProgressBar1.Position := FTicks mod 101;
end;

end.

unit Gallery;

{ A FireMonkey form with every class fmxloupe knows: controls on four pages, the non-visual
  components below them. It is rendered into the README and serves as a side-by-side check of how
  each class looks in the Windows style. }

interface

uses
  System.SysUtils, System.Types, System.UITypes, System.Classes, System.Variants, System.Actions,
  System.ImageList, System.Rtti, FMX.Types, FMX.Controls, FMX.Forms, FMX.Graphics, FMX.Dialogs,
  FMX.StdCtrls, FMX.Controls.Presentation, FMX.Edit, FMX.ComboEdit, FMX.SpinBox, FMX.NumberBox,
  FMX.DateTimeCtrls, FMX.ListBox, FMX.Colors, FMX.Memo, FMX.Memo.Types, FMX.ScrollBox,
  FMX.Layouts, FMX.TreeView, FMX.TabControl, FMX.ExtCtrls, FMX.ComboTrackBar, FMX.Calendar,
  FMX.Grid, FMX.Grid.Style, FMX.ListView.Types, FMX.ListView.Appearances,
  FMX.ListView.Adapters.Base, FMX.ListView, FMX.Objects, FMX.Effects, FMX.Ani, FMX.ImgList,
  FMX.Media, FMX.Advertising, FMX.Menus, FMX.ActnList, FMX.StdActns, FMX.Gestures,
  FMX.Printer, FMX.Styles, FMXTee.Engine, FMXTee.Series, FMXTee.Procs, FMXTee.Chart;

type
  TGalleryForm = class(TForm)
    ToolBar1: TToolBar;
    SpeedButtonNew: TSpeedButton;
    SpeedButtonBold: TSpeedButton;
    EditSearch: TEdit;
    SearchEditButton1: TSearchEditButton;
    StatusBar1: TStatusBar;
    LabelStatus: TLabel;
    SizeGrip1: TSizeGrip;
    TreeViewNav: TTreeView;
    TreeViewItemControls: TTreeViewItem;
    TreeViewItemStandard: TTreeViewItem;
    TreeViewItemValues: TTreeViewItem;
    TreeViewItemData: TTreeViewItem;
    TreeViewItemGraphics: TTreeViewItem;
    Splitter1: TSplitter;
    TabControlPages: TTabControl;
    TabItemStandard: TTabItem;
    GroupBoxButtons: TGroupBox;
    ButtonOK: TButton;
    ButtonDisabled: TButton;
    CornerButton1: TCornerButton;
    CheckBoxChecked: TCheckBox;
    CheckBoxPlain: TCheckBox;
    RadioButtonOne: TRadioButton;
    RadioButtonTwo: TRadioButton;
    SwitchOn: TSwitch;
    LabelBig: TLabel;
    GroupBoxEdits: TGroupBox;
    EditName: TEdit;
    ClearEditButton1: TClearEditButton;
    ComboEditCity: TComboEdit;
    SpinBoxCount: TSpinBox;
    NumberBoxPrice: TNumberBox;
    DateEditDue: TDateEdit;
    TimeEditDue: TTimeEdit;
    ComboBoxSize: TComboBox;
    ColorComboBox1: TColorComboBox;
    PopupBoxUnit: TPopupBox;
    MemoNotes: TMemo;
    ListBoxFruit: TListBox;
    ListBoxItemApple: TListBoxItem;
    ListBoxItemPear: TListBoxItem;
    ListBoxItemPlum: TListBoxItem;
    PanelInfo: TPanel;
    LabelPanel: TLabel;
    CalloutPanel1: TCalloutPanel;
    LabelCallout: TLabel;
    ExpanderMore: TExpander;
    CheckBoxInside: TCheckBox;
    ScrollBoxParts: TScrollBox;
    PathLabelStar: TPathLabel;
    VertScrollBoxList: TVertScrollBox;
    LabelScrolled: TLabel;
    TabItemValues: TTabItem;
    TrackBarVolume: TTrackBar;
    ComboTrackBarZoom: TComboTrackBar;
    ProgressBarLoad: TProgressBar;
    ScrollBarPage: TScrollBar;
    SmallScrollBarPage: TSmallScrollBar;
    ArcDialAngle: TArcDial;
    AniIndicatorBusy: TAniIndicator;
    CalendarDue: TCalendar;
    TabItemData: TTabItem;
    StringGridPeople: TStringGrid;
    StringColumnName: TStringColumn;
    StringColumnCity: TStringColumn;
    GridTasks: TGrid;
    ImageColumnIcon: TImageColumn;
    ProgressColumnDone: TProgressColumn;
    ListViewContacts: TListView;
    TabItemGraphics: TTabItem;
    RectangleCard: TRectangle;
    ShadowEffect1: TShadowEffect;
    GradientAnimation1: TGradientAnimation;
    ShapeBase: TShape;
    LineDivider: TLine;
    ImageSun: TImage;
    GlyphLeaf: TGlyph;
    ImageControlPhoto: TImageControl;
    ImageViewerPhoto: TImageViewer;
    PaintBoxSketch: TPaintBox;
    LayoutSelection: TLayout;
    Selection1: TSelection;
    SelectionPoint1: TSelectionPoint;
    ChartSales: TChart;
    BarSeriesSales: TBarSeries;
    HorizBarSeriesCosts: THorizBarSeries;
    ChartShare: TChart;
    PieSeriesShare: TPieSeries;
    MediaPlayerControlVideo: TMediaPlayerControl;
    BannerAdTop: TBannerAd;
    DropTargetFiles: TDropTarget;
    TimerClock: TTimer;
    ImageListIcons: TImageList;
    StyleBookCustom: TStyleBook;
    MainMenuApp: TMainMenu;
    MenuItemFile: TMenuItem;
    MenuItemNew: TMenuItem;
    MenuItemExit: TMenuItem;
    PopupMenuTree: TPopupMenu;
    MenuItemExpand: TMenuItem;
    ActionListMain: TActionList;
    ActionNew: TAction;
    FileExit1: TFileExit;
    GestureManagerTouch: TGestureManager;
    LangTexts: TLang;
    MediaPlayerVideo: TMediaPlayer;
    CameraComponentFront: TCameraComponent;
    OpenDialogForm: TOpenDialog;
    SaveDialogForm: TSaveDialog;
    PrintDialog1: TPrintDialog;
    PrinterSetupDialog1: TPrinterSetupDialog;
    procedure FormCreate(Sender: TObject);
    procedure ButtonOKClick(Sender: TObject);
    procedure CheckBoxCheckedChange(Sender: TObject);
    procedure SwitchOnSwitch(Sender: TObject);
    procedure PaintBoxSketchPaint(Sender: TObject; Canvas: TCanvas);
    procedure DropTargetFilesDropped(Sender: TObject; const Data: TDragObject; const Point: TPointF);
    procedure TimerClockTimer(Sender: TObject);
    procedure MenuItemExpandClick(Sender: TObject);
    procedure ActionNewExecute(Sender: TObject);
  end;

var
  GalleryForm: TGalleryForm;

implementation

{$R *.fmx}

procedure TGalleryForm.FormCreate(Sender: TObject);
begin
  TabControlPages.TabIndex := 0;
  BarSeriesSales.AddArray([12, 18, 9, 22]);
  HorizBarSeriesCosts.AddArray([7, 11, 5, 14]);
  PieSeriesShare.Add(60, 'Desktop');
  PieSeriesShare.Add(40, 'Mobile');
end;

procedure TGalleryForm.ButtonOKClick(Sender: TObject);
begin
  LabelStatus.Text := 'OK pressed';
end;

procedure TGalleryForm.CheckBoxCheckedChange(Sender: TObject);
begin
  ButtonDisabled.Enabled := CheckBoxChecked.IsChecked;
end;

procedure TGalleryForm.SwitchOnSwitch(Sender: TObject);
begin
  AniIndicatorBusy.Enabled := SwitchOn.IsChecked;
end;

procedure TGalleryForm.PaintBoxSketchPaint(Sender: TObject; Canvas: TCanvas);
begin
  Canvas.Stroke.Color := TAlphaColors.Steelblue;
  Canvas.DrawEllipse(PaintBoxSketch.LocalRect, 1);
end;

procedure TGalleryForm.DropTargetFilesDropped(Sender: TObject; const Data: TDragObject;
  const Point: TPointF);
begin
  if Length(Data.Files) > 0 then
    LabelStatus.Text := Data.Files[0];
end;

procedure TGalleryForm.TimerClockTimer(Sender: TObject);
begin
  LabelStatus.Text := TimeToStr(Now);
end;

procedure TGalleryForm.MenuItemExpandClick(Sender: TObject);
begin
  TreeViewNav.ExpandAll;
end;

procedure TGalleryForm.ActionNewExecute(Sender: TObject);
begin
  EditName.Text := '';
  MemoNotes.Lines.Clear;
end;

end.

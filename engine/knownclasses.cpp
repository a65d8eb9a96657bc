#include "engine/knownclasses.h"

#include "classlib/classes.h"

#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array kVclKnownClasses = std::to_array<KnownClassRow>({
    {"TForm"_L1, "TForm"_L1},
    {"TFrame"_L1, "TFrame"_L1},
    {"TPanel"_L1, "TPanel"_L1},
    {"TMemo"_L1, "TMemo"_L1},
    {"TTimer"_L1, "TTimer"_L1},
    {"TListBox"_L1, "TListBox"_L1},
    {"TSplitter"_L1, "TSplitter"_L1},
    {"TEdit"_L1, "TEdit"_L1},
    {"TMaskEdit"_L1, "TMaskEdit"_L1},
    {"TCheckBox"_L1, "TCheckBox"_L1},
    {"TButton"_L1, "TButton"_L1},
    {"TGauge"_L1, "TGauge"_L1},
    {"TLabel"_L1, "TLabel"_L1},
    {"TRadioGroup"_L1, "TRadioGroup"_L1},
    {"TSpeedButton"_L1, "TSpeedButton"_L1},
    {"TImage"_L1, "TImage"_L1},
    {"TImageList"_L1, "TImageList"_L1},
    {"TStringGrid"_L1, "TStringGrid"_L1},
    {"TDrawGrid"_L1, "TDrawGrid"_L1},
    {"TBitBtn"_L1, "TBitBtn"_L1},
    {"TShape"_L1, "TShape"_L1},
    {"TNotebook"_L1, "TNotebook"_L1},
    {"TSpinEdit"_L1, "TSpinEdit"_L1},
    {"TCheckListBox"_L1, "TCheckListBox"_L1},
    {"TComboBox"_L1, "TCombobox"_L1},
    {"TComboBoxEx"_L1, "TComboBoxEx"_L1},
    {"TFilterComboBox"_L1, "TFilterComboBox"_L1},
    {"TPageScroller"_L1, "TPageScroller"_L1},
    {"TPageControl"_L1, "TPageControl"_L1},
    {"TTabControl"_L1, "TTabControl"_L1},
    {"TTabSheet"_L1, "TTabSheet"_L1},
    {"TTabbedNotebook"_L1, "TTabbedNotebook"_L1},
    {"TTabPage"_L1, "TTabPage"_L1},
    {"TTabSet"_L1, "TTabSet"_L1},
    {"TRadioButton"_L1, "TRadioButton"_L1},
    {"TValueListEditor"_L1, "TValueListEditor"_L1},
    {"TPaintBox"_L1, "TPaintBox"_L1},
    {"TScrollBox"_L1, "TScrollBox"_L1},
    {"TRichEdit"_L1, "TRichEdit"_L1},
    {"TBevel"_L1, "TBevel"_L1},
    {"TGroupBox"_L1, "TGroupBox"_L1},
    {"TTreeView"_L1, "TTreeView"_L1},
    {"TProgressBar"_L1, "TProgressBar"_L1},
    {"TTrackBar"_L1, "TTrackBar"_L1},
    {"TMenuItem"_L1, "TMenuItem"_L1},
    {"TMainMenu"_L1, "TMainMenu"_L1},
    {"TListView"_L1, "TListView"_L1},
    {"TPopupMenu"_L1, "TPopupMenu"_L1},
    {"TDriveComboBox"_L1, "TDriveComboBox"_L1},
    {"TMonthCalendar"_L1, "TMonthCalendar"_L1},
    {"TStatusBar"_L1, "TStatusBar"_L1},
    {"TSaveDialog"_L1, "TSaveDialog"_L1},
    {"TOpenDialog"_L1, "TOpenDialog"_L1},
    {"TFileOpenDialog"_L1, "TFileOpenDialog"_L1},
    {"TOpenPictureDialog"_L1, "TOpenPictureDialog"_L1},
    {"TOpenTextFileDialog"_L1, "TOpenTextFileDialog"_L1},
    {"TApplicationEvents"_L1, "TApplicationEvents"_L1},
    {"TFontDialog"_L1, "TFontDialog"_L1},
    {"TColorDialog"_L1, "TColorDialog"_L1},
    {"TCoolBar"_L1, "TCoolBar"_L1},
    {"TControlBar"_L1, "TControlBar"_L1},
    {"THeaderControl"_L1, "THeaderControl"_L1},
    {"TToolBar"_L1, "TToolBar"_L1},
    {"TToolButton"_L1, "TToolButton"_L1},
    {"TPage"_L1, "TPage"_L1},
    {"TDateTimePicker"_L1, "TDateTimePicker"_L1},
    {"TUpDown"_L1, "TUpDown"_L1},
    {"TPrintDialog"_L1, "TPrintDialog"_L1},
    {"TFindDialog"_L1, "TFindDialog"_L1},
    {"TReplaceDialog"_L1, "TReplaceDialog"_L1},
    {"TPageSetupDialog"_L1, "TPageSetupDialog"_L1},
    {"TPrinterSetupDialog"_L1, "TPrinterSetupDialog"_L1},
    {"TAnimate"_L1, "TAnimate"_L1},
    {"THotKey"_L1, "THotKey"_L1},
    {"TStaticText"_L1, "TStaticText"_L1},
    {"TDdeServerConv"_L1, "TDdeServerConv"_L1},
    {"TDdeClientConv"_L1, "TDdeClientConv"_L1},
    {"TDdeClientItem"_L1, "TDdeClientItem"_L1},
    {"TFileListBox"_L1, "TFileListBox"_L1},
    {"TDirectoryListBox"_L1, "TDirectoryListBox"_L1},
    {"TLabeledEdit"_L1, "TLabeledEdit"_L1},
    {"TColorBox"_L1, "TColorBox"_L1},
    {"TColorListBox"_L1, "TColorListBox"_L1},
    {"TColorGrid"_L1, "TColorGrid"_L1},
    {"TCategoryButtons"_L1, "TCategoryButtons"_L1},
    {"TButtonGroup"_L1, "TButtonGroup"_L1},
    {"TDockTabSet"_L1, "TDockTabSet"_L1},
    {"TFlowPanel"_L1, "TFlowPanel"_L1},
    {"TGridPanel"_L1, "TGridPanel"_L1},
    {"TActionManager"_L1, "TActionManager"_L1},
    {"TActionMainMenuBar"_L1, "TActionMainMenuBar"_L1},
    {"TAction"_L1, "TAction"_L1},
    {"TCustomizeActionBars"_L1, "TCustomizeActionBars"_L1},
    {"TPopupActionBar"_L1, "TPopupActionBar"_L1},
    {"TDBGrid"_L1, "TDBGrid"_L1},
    {"TActionList"_L1, "TActionList"_L1},
    {"TFileOpen"_L1, "TFileOpen"_L1},
    {"TFileSaveAs"_L1, "TFileSaveAs"_L1},
    {"TFileExit"_L1, "TFileExit"_L1},
    {"TEditCopy"_L1, "TEditCopy"_L1},
    {"TEditCut"_L1, "TEditCut"_L1},
    {"TEditDelete"_L1, "TEditDelete"_L1},
    {"TEditPaste"_L1, "TEditPaste"_L1},
    {"TEditSelectAll"_L1, "TEditSelectAll"_L1},
    {"TEditUndo"_L1, "TEditUndo"_L1},
    {"TSearchFind"_L1, "TSearchFind"_L1},
    {"TSearchFindFirst"_L1, "TSearchFindFirst"_L1},
    {"TSearchFindNext"_L1, "TSearchFindNext"_L1},
    {"TSearchReplace"_L1, "TSearchReplace"_L1},
    {"TADOConnection"_L1, "TADOConnection"_L1},
    {"TADOQuery"_L1, "TADOQuery"_L1},
    {"TDataSource"_L1, "TDataSource"_L1},
    {"TDBNavigator"_L1, "TDBNavigator"_L1},
    {"TWebBrowser"_L1, "TWebBrowser"_L1},
    {"TMediaPlayer"_L1, "TMediaPlayer"_L1},
    {"TTaskbar"_L1, "TTaskBar"_L1},
    {"TJumpList"_L1, "TJumpList"_L1},
    {"TSplitView"_L1, "TSplitView"_L1},
    {"TRelativePanel"_L1, "TRelativePanel"_L1},
    {"TSearchBox"_L1, "TSearchBox"_L1},
    {"TToggleSwitch"_L1, "TToggleSwitch"_L1},
    {"TActivityIndicator"_L1, "TActivityIndicator"_L1},
});

constexpr std::array kFmxKnownClasses = std::to_array<KnownClassRow>({
    {"TForm"_L1, "TForm"_L1},
    {"TFrame"_L1, "TFrame"_L1},
    {"TPanel"_L1, "TPanel"_L1},
    {"TMemo"_L1, "TMemo"_L1},
    {"TTimer"_L1, "TTimer"_L1},
    {"TListBox"_L1, "TListBox"_L1},
    {"TListBoxItem"_L1, "TListBoxItem"_L1},
    {"TSplitter"_L1, "TSplitter"_L1},
    {"TEdit"_L1, "TEdit"_L1},
    {"TCheckBox"_L1, "TCheckBox"_L1},
    {"TRadioButton"_L1, "TRadioButton"_L1},
    {"TButton"_L1, "TButton"_L1},
    {"TTabControl"_L1, "TTabControl"_L1},
    {"TTabItem"_L1, "TTabItem"_L1},
    {"TLabel"_L1, "TLabel"_L1},
    {"TComboBox"_L1, "TCombobox"_L1},
    {"TScrollBox"_L1, "TScrollBox"_L1},
    {"TTreeView"_L1, "TTreeView"_L1},
    {"TTreeViewItem"_L1, "TTreeViewItem"_L1},
    {"TComboEdit"_L1, "TComboEdit"_L1},
    {"TShape"_L1, "TShape"_L1},
    {"TExpander"_L1, "TExpander"_L1},
    {"TSpeedButton"_L1, "TSpeedButton"_L1},
    {"TImage"_L1, "TImage"_L1},
    {"TImageList"_L1, "TImageList"_L1},
    {"TGlyph"_L1, "TGlyph"_L1},
    {"TImageColumn"_L1, "TImageColumn"_L1},
    {"TProgressColumn"_L1, "TProgressColumn"_L1},
    {"TChart"_L1, "TChart"_L1},
    {"TBarSeries"_L1, "TBarSeries"_L1},
    {"TColorComboBox"_L1, "TColorComboBox"_L1},
    {"THorizBarSeries"_L1, "THorizBarSeries"_L1},
    {"TPieSeries"_L1, "TPieSeries"_L1},
    {"TPrinterSetupDialog"_L1, "TPrinterSetupDialog"_L1},
    {"TImageViewer"_L1, "TImageViewer"_L1},
    {"TImageControl"_L1, "TImageControl"_L1},
    {"TRectangle"_L1, "TRectangle"_L1},
    {"TLayout"_L1, "TLayout"_L1},
    {"TDateEdit"_L1, "TDateEdit"_L1},
    {"TTimeEdit"_L1, "TTimeEdit"_L1},
    {"TPaintBox"_L1, "TPaintBox"_L1},
    {"TSpinBox"_L1, "TSpinBox"_L1},
    {"TOpenDialog"_L1, "TOpenDialog"_L1},
    {"TSaveDialog"_L1, "TSaveDialog"_L1},
    {"TPrintDialog"_L1, "TPrintDialog"_L1},
    {"TStringGrid"_L1, "TStringGrid"_L1},
    {"TGrid"_L1, "TGrid"_L1},
    {"TStringColumn"_L1, "TStringColumn"_L1},
    {"TMainMenu"_L1, "TMainMenu"_L1},
    {"TListView"_L1, "TListView"_L1},
    {"TPopupMenu"_L1, "TPopupMenu"_L1},
    {"TMenuItem"_L1, "TMenuItem"_L1},
    {"TCalendar"_L1, "TCalendar"_L1},
    {"TTrackBar"_L1, "TTrackBar"_L1},
    {"TProgressBar"_L1, "TProgressBar"_L1},
    {"TStatusBar"_L1, "TStatusBar"_L1},
    {"TClearEditButton"_L1, "TClearEditButton"_L1},
    {"TSearchEditButton"_L1, "TSearchEditButton"_L1},
    {"TStyleBook"_L1, "TStyleBook"_L1},
    {"TToolBar"_L1, "TToolBar"_L1},
    {"TLine"_L1, "TLine"_L1},
    {"TShadowEffect"_L1, "TShadowEffect"_L1},
    {"TActionList"_L1, "TActionList"_L1},
    {"TCornerButton"_L1, "TCornerButton"_L1},
    {"TGestureManager"_L1, "TGestureManager"_L1},
    {"TGradientAnimation"_L1, "TGradientAnimation"_L1},
    {"TVertScrollBox"_L1, "TVertScrollBox"_L1},
    {"TGroupBox"_L1, "TGroupBox"_L1},
    {"TPopupBox"_L1, "TPopupBox"_L1},
    {"TCalloutPanel"_L1, "TCalloutPanel"_L1},
    {"TLang"_L1, "TLang"_L1},
    {"TPathLabel"_L1, "TPathLabel"_L1},
    {"TScrollBar"_L1, "TScrollBar"_L1},
    {"TSmallScrollBar"_L1, "TSmallScrollBar"_L1},
    {"TSwitch"_L1, "TSwitch"_L1},
    {"TSizeGrip"_L1, "TSizeGrip"_L1},
    {"TArcDial"_L1, "TArcDial"_L1},
    {"TAniIndicator"_L1, "TAniIndicator"_L1},
    {"TMediaPlayer"_L1, "TMediaPlayer"_L1},
    {"TMediaPlayerControl"_L1, "TMediaPlayerControl"_L1},
    {"TCameraComponent"_L1, "TCameraComponent"_L1},
    {"TBannerAd"_L1, "TBannerAd"_L1},
    {"TDropTarget"_L1, "TDropTarget"_L1},
    {"TNumberBox"_L1, "TNumberBox"_L1},
    {"TComboTrackBar"_L1, "TComboTrackBar"_L1},
    {"TAction"_L1, "TAction"_L1},
    {"TFileExit"_L1, "TFileExit"_L1},
    {"TSelection"_L1, "TSelection"_L1},
    {"TSelectionPoint"_L1, "TSelectionPoint"_L1},
});

struct KnownClassState {
    classlib::TStringList list{classlib::dupIgnore, true};
    bool registered = false;
};

KnownClassState& StateFor(const Dialect& dialect) {
    static KnownClassState vcl;
    static KnownClassState fmx;
    return dialect.kind == DialectKind::VCL ? vcl : fmx;
}

} // namespace

std::span<const KnownClassRow> KnownClassTable(const Dialect& dialect) {
    if (dialect.kind == DialectKind::VCL)
        return kVclKnownClasses;
    return kFmxKnownClasses;
}

const classlib::TStringList& KnownClassList(const Dialect& dialect) {
    return StateFor(dialect).list;
}

void RegisterKnownClasses(const Dialect& dialect) {
    KnownClassState& state = StateFor(dialect);
    if (state.registered)
        return;
    for (const KnownClassRow& row : KnownClassTable(dialect)) {
        // The reader creates the class by name when this program's class library has it; a class
        // it lacks is reported by the reader ("Class TX not found") when a form uses it.
        if (classlib::Schema().FindClass(QString(row.className)))
            classlib::RegisterClass(QString(row.className));
        state.list.Add(QString(row.nameText));
    }
    state.registered = true;
}

bool KnownClassesRegistered(const Dialect& dialect) {
    return StateFor(dialect).registered;
}

bool IsKnownClass(const Dialect& dialect, const QString& name) {
    return KnownClassList(dialect).IndexOf(name) >= 0;
}

bool KnownClassTest::operator()(const QString& name) {
    auto found = answers_.constFind(name);
    if (found != answers_.constEnd())
        return *found;
    const bool known = IsKnownClass(dialect_, name);
    answers_.insert(name, known);
    return known;
}

} // namespace engine

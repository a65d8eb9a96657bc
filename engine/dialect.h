#pragma once
// The two dialects of the engine. What differs between VCL and FMX form texts and forms lives in
// one table per dialect, side by side; the steps read the table and never ask which dialect it is.

#include <QLatin1StringView>
#include <QString>
#include <span>

namespace classlib {
class TComponent;
} // namespace classlib

namespace engine {

class TDFMView;

// One class of the class library and the name it is entered under in the known-class list. The
// name differs from the class name in letter case only ("TCombobox" for TComboBox).
struct KnownClassRow {
    QLatin1StringView className;
    QLatin1StringView nameText;
};

// What a click on a designtime tile asks of the viewer. The tile's component is the one its
// name-and-class text names ("Timer1: TTimer").
enum class TileClick {
    Self,      // the tile reports itself, as any other object of the form does
    Events,    // the component's event menu, or its info text when it has no handler
    ImageList, // the image-list viewer for the component
    MainMenu,  // the component's menu becomes the viewer's menu bar
    PopupMenu, // the menu opens under the tile, as a right click opens it on a control at run time
};

// One kind of non-visual component that gets a tile in the designtime look.
struct TileRow {
    QLatin1StringView className; // compared exactly, letter case included
    QLatin1StringView abbreviation;
    QLatin1StringView colour;
    TileClick click;
};

// A control (VCL) or form (FMX) that a plug-in returned for a placeholder.
struct SuppliedControl {
    classlib::TComponent* container;   // the form or frame that owns the placeholder
    classlib::TComponent* placeholder; // still named and marked as the placeholder
    classlib::TComponent* result;
    bool runtimeView;
    QString className; // the class the placeholder stands for
};
// Fits what a plug-in returned into its placeholder and makes its clicks reach the viewer.
using FitSuppliedFn = void (*)(TDFMView& view, const SuppliedControl& supplied);

struct Dialect {
    QLatin1StringView programName;   // "vclloupe"
    QLatin1StringView formExtension; // ".dfm"

    // The classes the program creates as written, in registration order (VCL 122, FMX 89).
    std::span<const KnownClassRow> knownClasses;

    // Missing-class and inherited-object placeholders: "  object Grid1: TPanel" with "Caption = '@TGrid'".
    QLatin1StringView placeholderClass;        // "TPanel" / "TLabel"
    QLatin1StringView placeholderTextProperty; // "Caption" / "Text"
    // Position properties a placeholder keeps: " Left " / " Position.X ", " Top " / " Position.Y ".
    QLatin1StringView positionXKey;
    QLatin1StringView positionYKey;

    // DeleteEventAssignments also removes "Dialog.OnAccept = ..." lines when this is not empty.
    QLatin1StringView dialogEventKey;
    // VCL: CheckForUnknownComponents reads an embedded frame ("inline") as a plain object.
    bool checkReadsInlineAsObject;
    // FMX: a platform view file is merged into its master form.
    bool mergesPlatformViews;
    // A placeholder offered to the plug-ins is renamed with this suffix: Grid1 -> Grid12 / Grid12222.
    QLatin1StringView renameSuffix;
    // The plug-in receives the placeholder to place its control in (VCL), or the container, which
    // owns the form it returns (FMX).
    bool plugInGetsContainer;
    FitSuppliedFn fitSupplied;
    // Where a placeholder's place is set, x and y: "Left" "Top" / "Position.X" "Position.Y" (a
    // property of a sub-object). A supplied component without a look becomes a tile there.
    QLatin1StringView placeholderLeft;
    QLatin1StringView placeholderTop;

    // The created form: the class the rewritten text is read into, its position value that keeps
    // the designed place, and the list-like classes that get one blank item when their list is
    // empty ("TCheckListBox" is VCL only).
    QLatin1StringView formClass;        // "TForm" / "TF_FMXDummy"
    QLatin1StringView designedPosition; // "poDesigned" / "Designed"
    // Between a clicked object's name and its class in the info label: " (" / " (Klasse: ".
    QLatin1StringView clickInfoClass;
    // FMX: the created form is owned by the application's main form (classlib::MainForm).
    bool formOwnedByMainForm;
    std::span<const QLatin1StringView> emptyListClasses;
    bool bitBtnKindCustom; // VCL: a bitmap button loses its predefined kind (a Close button no longer closes)
    bool frameCarrierAutoSize; // VCL: the carrier form of a frame sizes itself to the frame
    // Root properties kept beyond the shared list: FMX keeps the form's background, its padding and
    // its style book, which lay out and show what the form holds.
    std::span<const QLatin1StringView> rootKeepsAlso;
    // VCL: a form holding FireMonkey components (a FireMonkey data module kept in a .dfm) is named
    // as such, with the program that shows it.
    bool namesFireMonkeyContent;

    // Designtime tiles: the rows that apply, in the order they are tried, and the lines of one tile.
    std::span<const TileRow> tileRows;
    std::span<const QLatin1StringView> tileLines;
    // The property that holds a tile's name-and-class text ("Hint" of the VCL panel, "HelpKeyword"
    // of the FMX label inside the rectangle), and the class of the tile part that reports double
    // clicks (the panel; in FMX the label).
    QLatin1StringView tileNameProperty;
    QLatin1StringView tileDoubleClickClass;
};

const Dialect& VclDialect();
const Dialect& FmxDialect();

} // namespace engine

#pragma once
// The two dialects of the engine. What differs between VCL and FMX form texts lives in one table
// per dialect, side by side, never in scattered tests of the dialect.

#include <QLatin1StringView>
#include <span>

namespace engine {

enum class DialectKind { VCL, FMX };

// One kind of non-visual component that gets a tile in the designtime look.
struct TileRow {
    QLatin1StringView className; // compared exactly, letter case included
    QLatin1StringView abbreviation;
    QLatin1StringView colour;
};

struct Dialect {
    DialectKind kind;
    QLatin1StringView programName;   // "vclloupe"
    QLatin1StringView formExtension; // ".dfm"

    // Missing-class and inherited-object placeholders: "  object Grid1: TPanel" with "Caption = '@TGrid'".
    QLatin1StringView placeholderClass;   // "TPanel" / "TLabel"
    QLatin1StringView placeholderTextKey; // "Caption = " / "Text = "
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

    // The created form: the class the rewritten text is read into, and the list-like classes that
    // get one blank item when their list is empty ("TCheckListBox" is VCL only).
    QLatin1StringView formClass; // "TForm" / "TF_FMXDummy"
    std::span<const QLatin1StringView> emptyListClasses;
    bool bitBtnKindCustom; // VCL: a bitmap button loses its predefined kind (a Close button no longer closes)
    bool frameCarrierAutoSize; // VCL: the carrier form of a frame sizes itself to the frame

    // Designtime tiles: the rows that apply, in the order they are tried, and the lines of one tile.
    std::span<const TileRow> tileRows;
    std::span<const QLatin1StringView> tileLines;
};

const Dialect& VclDialect();
const Dialect& FmxDialect();

} // namespace engine

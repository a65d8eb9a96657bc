#include "engine/dialect.h"

#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// Tried in this order; a main menu gets a tile in the VCL dialect only.
constexpr std::array kVclTileRows = {
    TileRow{"TPopupMenu"_L1, "PM"_L1, "clSilver"_L1},
    TileRow{"TMainMenu"_L1, "MM"_L1, "clSilver"_L1},
    TileRow{"TTimer"_L1, "TIM"_L1, "clGray"_L1},
    TileRow{"TImageList"_L1, "IL"_L1, "clSkyBlue"_L1},
    TileRow{"TSaveDialog"_L1, "SD"_L1, "clGreen"_L1},
    TileRow{"TOpenDialog"_L1, "OD"_L1, "clYellow"_L1},
    TileRow{"TOpenTextFileDialog"_L1, "OD"_L1, "clYellow"_L1},
};
constexpr std::array kFmxTileRows = {
    TileRow{"TPopupMenu"_L1, "PM"_L1, "clSilver"_L1},
    TileRow{"TTimer"_L1, "TIM"_L1, "clGray"_L1},
    TileRow{"TImageList"_L1, "IL"_L1, "clSkyBlue"_L1},
    TileRow{"TSaveDialog"_L1, "SD"_L1, "clGreen"_L1},
    TileRow{"TOpenDialog"_L1, "OD"_L1, "clYellow"_L1},
    TileRow{"TOpenTextFileDialog"_L1, "OD"_L1, "clYellow"_L1},
};

// The lines of one tile and its name label. Tokens: {C} class, {A} abbreviation, {K} colour,
// {N} component name, {#} the lines the text has before this line goes in, {W} label width.
// Whole-line tokens: {L}/{T} the component's position lines, {LL}/{LT} the label's; a line that
// starts with {PM} is written for a pop-up menu only.
constexpr std::array kVclTileLines = {
    "  Object Du_{C}_{#}: TPanel"_L1,
    "{L}"_L1,
    "{T}"_L1,
    "    Caption = '{A}'"_L1,
    "    Hint = '{N}: {C}'"_L1,
    "    ShowHint = True"_L1,
    "    Width = 32"_L1,
    "    Height = 32"_L1,
    "    Color = {K}"_L1,
    "    ParentBackground = False"_L1,
    "{PM}    PopupMenu = {N}"_L1,
    "  end"_L1,
    "  Object HL_Label{#}: TPanel"_L1,
    "{LL}"_L1,
    "{LT}"_L1,
    "    Width = {W}"_L1,
    "    Height = 16"_L1,
    "    Font.Height = -10"_L1,
    "    BevelOuter = bvNone"_L1,
    "    Caption = '{N}'"_L1,
    "  end"_L1,
};
constexpr std::array kFmxTileLines = {
    "  Object Du_{C}_{#}: TRectangle"_L1,
    "{L}"_L1,
    "{T}"_L1,
    "    HitTest = True"_L1,
    "    Width = 32"_L1,
    "    Height = 32"_L1,
    "    Fill.Color = {K}"_L1,
    "{PM}    PopupMenu = {N}"_L1,
    "    Object Du_{C}_{#}: TLabel"_L1,
    "      Align = Client"_L1,
    "      Text = ' {A}'"_L1,
    "      HelpKeyword = '{N}: {C}'"_L1,
    "    end"_L1,
    "  end"_L1,
    "  Object HL_Label{#}: TLabel"_L1,
    "{LL}"_L1,
    "{LT}"_L1,
    "    Width = {W}"_L1,
    "    Height = 16"_L1,
    "    Text = '{N}'"_L1,
    "  end"_L1,
};

constexpr QLatin1StringView kVclEmptyListClasses[] = {"TCheckListBox"_L1, "TListBox"_L1, "TComboBox"_L1};
constexpr QLatin1StringView kFmxEmptyListClasses[] = {"TListBox"_L1, "TComboBox"_L1};

constexpr Dialect kVcl{
    .kind = DialectKind::VCL,
    .programName = "vclloupe"_L1,
    .formExtension = ".dfm"_L1,
    .placeholderClass = "TPanel"_L1,
    .placeholderTextKey = "Caption = "_L1,
    .positionXKey = " Left "_L1,
    .positionYKey = " Top "_L1,
    .dialogEventKey = " Dialog.On"_L1,
    .checkReadsInlineAsObject = true,
    .mergesPlatformViews = false,
    .renameSuffix = "2"_L1,
    .formClass = "TForm"_L1,
    .emptyListClasses = kVclEmptyListClasses,
    .bitBtnKindCustom = true,
    .frameCarrierAutoSize = true,
    .tileRows = kVclTileRows,
    .tileLines = kVclTileLines,
};
constexpr Dialect kFmx{
    .kind = DialectKind::FMX,
    .programName = "fmxloupe"_L1,
    .formExtension = ".fmx"_L1,
    .placeholderClass = "TLabel"_L1,
    .placeholderTextKey = "Text = "_L1,
    .positionXKey = " Position.X "_L1,
    .positionYKey = " Position.Y "_L1,
    .dialogEventKey = {},
    .checkReadsInlineAsObject = false,
    .mergesPlatformViews = true,
    .renameSuffix = "2222"_L1,
    .formClass = "TF_FMXDummy"_L1,
    .emptyListClasses = kFmxEmptyListClasses,
    .bitBtnKindCustom = false,
    .frameCarrierAutoSize = false,
    .tileRows = kFmxTileRows,
    .tileLines = kFmxTileLines,
};

} // namespace

const Dialect& VclDialect() {
    return kVcl;
}
const Dialect& FmxDialect() {
    return kFmx;
}

} // namespace engine

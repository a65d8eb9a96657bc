#pragma once
// What differs between the programs' windows, as data: names, delays, and what a failed load, the
// form button and the PAS button do.

#include <QString>
#include <QStringView>

namespace viewer {

// What a load that created no form leaves on the form page: the missing list with the engine's
// "Fehler: " line, or the page as the last form left it (label and list).
enum class FailedLoad { ShowsErrors, KeepsPage };
// The form button: the form in the look of the RT/DT buttons, read once; or read anew each time in
// the runtime look, the RT/DT buttons staying as they are.
enum class FormButton { ShownLook, ReloadsRuntime };
// The PAS button: the unit beside the file read anew at each click (only when it exists); or the
// page shown at once and the unit of the last form read at the first click after each load.
enum class UnitReading { EachClick, OncePerForm };

// What a program's window is called, how soon it reads its file, and what its buttons do.
struct WindowTraits {
    QStringView objectName;     // "F_VCLWindowDisplay"
    QStringView caption;        // "VCLWindowDisplay": the title before a file is shown
    QStringView program;        // "vclloupe": the title after the file's name
    QStringView formPage;       // "DFM": the form page's name and its button's text
    QStringView formButtonName; // "bnDFM"
    const char* formButtonHint; // "DFM zeigen", translated in the context "viewer"
    // The names of the header (the file name's label), the look buttons and the scroll area the form
    // is embedded in, and the sizes of the header and its buttons (buttonHeight 0: the style's).
    QStringView headerName;           // "pnFileName"
    QStringView runtimeButtonName;    // "rtButton"
    QStringView designtimeButtonName; // "dtButton"
    QStringView formAreaName;         // "pnDFMBack"
    int headerHeight;                 // 24
    int pageButtonWidth;              // 40: the PAS and form buttons
    int lookButtonWidth;              // 23: the RT and DT buttons
    int buttonHeight;
    QStringView formExtension; // ".dfm"
    int firstLoadDelay;        // ms after the window was first shown
    // Translated in the context "viewer" (QT_TRANSLATE_NOOP): shown when the command line names no
    // file; the kinds the window shows, the end of UnshownFileMessage.
    const char* noFileMessage;
    const char* shownKinds;
    int handOverInterval; // ms between the polls for files a host hands over; 0: none taken
    bool iniHighlighting; // an .ini file in the INI highlighting (FMX shows it as Pascal)
    bool platformViews;   // forms may be platform views ("Unit1.iPad.fmx") sharing a unit
    bool sourceFirst;     // a unit or project given opens on the source page before it is read
    FailedLoad failedLoad;
    FormButton formButton;
    UnitReading unitReading;
};

// A text of the traits (noFileMessage, shownKinds) in the installed language.
QString TraitsText(const char* text);

// The message shown instead of an empty window when file is a folder or of no kind the first load
// shows; empty for a file it shows (or reports as unreadable itself).
QString UnshownFileMessage(const QString& file, const WindowTraits& traits);

} // namespace viewer

#pragma once
// The command line of both programs, as data: a window with one file, or one console command.

#include <QString>
#include <QStringList>

namespace viewer {

enum class Command {
    Window,    // no option, or --choose [FILE]: show the file in the viewer window
    Help,      // --help
    Version,   // --version
    Text,      // --text FILE: the form text as the engine reads it
    Rewritten, // --rewritten [--designtime] FILE: the text the reader receives
    Report,    // --report FILE: the missing classes with their plug-ins, and the event index
    ToBinary,  // --to-binary IN OUT: write IN as a binary form file OUT
    ToText,    // --to-text IN OUT: write IN as a text form file OUT
    Check,     // --check [--designtime] [--lenient] FILE|DIR...: load forms headless, report each
    Render, // --render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME] [--frame]: the
            // form as an image
    Thumbnail, // --thumbnail SIZE FILE OUT.png: the shown form within SIZE x SIZE, for file managers
    Diff,      // --diff OLD NEW [-o OUT.png|OUT.html] [--overlay]: two versions of a form compared
    List,      // --list PROGRAM: the forms a compiled program or resource file carries
    Serve,     // --serve: the preview service for editors, JSON-RPC on stdin and stdout
    Lint,      // --lint [--target V] [--format F] FILE|DIR|PROJECT...: check forms against units and more
    // --check-worker [--designtime] [--lenient]: checks the forms whose paths --check sends it, each
    // ended by a NUL byte on standard input; not in the usage.
    CheckWorker,
    Gallery,       // --gallery PROJECT|DIR... -o OUTDIR [--force] [--jobs N]: the forms as a static web site
    GalleryWorker, // --gallery-worker -o OUTDIR: renders the forms named on stdin for --gallery
};

struct CommandLine {
    Command command = Command::Window;
    QString file;              // the form or source file; empty when none was given
    QStringList files;         // every file operand (--check takes several, --diff OLD and NEW)
    QString output;            // the file a command writes (--to-binary OUT, --to-text OUT, --render -o OUT)
    int width = 0, height = 0; // --size WxH: the size the form is shown in; 0 keeps the form's own
    int thumbnail = 0;         // --thumbnail SIZE: the image's larger side at most SIZE pixels
    bool needsWidgets = false; // the command creates forms or asks the plug-ins
    bool designtime = false;   // --designtime: the designtime look instead of the runtime look
    bool lenient = false;      // --lenient: leave out what cannot be read, list it, show the rest
    int jobs = 0; // --check -j N, --gallery --jobs N: the worker processes; 0: (--check) the setting's, else
                  // one per core
    QString look; // --look NAME: the look of the VCL controls; empty: the setting's
    bool frame = false;   // --frame (--render): the form drawn as its window, title bar and border
    bool overlay = false; // --diff --overlay: one picture, the new version over the old one
    // --inherit (the default) / --no-inherit: the console commands merge a form's ancestors and
    // frames from their form files first, as Delphi does, or read the form as it stands.
    bool inherit = true;
    // --form NAME: the form NAME of the program or resource file the command is given (FILE:NAME).
    QString form;
    bool force = false; // --force (--gallery): write into an output folder inside a project's folder
    int timeout = 120;  // --timeout SECONDS (--gallery): a form that takes longer ends its worker
    // --lang de|en, with any command: the language of the console commands' messages; empty: the
    // default (German). The window speaks the language of its settings.
    QString language;
    // --choose: the window starts without a file too, with the open dialog (the menu entry's start).
    bool choose = false;
    QString target; // --target 10.4|11|12 (--lint): the Delphi version the forms must load in
    QString format; // --format text|json|sarif (--lint); empty: text
    QString error;  // set when the arguments make no sense; the usage follows it
};

// args without the program path.
CommandLine ParseCommandLine(const QStringList& args);
// The program's own arguments, as the system hands them to main; parsed once, by the first stage of
// the start that has Qt (launcher.h), and handed on parsed.
CommandLine ParseArguments(int argc, char** argv);

// The looks of the VCL controls --look and the preview service take: "Windows10" (the default),
// "Windows11", "Classic".
const QStringList& ControlLooks();

// The usage text of program (its name, "vclloupe" or "fmxloupe").
QString Usage(const QString& program);

} // namespace viewer

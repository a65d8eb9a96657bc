/*
 * Turns the program's arguments into a CommandLine and builds the usage text from the same option
 * table. ParseCommandLine first takes out the flags that may stand anywhere, then looks up the
 * first argument left; its table row decides whether ParseFlags, ParseLintArguments or the
 * positional code reads the rest. A first argument without a leading "--" is a file for the
 * window. Nothing is thrown: the first problem found is kept as a message in result.error, and the
 * other fields may then be half filled, so a caller has to look at error first.
 */
#include "viewer/cli/commandline.h"

#include "support/translation.h"

#include <QCoreApplication>
#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// One option of the command line. ParseCommandLine reads the row to choose how the rest is parsed,
// and Usage prints its help.
struct OptionRow {
    QLatin1StringView name;
    Command command;
    // Read only for rows that reach the positional code; --choose, --lint and the rows with flags
    // return before it.
    int operands;     // file arguments the option takes; kOneOrMore for a list
    bool takesLook;   // may be followed by --designtime and --lenient
    // Null keeps the option out of the usage while it still parses.
    const char* help; // translated in the context "Usage"
    // Runs where the window library is: it creates forms, which need the widget platform (offscreen
    // here), or asks the plug-ins, which that library loads.
    bool widgets = false;
    // Such an option is read by ParseFlags, which goes by the command and not by operands.
    bool flags = false; // takes its operand among the flags -o OUT, --designtime, --lenient, --size WxH
};

// Negative, so that it cannot be mistaken for a real count; the positional code replaces it by the
// number of arguments left, at least 1.
constexpr int kOneOrMore = -1;
// The looks of the VCL controls: Windows 10's themed ones, Windows 11's, and the classic bevels.
const QStringList kLooks = {u"Windows10"_s, u"Windows11"_s, u"Classic"_s};
// The largest SIZE of --thumbnail, in pixels: 4096 is taken, 4097 refused.
constexpr int kMaxThumbnail = 4096;
// For the error message alone; support::IsLanguage decides what is accepted, so the two must be
// kept in step.
const QString kLanguageNames = u"de, en"_s;
// The bound of -j. The --jobs of --gallery is checked in ParseFlags against a bound written there.
constexpr int kMaxJobs = 1024;

// Rows are printed in this order. QT_TRANSLATE_NOOP only marks a text for translation; Usage
// translates it when it runs. Usage puts two blanks before a row's help, so a description after 23
// characters lines up with the 25 blanks of the continuation lines. Members left out at a row's
// end are false: --text needs no widgets and has no flags.
constexpr std::array kOptions = {
    OptionRow{"--choose"_L1, Command::Window, 0, false,
              QT_TRANSLATE_NOOP(
                  "Usage",
                  "--choose [FILE]        the viewer window with FILE, or without one with the open dialog\n"
                  "                         and the recent files (the start from the desktop's menu)")},
    OptionRow{
        "--text"_L1, Command::Text, 1, false,
        QT_TRANSLATE_NOOP("Usage", "--text FILE            print the form text as the engine reads it")},
    OptionRow{
        "--rewritten"_L1, Command::Rewritten, 1, true,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--rewritten [--designtime] FILE\n"
            "                         print the rewritten form text (runtime look, or designtime look)")},
    OptionRow{"--report"_L1, Command::Report, 1, false,
              QT_TRANSLATE_NOOP(
                  "Usage",
                  "--report FILE          print the missing classes, each with the plug-in beside the\n"
                  "                         program that supplies it, and the event index"),
              true},
    OptionRow{"--to-binary"_L1, Command::ToBinary, 2, false,
              QT_TRANSLATE_NOOP(
                  "Usage", "--to-binary IN OUT     write form IN as a binary form file OUT (never over IN)")},
    OptionRow{"--to-text"_L1, Command::ToText, 2, false,
              QT_TRANSLATE_NOOP("Usage",
                                "--to-text IN OUT       write form IN as a text form file OUT (never over IN)")},
    OptionRow{
        "--check"_L1, Command::Check, kOneOrMore, true,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--check [--designtime] [--lenient] [-j N] FILE|DIR...\n"
            "                         load each form (folders: every form inside, recursively) as the viewer\n"
            "                         does, without a window; one line per form, then a summary; --lenient:\n"
            "                         leave out what cannot be read (SKIPPED lists it) and load the rest;\n"
            "                         -j N: in N processes at once (else the settings' [Befehle] Prozesse=,\n"
            "                         else one per core); a form that crashes its process is FAILED, a\n"
            "                         damaged binary form is read in part and DAMAGED"),
        true},
    OptionRow{"--check-worker"_L1, Command::CheckWorker, 0, true, nullptr, true},
    OptionRow{
        "--render"_L1, Command::Render, 1, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME] [--frame]\n"
            "                         render the form as the viewer shows it (runtime look, or\n"
            "                         designtime look; WxH: the form's size) into a PNG image;\n"
            "                         --lenient: leave out what cannot be read, list it, show the rest;\n"
            "                         --look Windows10 (the default), Windows11 or Classic: the controls'\n"
            "                         look (else the settings' [Darstellung] Windows=);\n"
            "                         --frame: inside its window's title bar and border"),
        true, true},
    OptionRow{"--thumbnail"_L1, Command::Thumbnail, 3, false,
              QT_TRANSLATE_NOOP("Usage", "--thumbnail SIZE FILE OUT.png\n"
                                         "                         the form as --render --lenient shows it, "
                                         "scaled down to fit SIZE x SIZE\n"
                                         "                         pixels (a file manager's thumbnail)"),
              true},
    OptionRow{
        "--gallery"_L1, Command::Gallery, kOneOrMore, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--gallery PROJECT|DIR... -o OUTDIR [--force] [--jobs N] [--timeout S] [--look NAME]\n"
            "                         the forms of projects (.dpr, .dproj, .cbproj, .groupproj, ...) or\n"
            "                         folders as a web site in OUTDIR (index.html): thumbnails, a page per\n"
            "                         form with its pictures, objects, events and unit; a second run "
            "renders\n"
            "                         only the forms that changed; N worker processes (default: one per\n"
            "                         core; a form that takes longer than S seconds, default 120, ends its\n"
            "                         worker and its page says so); --force: OUTDIR may lie inside a\n"
            "                         project's folder"),
        true, true},
    // The gallery's worker is no command of the user's: without help, the usage leaves it out.
    OptionRow{"--gallery-worker"_L1, Command::GalleryWorker, 0, false, nullptr, true, true},
    OptionRow{
        "--diff"_L1, Command::Diff, 2, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--diff OLD NEW [-o OUT.png|OUT.html] [--overlay] [--designtime] [--look NAME]\n"
            "                         compare two versions of a form as forms: objects added, removed,\n"
            "                         moved, renamed, properties changed (not the text's layout); OLD\n"
            "                         and NEW are files or REV:path (read with git show); exit 0 when\n"
            "                         the same, 1 when different, 2 on errors; -o: both pictures side by\n"
            "                         side (--overlay: one) with the changed controls framed, or an HTML\n"
            "                         page with the pictures and the text diff"),
        false, true},
    OptionRow{
        "--list"_L1, Command::List, 1, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--list PROGRAM         print the forms a program (.exe, .dll, .bpl) or resource file (.res)\n"
            "                         carries: resource name, root object and class, size; the other\n"
            "                         commands read one as PROGRAM:NAME (or FILE --form NAME)")},
    OptionRow{
        "--serve"_L1, Command::Serve, 0, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--serve                the preview service for editors: JSON-RPC 2.0 on standard input and\n"
            "                         output (Content-Length framing), without a window, until input ends"),
        true},
    OptionRow{
        "--lint"_L1, Command::Lint, kOneOrMore, false,
        QT_TRANSLATE_NOOP(
            "Usage",
            "--lint [--target 10.4|11|12] [--format text|json|sarif] FILE|DIR|PROJECT...\n"
            "                         check forms (a project: every form it names) against their units,\n"
            "                         for accessibility and, with --target, against an older Delphi; one\n"
            "                         line per finding, then a summary; exit 1 on findings, 2 when a file\n"
            "                         cannot be read; .loupelint beside the project switches checks off"),
        true},
    OptionRow{"--help"_L1, Command::Help, 0, false,
              QT_TRANSLATE_NOOP("Usage", "--help                 print this help")},
    OptionRow{"--version"_L1, Command::Version, 0, false,
              QT_TRANSLATE_NOOP("Usage", "--version              print the version")},
};

// Compares the whole argument, case included, so "--Check" or "--lint=x" finds nothing and gives
// null. The pointer is into the static table and stays valid.
const OptionRow* FindOption(const QString& arg) {
    for (const OptionRow& row : kOptions)
        if (arg == row.name)
            return &row;
    return nullptr;
}

// "640x480" into width and height; false for anything else.
bool ParseSize(const QString& text, int& width, int& height) {
    // "640x480" gives two parts. "640x" gives an empty second one that toInt refuses, and "1x2x3"
    // gives three, so okW and okH stay false.
    const QStringList parts = text.split(u'x');
    bool okW = false, okH = false;
    if (parts.size() == 2) {
        // Written even when the text is refused (toInt then gives 0), so a caller must go by the
        // return value.
        width = parts[0].toInt(&okW);
        height = parts[1].toInt(&okH);
    }
    // Both sides from 1 to 32767.
    return okW && okH && width > 0 && height > 0 && width <= 32767 && height <= 32767;
}

// The operand and flags of an option that takes them in any order.
void ParseFlags(const QStringList& args, CommandLine& result) {
    // args[0] is the option itself. The loop ends at the first error, which keeps that message
    // from being overwritten.
    for (qsizetype i = 1; i < args.size() && result.error.isEmpty(); ++i) {
        const QString& arg = args[i];
        // A flag whose value is lacking, such as a final "-o", matches none of the value branches
        // and ends as an unexpected argument. So does a flag of another command, such as --frame
        // after --gallery.
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--designtime"_s) {
            result.designtime = true;
        } else if (arg == u"--lenient"_s) {
            result.lenient = true;
        } else if (arg == u"--frame"_s && result.command == Command::Render) {
            result.frame = true;
        } else if (arg == u"--force"_s && result.command == Command::Gallery) {
            result.force = true;
        } else if (arg == u"--jobs"_s && hasValue && result.command == Command::Gallery) {
            bool ok = false;
            // ++i steps onto the value, so args[i] in the message is the value and not the flag.
            // toInt sets ok to false for "4x" as for "".
            result.jobs = args[++i].toInt(&ok);
            if (!ok || result.jobs < 1 || result.jobs > 1024)
                result.error = u"--jobs needs a number of processes from 1 to 1024, not "_s + args[i];
        } else if (arg == u"--timeout"_s && hasValue && result.command == Command::Gallery) {
            bool ok = false;
            result.timeout = args[++i].toInt(&ok);
            if (!ok || result.timeout < 1 || result.timeout > 86400)
                result.error = u"--timeout needs seconds from 1 to 86400, not "_s + args[i];
        } else if (arg == u"--overlay"_s && result.command == Command::Diff) {
            result.overlay = true;
        } else if (arg == u"-o"_s && hasValue) {
            result.output = args[++i];
        } else if (arg == u"--look"_s && hasValue) {
            // Kept as typed while the check ignores case: "windows11" passes and is stored that
            // way, so a reader of look has to ignore case as well.
            result.look = args[++i];
            if (!kLooks.contains(result.look, Qt::CaseInsensitive))
                result.error = u"--look needs "_s + kLooks.join(u", "_s) + u", not "_s + result.look;
        } else if (arg == u"--size"_s && hasValue) {
            if (!ParseSize(args[++i], result.width, result.height))
                result.error = u"--size needs WIDTHxHEIGHT, for example 800x600, not "_s + args[i];
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            // A lone "-" is not caught here but goes on as an operand.
            result.error = u"unexpected argument "_s + arg;
        } else if (result.file.isEmpty()) {
            // The first operand goes into both fields, so file and files.front() agree; later
            // operands are added to files alone.
            result.file = arg;
            result.files = {arg};
        } else if (result.command == Command::Gallery) {
            result.files.append(arg); // several projects and folders
        } else if (result.command == Command::Diff && result.files.size() == 1) {
            // The second file of --diff; a third one falls through to the error below.
            result.files.append(arg);
        } else {
            result.error = u"unexpected argument "_s + arg;
        }
    }
    if (result.command == Command::Diff) {
        // The text diff needs Qt Core only; the pictures create both forms.
        if (result.error.isEmpty() && result.files.size() != 2)
            result.error = args.front() + u" needs two files"_s;
        // Replaces the false from the table row: "--diff A B" runs without widgets, "--diff A B -o
        // C.png" needs them.
        result.needsWidgets = !result.output.isEmpty();
        // Leaves before the check for -o, which is optional here.
        return;
    }
    // A --gallery-worker may come without a file, but it still needs -o, as the next branch
    // applies to it too.
    if (result.error.isEmpty() && result.file.isEmpty() && result.command != Command::GalleryWorker)
        result.error = args.front() + u" needs a file"_s;
    else if (result.error.isEmpty() && result.output.isEmpty())
        result.error = args.front() + u" needs -o OUT"_s;
}

// --lint's options, before or among its files.
void ParseLintArguments(const QStringList& args, CommandLine& result) {
    static const QStringList kFormats = {u"text"_s, u"json"_s, u"sarif"_s};
    static const QStringList kTargets = {u"10.4"_s, u"11"_s, u"12"_s};
    // Operands and flags may be mixed here, unlike with --check: "--lint A.dfm --format json" is
    // taken.
    for (qsizetype i = 1; i < args.size() && result.error.isEmpty(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--target"_s && hasValue) {
            // Compared exactly, so "11.0" is refused.
            result.target = args[++i];
            if (!kTargets.contains(result.target))
                result.error = u"--target needs "_s + kTargets.join(u", "_s) + u", not "_s + result.target;
        } else if (arg == u"--format"_s && hasValue) {
            // Lower-cased before the check, so "JSON" is stored as "json"; the message quotes the
            // argument as it was typed.
            result.format = args[++i].toLower();
            if (!kFormats.contains(result.format))
                result.error = u"--format needs "_s + kFormats.join(u", "_s) + u", not "_s + args[i];
        } else if (arg.startsWith(u'-') && arg.size() > 1) {
            result.error = u"unexpected argument "_s + arg;
        } else {
            result.files.append(arg);
        }
    }
    if (result.error.isEmpty() && result.files.isEmpty())
        result.error = args.front() + u" needs a file"_s;
    // file repeats the first entry, as with the other commands that take a list.
    if (!result.files.isEmpty())
        result.file = result.files.front();
}

} // namespace

// given is without the program's name. The order of the steps matters: the flags valid anywhere go
// first, so that what is left starts with the option or the file.
CommandLine ParseCommandLine(const QStringList& given) {
    CommandLine result;
    // Inheritance is a flag of every console command, wherever it stands; the last one counts.
    // So is the language.
    QStringList args;
    // "--lang de --check A.dfm" and "--check A.dfm --lang de" leave the same args. The scan knows
    // nothing of the command, so a file named like one of these flags has to be written with a
    // path, as "./--inherit".
    for (qsizetype i = 0; i < given.size(); ++i) {
        const QString& arg = given[i];
        if (arg == u"--inherit"_s || arg == u"--no-inherit"_s) {
            result.inherit = arg == u"--inherit"_s;
        } else if (arg == u"--form"_s && i + 1 < given.size()) {
            // A final --form with no name after it does not come here; it stays in args like any
            // other argument.
            result.form = given[++i];
        } else if (arg == u"--lang"_s) {
            // The last --lang counts, but the scan goes on after a bad one, and the isEmpty test
            // below keeps the first message.
            result.language = i + 1 < given.size() ? given[++i] : QString();
            if (!support::IsLanguage(result.language) && result.error.isEmpty())
                result.error = u"--lang needs "_s + kLanguageNames + u", not "_s + result.language;
        } else {
            args.append(arg);
        }
    }
    // Checked only after the scan, so language, form and inherit are filled in even when an error
    // is returned.
    if (!result.error.isEmpty())
        return result;
    // Nothing but flags valid anywhere was given, so the command stays at its default.
    if (args.isEmpty())
        return result;
    // The window reads only the first argument, but takes no option after it.
    const auto windowFile = [&result](const QStringList& rest) {
        // No file is no error here; result.file stays empty.
        if (rest.isEmpty())
            return;
        result.file = rest.front();
        // After --choose the first argument may itself be an option, as in "--choose --text", and
        // must then be checked too; otherwise the check starts after the file. Further arguments
        // without a dash are passed over: "A.dfm B.dfm" gives A.dfm.
        for (const QString& arg : rest.sliced(result.file.startsWith(u"--") ? 0 : 1))
            if (arg.startsWith(u'-') && arg.size() > 1) {
                // An option from the table is known but misplaced; another one is reported as
                // unknown.
                result.error = (FindOption(arg) ? u"unexpected argument "_s : u"unknown option "_s) + arg;
                break;
            }
    };
    const QString& first = args.front();
    // Two dashes are needed for an option, so "-x.dfm" in first place is a file.
    if (!first.startsWith(u"--")) {
        windowFile(args);
        return result;
    }
    const OptionRow* option = FindOption(first);
    if (!option) {
        result.error = u"unknown option "_s + first;
        return result;
    }
    // Must be set before ParseFlags runs, which tests command to tell which flags it may take.
    result.command = option->command;
    // A first answer from the table; for --diff ParseFlags replaces it.
    result.needsWidgets = option->widgets;
    if (option->command == Command::Window) {
        result.choose = true;
        windowFile(args.sliced(1));
        return result;
    }
    // These options may have flags after their operands, which the positional code below would
    // refuse.
    if (option->flags) {
        ParseFlags(args, result);
        return result;
    }
    if (option->command == Command::Lint) {
        ParseLintArguments(args, result);
        return result;
    }
    // The index of the first argument not read yet; 0 is the option.
    qsizetype next = 1;
    // Taken only right after the option: "--rewritten A.dfm --designtime" ends below as an
    // unexpected argument.
    if (option->takesLook && next < args.size() && args[next] == u"--designtime"_s) {
        result.designtime = true;
        ++next;
    }
    // --check reads leniently on request and takes its number of processes, before or after the look.
    const bool check = option->command == Command::Check || option->command == Command::CheckWorker;
    // Three rounds are enough for three flags, each taken once; a round that finds none changes
    // nothing. For "--check -j 4 --lenient A.dfm" next goes from 1 to 3 to 4, and the last round
    // stops at the file. A repeated --lenient stays among the files and is refused there.
    for (int round = 0; round < 3 && check && next < args.size(); ++round) {
        if (args[next] == u"--lenient"_s && !result.lenient) {
            result.lenient = true;
            ++next;
        } else if (args[next] == u"--designtime"_s && !result.designtime) {
            result.designtime = true;
            ++next;
        } else if (args[next].startsWith(u"-j"_s) && option->command == Command::Check && !result.jobs) {
            // "-j N" or "-jN", as make takes it.
            const QString number = args[next].size() > 2 ? args[next].mid(2) : args.value(next + 1);
            // "-j8" is one argument and "-j 8" two. When the number is lacking, args.value gives
            // an empty string instead of reading past the end, and next may then lie beyond args,
            // which is why the failed check has to return at once.
            next += args[next].size() > 2 ? 1 : 2;
            bool ok = false;
            result.jobs = number.toInt(&ok);
            if (!ok || result.jobs < 1 || result.jobs > kMaxJobs) {
                result.error = u"-j needs a number of processes from 1 to "_s + QString::number(kMaxJobs) +
                               u", not "_s + (number.isEmpty() ? u"nothing"_s : number);
                return result;
            }
        }
    }
    // A list takes what is left: "--check --lenient A B" has 4 arguments and next at 2, so wanted
    // is 2. With nothing left the 1 makes the test below fail, so that an empty list is reported.
    const qsizetype wanted =
        option->operands == kOneOrMore ? std::max<qsizetype>(1, args.size() - next) : option->operands;
    // From here on, args[next] up to args[next + wanted - 1] exist; the lines below index without
    // asking again.
    if (args.size() - next < wanted) {
        result.error = option->command == Command::Thumbnail
                           ? first + u" needs SIZE FILE OUT"_s
                           : first + (wanted > 1 ? u" needs two files"_s : u" needs a file"_s);
        return result;
    }
    result.files = args.mid(next, wanted);
    // With no operands, as for --help, args[next] may not exist.
    if (wanted > 0)
        result.file = args[next];
    // The second operand is the output of --to-binary and --to-text. For --thumbnail this is still
    // FILE and is put right below; a list has -1 operands and is not concerned.
    if (option->operands > 1)
        result.output = args[next + 1];
    // "--text A B" names B here. A list has no surplus, as wanted covers it.
    if (args.size() - next > wanted)
        result.error = u"unexpected argument "_s + args[next + wanted];
    // The flags of --check go before its files ("./-x.dfm" names a file of that name).
    for (const QString& file : std::as_const(result.files))
        if (check && file.startsWith(u'-') && file.size() > 1 && result.error.isEmpty())
            result.error = u"unexpected argument "_s + file;
    if (option->command == Command::Thumbnail) {
        // SIZE FILE OUT, as a thumbnailer entry names them.
        bool ok = false;
        // The general code above took SIZE as file and FILE as output. For "--thumbnail 128 A.dfm
        // a.png" thumbnail becomes 128, file A.dfm and output a.png, and files shrinks to the form
        // alone. The three entries exist, since wanted was 3.
        result.thumbnail = result.files[0].toInt(&ok);
        if (result.error.isEmpty() && (!ok || result.thumbnail < 1 || result.thumbnail > kMaxThumbnail))
            result.error = u"--thumbnail needs a size from 1 to "_s + QString::number(kMaxThumbnail) +
                           u" pixels, not "_s + result.files[0];
        result.file = result.files[1];
        result.output = result.files[2];
        result.files = {result.file};
        // Not a flag here: a thumbnail leaves out what cannot be read.
        result.lenient = true;
    }
    return result;
}

// The same list that --look is checked against, so what a caller offers from it is accepted. The
// reference stays valid while the program runs.
const QStringList& ControlLooks() {
    return kLooks;
}

CommandLine ParseArguments(int argc, char** argv) {
    QStringList args;
    // Skips argv[0], the program's name, which ParseCommandLine does not expect; argc of 0 or 1
    // gives an empty list.
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return ParseCommandLine(args);
}

// The texts are translated at the time of the call, so the translator for the wanted language must
// be installed before; without one, translate gives back the English source.
QString Usage(const QString& program) {
    // A single arg() fills both places marked %1.
    QString text =
        QCoreApplication::translate(
            "Usage", "Usage: %1 FILE\n       %1 OPTION\n\n"
                     "FILE (a form file, a unit .pas or .cpp with its .h or .hpp, a project .dpr or "
                     ".cbproj, an include\nfile .inc or an INI file) is shown in the viewer window. "
                     "The options that read a form, given a\nunit, read the form beside it.\n\n"
                     "Options:\n")
            .arg(program);
    // An option added to kOptions with a help text shows up here by itself.
    for (const OptionRow& row : kOptions)
        if (row.help) // a worker's option is none of the user's
            text += u"  "_s + QCoreApplication::translate("Usage", row.help) + u'\n';
    // These flags are taken out before the table is asked and have no row in it, so their help is
    // written here; a new flag of that kind needs its text added by hand.
    text += u"  "_s +
            QCoreApplication::translate(
                "Usage",
                "--inherit, --no-inherit\n"
                "                         with any command that reads a form: merge the form files of its\n"
                "                         ancestors and frames first, as Delphi does (the default), or read\n"
                "                         the form as it stands (inherited parts become placeholders)") +
            u"\n  "_s +
            QCoreApplication::translate(
                "Usage",
                "--form NAME            with any command that reads a form, given a program or resource file:\n"
                "                         its form NAME (resource name or root class), as PROGRAM:NAME names it") +
            u"\n  "_s +
            QCoreApplication::translate(
                "Usage",
                "--lang de|en           with any command: the language of its messages (German by\n"
                "                         default; the window speaks the one of its settings, Sprache=)") +
            u'\n';
    return text;
}

} // namespace viewer

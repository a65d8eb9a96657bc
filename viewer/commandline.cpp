/*
 * Turns the arguments, without the program's own name, into a CommandLine by looking the first one
 * up in a table of options. The usage text is built from the same table, so a new row is both
 * parsed and listed. Mistakes are not thrown but left as text in the result's error, which a
 * caller has to check before it acts on the command.
 */
#include "viewer/commandline.h"

#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

struct OptionRow {
    QLatin1StringView name;
    Command command;
    int operands;   // file arguments the option takes; kOneOrMore for a list
    bool takesLook; // may be followed by --designtime
    QLatin1StringView help;
    bool widgets = false; // creates forms, so it needs the widget platform (offscreen here)
};

// Negative, so it equals no real count and also fails the test for an output file: a list never
// sets output.
constexpr int kOneOrMore = -1;

constexpr std::array kOptions = {
    OptionRow{"--text"_L1, Command::Text, 1, false,
              "--text FILE            print the form text as the engine reads it"_L1},
    OptionRow{"--rewritten"_L1, Command::Rewritten, 1, true,
              "--rewritten [--designtime] FILE\n"
              "                         print the rewritten form text (runtime look, or designtime look)"_L1},
    OptionRow{"--report"_L1, Command::Report, 1, false,
              "--report FILE          print the missing classes and the event index"_L1},
    OptionRow{"--to-binary"_L1, Command::ToBinary, 2, false,
              "--to-binary IN OUT     write form IN as a binary form file OUT (the only file written)"_L1},
    OptionRow{
        "--check"_L1, Command::Check, kOneOrMore, true,
        "--check [--designtime] FILE|DIR...\n"
        "                         load each form (folders: every form inside, recursively) as the viewer\n"
        "                         does, without a window; one line per form, then a summary"_L1,
        true},
    OptionRow{"--help"_L1, Command::Help, 0, false, "--help                 print this help"_L1},
    OptionRow{"--version"_L1, Command::Version, 0, false, "--version              print the version"_L1},
};

// Exact, case-sensitive match; null for an unknown name. The row belongs to the constant table, so
// the pointer stays valid.
const OptionRow* FindOption(const QString& arg) {
    for (const OptionRow& row : kOptions)
        if (arg == row.name)
            return &row;
    return nullptr;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& args) {
    CommandLine result;
    if (args.isEmpty())
        return result;
    const QString& first = args.front();
    // Only two dashes make an option: "-x" is taken as a file name.
    if (!first.startsWith(u"--")) {
        result.file = first; // the window reads only the first argument
        return result;
    }
    const OptionRow* option = FindOption(first);
    if (!option) {
        result.error = u"unknown option "_s + first;
        return result;
    }
    result.command = option->command;
    qsizetype next = 1;
    // Accepted only right after an option that takes it. In "--text --designtime a.dfm" it is read
    // as the file, and a.dfm is then reported as unexpected.
    if (option->takesLook && next < args.size() && args[next] == u"--designtime"_s) {
        result.designtime = true;
        ++next;
    }
    result.needsWidgets = option->widgets;
    // A list takes all that is left, but at least one: "--check a b c" wants 3, a bare "--check"
    // wants 1 and fails below.
    const qsizetype wanted =
        option->operands == kOneOrMore ? std::max<qsizetype>(1, args.size() - next) : option->operands;
    if (args.size() - next < wanted) {
        // A list that falls short always wants 1, so the plural is reached only by an option with
        // two operands.
        result.error = first + (wanted > 1 ? u" needs two files"_s : u" needs a file"_s);
        return result;
    }
    result.files = args.mid(next, wanted);
    if (wanted > 0)
        result.file = args[next];
    if (option->operands > 1)
        result.output = args[next + 1];
    // Never true for a list, which has already taken the rest.
    if (args.size() - next > wanted)
        result.error = u"unexpected argument "_s + args[next + wanted];
    return result;
}

QString Usage(const QString& program) {
    QString text =
        u"Usage: "_s + program + u" FILE\n       "_s + program + u" OPTION\n\n"_s +
        u"FILE (a form file, a unit .pas, a project .dpr, an include file .inc or an INI file) is shown in\n"_s +
        u"the viewer window.\n\n"_s + u"Options:\n"_s;
    // Only a row's first line is indented here; further lines of its help carry their own spaces.
    for (const OptionRow& row : kOptions)
        text += u"  "_s + row.help + u'\n';
    return text;
}

} // namespace viewer

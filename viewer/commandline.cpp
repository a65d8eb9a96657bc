#include "viewer/commandline.h"

#include <array>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

struct OptionRow {
    QLatin1StringView name;
    Command command;
    int operands;   // file arguments the option takes
    bool takesLook; // may be followed by --designtime
    QLatin1StringView help;
};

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
    OptionRow{"--help"_L1, Command::Help, 0, false, "--help                 print this help"_L1},
    OptionRow{"--version"_L1, Command::Version, 0, false, "--version              print the version"_L1},
};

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
    if (option->takesLook && next < args.size() && args[next] == u"--designtime"_s) {
        result.designtime = true;
        ++next;
    }
    if (args.size() - next < option->operands) {
        result.error = first + (option->operands > 1 ? u" needs two files"_s : u" needs a file"_s);
        return result;
    }
    if (option->operands > 0)
        result.file = args[next];
    if (option->operands > 1)
        result.output = args[next + 1];
    if (args.size() - next > option->operands)
        result.error = u"unexpected argument "_s + args[next + option->operands];
    return result;
}

QString Usage(const QString& program) {
    QString text =
        u"Usage: "_s + program + u" FILE\n       "_s + program + u" OPTION\n\n"_s +
        u"FILE is a form file, a unit (.pas), a project (.dpr), an include file (.inc) or an INI file.\n\n"_s +
        u"Options:\n"_s;
    for (const OptionRow& row : kOptions)
        text += u"  "_s + row.help + u'\n';
    return text;
}

} // namespace viewer

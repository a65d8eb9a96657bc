// Mutated and hostile form files, each handed to the program as a user hands it: every one ends with
// a message that names the file (and the line or offset where there is one), within a bounded time
// and memory. The program runs as a child process under a watchdog that kills it at a deadline, with
// its address space limited as `ulimit -v` does; under AddressSanitizer, which reserves a huge
// address space, the watchdog limits the resident memory instead.
#include "classlib/streaming/formstream.h"
#include "tests/testsupport/tempfiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__ itself, while Clang answers through __has_feature in the branch
// below; both lead to the same macro, so the limits need only one switch.
#define LOUPE_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The query sits in an #if of its own because a preprocessor without __has_feature could not parse
// the call if it stood in the same condition as the defined() test.
#define LOUPE_UNDER_ASAN 1
#endif
#endif

namespace {

using namespace std::chrono_literals;
using testsupport::TempFiles;

#ifdef LOUPE_UNDER_ASAN
constexpr auto kDeadline = 600s; // everything runs several times slower
// In KiB, the unit of VmRSS: 3 * 1048576 KiB is 3 GiB. Here it is the one memory limit in force,
// as the address space is left unlimited.
constexpr long kMaxResidentKiB = 3L << 20;
constexpr rlim_t kAddressSpace = RLIM_INFINITY;
#else
constexpr auto kDeadline = 120s;
// 2 GiB resident, below the 3 GiB of address space: a child that really touches its memory is
// stopped here by the watchdog, while one that only reserves too much has its allocation refused
// by the system.
constexpr long kMaxResidentKiB = 2L << 20;
// The cast comes before the shift because 3 << 30 does not fit a 32-bit int. The value is
// 3221225472 bytes, which is 3145728 KiB.
constexpr rlim_t kAddressSpace = rlim_t(3) << 30; // ulimit -v 3145728
#endif

// How one run went. Either ended is true and one of exitCode and signal was set from the wait
// status, or ended is false and signal normally holds SIGKILL from the watchdog.
struct Outcome {
    bool ended = false; // false: the watchdog killed it
    // Tells the two reasons for a kill apart: true for memory, false for the deadline. It is never
    // true together with ended, since the first sample over the limit leaves the polling loop.
    bool overMemory = false;
    int exitCode = -1; // -1 when it ended by a signal
    int signal = 0;
    std::string output; // standard output and standard error together
};

// Takes the file byte for byte, zero bytes included. A file that cannot be opened gives an empty
// string, so the searches in the output then fail and print nothing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the kernel's own count from /proc: in a line such as "VmRSS:    5120 kB" the text after
// the six characters of the label goes to stol, which skips the blanks and stops at the unit,
// giving 5120.
long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    // No VmRSS line is there once the process has ended and waits to be reaped; 0 then counts as
    // within the limit, and the next waitpid sees the end.
    return 0;
}

// Runs the program (vclloupe unless named) with args; its output goes to a file in the test's folder.
Outcome RunProgram(const std::vector<std::string>& args, const QString& outputFile,
                   const std::string& program = LOUPE_VCLLOUPE_PATH) {
    // A named copy, because the child needs its characters after the fork; a temporary's c_str()
    // would be gone by then.
    const std::string output = outputFile.toStdString();
    // The pointers refer to the strings of program and args, which outlive the call. execv takes
    // char* for historical reasons and does not write through them, so the casts are harmless.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The messages as the code words them.
    for (const char* a : {"--lang", "en"})
        argv.push_back(const_cast<char*>(a));
    // execv finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // All strings and the argument array are ready before the fork. The test process may have a
    // second thread (the FIFO's writer), whose locks would stay held in the child, so the child
    // only makes system calls and allocates nothing. It leaves by _exit if execv fails: status
    // 127, without flushing buffers copied from the parent.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Soft and hard limit are the same, so the program cannot raise its own limit again. A
        // resource limit set here stays in force across execv.
        const rlimit limit{kAddressSpace, kAddressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
        // Opened once and duplicated to both 1 and 2: the two streams share one file position, so
        // neither overwrites what the other has written. A file rather than a pipe also means that
        // the child never blocks on a parent that is not reading.
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Reading standard input gives end of file at once, so the program cannot wait for a
        // terminal.
        const int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    Outcome outcome;
    // The steady clock, since a change of the system's time must neither shorten nor stretch the
    // deadline.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs and its pid once it has ended. Asking this before
        // the limits are looked at lets a child that finished just at the deadline count as ended.
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            outcome.ended = true;
            break;
        }
        const bool late = std::chrono::steady_clock::now() > deadline;
        // A sample of the moment, taken about every 20 ms, so a short peak between two samples
        // goes unnoticed.
        outcome.overMemory = ResidentKiB(pid) > kMaxResidentKiB;
        // After the kill a blocking waitpid reaps the child: status then holds its real end and no
        // zombie is left behind. The outcome keeps ended false, which the tests check first.
        if (late || outcome.overMemory) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    // The status word is only meaningful through these macros. A normal end leaves signal at 0, an
    // end by a signal leaves exitCode at -1.
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        outcome.signal = WTERMSIG(status);
    // Read only after the child has been reaped, when everything it wrote is in the file.
    outcome.output = ReadAll(output);
    return outcome;
}

QByteArray Repeated(const QByteArray& piece, int times) {
    QByteArray bytes;
    // One allocation for the whole result; some inputs are built from millions of pieces.
    bytes.reserve(piece.size() * times);
    for (int i = 0; i < times; ++i)
        bytes += piece;
    return bytes;
}

QByteArray HelloText() {
    QFile file(QStringLiteral(LOUPE_EXAMPLES_DIR "/Hello.dfm"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The result has a resource header in front of the stream proper, which begins with the signature
// TPF0. Inputs that need the bare stream look for that signature.
QByteArray ToBinary(const QByteArray& text) {
    return QByteArray::fromStdString(classlib::TextFileToResourceForm(text.toStdString()));
}

// A form with the given root properties and children.
QByteArray FormWith(const QByteArray& formProperties, const QByteArray& children = {}) {
    return "object Form1: TForm1\n" + formProperties + children + "end\n";
}

// A form with one button whose block holds lines.
QByteArray ButtonWith(const QByteArray& lines) {
    return FormWith("  Caption = 'Form'\n", "  object B: TButton\n" + lines + "  end\n");
}

// Works on its own copy of the bytes; at must be a valid index. To hit the '=' of "Left = 16" the
// caller adds 5 to the index found, for the four letters and the blank.
QByteArray Flipped(QByteArray bytes, qsizetype at, char to) {
    bytes[at] = to;
    return bytes;
}

// A binary form whose root property Tag has the given bytes for its value (value type, then data).
QByteArray BinaryWithValue(const QByteArray& valueBytes) {
    // A correct form is converted first, so that everything in front of the value is as the
    // converter writes it.
    const QByteArray head = ToBinary("object Form1: TForm1\n  Tag = 1\nend\n");
    // A property name is stored as a length byte and its letters, here 3 and "Tag"; four bytes
    // past the start of the match the value begins. The old value and all that followed are
    // dropped, so the stream stops right after valueBytes. A first byte of 0x63 is therefore read
    // as value type 99.
    return head.left(head.indexOf("\x03Tag") + 4) + valueBytes;
}

using Maker = std::function<QString(TempFiles&)>;

// The bytes are made only when the maker is called, so the large inputs are not all in memory
// while the table exists.
Maker File(const char* name, std::function<QByteArray()> bytes) {
    return [=](TempFiles& files) { return files.Write(QString::fromLatin1(name), bytes()); };
}

// A link named name to target.
Maker Link(const char* name, const char* target) {
    // The target is not touched when the link is made; the program meets the device only when it
    // opens the path, whose name looks like that of any form file.
    return [=](TempFiles& files) {
        const QString path = files.Path(QString::fromLatin1(name));
        QFile::link(QString::fromLatin1(target), path);
        return path;
    };
}

// One row of the table: how to make an input, how to call the program on it and what must come of
// it.
struct Input {
    const char* label;
    Maker make;         // makes the input in the folder and returns its path
    const char* option; // given before the file
    int exitCode;
    std::string said; // must appear in the output, besides the file's name
};

// Sizes are chosen so that the limit named in the message is the one reached first. The text list
// without end, for example, has 3000000 lines of 8 bytes, about 24 MB: beyond 2000000 lines, yet
// well within the 64 MB for a file. Likewise the "missing end" input loses only the form's own
// end, as the ends of the children are indented and do not follow a line break directly.
std::vector<Input> Inputs() {
    // clang-format off
    return {
        {"empty file", File("empty.dfm", [] { return QByteArray(); }),
         "--check", 1, "The file is empty"},
        {"empty file, as text", File("empty2.dfm", [] { return QByteArray(); }),
         "--text", 1, "The file is empty"},
        // As Free Pascal writes a form and a program holds it: no resource header.
        {"bare stream", File("bare.dfm", [] { const QByteArray form = ToBinary(HelloText());
                                              // Cuts off what stands in front of the signature,
                                              // keeping the signature itself.
                                              return form.mid(form.indexOf("TPF0")); }),
         "--check", 0, "MISSING "},
        {"truncated text", File("cut.dfm", [] { return HelloText().left(700); }),
         "--check", 1, "Line 35: '=' expected"}, // the end of the text: its last line, which it cuts
        {"truncated binary", File("cutbin.dfm", [] { return ToBinary(HelloText()).left(300); }),
         "--check", 1, "runs past the end of the stream at offset 297"},
        {"flipped value type", File("flipped.dfm", [] { return BinaryWithValue("\x63\x00\x00"); }),
         "--check", 1, "unknown value type 99 at offset"},
        {"flipped '=' in text",
         File("noequals.dfm", [] { return Flipped(HelloText(), HelloText().indexOf("Left = 16") + 5, '-'); }),
         "--check", 1, "Line 17: '=' expected"},
        {"unbalanced quote", File("quote.dfm", [] { return ButtonWith("    Caption = 'Hello\n"); }),
         "--check", 1, "Line 4: Unterminated string"},
        {"missing end", File("noend.dfm", [] { return HelloText().replace("\nend", "\n"); }),
         "--check", 1, "Line 105: 'end' expected"},
        {"extra ends", File("ends.dfm", [] { return ButtonWith("  end\n  end\n"); }),
         "--check", 0, "OK"},
        {"1 MB line of text", File("longline.dfm", [] { return ButtonWith("    " + QByteArray(1 << 20, 'x') + "\n"); }),
         "--check", 1, "Line 4: Name longer than 255 characters"},
        {"1 MB caption", File("longcaption.dfm", [] { return ButtonWith("    Caption = '" + QByteArray(1 << 20, 'x') + "'\n"); }),
         "--check", 0, "OK"},
        {"10000 objects deep", File("deep.dfm", [] {
             return "object Form1: TForm1\n" + Repeated("object P: TPanel\n", 10000) + Repeated("end\n", 10001); }),
         "--check", 1, "Line 257: Nesting deeper than 256 levels"},
        {"10000 lists deep", File("deeplists.dfm", [] { return ButtonWith("    Tag = " + QByteArray(10000, '(') + "\n"); }),
         "--check", 1, "Line 4: Nesting deeper than 256 levels"},
        {"binary objects 1000 deep", File("deepbin.dfm", [] {
             // An empty form supplies the header and signature; its own object is replaced by the
             // nested ones.
             const QByteArray form = ToBinary("object Form1: TForm1\nend\n");
             // Nine bytes for each object: the length 6, the six letters of TPanel, a zero for the
             // empty name and a zero that ends the properties. The length is passed because the
             // literal holds zero bytes. With no end for any list of children, each object lies
             // inside the one before it.
             return form.left(form.indexOf("TPF0") + 4) + Repeated(QByteArray("\x06TPanel\0\0", 9), 1000); }),
         "--check", 1, "nesting deeper than 256 levels at offset"},
        {"binary length past the end", File("lying.dfm", [] { return BinaryWithValue("\x0C\xF0\xFF\xFF\xFF" "abc"); }),
         "--check", 1, "length 4294967280 runs past the end of the stream at offset"},
        {"binary list without end", File("endlessbin.dfm", [] { return BinaryWithValue("\x01" + QByteArray(40 << 20, '\x08')); }),
         "--check", 1, "The form's text is larger than 64 MB"},
        {"text list without end", File("endlesstext.dfm", [] { return ButtonWith("    Tag = (\n" + Repeated("      1\n", 3'000'000)); }),
         "--check", 1, "It has more than 2000000 lines"},
        {"a million and more list items", File("items.dfm", [] {
             // 1100000 items of one line each stay below the limit of 2000000 lines, and at 10
             // bytes a line the file is about 11 MB, so it is the count of items that stops the
             // load.
             return FormWith("  Caption = 'Form'\n", "  object L: TListBox\n    Items.Strings = (\n" +
                             Repeated("      'a'\n", 1'100'000) + "    )\n  end\n"); }),
         "--check", 1, "L.Items.Strings: the form has more than 1000000 items in its lists"},
        {"UTF-16 of odd length", File("odd16.dfm", [] { return QByteArray("\xFF\xFEo\0b\0j\0e", 9); }),
         "--check", 1, "Line 1: 'object' expected"},
        {"PNG named .dfm", File("picture.dfm", [] {
             // An array rather than a pointer, so that sizeof gives the length in spite of the
             // zero bytes; the 1 taken off is the terminator the compiler adds.
             static const char header[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0";
             return QByteArray(header, sizeof header - 1); }),
         "--check", 1, "Line 1: 'object' expected"},
        // Printed back, a file that holds no form would pass for one.
        {"text of another kind, as text", File("notes.dfm", [] { return QByteArray("hello world\n"); }),
         "--text", 1, "Line 1: 'object' expected"},
        {"random bytes, as text", File("noise.dfm", [] { return QByteArray("\x93\x7f\x01\xfe\x22\x10\xc4\x99", 8); }),
         "--text", 1, "Line 1: 'object' expected"},
        {"folder named x.dfm", [](TempFiles& files) {
             QDir().mkpath(files.Path(QStringLiteral("x.dfm")));
             return files.Path(QStringLiteral("x.dfm")); },
         "--text", 1, "Is a directory"},
        {"FIFO without writer", [](TempFiles& files) {
             // Nobody ever opens the writing end, so a plain blocking open or read would wait for
             // good. The program has to give up by itself after 30 seconds, well before the
             // watchdog's deadline, which would count as a failure.
             const QString path = files.Path(QStringLiteral("fifo.dfm"));
             ::mkfifo(path.toLocal8Bit().constData(), 0600);
             return path; },
         "--check", 1, "\". No data came for 30 seconds"},
        {"link to /dev/zero", Link("zero.dfm", "/dev/zero"),
         "--check", 1, "It is larger than 64 MB, the limit for a form file"},
        {"link to /dev/urandom", Link("random.dfm", "/dev/urandom"),
         "--text", 1, "It is larger than 64 MB, the limit for a form file"},
        {"200 MB file", [](TempFiles& files) {
             const QString path = files.Path(QStringLiteral("huge.dfm"));
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.resize(200LL << 20); // sparse: no disk taken
             return path; },
         "--check", 1, "It is larger than 64 MB, the limit for a form file"},
        {"Left and Top at the integer limits", File("farleft.dfm", [] {
             // The largest and smallest 32-bit integers. Left plus Width of the button would not
             // fit an int if the values were used as they stand.
             return FormWith("  Left = 2147483647\n  Top = -2147483648\n  ClientWidth = 200\n  ClientHeight = 100\n",
                             "  object B: TButton\n    Left = 2147483647\n    Top = 2147483647\n"
                             "    Width = 2147483647\n    Height = 20\n  end\n"); }),
         "--check", 1, "B.Left = 2147483647 lies beyond 1000000, the limit for positions and sizes: 1000000 is used"},
        {"more than 100000 components", File("crowd.dfm", [] { return FormWith("  Caption = 'Form'\n", Repeated("  object TTimer\n  end\n", 100'001)); }),
         "--check", 1, "The form has more than 100000 components, the limit: the first 100000 are created"},
    };
    // clang-format on
}

class HostileInputs : public ::testing::Test {
protected:
    // Without this the write to a FIFO whose reader has gone would end the whole test process; now
    // it returns an error. An ignored signal stays ignored across execv, so the programs started
    // here inherit the setting.
    static void SetUpTestSuite() { std::signal(SIGPIPE, SIG_IGN); } // a FIFO's writer sees its reader go
};

TEST_F(HostileInputs, EndWithAMessageNamingTheFile) {
    for (const Input& input : Inputs()) {
        SCOPED_TRACE(input.label);
        // A folder of its own for each input, so that no output or input of an earlier round can
        // be mistaken for this one's.
        TempFiles files;
        const QString path = input.make(files);
        const Outcome outcome =
            RunProgram({input.option, path.toStdString()}, files.Path(QStringLiteral("output.txt")));
        // A kill ends the whole test at this input, as the outcome has no message worth comparing.
        // The checks below only record a failure and let the next input run.
        ASSERT_TRUE(outcome.ended) << (outcome.overMemory ? "took more memory than allowed"
                                                          : "did not end in time");
        EXPECT_EQ(outcome.exitCode, input.exitCode) << "signal " << outcome.signal << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find(path.toStdString()), std::string::npos) << outcome.output;
        // The output may be very large, as --text prints whole forms; a failure shows its first
        // 2000 characters.
        EXPECT_NE(outcome.output.find(input.said), std::string::npos) << input.said << "\n"
                                                                      << outcome.output.substr(0, 2000);
    }
}

// A FIFO whose writer never stops: reading ends at the size limit, the writer sees its reader go.
TEST_F(HostileInputs, EndlessFifoEndsAtTheSizeLimit) {
    TempFiles files;
    const QString path = files.Path(QStringLiteral("endless.dfm"));
    // Made before the thread starts, so that the writer finds the FIFO when it opens it.
    ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    std::atomic<bool> stop{false};
    // A thread of its own, because opening a FIFO for writing blocks until a reader opens it, and
    // the reader is the program started below.
    std::thread writer([&] {
        const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY);
        // 21 bytes of a plausible first line and 65536 blanks, 65557 in all, so about 1024 pieces
        // reach the 64 MB at which reading must stop.
        const std::string piece = "object Form1: TForm1\n" + std::string(65536, ' ');
        // Ends normally when the program closes the FIFO: the write then fails with EPIPE, since
        // SIGPIPE is ignored. The flag covers the case where it is set between two writes.
        while (fd >= 0 && !stop && ::write(fd, piece.data(), piece.size()) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    });
    const Outcome outcome =
        RunProgram({"--check", path.toStdString()}, files.Path(QStringLiteral("output.txt")));
    stop = true;
    if (!outcome.ended) { // the writer may still wait for a reader
        // A program killed before it opened the FIFO leaves the writer blocked in its open.
        // Opening the reading end lets it go on, without waiting here thanks to O_NONBLOCK, and
        // closing it again makes its writes fail.
        const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        ::close(fd);
    }
    // Joined before the assertion: ASSERT_TRUE returns from the test on failure, and destroying a
    // thread that is still joinable would terminate the process.
    writer.join();
    ASSERT_TRUE(outcome.ended) << (outcome.overMemory ? "took more memory than allowed"
                                                      : "did not end in time");
    EXPECT_EQ(outcome.exitCode, 1) << outcome.output;
    // The closing quote ties the path and the reason together: both must stand in the same
    // message.
    EXPECT_NE(outcome.output.find(path.toStdString() + "\". It is larger than 64 MB"), std::string::npos)
        << outcome.output;
}

TEST_F(HostileInputs, UnreadableFile) {
    // Permission bits do not stop root, so the file would open and the expected message would not
    // come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempFiles files;
    // The content is a good form, so the file mode is the only reason left for a failure.
    const QString path = files.Write(QStringLiteral("locked.dfm"), HelloText());
    ::chmod(path.toLocal8Bit().constData(), 0);
    const Outcome outcome =
        RunProgram({"--check", path.toStdString()}, files.Path(QStringLiteral("output.txt")));
    ASSERT_TRUE(outcome.ended);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_NE(outcome.output.find("Cannot open file \"" + path.toStdString() + "\". Permission denied"),
              std::string::npos)
        << outcome.output;
}

// Forms too large for an image are rendered as their top left part, and the program says so.
TEST_F(HostileInputs, RenderOfAHugeFormShowsWhatFits) {
    // The first width, 100000, is below the limit of 1000000 for values, so nothing is cut and the
    // exit code is 0, though the picture stops at 16384. In the second case the values themselves
    // are cut, which makes it 1; its picture is expected at 16384 x 4096, lower than the limit for
    // a side alone would allow.
    const struct {
        const char* label;
        QByteArray properties;
        QSize image;
        const char* said;
        int exitCode; // 1 when a value was cut: that is an error of the form
    } cases[] = {
        {"100000 wide", "  ClientWidth = 100000\n  ClientHeight = 200\n", QSize(16384, 200),
         "the form is 32767 x 200 pixels, beyond the limit of 16384 pixels a side", 0},
        {"at the integer limit", "  Width = 2147483647\n  Height = 2147483647\n", QSize(16384, 4096),
         "Width = 2147483647 lies beyond 1000000, the limit for positions and sizes: 1000000 is used", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFiles files;
        const QString path = files.Write(QStringLiteral("wide.dfm"), FormWith(c.properties));
        const QString image = files.Path(QStringLiteral("wide.png"));
        const Outcome outcome = RunProgram({"--render", path.toStdString(), "-o", image.toStdString()},
                                           files.Path(QStringLiteral("output.txt")));
        ASSERT_TRUE(outcome.ended) << (outcome.overMemory ? "took more memory than allowed"
                                                          : "did not end in time");
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
        EXPECT_NE(outcome.output.find(path.toStdString()), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find(c.said), std::string::npos) << outcome.output;
        // For a PNG the size comes from the header, without decoding the pixels. A missing or
        // unreadable image gives an invalid size and so fails the comparison.
        EXPECT_EQ(QImageReader(image).size(), c.image);
    }
}

// Values at the integer limits, in both dialects, through a check and a render: each ends in bounded
// time and memory with a message that names the object, its line and the limit, never the name the
// loading gives the form inside.
TEST_F(HostileInputs, ValuesAtTheIntegerLimitsAreCutWithObjectAndLine) {
    const std::string vcl = LOUPE_VCLLOUPE_PATH, fmx = LOUPE_FMXLOUPE_PATH;
    const QByteArray fmxHead = "object Form1: TForm1\n  Left = 0\n  Top = 0\n  ClientHeight = 480\n"
                               "  ClientWidth = 640\n";
    // Written with decimals, as floating-point properties; the messages are expected to show the
    // plain numbers, such as 2147483647.
    const QByteArray huge = "2147483647.000000000000000000", low = "-2147483648.000000000000000000";
    const struct {
        const char* label;
        const std::string& program;
        const char* file;
        QByteArray text;
        // One message per case, even where several values of the form are out of range; the others
        // are not checked.
        std::string said;
    } cases[] = {
        {"VCL form size", vcl, "size.dfm", FormWith("  Width = 2147483647\n  Height = -2147483648\n"),
         "Line 2: Form1.Width = 2147483647 lies beyond 1000000, the limit for positions and sizes: 1000000 "
         "is used"},
        {"VCL child position", vcl, "pos.dfm",
         ButtonWith("    Left = -2147483648\n    Top = 2147483647\n    Width = 2147483647\n"),
         "Line 5: B.Top = 2147483647 lies beyond 1000000"},
        {"VCL margins and constraints", vcl, "margins.dfm",
         ButtonWith("    AlignWithMargins = True\n    Align = alClient\n    Margins.Left = 2147483647\n"
                    "    Constraints.MinWidth = 2147483647\n"),
         "Line 6: B.Margins.Left = 2147483647 lies beyond 1000000"},
        {"FMX supplied control's size", fmx, "size.fmx",
         fmxHead + "  object RoundRect1: TRoundRect\n    Size.Width = " + huge +
             "\n    Size.Height = " + huge + "\n  end\nend\n",
         "Line 6: RoundRect1: its picture is 32767 x 32767 pixels, beyond the limit of 16384 pixels a side"},
        {"FMX supplied control inside the limit", fmx, "inside.fmx",
         fmxHead + "  object Viewport3D1: TViewport3D\n    Size.Width = 999999\n    Size.Height = 999999\n"
                   "  end\nend\n",
         "Line 6: Viewport3D1: its picture is 32767 x 32767 pixels"},
        {"FMX padding and margins", fmx, "padding.fmx",
         fmxHead + "  object ScrollBox1: TScrollBox\n    Padding.Left = " + low +
             "\n    Padding.Top = " + huge +
             "\n    Size.Width = 200\n    Size.Height = 200\n    object Button1: TButton\n"
             "      Align = Client\n      Margins.Right = " +
             low + "\n    end\n  end\nend\n",
         "Line 7: ScrollBox1.Padding.Left = -2147483648 lies beyond 1000000"},
        {"FMX positions", fmx, "position.fmx",
         fmxHead + "  object Button1: TButton\n    Position.X = " + huge + "\n    Position.Y = " + low +
             "\n    Size.Width = " + huge + "\n  end\nend\n",
         "Line 7: Button1.Position.X = 2147483647 lies beyond 1000000"},
        {"FMX scale", fmx, "scale.fmx",
         fmxHead + "  object Button1: TButton\n    Scale.X = 1E300\n    Scale.Y = -1E300\n"
                   "    Size.Width = 50000\n  end\nend\n",
         "Line 7: Button1.Scale.X = 1e+300 lies beyond 1000000"},
    };
    for (const auto& c : cases) {
        for (const char* command : {"--check", "--render"}) {
            SCOPED_TRACE(std::string(c.label) + " " + command);
            TempFiles files;
            const QString path = files.Write(QString::fromLatin1(c.file), c.text);
            // The render needs an output file as well. The command is compared as a std::string
            // below, since two char pointers would be compared by address.
            std::vector<std::string> args{command, path.toStdString()};
            if (command == std::string("--render"))
                args.insert(args.end(), {"-o", files.Path(QStringLiteral("out.png")).toStdString()});
            const Outcome outcome = RunProgram(args, files.Path(QStringLiteral("output.txt")), c.program);
            ASSERT_TRUE(outcome.ended)
                << (outcome.overMemory ? "took more memory than allowed" : "did not end in time");
            // The exit code is left open here, as it is not the same question for all cases and
            // both commands; what counts is that no signal, such as one from a crash, ended the
            // program.
            EXPECT_EQ(outcome.signal, 0) << outcome.output;
            EXPECT_NE(outcome.output.find(c.said), std::string::npos) << c.said << "\n" << outcome.output;
            EXPECT_EQ(outcome.output.find("frmDynaForm"), std::string::npos) << outcome.output;
            // UBSan by default prints its report and lets the program go on, so neither the exit
            // code nor a signal would reveal it.
            EXPECT_EQ(outcome.output.find("runtime error"), std::string::npos) << outcome.output; // UBSan
        }
    }
}

// The settings file the program reads at start is no settings file: a folder, a huge file, binary
// bytes. The program starts on the defaults at once and says so; the file stays as it was.
TEST_F(HostileInputs, SettingsFilesThatAreNoneAreLeftAsTheyAreAndTheDefaultsUsed) {
    const struct {
        const char* label;
        // Creates the unusable thing at the path of the settings file, whose parent folder already
        // exists.
        std::function<void(const QString&)> make;
        const char* said;
    } cases[] = {
        {"a folder", [](const QString& path) { QDir().mkpath(path); }, "sie ist keine gewöhnliche Datei"},
        {"97 MB",
         [](const QString& path) {
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.resize(97LL << 20);
         },
         "sie ist größer als 256 KB"},
        {"binary",
         [](const QString& path) {
             QFile file(path);
             if (file.open(QIODevice::WriteOnly))
                 file.write(QByteArray(4096, '\0'));
         },
         "sie ist keine INI-Datei in UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempFiles files;
        const QString config = files.Path(QStringLiteral("config"));
        // Must be the path the program itself forms below XDG_CONFIG_HOME, with its own file name
        // in it. At any other path the program would not meet the prepared file and the expected
        // message would be missing.
        const QString settings = config + QStringLiteral("/quillbyte/") +
                                 QFileInfo(QStringLiteral(LOUPE_VCLLOUPE_PATH)).fileName() +
                                 QStringLiteral(".INI");
        // Only the parent folder: the last part of the path is left for the case to make, as a
        // folder or as a file.
        QDir().mkpath(QFileInfo(settings).path());
        c.make(settings);
        const QFileInfo before(settings);
        const QString form = files.Write(QStringLiteral("Form1.dfm"), HelloText());
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        // Set in the test process, because RunProgram passes no environment of its own and the
        // child inherits this one.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        const Outcome outcome =
            RunProgram({"--check", form.toStdString()}, files.Path(QStringLiteral("output.txt")));
        // Set back before the first assertion, which may leave the test early.
        qputenv("XDG_CONFIG_HOME", saved);
        ASSERT_TRUE(outcome.ended) << (outcome.overMemory ? "took more memory than allowed"
                                                          : "did not end in time");
        // Settings that cannot be read are reported but are no error of the form, so the check
        // still ends with 0.
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        // The wording is expected in German although RunProgram adds --lang en to the arguments.
        EXPECT_NE(outcome.output.find("Die Einstellungsdatei " + settings.toStdString() +
                                      " wurde nicht gelesen: " + c.said),
                  std::string::npos)
            << outcome.output;
        EXPECT_EQ(QFileInfo(settings).lastModified(), before.lastModified());
        EXPECT_EQ(QFileInfo(settings).size(), before.size());
    }
}

} // namespace

// The forms inside programs and resource files built here by a real toolchain (MinGW-w64's windres
// and gcc; skipped where they are not installed): a 32-bit and a 64-bit program and a .res file
// whose RCDATA resources hold the example project's forms as Delphi links them, bare streams named
// after their classes. Then damaged copies of them, each with the error it must give.
#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/programresources.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/mingwprograms.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Qt::Literals::StringLiterals;
using namespace classlib::streaming;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string_view View(const QByteArray& bytes) {
    return {bytes.constData(), size_t(bytes.size())};
}

// The example project's two forms (and a package list, when given) linked into programs.
class ProgramsBuilt : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString missing = testsupport::MissingMinGwTool(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString() << " is not installed (Debian's MinGW-w64 packages)";
        const QString project = testsupport::SourceDir() + u"/examples/vcl/Project/"_s;
        main_ = testsupport::BareFormStream(project + u"MainForm.dfm"_s);
        frame_ = testsupport::BareFormStream(project + u"FrameAddress.dfm"_s);
        mainText_ = classlib::ResourceFormToText(View(main_));
    }

    testsupport::BuiltPrograms Build(const QByteArray& packageInfo = {}) {
        std::vector<testsupport::FormResourceSource> resources = {{u"TFORMMAIN"_s, main_},
                                                                  {u"TFRAMEADDRESS"_s, frame_}};
        if (!packageInfo.isEmpty())
            resources.push_back({u"PACKAGEINFO"_s, packageInfo});
        const testsupport::BuiltPrograms built = testsupport::BuildPrograms(folder_.path(), resources);
        EXPECT_FALSE(built.exe32.isEmpty()) << "the toolchain failed in " << folder_.path().toStdString();
        return built;
    }

    QTemporaryDir folder_;
    QByteArray main_, frame_;
    std::string mainText_;
};

TEST_F(ProgramsBuilt, ProgramsAndResourceFilesListTheirFormsAndHandThemOutWhole) {
    const testsupport::BuiltPrograms built = Build();
    const struct {
        QString file;
        ResourceContainer container;
    } cases[] = {{built.exe32, ResourceContainer::Pe32},
                 {built.exe64, ResourceContainer::Pe64},
                 {built.res, ResourceContainer::Res}};
    for (const auto& c : cases) {
        const QByteArray bytes = ReadAll(c.file);
        const ProgramResources read = ReadProgramResources(View(bytes));
        EXPECT_EQ(read.container, c.container) << c.file.toStdString();
        ASSERT_EQ(read.forms.size(), 2u) << c.file.toStdString();
        EXPECT_EQ(read.forms[0].name, "TFORMMAIN");
        EXPECT_EQ(read.forms[0].rootClass, "TFormMain");
        EXPECT_EQ(read.forms[0].rootName, "FormMain");
        EXPECT_EQ(read.forms[0].size, size_t(main_.size()));
        EXPECT_EQ(read.forms[1].rootClass, "TFrameAddress");
        EXPECT_EQ(read.forms[0].language, 0x409); // windres's default, US English
        EXPECT_EQ(read.framework, Framework::Vcl);
        // The stream handed out reads as the form file does, and is found by name or class.
        EXPECT_EQ(classlib::ResourceFormToText(FormStream(View(bytes), read.forms[0])), mainText_);
        EXPECT_EQ(FindForm(read, "tformmain"), &read.forms[0]);
        EXPECT_EQ(FindForm(read, "TFrameAddress"), &read.forms[1]);
        EXPECT_EQ(FindForm(read, "TFormGone"), nullptr);
    }
    // Neither a program nor a resource file: a form file itself.
    EXPECT_EQ(ContainerOf(View(main_)), ResourceContainer::None);
    EXPECT_THROW(ReadProgramResources(View(main_)), classlib::EReadError);
}

// Real forms of the corpus, binary and text, linked into one program: each reads back as the text
// of its form file.
TEST_F(ProgramsBuilt, CorpusFormsReadBackAsTheirFormFiles) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    std::vector<testsupport::FormResourceSource> resources;
    std::map<std::string, std::string> texts; // by resource name: a directory lists names sorted
    for (const QString& kind : {u"dfm-binary"_s, u"dfm-text"_s}) {
        int taken = 0;
        for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(kind)) {
            if (testsupport::IsDamaged(file) || taken == 12)
                continue;
            const QByteArray stream = testsupport::BareFormStream(file.path);
            const QString name = u"F%1"_s.arg(resources.size());
            try {
                texts[name.toStdString()] = classlib::ResourceFormToText(View(stream));
            } catch (const classlib::EReadError&) {
                continue; // a form the converter refuses is the streaming tests' business
            }
            resources.push_back({name, stream});
            ++taken;
        }
    }
    ASSERT_FALSE(resources.empty());
    const testsupport::BuiltPrograms built = testsupport::BuildPrograms(folder_.path(), resources);
    ASSERT_FALSE(built.exe64.isEmpty());
    for (const QString& program : {built.exe32, built.exe64, built.res}) {
        const QByteArray bytes = ReadAll(program);
        const ProgramResources read = ReadProgramResources(View(bytes));
        ASSERT_EQ(read.forms.size(), resources.size()) << program.toStdString();
        for (size_t i = 0; i < read.forms.size(); ++i)
            EXPECT_EQ(classlib::ResourceFormToText(FormStream(View(bytes), read.forms[i])),
                      texts[read.forms[i].name])
                << program.toStdString() << ' ' << read.forms[i].name;
    }
}

// A package list naming FireMonkey's units makes the program one for fmxloupe, whatever its forms.
TEST_F(ProgramsBuilt, PackageInfoTellsTheFramework) {
    // Flags, the count of units contained, then each unit's flags, hash and name.
    QByteArray info = QByteArray::fromHex("0000000002000000");
    for (const char* unit : {"FMX.Forms", "FMX.Types"})
        info += QByteArray::fromHex("1009") + QByteArray(unit) + '\0';
    const QByteArray bytes = ReadAll(Build(info).exe64);
    EXPECT_EQ(ReadProgramResources(View(bytes)).framework, Framework::FireMonkey);
}

QByteArray Le32(quint32 value) {
    const char le[4] = {char(value), char(value >> 8), char(value >> 16), char(value >> 24)};
    return QByteArray(le, 4);
}

void Put32(QByteArray& bytes, qsizetype at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

std::string ErrorOf(const QByteArray& bytes) {
    try {
        ReadProgramResources(View(bytes));
    } catch (const classlib::EReadError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(ProgramsBuilt, DamagedCopiesSayWhatIsWrongAndWhere) {
    const testsupport::BuiltPrograms built = Build();
    const QByteArray exe = ReadAll(built.exe64);
    const QByteArray res = ReadAll(built.res);
    const ProgramResources read = ReadProgramResources(View(exe));
    ASSERT_EQ(read.forms.size(), 2u);
    // The data entry of TFORMMAIN: its address, then its size, code page and a reserved 0.
    const qsizetype sizeField = exe.indexOf(Le32(quint32(read.forms[0].size)) + QByteArray(8, '\0'));
    ASSERT_GT(sizeField, 0);
    // Before it, the type directory's RCDATA entry: id 10, then the name directory (high bit set).
    qsizetype typeEntry = -1;
    for (qsizetype at = std::max<qsizetype>(0, sizeField - 4096); at + 8 <= sizeField && typeEntry < 0; ++at)
        if (exe.mid(at, 4) == Le32(10) && (quint8(exe[at + 7]) & 0x80) && exe[at + 6] == 0 &&
            exe[at + 5] == 0)
            typeEntry = at;
    ASSERT_GT(typeEntry, 0);
    const qsizetype peHeader = qsizetype(quint8(exe[0x3C]) | quint8(exe[0x3D]) << 8);
    QByteArray beyond = exe;
    Put32(beyond, sizeField, 0x7FFFFFFF);
    QByteArray loop = exe;
    Put32(loop, typeEntry + 4, 0x80000000); // the name directory is the root directory again
    QByteArray overlap = exe;
    Put32(overlap, sizeField, quint32(read.forms[1].offset - read.forms[0].offset + 8));
    QByteArray resCut = res.left(res.size() - 200);
    QByteArray resHeader = res;
    Put32(resHeader, 0x24, 4); // the first form's header size: less than a header holds
    const struct {
        const char* damage;
        const QByteArray& bytes;
        const char* error;
    } cases[] = {
        {"a resource beyond the end", beyond, "the resource TFORMMAIN lies beyond the end of the file"},
        {"a directory that loops", loop, "the resource directory loops back to itself at offset"},
        {"resources that overlap", overlap, "the resources TFORMMAIN and TFRAMEADDRESS overlap at offset"},
        {"a cut program", exe.left(read.forms[0].offset + 100), "lies beyond the end of the file"},
        {"a cut resource file", resCut,
         "the resource TFRAMEADDRESS lies beyond the end of the file at offset"},
        {"a header too small", resHeader, "a resource header of 4 bytes at offset 32"},
        {"an optional header beyond the end", exe.left(peHeader + 40),
         "the optional header lies beyond the end of the file at offset"},
    };
    for (const auto& c : cases)
        EXPECT_NE(ErrorOf(c.bytes).find(c.error), std::string::npos) << c.damage << ": " << ErrorOf(c.bytes);
}

} // namespace

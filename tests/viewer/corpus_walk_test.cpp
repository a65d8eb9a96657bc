// The console commands' work over every form of the corpus, in this process: what `--rewritten`
// (both looks) and `--report` print comes from the engine's text pipeline, and `--text` of a binary
// form from the program file's own conversion, which must print what the engine reads. The programs
// themselves run on a sample of each kind in corpus_programs.sh; one process per corpus file would
// spend the suite's time on starting programs.
#include "classlib/errors.h"
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/pipeline.h"
#include "tests/testsupport/corpus.h"
#include "viewer/cli/streamcommands.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

using namespace engine;

namespace {

// The dialect whose program reads a corpus kind: dfm-text and dfm-binary VCL, fmx-* FMX.
const Dialect& DialectOf(const testsupport::CorpusFile& file) {
    return file.kind.startsWith(QLatin1String("fmx")) ? FmxDialect() : VclDialect();
}

bool IsRootHeader(const QString& line) {
    static const QRegularExpression header(QStringLiteral("^(object|inherited|inline) "));
    return header.match(line).hasMatch();
}

// The error a run raises, or nothing.
template <class Run> std::optional<std::string> ErrorOf(Run&& run) {
    try {
        run();
    } catch (const classlib::Exception& e) {
        return e.message().toStdString();
    }
    return std::nullopt;
}

} // namespace

// `--rewritten`, `--rewritten --designtime` and `--report` of every form (binary ones and platform
// views included): each succeeds and the rewritten text starts with the root header; a damaged
// form may fail, with an error.
TEST(CorpusWalk, EveryFormRewritesInBothLooksAndReports) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    std::vector<testsupport::CorpusFile> files = testsupport::CorpusFiles(QStringLiteral("dfm-"));
    for (const auto& f : testsupport::CorpusFiles(QStringLiteral("fmx-")))
        files.push_back(f);
    ASSERT_FALSE(files.empty());
    const struct {
        const char* mode;
        std::optional<bool> runtime; // none: the report, read with the default options
    } modes[] = {{"--rewritten", true}, {"--rewritten --designtime", false}, {"--report", std::nullopt}};
    int checked = 0;
    for (const auto& f : files) {
        for (const auto& m : modes) {
            TDFMView view(DialectOf(f));
            PreparedForm form;
            const auto error = ErrorOf([&] {
                form = PrepareFormText(view.Lists, f.path,
                                       m.runtime ? RewriteOptions{*m.runtime, FixedWidthText}
                                                 : RewriteOptions{});
            });
            if (error) {
                EXPECT_TRUE(testsupport::IsDamaged(f))
                    << m.mode << ' ' << f.name.toStdString() << ": " << *error;
                continue;
            }
            ++checked;
            if (!m.runtime)
                continue;
            EXPECT_TRUE(form.text.Count() > 0 && IsRootHeader(form.text[0]))
                << m.mode << ' ' << f.name.toStdString() << ": "
                << (form.text.Count() > 0 ? form.text[0].left(80).toStdString() : std::string("(empty)"));
        }
    }
    EXPECT_GT(checked, 0);
}

// `--text` of a binary form is the program file's conversion, without Qt; it prints what the
// engine's reading gives, line for line, and a malformed form raises the engine's error.
TEST(CorpusWalk, BinaryFormsPrintWhatTheEngineReads) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    int binaries = 0;
    QDirIterator it(testsupport::CorpusDir(), {QStringLiteral("*.dfm")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.read(1) != "\xFF")
            continue;
        ++binaries;
        char* printed = nullptr;
        std::size_t size = 0;
        std::FILE* out = open_memstream(&printed, &size);
        ASSERT_NE(out, nullptr);
        bool handled = false;
        const auto launcherError =
            ErrorOf([&] { handled = viewer::PrintBinaryFormText(path.toStdString(), out); });
        std::fclose(out);
        const std::string launcherText(printed, size);
        std::free(printed);

        TStringList text;
        const auto engineError = ErrorOf([&] { ReadFormText(path, text); });
        std::string engineText;
        for (int i = 0; i < text.Count(); ++i)
            engineText += text[i].toStdString() + '\n';
        EXPECT_TRUE(handled || launcherError) << path.toStdString() << ": left to the engine";
        EXPECT_EQ(launcherError, engineError) << path.toStdString();
        EXPECT_EQ(launcherText, engineError ? std::string() : engineText) << path.toStdString();
    }
    EXPECT_GT(binaries, 0);
}

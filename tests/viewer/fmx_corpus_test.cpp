// fmxloupe's commands that create forms, over every .fmx of the corpus (platform views included,
// merged into their masters), in this process: `--check` in both looks reports no form FAILED and
// no "Fehler: " line, and `--render` of each form makes its image.
#include "classlib/fmx/fmxlibrary.h"
#include "engine/dialect.h"
#include "tests/testsupport/corpus.h"
#include "viewer/cli/commandline.h"
#include "viewer/cli/formcheck.h"
#include "viewer/cli/render.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

TEST(FmxCorpus, EveryFormChecksInBothLooksAndRenders) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    fmx::InstallFmxLibrary();
    const std::vector<testsupport::CorpusFile> files = testsupport::CorpusFiles(QStringLiteral("fmx-"));
    ASSERT_FALSE(files.empty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const testsupport::CorpusFile& f : files) {
        const bool damaged = testsupport::IsDamaged(f);
        for (const bool designtime : {false, true}) {
            QString printed, progress;
            QTextStream out(&printed), log(&progress);
            const viewer::FormCheckSummary summary =
                viewer::CheckForms({f.path}, designtime, engine::FmxDialect(), out, log);
            out.flush();
            if (damaged)
                continue;
            EXPECT_EQ(summary.failed, 0) << printed.toStdString();
            EXPECT_FALSE(printed.contains(QStringLiteral("Fehler: "))) << printed.toStdString();
        }
        viewer::CommandLine render;
        render.command = viewer::Command::Render;
        render.file = f.path;
        render.output = dir.filePath(QStringLiteral("form.png"));
        QString errors;
        QTextStream err(&errors);
        const int result = viewer::RenderForm(render, engine::FmxDialect(), err);
        err.flush();
        if (damaged)
            continue;
        EXPECT_EQ(result, 0) << f.name.toStdString() << ": " << errors.toStdString();
        EXPECT_GT(QFileInfo(render.output).size(), 0) << f.name.toStdString();
    }
}

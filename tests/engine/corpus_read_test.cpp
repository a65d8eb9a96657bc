// Every form of the corpus reads into a working text whose first line is the root header.
#include "classlib/errors.h"
#include "engine/formtext.h"
#include "tests/testsupport/corpus.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CorpusRead, EveryTextFormReads) {
    // Both lists are fetched after this check, so the assertion below judges only a corpus that is
    // there.
    LOUPE_SKIP_WITHOUT_CORPUS();
    std::vector<testsupport::CorpusFile> files = testsupport::CorpusFiles(QStringLiteral("dfm-text"));
    for (const auto& f : testsupport::CorpusFiles(QStringLiteral("fmx")))
        files.push_back(f);
    // With no files the loop would run zero times and the test would pass without having read a
    // form.
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        TStringList text;
        try {
            ReadFormText(f.path, text);
        } catch (const classlib::Exception& e) {
            // An exception is accepted only from a file marked as damaged. For any other file
            // ADD_FAILURE records it and the loop goes on, so one run names each form that fails
            // this way.
            if (!testsupport::IsDamaged(f))
                ADD_FAILURE() << f.name.toStdString() << ": " << e.what();
            continue;
        }
        // Being an ASSERT, this ends the whole test at the first text of fewer than two lines, and
        // so guards text[0] below.
        ASSERT_GT(text.Count(), 1) << f.name.toStdString();
        const QString& root = text[0];
        EXPECT_TRUE(root.startsWith(QLatin1String("object ")) ||
                    root.startsWith(QLatin1String("inherited ")) || root.startsWith(QLatin1String("inline ")))
            << f.name.toStdString() << ": " << root.toStdString();
        EXPECT_FALSE(RootClassText(text).isEmpty()) << f.name.toStdString();
    }
}

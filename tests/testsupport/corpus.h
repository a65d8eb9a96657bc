#pragma once
// The corpus of real form files, found through its MANIFEST.tsv. It is optional: the tests that read
// it skip themselves when it is missing, saying where they looked.

#include <QString>
#include <string>
#include <vector>

namespace testsupport {

struct CorpusFile {
    QString path; // absolute
    QString kind; // dfm-text, dfm-binary, fmx-master, fmx-view
    QString name; // repository-relative, for messages
};

// The corpus folder: LOUPE_CORPUS from the environment, else the build's LOUPE_CORPUS_DIR.
QString CorpusDir();
// Whether the corpus folder holds a manifest.
bool HaveCorpus();
// One line for a skipped test: where the corpus was looked for and how to name another.
std::string CorpusMissing();
// Free Pascal's reference converter, kept beside the corpus (tools/dfmconv); it may be missing.
QString ReferenceConverter();
QString SourceDir();
// Rows of the manifest whose kind starts with kindPrefix ("" for all).
std::vector<CorpusFile> CorpusFiles(const QString& kindPrefix = {});
// Whether the file is listed in damaged_forms.txt: no reader can read it, and it must fail cleanly.
bool IsDamaged(const CorpusFile& file);

} // namespace testsupport

// Skips the running test when there is no corpus.
#define LOUPE_SKIP_WITHOUT_CORPUS()                                                                          \
    do {                                                                                                     \
        if (!::testsupport::HaveCorpus())                                                                    \
            GTEST_SKIP() << ::testsupport::CorpusMissing();                                                  \
    } while (false)

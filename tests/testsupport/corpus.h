#pragma once
// The shared corpus of real form files, found through its MANIFEST.tsv.

#include <QString>
#include <vector>

namespace testsupport {

struct CorpusFile {
    QString path; // absolute
    QString kind; // dfm-text, dfm-binary, fmx-master, fmx-view
    QString name; // repository-relative, for messages
};

QString SharedDir();
QString SourceDir();
// Rows of the manifest whose kind starts with kindPrefix ("" for all).
std::vector<CorpusFile> CorpusFiles(const QString& kindPrefix = {});
// Whether the file is listed in damaged_forms.txt: no reader can read it, and it must fail cleanly.
bool IsDamaged(const CorpusFile& file);

} // namespace testsupport

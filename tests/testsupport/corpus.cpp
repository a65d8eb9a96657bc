/*
 * Finds the corpus and turns its MANIFEST.tsv into a list of form files. The corpus paths all
 * start from CorpusDir, which reads the environment at each call. A manifest that cannot be opened
 * gives an empty list, so a test has to ask HaveCorpus to tell a missing corpus from one without
 * matches.
 */
#include "tests/testsupport/corpus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

QString CorpusDir() {
    const QByteArray env = qgetenv("LOUPE_CORPUS");
    // An empty variable counts as unset. cleanPath drops a trailing slash, so callers append their
    // own.
    return QDir::cleanPath(env.isEmpty() ? QStringLiteral(LOUPE_CORPUS_DIR) : QString::fromLocal8Bit(env));
}

bool HaveCorpus() {
    return QFileInfo::exists(CorpusDir() + QStringLiteral("/MANIFEST.tsv"));
}

std::string CorpusMissing() {
    return "no corpus at " + CorpusDir().toStdString() +
           " (no MANIFEST.tsv); LOUPE_CORPUS or the CMake variable LOUPE_CORPUS_DIR names one";
}

QString ReferenceConverter() {
    return QDir::cleanPath(CorpusDir() + QStringLiteral("/../tools/dfmconv"));
}

QString SourceDir() {
    return QStringLiteral(LOUPE_SOURCE_DIR);
}

std::vector<CorpusFile> CorpusFiles(const QString& kindPrefix) {
    const QString corpus = CorpusDir() + QLatin1Char('/');
    QFile manifest(corpus + QStringLiteral("MANIFEST.tsv"));
    std::vector<CorpusFile> files;
    if (!manifest.open(QIODevice::ReadOnly))
        return files;
    manifest.readLine(); // header
    while (!manifest.atEnd()) {
        // trimmed takes off the line end, which would otherwise stick to the last column.
        const QStringList cols = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
        if (cols.size() < 4 || !cols[3].startsWith(kindPrefix))
            continue;
        // The repository a/b lies in the folder a__b; the name shown in messages keeps the slash.
        QString repo = cols[0];
        repo.replace(QLatin1Char('/'), QStringLiteral("__"));
        files.push_back(
            {corpus + repo + QLatin1Char('/') + cols[2], cols[3], cols[0] + QLatin1Char(':') + cols[2]});
    }
    return files;
}

bool IsDamaged(const CorpusFile& file) {
    // Read once, at the first call. Only the part before a line's first tab is the path, written
    // with the folder name as stored on disk (a__b/...), so that it equals CorpusFile::path.
    static const QStringList damaged = [] {
        QStringList paths;
        QFile list(SourceDir() + QStringLiteral("/tests/testsupport/damaged_forms.txt"));
        if (list.open(QIODevice::ReadOnly))
            for (const QByteArray& line : list.readAll().split('\n'))
                if (!line.startsWith('#') && !line.trimmed().isEmpty())
                    paths.append(CorpusDir() + QLatin1Char('/') +
                                 QString::fromUtf8(line.split('\t').front()));
        return paths;
    }();
    return damaged.contains(file.path);
}

} // namespace testsupport

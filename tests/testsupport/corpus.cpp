#include "tests/testsupport/corpus.h"

#include <QDir>
#include <QFile>

namespace testsupport {

QString SharedDir() {
    const QByteArray env = qgetenv("LOUPE_SHARED_DIR");
    return QDir::cleanPath(env.isEmpty() ? QStringLiteral(LOUPE_SHARED_DIR) : QString::fromLocal8Bit(env));
}

QString SourceDir() {
    return QStringLiteral(LOUPE_SOURCE_DIR);
}

std::vector<CorpusFile> CorpusFiles(const QString& kindPrefix) {
    const QString corpus = SharedDir() + QStringLiteral("/corpus/");
    QFile manifest(corpus + QStringLiteral("MANIFEST.tsv"));
    std::vector<CorpusFile> files;
    if (!manifest.open(QIODevice::ReadOnly))
        return files;
    manifest.readLine(); // header
    while (!manifest.atEnd()) {
        const QStringList cols = QString::fromUtf8(manifest.readLine()).trimmed().split(QLatin1Char('\t'));
        if (cols.size() < 4 || !cols[3].startsWith(kindPrefix))
            continue;
        QString repo = cols[0];
        repo.replace(QLatin1Char('/'), QStringLiteral("__"));
        files.push_back(
            {corpus + repo + QLatin1Char('/') + cols[2], cols[3], cols[0] + QLatin1Char(':') + cols[2]});
    }
    return files;
}

bool IsDamaged(const CorpusFile& file) {
    static const QStringList damaged = [] {
        QStringList paths;
        QFile list(SourceDir() + QStringLiteral("/tests/testsupport/damaged_forms.txt"));
        if (list.open(QIODevice::ReadOnly))
            for (const QByteArray& line : list.readAll().split('\n'))
                if (!line.startsWith('#') && !line.trimmed().isEmpty())
                    paths.append(SharedDir() + QStringLiteral("/corpus/") +
                                 QString::fromUtf8(line.split('\t').front()));
        return paths;
    }();
    return damaged.contains(file.path);
}

} // namespace testsupport

// Any bytes as a project file (.dpr, .dpk, .dproj, .cbproj, .groupproj, chosen by the first byte):
// the project model reads what it can and lists the rest as problems, never a crash or a hang.
#include "engine/project.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kExtensions[] = {".dpr", ".dpk", ".dproj", ".cbproj", ".groupproj"};
    static QTemporaryDir folder;
    if (size == 0 || !folder.isValid())
        return 0;
    const QString path = folder.filePath(QStringLiteral("Fuzzed") + QLatin1String(kExtensions[data[0] % 5]));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();
    const engine::Project project = engine::ReadProject(path);
    (void)project.Title();
    return 0;
}

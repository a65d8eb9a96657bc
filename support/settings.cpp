#include "support/settings.h"

#include "support/texthelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

// The INI reader's templates are compiled here, in their one user.
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

QString& StoredPath() {
    static QString path;
    return path;
}

QString WithIniExtension(const QString& fileName) {
    return QFileInfo(fileName).completeBaseName() + u".INI"_s;
}

QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

} // namespace

QString VclSettingsPath(const QString& programFile, const QString& appDataFolder, DriveKind driveKind) {
    const QFileInfo program(programFile);
    if (driveKind == DriveKind::Mobile)
        return IncludeTrailingPathDelimiter(program.path()) + WithIniExtension(program.fileName());
    return IncludeTrailingPathDelimiter(appDataFolder) + u"quillbyte"_s + PathDelimiter +
           WithIniExtension(program.fileName());
}

QString ProgramSettingsPath() {
    const QString program = QCoreApplication::applicationFilePath();
    return VclSettingsPath(program, AppDataFolder(), DriveKindOf(QFileInfo(program).path()));
}

void InitSettings() {
    StoredPath() = ProgramSettingsPath();
    QDir().mkpath(QFileInfo(StoredPath()).path());
    // Dates on the shown forms read as on a German desktop: "." and ":" and German month names.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

const QString& SettingsFilePath() {
    return StoredPath();
}

QString ReadSetting(const QString& path, const QString& section, const QString& key,
                    const QString& fallback) {
    if (section.isEmpty() || key.isEmpty())
        return {};
    CSimpleIniA ini(true);
    if (ini.LoadFile(QFile::encodeName(path).constData()) < 0)
        return fallback;
    const char* value = ini.GetValue(Utf8(section).constData(), Utf8(key).constData(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

bool WriteSetting(const QString& path, const QString& section, const QString& key, const QString& value) {
    CSimpleIniA ini(true);
    const QByteArray file = QFile::encodeName(path);
    // A missing file starts empty; one that exists but cannot be read must not be overwritten.
    if (QFileInfo::exists(path) && ini.LoadFile(file.constData()) < 0)
        return false;
    if (ini.SetValue(Utf8(section).constData(), Utf8(key).constData(), Utf8(value).constData()) < 0)
        return false;
    return ini.SaveFile(file.constData(), false) >= 0;
}

QString WriteFailureMessage(const QString& path) {
    return u"Nach "_s + path +
           u" konnte nicht geschrieben werden!\r\rMöglicherweise bestehen keine Schreibrechte des Anwenders."_s;
}

} // namespace support

#include "support/settings.h"

#include "support/platform.h"
#include "support/texthelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <map>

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
    // Only the last suffix is dropped: "viewer.1.exe" gives "viewer.1.INI", and "viewer" gives
    // "viewer.INI".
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
    // Also before the application object exists: plug-ins, loaded first, are remembered here.
    const QString program = QCoreApplication::instance()
                                ? QCoreApplication::applicationFilePath()
                                : QFile::decodeName(QByteArray::fromStdString(platform::ProgramFile()));
    return VclSettingsPath(program, AppDataFolder(), DriveKindOf(QFileInfo(program).path()));
}

void InitSettingsPath() {
    StoredPath() = ProgramSettingsPath();
    QDir().mkpath(QFileInfo(StoredPath()).path());
    SettingsProblem(StoredPath()); // reads the file, once
}

void InitSettings() {
    InitSettingsPath();
    // Dates on the shown forms read as on a German desktop: "." and ":" and German month names.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

const QString& SettingsFilePath() {
    return StoredPath();
}

namespace {

// A settings file is a few KB: one far larger is no settings file of ours and is not read, so that
// it costs the start no time and memory.
constexpr qint64 kMaxSettingsBytes = 256 * 1024;

// One settings file as read once: its keys, and whether the file may be written over.
struct SettingsState {
    CSimpleIniA ini{true};
    QDateTime readTime; // the file's time of change when it was read; invalid when there was none
    qint64 readSize = -1;
    // Why it was not read, as the code words it (translated when shown), with its %1: the file stays as
    // it is until a write must replace it.
    const char* problem = nullptr;
    QString problemArg;
};

std::map<QString, SettingsState>& States() {
    static std::map<QString, SettingsState> states; // user-interface thread only
    return states;
}

// Reads the file into state, or notes why not: not a regular file (a folder, a pipe, a device), too
// large, or not an INI text (NUL bytes, no UTF-8).
void ReadInto(const QString& path, SettingsState& state) {
    state.ini.Reset();
    state.problem = nullptr;
    state.problemArg.clear();
    const QFileInfo file(path);
    state.readTime = file.exists() ? file.lastModified() : QDateTime();
    state.readSize = file.exists() ? file.size() : -1;
    if (!file.exists() && !file.isSymLink())
        return;
    if (!file.isFile()) {
        state.problem = QT_TRANSLATE_NOOP("Settings", "sie ist keine gewöhnliche Datei");
        return;
    }
    if (file.size() > kMaxSettingsBytes) {
        state.problem = QT_TRANSLATE_NOOP("Settings", "sie ist größer als %1 KB");
        state.problemArg = QString::number(kMaxSettingsBytes / 1024);
        return;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        state.problem = QT_TRANSLATE_NOOP("Settings", "sie kann nicht gelesen werden (%1)");
        state.problemArg = in.errorString();
        return;
    }
    const QByteArray bytes = in.read(kMaxSettingsBytes + 1);
    if (bytes.size() > kMaxSettingsBytes) {
        state.problem = QT_TRANSLATE_NOOP("Settings", "sie ist größer als %1 KB");
        state.problemArg = QString::number(kMaxSettingsBytes / 1024);
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless); // a cut sequence at the end too
    const QString decoded = utf8(bytes);                  // only to find out whether it is UTF-8
    Q_UNUSED(decoded);
    if (bytes.contains('\0') || utf8.hasError() ||
        state.ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0) {
        state.ini.Reset();
        state.problem = QT_TRANSLATE_NOOP("Settings", "sie ist keine INI-Datei in UTF-8");
    }
}

SettingsState& StateOf(const QString& path) {
    auto [at, fresh] = States().try_emplace(path);
    if (fresh)
        ReadInto(path, at->second);
    return at->second;
}

// A free name beside path for the file kept as it was: "<name>.bak", else "<name>.bak2", ...
QString BackupName(const QString& path) {
    QString name = path + u".bak"_s;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = path + u".bak"_s + QString::number(n);
    return name;
}

} // namespace

QString ReadSetting(const QString& path, const QString& section, const QString& key,
                    const QString& fallback) {
    if (section.isEmpty() || key.isEmpty())
        return {};
    const char* value = StateOf(path).ini.GetValue(Utf8(section).constData(), Utf8(key).constData(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

void ReloadSettings(const QString& path) {
    States().erase(path);
}

QString SettingsProblem(const QString& path) {
    const SettingsState& state = StateOf(path);
    if (!state.problem)
        return {};
    QString why = QCoreApplication::translate("Settings", state.problem);
    if (why.contains(u"%1"_s))
        why = why.arg(state.problemArg);
    return QCoreApplication::translate("Settings",
                                       "Die Einstellungsdatei %1 wurde nicht gelesen: %2. Das Programm "
                                       "startet mit den Vorgaben; die Datei bleibt, wie sie ist, und "
                                       "wird vor dem ersten Speichern in %3 umbenannt.")
        .arg(path, why, BackupName(path));
}

bool WriteSettings(const QString& path, const QString& section,
                   const std::vector<std::pair<QString, QString>>& values) {
    SettingsState& state = StateOf(path);
    const QFileInfo file(path);
    // Another copy of the program wrote the file since it was read: its keys are kept.
    if (!state.problem &&
        (file.exists() ? file.lastModified() != state.readTime || file.size() != state.readSize
                       : state.readSize >= 0))
        ReadInto(path, state);
    const QByteArray sectionName = Utf8(section);
    const bool changes = std::any_of(values.begin(), values.end(), [&](const auto& entry) {
        const char* now = state.ini.GetValue(sectionName.constData(), Utf8(entry.first).constData(), nullptr);
        return !now || QString::fromUtf8(now) != entry.second;
    });
    if (!changes)
        return true;
    if (state.problem) {
        // The file that was not read is kept under another name; the new one starts from the defaults.
        if ((file.exists() || file.isSymLink()) && !QFile::rename(path, BackupName(path)))
            return false;
        state.ini.Reset();
        state.problem = nullptr;
        state.problemArg.clear();
    }
    std::string data;
    for (const auto& [key, value] : values)
        if (state.ini.SetValue(sectionName.constData(), Utf8(key).constData(), Utf8(value).constData()) < 0)
            return false;
    if (state.ini.Save(data, false) < 0)
        return false;
    // Whole or not at all: a program ended while it writes leaves the file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(data.data(), qint64(data.size())) != qint64(data.size()) || !out.commit())
        return false;
    const QFileInfo written(path);
    state.readTime = written.lastModified();
    state.readSize = written.size();
    return true;
}

bool WriteSetting(const QString& path, const QString& section, const QString& key, const QString& value) {
    return WriteSettings(path, section, {{key, value}});
}

QString WriteFailureMessage(const QString& path) {
    return QCoreApplication::translate("Settings",
                                       "Nach %1 konnte nicht geschrieben werden!\r\rMöglicherweise bestehen "
                                       "keine Schreibrechte des Anwenders.")
        .arg(path);
}

} // namespace support

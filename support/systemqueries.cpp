/*
 * Answers questions about the machine from Qt, the environment and Linux's sysfs. DriveKindOf goes
 * from a folder to its mounted device, from there through DiskOfDevice to a whole disk, and then
 * reads that disk's removable flag; a step that fails ends in Fixed. AppDataFolder and
 * ComputerName stand alone.
 */
#include "support/systemqueries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

namespace support {

namespace {

using namespace Qt::Literals::StringLiterals;

// "/dev/sdb1" -> "sdb": the whole disk, whose removable flag counts for its partitions too.
QString DiskOfDevice(const QString& device) {
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return {};
    const QString classDir = u"/sys/class/block/"_s + name;
    if (!QFileInfo::exists(classDir))
        return {};
    // The class entry is a link to a folder such as ".../block/sdb/sdb1", so a partition's parent
    // folder carries the disk's name.
    if (QFileInfo::exists(classDir + u"/partition"_s))
        return QFileInfo(QFileInfo(classDir).canonicalFilePath()).dir().dirName();
    return name;
}

} // namespace

DriveKind DriveKindOf(const QString& folder) {
    const QStorageInfo storage(folder);
    if (!storage.isValid())
        return DriveKind::Fixed;
    const QString disk = DiskOfDevice(QString::fromLocal8Bit(storage.device()));
    if (disk.isEmpty())
        return DriveKind::Fixed;
    QFile flag(u"/sys/block/"_s + disk + u"/removable"_s);
    if (!flag.open(QIODevice::ReadOnly))
        return DriveKind::Fixed;
    // The flag file ends in a line break, hence the trim before comparing.
    return flag.readAll().trimmed() == "1" ? DriveKind::Mobile : DriveKind::Fixed;
}

QString AppDataFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    const QString home = qEnvironmentVariable("HOME");
    return home.isEmpty() ? QString() : home + u"/.config"_s;
}

QString ComputerName() {
    return QSysInfo::machineHostName().left(255);
}

} // namespace support

// VCLStandIns: stand-ins for third-party components. Each class of the catalogue compiled in
// (class, ancestor, nearest standard class, kind) becomes its nearest standard class with its
// published properties read and its nested objects inside; a non-visual one is answered invisible.
// The user adds or overrides mappings in standins.ini in the settings folder, one "TMyEdit=TEdit" a
// line, read when the plug-in is loaded.
#include "classlib/embeddedtext.h"
#include "plugins/bundled/standins.h"
#include "plugins/sdk/loupeplugin.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace bundled {
std::vector<classlib::EmbeddedText> StandInCatalogue();
}

namespace {

using bundled::Kind;
using namespace Qt::Literals::StringLiterals;

// The catalogue's kinds; "other" rows (no components) are not in the data file.
Kind KindOf(const QString& kind) {
    return kind == "nonvisual"_L1 ? Kind::Invisible : Kind::Visual;
}

// Bases whose classes stay out: forms are roots, not objects on a form, and actions are read by the
// viewer itself.
bool Excluded(const QString& base) {
    static const QStringList excluded{u"TForm"_s,       u"TCustomForm"_s,   u"TDesignWindow"_s,
                                      u"TAction"_s,     u"TCustomAction"_s, u"TContainedAction"_s,
                                      u"TBasicAction"_s};
    return excluded.contains(base, Qt::CaseInsensitive);
}

// The user's mappings: "Class=StandardClass" lines of standins.ini in the settings folder; section
// lines and comments (";", "#") are passed over.
QString UserMappingsPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(u"quillbyte/standins.ini"_s);
}

void AddUserMappings(bundled::StandInTable& table) {
    QFile file(UserMappingsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.startsWith(u'['))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        const QString name = line.left(eq).trimmed();
        const QString target = line.mid(eq + 1).trimmed();
        if (eq > 0 && !name.isEmpty() && !target.isEmpty())
            table.Add({name, target, Kind::Auto, QString()});
    }
}

bundled::StandInTable& Table() {
    static bundled::StandInTable table = [] {
        bundled::StandInTable t;
        AddUserMappings(t); // before the catalogue: a user's mapping wins
        for (const classlib::EmbeddedText& text : bundled::StandInCatalogue()) {
            const QStringList lines = QString::fromUtf8(text.text).split(u'\n');
            for (qsizetype i = 1; i < lines.size(); ++i) { // the first line names the columns
                const QStringList f = lines[i].split(u'\t');
                if (f.size() >= 4 && !Excluded(f[2]))
                    t.Add({f[0], f[2], KindOf(f[3].trimmed()), QString()});
            }
        }
        return t;
    }();
    return table;
}

} // namespace

LOUPE_PLUGIN_EXPORT classlib::TMemoryStream* LOUPE_PLUGIN_CALL GetControlClassSupportList() {
    return bundled::ClassListStream(Table().Names());
}

LOUPE_PLUGIN_EXPORT classlib::TComponent* LOUPE_PLUGIN_CALL
GetWinControlFromClass(const unsigned char* className, classlib::TMemoryStream* objectBlock,
                       classlib::TComponent* placeholder, unsigned char* errorBuffer, int maxLength) {
    return LOUPE_PLUGIN_GUARD(errorBuffer, maxLength, {
        Table().Install(u"VCLStandIns"_s, QString());
        return Table().Supply(loupeplugin::FromShortString(className), *objectBlock, placeholder);
    });
}

#include "engine/ancestorfiles.h"

#include "engine/formmerge.h"
#include "engine/formtext.h"
#include "engine/rewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// How far above the form a project file is looked for, and how many folders and form files one
// search reads at most: a form in a huge tree must not make the load read the tree.
constexpr int kProjectLevelsUp = 3;
constexpr int kMaxFolders = 64;
constexpr int kMaxFormsPerFolder = 400;
constexpr qint64 kMaxUnitBytes = 8 * 1024 * 1024;
// Ranks a base form above any descendant that shares objects with the form looked at.
constexpr qsizetype kBaseFormBonus = 1000000;

QString ReadSmallFile(const QString& path) {
    NoteFileRead(path);
    QFile file(path);
    if (file.size() > kMaxUnitBytes || !file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Identifiers are ASCII; Latin-1 keeps every byte, whatever the unit's encoding.
    return QString::fromLatin1(bytes);
}

// The unit text without its comments, so that a commented-out uses entry or declaration is none.
QString WithoutComments(const QString& text) {
    static const QRegularExpression comments(u"\\{[^}]*\\}|\\(\\*.*?\\*\\)|//[^\\n]*|'[^'\\n]*'"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    return out.replace(comments, u" "_s);
}

QString Folded(const QString& path) {
    return QDir::cleanPath(path.toLower());
}

QString FolderOf(const QString& file) {
    return QFileInfo(file).absolutePath();
}

QString OtherExtension(const QString& extension) {
    return extension.compare(u".fmx"_s, Qt::CaseInsensitive) == 0 ? u".dfm"_s : u".fmx"_s;
}

} // namespace

AncestorFiles::AncestorFiles(const QString& formExtension, QStringList extraFolders)
    : formExtension_(formExtension), extraFolders_(std::move(extraFolders)) {}

QString AncestorFiles::AncestorClassIn(const QString& unitText, const QString& className) {
    const QRegularExpression declaration(u"\\b"_s + QRegularExpression::escape(className) +
                                             u"\\s*=\\s*class\\s*\\(\\s*([A-Za-z_][\\w.]*)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = declaration.match(WithoutComments(unitText));
    return match.hasMatch() ? match.captured(1).section(u'.', -1) : QString();
}

bool AncestorFiles::DeclaresClass(const QString& unitText, const QString& className) {
    const QRegularExpression declaration(u"\\b"_s + QRegularExpression::escape(className) +
                                             u"\\s*=\\s*class\\b(?!\\s*;)(?!\\s+of\\b)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return declaration.match(WithoutComments(unitText)).hasMatch();
}

QStringList AncestorFiles::UsedUnits(const QString& unitText) {
    static const QRegularExpression usesClause(u"\\buses\\b([^;]*);"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression inPath(u"\\s+in\\s+.*$"_s,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    QStringList units;
    // The paths after "in" are strings; the comment filter blanks strings, so the clause is read raw.
    static const QRegularExpression blockComments(u"\\{[^}]*\\}|\\(\\*.*?\\*\\)|//[^\\n]*"_s,
                                                  QRegularExpression::DotMatchesEverythingOption);
    QString text = unitText;
    text.replace(blockComments, u" "_s);
    for (auto it = usesClause.globalMatch(text); it.hasNext();) {
        for (QString entry : it.next().captured(1).split(u',')) {
            entry.replace(inPath, QString());
            entry = entry.trimmed();
            if (!entry.isEmpty() && !units.contains(entry, Qt::CaseInsensitive))
                units.append(entry);
        }
    }
    return units;
}

QStringList AncestorFiles::ProjectFolders(const QString& projectFile) {
    const QString text = ReadSmallFile(projectFile);
    const QDir base = QFileInfo(projectFile).absoluteDir();
    QStringList folders;
    auto add = [&](QString path) {
        path = path.trimmed().replace(u'\\', u'/');
        if (path.isEmpty() || path.contains("$("_L1))
            return;
        const QString folder = QDir::cleanPath(base.absoluteFilePath(path));
        if (!folders.contains(folder))
            folders.append(folder);
    };
    if (projectFile.endsWith(u".dproj"_s, Qt::CaseInsensitive)) {
        static const QRegularExpression searchPath(u"<DCC_UnitSearchPath>([^<]*)</DCC_UnitSearchPath>"_s);
        for (auto it = searchPath.globalMatch(text); it.hasNext();)
            for (const QString& path : it.next().captured(1).split(u';'))
                add(path);
        static const QRegularExpression compiled(u"<DCCReference\\s+Include=\"([^\"]+)\""_s);
        for (auto it = compiled.globalMatch(text); it.hasNext();)
            add(QFileInfo(it.next().captured(1).replace(u'\\', u'/')).path());
    } else {
        static const QRegularExpression unitPath(u"\\bin\\s+'([^']+)'"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
        for (auto it = unitPath.globalMatch(text); it.hasNext();)
            add(QFileInfo(it.next().captured(1).replace(u'\\', u'/')).path());
    }
    return folders;
}

QStringList AncestorFiles::Folders(const QString& fromFile) {
    QStringList folders{FolderOf(fromFile)};
    QDir dir(FolderOf(fromFile));
    for (int level = 0; level <= kProjectLevelsUp; ++level) {
        for (const QFileInfo& project :
             dir.entryInfoList({u"*.dpr"_s, u"*.dproj"_s, u"*.DPR"_s, u"*.DPROJ"_s}, QDir::Files))
            for (const QString& folder : ProjectFolders(project.absoluteFilePath()))
                if (!folders.contains(folder))
                    folders.append(folder);
        if (!dir.cdUp())
            break;
    }
    for (const QString& folder : extraFolders_)
        if (!folder.trimmed().isEmpty() && !folders.contains(QDir::cleanPath(folder.trimmed())))
            folders.append(QDir::cleanPath(folder.trimmed()));
    while (folders.size() > kMaxFolders)
        folders.removeLast();
    return folders;
}

QString AncestorFiles::FileIn(const QString& folder, const QString& name) {
    auto it = folderEntries_.find(folder);
    if (it == folderEntries_.end())
        it = folderEntries_.insert(folder, QDir(folder).entryList(QDir::Files));
    for (const QString& entry : *it)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    return {};
}

QString AncestorFiles::UnitText(const QString& unitFile) {
    if (unitFile.isEmpty())
        return {};
    auto it = unitTexts_.find(unitFile);
    if (it == unitTexts_.end())
        it = unitTexts_.insert(unitFile, ReadSmallFile(unitFile));
    return *it;
}

QString AncestorFiles::FormOfUnit(const QString& unitFile) {
    const QFileInfo unit(unitFile);
    for (const QString& extension : {formExtension_, OtherExtension(formExtension_)})
        if (const QString form = FileIn(unit.absolutePath(), unit.completeBaseName() + extension);
            !form.isEmpty())
            return form;
    return {};
}

const classlib::TStringList* AncestorFiles::Text(const QString& file) {
    auto it = texts_.find(file);
    if (it == texts_.end()) {
        auto text = std::make_shared<classlib::TStringList>(classlib::dupAccept, false);
        try {
            ReadFormText(file, *text);
        } catch (...) { // an unreadable candidate is no candidate
            text.reset();
        }
        it = texts_.insert(file, text);
    }
    return it->get();
}

QString AncestorFiles::RootClassOf(const QString& file) {
    const classlib::TStringList* text = Text(file);
    return text && !text->IsEmpty() ? RootClassText(*text) : QString();
}

QStringList AncestorFiles::FormFilesIn(const QString& folder) {
    QStringList forms;
    QDir dir(folder);
    for (const QString& extension : {formExtension_, OtherExtension(formExtension_)}) {
        const QStringList found =
            dir.entryList({u"*"_s + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : found) {
            // A platform view ("Unit1.iPad.fmx") is no form of its own.
            if (forms.size() < kMaxFormsPerFolder && QFileInfo(name).completeBaseName().count(u'.') == 0)
                forms.append(dir.filePath(name));
        }
    }
    return forms;
}

PartFile AncestorFiles::ByClass(const QString& fromFile, const QString& className) {
    PartFile part;
    part.className = className;
    const QStringList folders = Folders(fromFile);
    // The units the form's unit uses, where the unit of an ancestor or frame is named.
    const QString fromUnit = FileIn(FolderOf(fromFile), QFileInfo(fromFile).completeBaseName() + u".pas"_s);
    for (const QString& unitName : UsedUnits(UnitText(fromUnit)))
        for (const QString& folder : folders) {
            const QString unit = FileIn(folder, unitName + u".pas"_s);
            if (unit.isEmpty() || !DeclaresClass(UnitText(unit), className))
                continue;
            if (const QString form = FormOfUnit(unit); !form.isEmpty() && Folded(form) != Folded(fromFile)) {
                part.file = form;
                return part;
            }
        }
    // Without a unit: a form file whose root declares the class.
    for (const QString& folder : folders)
        for (const QString& form : FormFilesIn(folder))
            if (Folded(form) != Folded(fromFile) &&
                RootClassOf(form).compare(className, Qt::CaseInsensitive) == 0) {
                part.file = form;
                return part;
            }
    part.sought = SoughtText(fromFile, className);
    return part;
}

QString AncestorFiles::SoughtText(const QString& fromFile, const QString& what) {
    QStringList folders;
    for (const QString& folder : Folders(fromFile))
        folders.append(QDir::toNativeSeparators(folder));
    return what + u" nicht gefunden, gesucht: "_s + QFileInfo(fromFile).completeBaseName() + u".pas und "_s +
           u"*"_s + formExtension_ + u", *"_s + OtherExtension(formExtension_) + u" in "_s +
           folders.join(u", "_s);
}

PartFile AncestorFiles::Frame(const QString& fromFile, const QString& frameClass) {
    return ByClass(fromFile, frameClass);
}

PartFile AncestorFiles::Ancestor(const QString& descendantFile, const QString& className,
                                 const QStringList& namesChanged, const QStringList& namesAll) {
    const QString unit =
        FileIn(FolderOf(descendantFile), QFileInfo(descendantFile).completeBaseName() + u".pas"_s);
    const QString ancestorClass = AncestorClassIn(UnitText(unit), className);
    if (!ancestorClass.isEmpty()) {
        PartFile part = ByClass(descendantFile, ancestorClass);
        if (part.file.isEmpty())
            part.sought = SoughtText(descendantFile, ancestorClass + u" (Vorfahr von "_s + className + u')');
        return part;
    }
    // No unit names the ancestor: a base form (an "object" root; no frame for a form with a caption)
    // that declares every object the descendant changes, with its class, and none the descendant
    // adds. Delphi writes only the inherited objects a descendant changes, so of several such files
    // the one sharing most objects is taken; a tie is no answer.
    PartFile best;
    qsizetype bestCount = -1;
    bool tie = false;
    const classlib::TStringList* descendant = Text(descendantFile);
    if (!namesChanged.isEmpty() && descendant) {
        const QHash<QString, QString> changed = DeclaredClasses(ToLines(*descendant), true);
        const bool captioned = RootHasCaption(*descendant); // a frame is no ancestor of a form with a caption
        for (const QString& folder : Folders(descendantFile))
            for (const QString& form : FormFilesIn(folder)) {
                const classlib::TStringList* text = Text(form);
                if (Folded(form) == Folded(descendantFile) || !text || text->IsEmpty() ||
                    !(*text)[0].startsWith("object "_L1) || (captioned && IsFrameText(*text)))
                    continue;
                const QHash<QString, QString> declared = DeclaredClasses(ToLines(*text), false);
                bool fits = true;
                for (auto it = changed.begin(); fits && it != changed.end(); ++it)
                    fits = declared.value(it.key()).compare(it.value(), Qt::CaseInsensitive) == 0;
                qsizetype shared = 0;
                for (const QString& name : namesAll) {
                    const bool declaredThere = declared.contains(name.toLower());
                    fits = fits && (declaredThere || !changed.contains(name.toLower()));
                    if (declaredThere && !changed.contains(name.toLower()))
                        fits = false; // the descendant adds it: no ancestor holds it
                    shared += declaredThere ? 1 : 0;
                }
                if (!fits || shared < bestCount)
                    continue;
                tie = shared == bestCount;
                if (!tie) {
                    best.file = form;
                    best.className = RootClassText(*text);
                    bestCount = shared;
                }
            }
    }
    if (tie)
        best = PartFile{};
    if (best.file.isEmpty())
        best.sought = SoughtText(descendantFile, u"Vorfahr von "_s + className);
    return best;
}

} // namespace engine

/*
 * Merges the text of a form's ancestors and frames into the form's own text, imports objects of
 * other forms it refers to, and records which file and line a merged line came from. While
 * ResolveInheritance works, that origin travels in the line's value: the lookup callbacks unpack
 * it to learn which file is asking, and at the end it is moved into LineOrigins. FormSources is
 * the table the origins index, so entries are appended and keep their places while lines refer to
 * them. HandlerSources and LineInFile read both records after the load and rely on LineOrigins
 * running in step with the merged lines.
 */
#include "engine/inheritance.h"

#include "classlib/classes.h"
#include "engine/ancestorfiles.h"
#include "engine/formlists.h"
#include "engine/formmerge.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/references.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// A merged line's value says where it came from: the form file's index in FormSources in the high
// half, its line in that file in the low half.
qintptr Origin(int source, int line) {
    // Origin(2, 5) gives 0x0000000200000005. The quint32 cast keeps a negative line from filling
    // the upper half with sign bits. The shift needs a qintptr of 64 bits.
    return (qintptr(source) << 32) | qintptr(quint32(line));
}
int SourceOf(qintptr value) {
    return int(value >> 32);
}
int LineOf(qintptr value) {
    return int(quint32(value & 0xFFFFFFFF));
}

Lines WithOrigins(const classlib::TStringList& text, int source) {
    Lines lines = ToLines(text);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].value = Origin(source, int(i));
    return lines;
}

// The source index is part of the key because one class name can be sought from several files,
// with a different account of where it was sought. For an ancestor TBase asked for by the loaded
// file the key is "a:tbase:0".
QString QueryKey(PartKind kind, const QString& className, int source) {
    return (kind == PartKind::Ancestor ? u"a:"_s : u"f:"_s) + className.toLower() + u':' +
           QString::number(source);
}

} // namespace

bool IsUnresolvedPartLine(const QString& entry) {
    return entry.startsWith(kUnresolvedPartPrefix);
}

bool IsOpenReferenceLine(const QString& entry) {
    return entry.startsWith(kOpenReferencePrefix);
}

bool IsProjectLine(const QString& entry) {
    return entry.startsWith(kProjectLinePrefix);
}

// The search starts behind the prefix, which holds a ": " itself. In "Projekt: Orders (Debug,
// Win32): C:\Orders\Orders.dproj" the next ": " follows the bracket, and what stands two
// characters on is the path.
QString ProjectFileOfLine(const QString& entry) {
    // A project's title is its file's name with the configuration in brackets: no ": " in it.
    const qsizetype colon = IsProjectLine(entry) ? entry.indexOf(": "_L1, kProjectLinePrefix.size()) : -1;
    return colon < 0 ? QString() : QDir::fromNativeSeparators(entry.mid(colon + 2));
}

namespace {

// Names the project the form was read in once the missing list says what was sought in it.
void NoteProject(FormLists& lists) {
    // Must run after UnresolvedParts and OpenReferences are filled, since it stays silent when
    // both are empty. ResolveInheritance calls it once on either of its exits past the Inherit
    // test.
    if (!lists.ProjectTitle.isEmpty() &&
        (!lists.UnresolvedParts.isEmpty() || !lists.OpenReferences.isEmpty()))
        lists.slMissing.Add(kProjectLinePrefix + lists.ProjectTitle + u": "_s +
                            QDir::toNativeSeparators(lists.ProjectFile));
}

} // namespace

void ResolveInheritance(FormLists& lists, const QString& fileName, classlib::TStringList& text) {
    lists.FormSources = {{fileName, text.IsEmpty() ? QString() : RootClassText(text)}};
    // Without inheritance the placeholders are taken from the plain text, FormSources keeps its
    // single entry and nothing is recorded in LineOrigins.
    if (!lists.Inherit) {
        lists.PlaceholderParts = RemainingInheritedParts(ToLines(text));
        return;
    }
    AncestorFiles finder(QString(lists.dialect().formExtension), lists.AncestorFolders, fileName);
    if (finder.OpenedProject()) {
        lists.ProjectTitle = finder.OpenedProject()->Title();
        lists.ProjectFile = finder.OpenedProject()->file;
    }
    const Lines read = WithOrigins(text, 0);
    const bool inherits = HasInheritedParts(read);
    std::vector<UnresolvedPart> unresolved;
    // What the finder says about a failed search, by QueryKey. The lookup fills it during the
    // merge, and the loop over the unresolved parts turns it into messages.
    QHash<QString, QString> sought;
    Lines merged = read;
    if (inherits) {
        const PartLookup lookup = [&](const PartQuery& query) -> std::optional<FoundPart> {
            // The search starts from the file whose line asks: a frame placed on an ancestor is
            // sought from the ancestor's file, not from the loaded one.
            const int from = SourceOf(query.origin);
            if (from < 0 || size_t(from) >= lists.FormSources.size())
                return std::nullopt;
            const QString& fromFile = lists.FormSources[size_t(from)].file;
            const PartFile part =
                query.kind == PartKind::Ancestor
                    ? finder.Ancestor(fromFile, query.className, query.namesChanged, query.namesAll)
                    : finder.Frame(fromFile, query.className);
            const classlib::TStringList* found = part.file.isEmpty() ? nullptr : finder.Text(part.file);
            if (!found || found->IsEmpty()) {
                sought.insert(QueryKey(query.kind, query.className, from), part.sought);
                return std::nullopt;
            }
            // The index is taken before push_back, so it is that of the new entry. fromFile refers
            // into FormSources and may dangle once the vector grows; it must not be used below
            // this point.
            const int source = int(lists.FormSources.size());
            lists.FormSources.push_back({part.file, RootClassText(*found)});
            return FoundPart{WithOrigins(*found, source), RootClassText(*found)};
        };
        merged = MergeInheritance(read, lookup, unresolved);
    }

    // References to other forms' objects, read from their files.
    const OtherFormLookup otherForm = [&](const QString& formName,
                                          qintptr origin) -> std::optional<FoundPart> {
        const int from = SourceOf(origin);
        if (from < 0 || size_t(from) >= lists.FormSources.size())
            return std::nullopt;
        const QString file = finder.FormNamed(lists.FormSources[size_t(from)].file, formName);
        const classlib::TStringList* found = file.isEmpty() ? nullptr : finder.Text(file);
        if (!found || found->IsEmpty())
            return std::nullopt;
        const int source = int(lists.FormSources.size());
        lists.FormSources.push_back({file, RootClassText(*found)});
        return FoundPart{WithOrigins(*found, source), RootClassText(*found)};
    };
    // The known-class list is empty until this has run, so it has to come before the first
    // question put to known.
    RegisterKnownClasses(lists.dialect());
    KnownClassTest known(lists.dialect());
    // The same classes as the form's own objects: the class table's, an action list's actions of a
    // library read as plain actions, then the plug-ins'.
    const ClassCreation creation = [&](const QString& className, const QString& parentClass) {
        if (known(className))
            return Creation::Reader;
        if (!parentClass.isEmpty() && known(parentClass))
            if (const classlib::TClassInfo* parent = classlib::Schema().FindClass(parentClass);
                parent && parent->InheritsFrom(u"TCustomActionList"_s))
                return Creation::Reader;
        return lists.PlugIns && lists.PlugIns->ForClass(className) ? Creation::PlugIn : Creation::None;
    };
    ReferenceResult references = ImportReferences(merged, otherForm, creation);
    lists.ResolvedReferences = references.resolved;
    // Objects a plug-in creates are kept as plain lines; their origins are dropped here.
    for (PlugInImport& import : references.byPlugIn) {
        QStringList lines;
        for (const TextLine& line : import.text)
            lines.append(line.text);
        lists.ImportedObjects.push_back({import.name, import.className, lines});
    }
    for (const QString& open : references.open) {
        const QString line = kOpenReferencePrefix + open;
        lists.OpenReferences.append(line);
        lists.slMissing.Add(line);
    }
    // Nothing was merged or imported, so text stays as read. FormSources is cut back to the loaded
    // file because otherForm may have added files whose objects were not resolved in the end.
    if (!inherits && references.resolved.isEmpty()) {
        lists.FormSources.resize(1);
        lists.PlaceholderParts.clear();
        NoteProject(lists);
        return;
    }

    // A cycle gets its own wording, otherwise the finder's account is used, and the plain "nicht
    // gefunden" when there is none. A named frame object is put in front: "Frame1: TMyFrame nicht
    // gefunden". Parts that end in the same line are listed once.
    for (const UnresolvedPart& part : unresolved) {
        QString line;
        if (part.cycle)
            line = part.className + u" enthält sich selbst"_s;
        else
            line = sought.value(QueryKey(part.kind, part.className, SourceOf(part.origin)));
        if (line.isEmpty())
            line = part.className + u" nicht gefunden"_s;
        if (part.kind == PartKind::Frame && !part.objectName.isEmpty())
            line = part.objectName + u": "_s + line;
        line = kUnresolvedPartPrefix + line;
        if (!lists.UnresolvedParts.contains(line)) {
            lists.UnresolvedParts.append(line);
            lists.slMissing.Add(line);
        }
    }
    NoteProject(lists);
    // Read from merged before AssignLines moves the texts out of it.
    lists.PlaceholderParts = RemainingInheritedParts(merged);
    lists.LineOrigins.reserve(merged.size());
    for (TextLine& line : merged) {
        lists.LineOrigins.push_back({SourceOf(line.value), LineOf(line.value)});
        line.value = 0; // the text as read: lines start without values (the rewriting numbers them)
    }
    AssignLines(text, std::move(merged));
}

// The add helper skips files already listed, so the files whose lines assign the handler stay in
// front and the second loop fills in the remaining ones.
std::vector<HandlerSource> HandlerSources(const FormLists& lists, const QString& itemText) {
    std::vector<HandlerSource> sources;
    auto add = [&](size_t index) {
        if (index >= lists.FormSources.size())
            return;
        const FormLists::FormSource& source = lists.FormSources[index];
        for (const HandlerSource& known : sources)
            if (known.formFile == source.file)
                return;
        sources.push_back({source.file, source.rootClass});
    };
    const QString wanted = itemText.trimmed();
    // Line i of slOrgDFM belongs to LineOrigins[i]. Both sides are trimmed, so the indentation
    // does not matter. With no origins recorded the loop does nothing and the order is that of
    // FormSources.
    for (int i = 0; i < lists.slOrgDFM.Count() && size_t(i) < lists.LineOrigins.size(); ++i)
        if (lists.slOrgDFM[i].trimmed() == wanted)
            add(size_t(lists.LineOrigins[size_t(i)].source));
    for (size_t i = 0; i < lists.FormSources.size(); ++i)
        add(i);
    if (!sources.empty() && sources.front().formFile == lists.FormSources.front().file)
        sources.front().rootClass = lists.RootClass; // the class as the load took it
    return sources;
}

QString LineInFile(const FormLists& lists, int line) {
    const size_t index = size_t(line - 1);
    if (line < 1 || index >= lists.LineOrigins.size())
        return u"Line "_s + QString::number(line);
    const FormLists::LineOrigin& origin = lists.LineOrigins[index];
    QString text = u"Line "_s + QString::number(origin.line + 1);
    if (origin.source > 0 && size_t(origin.source) < lists.FormSources.size())
        text += u" of "_s + QFileInfo(lists.FormSources[size_t(origin.source)].file).fileName();
    return text;
}

QString LinesInFiles(const FormLists& lists, const QString& message) {
    static const QRegularExpression prefix(u"^Line (\\d+): "_s);
    const QRegularExpressionMatch match = prefix.match(message);
    if (lists.LineOrigins.empty() || !match.hasMatch())
        return message;
    // The match covers the colon and blank too, so they are put back between the new name and the
    // rest of the message.
    return LineInFile(lists, match.captured(1).toInt()) + u": "_s + message.mid(match.capturedLength());
}

} // namespace engine

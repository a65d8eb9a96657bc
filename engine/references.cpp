#include "engine/references.h"

#include "support/texthelpers.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <utility>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// How many objects one form imports at most: a reference chain must not copy a whole application.
constexpr int kMaxImports = 200;

// "  Action = MainForm.actX": indentation, property, form, object.
const QRegularExpression& DottedReference() {
    static const QRegularExpression pattern(
        u"^(\\s+[A-Za-z_][\\w.]* = )([A-Za-z_]\\w*)\\.([A-Za-z_]\\w*)\\s*$"_s);
    return pattern;
}

// "    Images = ImageList1": a value that may name an object of the same form.
const QRegularExpression& PlainIdentifier() {
    static const QRegularExpression pattern(u"^(\\s+[A-Za-z_][\\w.]* = )([A-Za-z_]\\w*)\\s*$"_s);
    return pattern;
}

struct Header {
    QString keyword; // "object", "inherited", "inline"
    QString name;
    QString cls;
};

std::optional<Header> HeaderOf(const QString& line) {
    const QString trimmed = line.trimmed();
    for (const char* keyword : {"object ", "inherited ", "inline "}) {
        const QLatin1StringView word(keyword);
        if (!trimmed.startsWith(word))
            continue;
        const qsizetype colon = trimmed.indexOf(u':');
        if (colon < 0)
            return std::nullopt;
        return Header{word.trimmed().toString(), trimmed.mid(word.size(), colon - word.size()).trimmed(),
                      trimmed.mid(colon + 1).section(u'[', 0, 0).trimmed()};
    }
    return std::nullopt;
}

// The index of the end line of the block whose header is at h; text.size() when there is none.
size_t EndOf(const Lines& text, size_t h) {
    const int depth = support::LeadingBlanks(text[h].text);
    for (size_t i = h + 1; i < text.size(); ++i)
        if (support::LeadingBlanks(text[i].text) == depth && text[i].text.trimmed() == "end"_L1)
            return i;
    return text.size();
}

// Another form's objects: folded name -> the header of the top-level object that holds it.
struct OtherForm {
    Lines text;
    QString name;
    QHash<QString, size_t> topOf;
    QHash<QString, size_t> headerOf;      // folded name -> its own header
    QHash<QString, QString> declaredName; // folded -> as written
    QSet<size_t> copied;
};

OtherForm Indexed(Lines text, const QString& name) {
    OtherForm form{std::move(text), name, {}, {}, {}, {}};
    std::vector<std::pair<int, size_t>> open; // indentation, header index of the top-level object
    for (size_t i = 1; i < form.text.size(); ++i) {
        const std::optional<Header> header = HeaderOf(form.text[i].text);
        if (!header)
            continue;
        const int depth = support::LeadingBlanks(form.text[i].text);
        while (!open.empty() && open.back().first >= depth)
            open.pop_back();
        const size_t top = open.empty() ? i : open.front().second;
        open.emplace_back(depth, open.empty() ? i : top);
        form.topOf.insert(header->name.toLower(), top);
        form.headerOf.insert(header->name.toLower(), i);
        form.declaredName.insert(header->name.toLower(), header->name);
    }
    return form;
}

} // namespace

QString ImportedName(const QString& formName, const QString& objectName) {
    return formName + u'_' + objectName;
}

QString ImportedObjectName(const QString& line) {
    static const QRegularExpression header(u"^\\s+Object ([A-Za-z_]\\w*)\\s*:"_s);
    const QRegularExpressionMatch m = header.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

ReferenceResult ImportReferences(Lines& text, const OtherFormLookup& lookup, const ClassCreation& creation) {
    ReferenceResult result;
    if (text.empty())
        return result;
    // The form's own object names, gathered at the first reference: most forms have none.
    QSet<QString> own;
    QString rootName;
    bool ownKnown = false;
    const auto knowOwn = [&] {
        if (std::exchange(ownKnown, true))
            return;
        for (size_t i = 0; i < text.size(); ++i)
            if (const std::optional<Header> header = HeaderOf(text[i].text)) {
                own.insert(header->name.toLower());
                if (i == 0)
                    rootName = header->name;
            }
    };
    // Where the copies go: before the root's end line.
    size_t insertAt = text.size();
    while (insertAt > 0 && text[insertAt - 1].text.trimmed() != "end"_L1)
        --insertAt;
    if (insertAt == 0)
        return result;
    --insertAt;

    QHash<QString, std::optional<OtherForm>> forms; // folded form name -> its text, or none
    int imports = 0;
    QString unreadable;                 // the class of the last block that could not be copied
    QHash<QString, QString> byPlugIn;   // folded name -> class of the copies a plug-in makes
    QHash<QString, Creation> creations; // "class/parent class", folded -> the answer
    const auto CreationOf = [&](const QString& line, const QString& parentClass) {
        const std::optional<Header> header = HeaderOf(line);
        if (!header || header->keyword != "object"_L1)
            return Creation::None;
        const QString key = (header->cls + u'/' + parentClass).toLower();
        auto it = creations.constFind(key);
        if (it == creations.constEnd())
            it = creations.insert(key, creation(header->cls, parentClass));
        return *it;
    };
    // Whether the object can be copied: a top-level one as the reader or a plug-in makes it, one
    // inside as whoever reads its top-level object.
    const auto Copyable = [&](const QString& line, const QString& parentClass, Creation top) {
        const Creation made = CreationOf(line, parentClass);
        return made == Creation::Reader || (made == Creation::PlugIn && top != Creation::Reader);
    };
    // The class of the object that holds the header at i inside the block whose header is at top.
    const auto ParentClass = [&](const Lines& lines, size_t top, size_t i) -> QString {
        const int depth = support::LeadingBlanks(lines[i].text);
        for (size_t j = i; j > top;)
            if (const std::optional<Header> header = HeaderOf(lines[--j].text);
                header && support::LeadingBlanks(lines[j].text) < depth)
                return header->cls;
        return {};
    };
    // The class on the way from the top-level object at top down to the header at target that
    // cannot be copied; empty when every one can.
    const auto Uncopyable = [&](const OtherForm& form, size_t top, size_t target) -> QString {
        const Creation topCreation = CreationOf(form.text[top].text, QString());
        std::vector<std::pair<int, QString>> open; // indentation, class of the enclosing objects
        for (size_t i = top; i <= target && i < form.text.size(); ++i) {
            const std::optional<Header> header = HeaderOf(form.text[i].text);
            if (!header)
                continue;
            const int depth = support::LeadingBlanks(form.text[i].text);
            while (!open.empty() && open.back().first >= depth)
                open.pop_back();
            const bool copyable =
                i == top ? topCreation != Creation::None
                         : Copyable(form.text[i].text, ParentClass(form.text, top, i), topCreation);
            open.emplace_back(depth, copyable ? QString() : header->cls);
        }
        for (const auto& [depth, cls] : open)
            if (!cls.isEmpty())
                return cls;
        return {};
    };
    // Copies the top-level object at top of form (once) and what its values name in that form;
    // false when a block cannot be copied.
    std::function<bool(OtherForm&, size_t)> copy = [&](OtherForm& form, size_t top) -> bool {
        if (form.copied.contains(top))
            return true;
        if (++imports > kMaxImports)
            return false;
        const size_t end = EndOf(form.text, top);
        if (end == form.text.size())
            return false;
        const Creation topCreation = CreationOf(form.text[top].text, QString());
        if (topCreation == Creation::None) {
            unreadable = HeaderOf(form.text[top].text)->cls;
            return false;
        }
        form.copied.insert(top);
        Lines block;
        for (size_t i = top; i <= end; ++i) {
            TextLine line = form.text[i];
            if (const std::optional<Header> header = HeaderOf(line.text)) {
                if (i != top && !Copyable(line.text, ParentClass(form.text, top, i), topCreation)) {
                    // an object inside of a class the viewer lacks stays out
                    i = EndOf(form.text, i);
                    continue;
                }
                const int depth = support::LeadingBlanks(line.text);
                line.text = QString(depth, u' ') + u"Object "_s + ImportedName(form.name, header->name) +
                            line.text.mid(line.text.indexOf(u':'));
                if (i == top && topCreation == Creation::PlugIn)
                    byPlugIn.insert(ImportedName(form.name, header->name).toLower(), header->cls);
            } else if (const QRegularExpressionMatch m = PlainIdentifier().match(line.text); m.hasMatch()) {
                const QString folded = m.captured(2).toLower();
                if (form.topOf.contains(folded)) {
                    if (!copy(form, form.topOf.value(folded)))
                        continue; // what it names stays out, and so does the value
                    line.text = m.captured(1) + ImportedName(form.name, form.declaredName.value(folded));
                }
            }
            block.push_back(std::move(line));
        }
        text.insert(text.begin() + qsizetype(insertAt), block.begin(), block.end());
        insertAt += block.size();
        return true;
    };

    // The copies come after the form's own lines, so this walk reaches them too: a copy's reference
    // to a third form is followed from the copy's own form.
    for (size_t i = 1; i < text.size(); ++i) {
        if (!text[i].text.contains(u'.')) // no "Form.Object" in it: spares the pattern most lines
            continue;
        const QRegularExpressionMatch m = DottedReference().match(text[i].text);
        if (!m.hasMatch())
            continue;
        knowOwn();
        const QString formName = m.captured(2);
        const QString objectName = m.captured(3);
        const QString reference = formName + u'.' + objectName;
        if (own.contains(formName.toLower()) || formName.compare(rootName, Qt::CaseInsensitive) == 0) {
            // An object of an embedded frame, or of the form itself: the merged text holds it.
            if (own.contains(objectName.toLower()))
                text[i].text = m.captured(1) + objectName;
            continue;
        }
        auto it = forms.find(formName.toLower());
        if (it == forms.end()) {
            std::optional<FoundPart> found = lookup(formName, text[i].value);
            it = forms.insert(formName.toLower(),
                              found ? std::optional<OtherForm>(Indexed(std::move(found->text), formName))
                                    : std::nullopt);
        }
        bool done = false;
        unreadable.clear();
        if (*it && (*it)->topOf.contains(objectName.toLower())) {
            OtherForm& form = **it;
            const size_t top = form.topOf.value(objectName.toLower());
            unreadable = Uncopyable(form, top, form.headerOf.value(objectName.toLower()));
            done = unreadable.isEmpty() && copy(form, top);
            if (done)
                text[i].text =
                    m.captured(1) + ImportedName(form.name, form.declaredName.value(objectName.toLower()));
        }
        const QString entry = done                   ? reference
                              : unreadable.isEmpty() ? reference + u" nicht gefunden"_s
                                                     : reference + u": "_s + unreadable + u" unbekannt"_s;
        QStringList& list = done ? result.resolved : result.open;
        if (!list.contains(entry, Qt::CaseInsensitive))
            list.append(entry);
    }

    // The plug-ins' copies leave the text the reader reads.
    for (size_t i = 1; i < text.size();) {
        const QString name = ImportedObjectName(text[i].text);
        if (name.isEmpty() || !byPlugIn.contains(name.toLower())) {
            ++i;
            continue;
        }
        const size_t end = std::min(EndOf(text, i) + 1, text.size());
        PlugInImport import{name, byPlugIn.value(name.toLower()),
                            Lines(text.begin() + qsizetype(i), text.begin() + qsizetype(end))};
        text.erase(text.begin() + qsizetype(i), text.begin() + qsizetype(end));
        result.byPlugIn.push_back(std::move(import));
    }
    return result;
}

} // namespace engine

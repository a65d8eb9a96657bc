#include "engine/unknownclasses.h"

#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/textsearch.h"
#include "engine/valuelines.h"

#include <array>

namespace engine {

namespace {

// IsEndLine of a line without blanks after its indentation: the blank of " end" can only be the
// last one of the indentation.
bool PlainLineIsEndLine(const QString& line) {
    const int indent = LeadingBlanks(line);
    return indent > 0 && QStringView(line).sliced(indent).startsWith(QLatin1StringView("end"));
}

std::array<QString, kKeptKeyCount>
FindPropertyLinesAhead(const LineCursor& cursor, const std::array<QLatin1StringView, kKeptKeyCount>& keys) {
    // One walk for all keys: each key gets the first line that holds it, unless a line with " end"
    // or an object header comes first (a line can be both: it holds the key, then it ends the walk).
    std::array<QString, kKeptKeyCount> found;
    std::array<bool, kKeptKeyCount> decided{};
    static_assert(kKeptKeyCount == 5);
    const std::array<Needle, kKeptKeyCount> needles = {Needle(keys[0]), Needle(keys[1]), Needle(keys[2]),
                                                       Needle(keys[3]), Needle(keys[4])};
    for (int k = 1; k < cursor.CountAhead(); ++k) {
        const QString& line = cursor.Ahead(k).text;
        if (IsPlainLine(line)) { // the keys end with a blank; only " end" can stand here
            if (PlainLineIsEndLine(line))
                break;
            continue;
        }
        bool open = false;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!decided[i] && needles[i].In(line)) {
                found[i] = line;
                decided[i] = true;
            }
            open = open || !decided[i];
        }
        if (!open || IsEndLine(line) || IsObjectLine(line))
            break;
        // A collection's items, a string list or data: not the object's own properties.
        if (OpensMultiLineValue(line)) {
            const int indent = LeadingBlanks(line);
            while (k + 1 < cursor.CountAhead() && ContinuesValue(cursor.Ahead(k + 1).text, indent))
                ++k;
        }
    }
    return found;
}

} // namespace

void ReplaceByMissingPlaceholder(LineCursor& cursor, const ObjectClass& objectClass, const Dialect& dialect) {
    const int depth = LeadingBlanks(cursor.Current().text);
    const std::array keys = KeptKeys(dialect);
    const std::array kept = FindPropertyLinesAhead(cursor, keys);
    auto findKept = [&](QLatin1StringView key) {
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key)
                return kept[i];
        return QString();
    };
    Lines body =
        MissingPlaceholderBody(findKept, depth, objectClass.classText, cursor.Current().value, dialect);
    cursor.Current().text = MissingPlaceholderHeader(cursor.Current().text, objectClass, dialect);
    cursor.DeleteDeeperThan(depth);
    cursor.InsertAfterCurrent(std::move(body));
}

void RecordUnknownClass(FormLists& lists, const QString& classText, qintptr line) {
    lists.slMissing.Add(classText);
    lists.slUnknownClassesOffset.AddObject(classText, line);
}

void CheckForUnknownComponents(FormLists& lists, TStringList& sl, const TStringList& slExportedClasses,
                               bool& HasUnknownClasses) {
    // The walk starts again at line 0 after each change; since no rule here depends on what came
    // before, the lines before a change never change on the new walk, and the walk resumes at it.
    const Dialect& dialect = lists.dialect();
    HasUnknownClasses = false;
    KnownClassTest known(dialect);
    auto isKnown = [&](const QString& name) { return slExportedClasses.IndexOf(name) >= 0 || known(name); };
    LineCursor cursor(ToLines(sl));
    while (!cursor.AtEnd()) {
        QString& line = cursor.Current().text;
        if (dialect.checkReadsInlineAsObject && IsInlineLine(line)) {
            line.replace(line.indexOf(QLatin1String(" inline ")), 8, QStringLiteral(" object "));
            continue;
        }
        if (IsObjectLine(line)) {
            const ObjectClass objectClass = ClassOfObjectLine(line, cursor.Index());
            if (IsUnknownClass(objectClass.classText, isKnown)) {
                RecordUnknownClass(lists, objectClass.classText, cursor.Current().value);
                HasUnknownClasses = true;
                ReplaceByMissingPlaceholder(cursor, objectClass, dialect);
                continue;
            }
        }
        cursor.Advance();
    }
    AssignLines(sl, std::move(cursor).Finish());
}

} // namespace engine

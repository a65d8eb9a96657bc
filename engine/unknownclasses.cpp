#include "engine/unknownclasses.h"

#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"

#include <array>

namespace engine {

QString FindPropertyLineAhead(const LineCursor& cursor, QLatin1StringView key) {
    for (int k = 1; k < cursor.CountAhead(); ++k) {
        const QString& line = cursor.Ahead(k).text;
        if (IsPlainLine(line)) { // the keys end with a blank; only " end" can stand here
            if (IsEndLine(line))
                return {};
            continue;
        }
        if (line.contains(key))
            return line;
        if (IsEndLine(line) || IsObjectLine(line))
            return {};
    }
    return {};
}

void ReplaceByMissingPlaceholder(LineCursor& cursor, const ObjectClass& objectClass, const Dialect& dialect) {
    const int depth = LeadingBlanks(cursor.Current().text);
    Lines body =
        MissingPlaceholderBody([&](QLatin1StringView key) { return FindPropertyLineAhead(cursor, key); },
                               depth, objectClass.classText, cursor.Current().value, dialect);
    cursor.Current().text = MissingPlaceholderHeader(cursor.Current().text, objectClass, dialect);
    cursor.DeleteDeeperThan(depth);
    cursor.InsertAfterCurrent(std::move(body));
}

void TDFMView::RecordUnknownClass(const QString& classText, qintptr line) {
    slMissing.Add(classText);
    slUnknownClassesOffset.AddObject(classText, line);
}

void TDFMView::CheckForUnknownComponents(TStringList& sl, const TStringList& slExportedClasses,
                                         bool& HasUnknownClasses) {
    // The walk starts again at line 0 after each change; since no rule here depends on what came
    // before, the lines before a change never change on the new walk, and the walk resumes at it.
    HasUnknownClasses = false;
    KnownClassTest known(dialect());
    auto isKnown = [&](const QString& name) { return slExportedClasses.IndexOf(name) >= 0 || known(name); };
    LineCursor cursor(ToLines(sl));
    while (!cursor.AtEnd()) {
        QString& line = cursor.Current().text;
        if (dialect().checkReadsInlineAsObject && IsInlineLine(line)) {
            line.replace(line.indexOf(QLatin1String(" inline ")), 8, QStringLiteral(" object "));
            continue;
        }
        if (IsObjectLine(line)) {
            const ObjectClass objectClass = ClassOfObjectLine(line, cursor.Index());
            if (IsUnknownClass(objectClass.classText, isKnown)) {
                RecordUnknownClass(objectClass.classText, cursor.Current().value);
                HasUnknownClasses = true;
                ReplaceByMissingPlaceholder(cursor, objectClass, dialect());
                continue;
            }
        }
        cursor.Advance();
    }
    AssignLines(sl, std::move(cursor).Finish());
}

} // namespace engine

/*
 * Builds the header and body lines that stand in for an object of an unknown class or an inherited
 * one. ClassOfObjectLine takes the class from the object line, the header functions turn that line
 * into one of the placeholder class, and the body functions supply the properties below it.
 * Nothing here changes the form's text; callers insert the lines.
 */
#include "engine/placeholders.h"

#include "engine/formtext.h"

#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

QString Blanks(int n) {
    return QString(qMax(n, 0), u' ');
}

QString ReplaceFirst(const QString& text, const QString& sought, const QString& replacement,
                     qsizetype from = 0) {
    // An empty sought text counts as not found; indexOf would match it at from, and the
    // replacement would be inserted there.
    const qsizetype at = sought.isEmpty() ? -1 : text.indexOf(sought, from);
    if (at < 0)
        return text;
    return text.left(at) + replacement + text.mid(at + sought.size());
}

// "Caption = " (VCL), "Text = " (FMX).
QString TextKey(const Dialect& dialect) {
    return dialect.placeholderTextProperty + " = "_L1;
}

} // namespace

ObjectClass ClassOfObjectLine(const QString& line, int index) {
    ObjectClass result{HeaderClassText(line), {}};
    if (!line.contains(u':'))
        result.madeUpName = UnnamedObjectName(result.classText, index);
    return result;
}

QString MissingPlaceholderHeader(const QString& header, const ObjectClass& objectClass,
                                 const Dialect& dialect) {
    const QString& classText = objectClass.classText;
    const QString placeholderClass(dialect.placeholderClass);
    if (!header.contains(u':'))
        return ReplaceFirst(header, classText, objectClass.madeUpName + ": "_L1 + placeholderClass);
    const QString renamed = ReplaceFirst(header, classText, placeholderClass);
    // The rename must leave fewer occurrences of the class text, or repeated walks would not end.
    // With class "Panel" and placeholder "TPanel", "object Panel1: Panel" becomes "object TPanel1:
    // Panel": still two, so the search restarts after the colon and gives "object Panel1: TPanel".
    if (renamed.count(classText) < header.count(classText))
        return renamed;
    return ReplaceFirst(header, classText, placeholderClass, header.indexOf(u':') + 1);
}

// The blanks around a key keep longer names out: " Width " does not occur in "  ClientWidth =
// 300".
std::array<QLatin1StringView, kKeptKeyCount> KeptKeys(const Dialect& dialect) {
    return {dialect.positionYKey, dialect.positionXKey, " Width "_L1, " Height "_L1, " Align "_L1};
}

Lines MissingPlaceholderBody(const std::function<QString(QLatin1StringView key)>& findKept, int depth,
                             const QString& classText, qintptr tag, const Dialect& dialect) {
    Lines body;
    for (QLatin1StringView key : KeptKeys(dialect)) {
        // A kept line goes in unchanged, with its own indentation; a key without a line adds
        // nothing.
        QString kept = findKept(key);
        if (!kept.isEmpty())
            body.push_back({std::move(kept), 0});
    }
    const QString indent = Blanks(depth + 2);
    body.push_back({indent + TextKey(dialect) + "'@"_L1 + classText + u'\'', 0});
    body.push_back({indent + "Tag = "_L1 + QString::number(tag), 0});
    return body;
}

QString InheritedPlaceholderHeader(const QString& header, const Dialect& dialect) {
    return Blanks(LeadingBlanks(header)) + "object AAA_"_L1 + InheritedLineName(header) + ": "_L1 +
           dialect.placeholderClass;
}

// bodyDepth is passed in because the object's old body sets it: the main scan takes the
// indentation of the line after the header, or 0 when there is none.
Lines InheritedPlaceholderBody(const QString& header, int bodyDepth, const Dialect& dialect) {
    const QString indent = Blanks(bodyDepth);
    return {
        {indent + "Height = 30"_L1, 0},
        {indent + "Align = alTop"_L1, 0},
        {indent + TextKey(dialect) + "'Inherited "_L1 + InheritedLineName(header) + ": "_L1 +
             HeaderClassText(header) + u'\'',
         0},
    };
}

} // namespace engine

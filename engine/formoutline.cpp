/*
 * Builds a flat vector of objects from the lines of a form text in one pass, with nesting kept as
 * parent indices and depths instead of a tree. Both BuildFormOutline overloads hand their list to
 * the Build template, which holds the open objects on a stack and gives each property to the
 * innermost one. A parent is stored before its children, and OutlineObjectAt relies on that order.
 */
#include "engine/formoutline.h"

#include "engine/formtext.h"
#include "engine/valuelines.h"
#include "support/texthelpers.h"

#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array kKeywords = {"object"_L1, "inherited"_L1, "inline"_L1};

// The keyword of a header line, the root's included; empty for any other line.
QLatin1StringView HeaderKeyword(const QString& line) {
    // The keyword must be followed by a blank, and the size test keeps that index in range.
    // Matching respects case, so "Object " with a capital is no header here and reaches its own
    // branch in Build.
    const QStringView trimmed = QStringView(line).trimmed();
    for (const QLatin1StringView keyword : kKeywords)
        if (trimmed.size() > keyword.size() && trimmed.startsWith(keyword) && trimmed[keyword.size()] == u' ')
            return keyword;
    return {};
}

// The bracket counts only when the value runs on: "()" on one line is Plain, "(" with lines after
// it is Strings. A continued value without a bracket is Joined.
OutlineProperty::Kind KindOf(const QString& value, bool continues) {
    if (!continues)
        return OutlineProperty::Kind::Plain;
    struct Opening {
        QChar first;
        OutlineProperty::Kind kind;
    };
    static constexpr std::array kOpenings = {Opening{u'(', OutlineProperty::Kind::Strings},
                                             Opening{u'{', OutlineProperty::Kind::Binary},
                                             Opening{u'<', OutlineProperty::Kind::Collection}};
    for (const Opening& opening : kOpenings)
        if (value.startsWith(opening.first))
            return opening.kind;
    return OutlineProperty::Kind::Joined;
}

template <typename Lines> std::vector<OutlineObject> Build(const Lines& lines, int count) {
    const auto text = [](const Lines& l, int i) -> const QString& { return l[i]; };
    std::vector<OutlineObject> outline;
    if (count == 0 || HeaderKeyword(lines[0]).isEmpty())
        return outline;
    std::vector<int> open; // the objects whose "end" has not come yet, innermost last
    for (int i = 0; i < count;) {
        const QString& line = lines[i];
        if (const QLatin1StringView keyword = HeaderKeyword(line); !keyword.isEmpty()) {
            OutlineObject object;
            object.keyword = keyword;
            object.name = HeaderName(line);
            object.className = HeaderClassText(line);
            object.parent = open.empty() ? -1 : open.back();
            object.depth = int(open.size());
            object.firstLine = object.lastLine = i;
            // Once the root has closed, a further header is dropped; as nothing is pushed, its
            // properties and children are dropped too.
            if (!open.empty() || outline.empty()) {
                open.push_back(int(outline.size()));
                outline.push_back(std::move(object));
            }
            ++i;
            continue;
        }
        if (QStringView(line).trimmed().startsWith("Object "_L1)) {
            // What the engine added (another form's objects a reference names) is none of the
            // form's: passed over whole.
            const int depth = support::LeadingBlanks(line);
            // The block ends at the "end" of its own indentation, so deeper ones inside it are
            // passed. Without such a line the rest of the text is skipped.
            for (++i;
                 i < count && !(support::LeadingBlanks(lines[i]) == depth && lines[i].trimmed() == u"end"_s);)
                ++i;
            ++i;
            continue;
        }
        if (line.trimmed() == u"end"_s) {
            if (!open.empty()) {
                outline[size_t(open.back())].lastLine = i;
                open.pop_back();
            }
            ++i;
            continue;
        }
        // A value is consumed whole, so that an "end" between a collection's items is not taken
        // for the object's.
        const int end = ValueEnd(lines, count, i, text);
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !open.empty()) {
            OutlineProperty property;
            property.name = line.left(equals).trimmed();
            property.value = line.mid(equals + 1).trimmed();
            property.line = i;
            for (int j = i + 1; j < end; ++j)
                property.more.append(lines[j].trimmed());
            property.kind = KindOf(property.value, end > i + 1);
            outline[size_t(open.back())].properties.push_back(std::move(property));
        }
        i = end;
    }
    // Until here an unclosed object spans its header alone.
    for (const int unclosed : open)
        outline[size_t(unclosed)].lastLine = count - 1;
    return outline;
}

} // namespace

std::vector<OutlineObject> BuildFormOutline(const QStringList& text) {
    return Build(text, int(text.size()));
}

std::vector<OutlineObject> BuildFormOutline(const classlib::TStringList& text) {
    return Build(text, text.Count());
}

int OutlineObjectAt(const std::vector<OutlineObject>& outline, int line) {
    int found = -1;
    for (int i = 0; i < int(outline.size()); ++i)
        if (outline[size_t(i)].firstLine <= line && line <= outline[size_t(i)].lastLine)
            found = i; // children come after their parents
    return found;
}

} // namespace engine

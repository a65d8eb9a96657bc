/*
 * Turns a form's text into one the class library can read, working line by line and not on a
 * parsed tree. RewriteFormText drives the steps: it judges frame or form, notes the root's class
 * and name, numbers the lines, has the event handlers indexed and then moves the text into Lines,
 * where the deleting and changing steps run before the result goes back. The order matters, since
 * the root's name is gone after RenameRoot and the event assignments are gone after their
 * deletion.
 */
#include "engine/rewrite.h"

#include "classlib/classes.h"
#include "engine/eventindex.h"
#include "engine/formlists.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/mainscan.h"
#include "engine/textsearch.h"
#include "engine/valuelines.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// The blank in front ties the pattern to a property named just Enabled; a longer name that ends in
// it does not match.
constexpr Needle kEnabledFalse{" Enabled = False"_L1};
constexpr Needle kActionManagerHeader{": TActionManager"_L1};

// An entry that ends in a dot stands for a whole group of subproperties, because
// FilterRootProperties cuts "Font.Name" to "Font." before it asks.
constexpr std::array kRootKeepList = {
    "Left"_L1,           "Top"_L1,
    "Width"_L1,          "Height"_L1,
    "Font."_L1,          "Caption"_L1,
    "ClientHeight"_L1,   "ClientWidth"_L1,
    "Position"_L1,       "PixelsPerInch"_L1,
    "TextHeight"_L1,     "Icon."_L1,
    "Scaled"_L1,         "AutoSize"_L1,
    "Align"_L1,          "TabOrder"_L1,
    "HorzScrollBar."_L1, "VertScrollBar."_L1,
    "Color"_L1,          "ActiveControl"_L1,
    "Menu"_L1,           "DesignSize"_L1,
};

const QString& TextAt(const Lines& lines, int index) {
    return lines[size_t(index)].text;
}

// Deletes each line that pred names, with the lines its value continues on.
template <typename Pred> void DeleteLinesIf(Lines& lines, Pred pred) {
    const int count = int(lines.size());
    size_t out = 0;
    for (int in = 0; in < count;) {
        if (pred(lines[size_t(in)].text)) {
            in = ValueEnd(lines, count, in, TextAt);
            continue;
        }
        // Until the first deletion both indexes are equal, and the line would be moved onto
        // itself.
        if (out != size_t(in))
            lines[out] = std::move(lines[size_t(in)]);
        ++out;
        ++in;
    }
    lines.resize(out);
}

} // namespace

bool RootSetsFormOnlyProperty(const classlib::TStringList& text) {
    const classlib::TClassInfo* form = classlib::Schema().FindClass(u"TForm"_s);
    const classlib::TClassInfo* frame = classlib::Schema().FindClass(u"TFrame"_s);
    // With only one of the two classes there is nothing to compare, so the answer is no.
    if (!form || !frame)
        return false;
    // The root's properties are indented by two blanks. The walk ends at the first line indented
    // otherwise: a child's property, a continued value or the root's end.
    for (int i = 1; i < text.Count() && LeadingBlanks(text[i]) == 2; ++i) {
        if (!IsPropertyLine(text[i]))
            continue;
        // "Font.Name" is looked up as "Font", the property the root class itself has.
        const QString key = PropertyKey(text[i]).section(u'.', 0, 0);
        if (form->FindProp(key) && !frame->FindProp(key))
            return true;
    }
    return false;
}

namespace {

// An FMX root that gives its own Size: a frame's (an FMX form stores its ClientWidth instead), also
// where the frame stores its Align, Margins or TabOrder before it.
bool RootHasFmxSize(const classlib::TStringList& text) {
    for (int i = 1; i < text.Count() && LeadingBlanks(text[i]) == 2 && !IsComponentHeader(text[i]); ++i)
        if (text[i].startsWith("  Size.Width ="_L1))
            return true;
    return false;
}

} // namespace

bool IsFrameText(const classlib::TStringList& text) {
    if (text.Count() < 3)
        return false;
    const bool frameShaped = (text.Count() > 3 && text[3].contains(" Width ="_L1)) ||
                             text[0].contains("inherited "_L1) || RootHasFmxSize(text);
    return frameShaped && !RootHasCaption(text) && !RootSetsFormOnlyProperty(text);
}

void RenameRoot(classlib::TStringList& text) {
    if (text.IsEmpty())
        return;
    // In "object Form1: TForm1" the blank is at 6 and the colon at 12. A root without a name has
    // no colon after the blank and stays as it is.
    const QString& root = text[0];
    const qsizetype blank = root.indexOf(u' ');
    const qsizetype colon = root.indexOf(": "_L1);
    if (blank >= 0 && colon > blank)
        text.SetString(0, u"object frmDynaForm: TfrmDynaForm"_s);
}

void DeleteRootSetting(Lines& lines, QLatin1StringView pattern) {
    const Needle needle(pattern);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (needle.In(lines[i].text)) {
            const int end = ValueEnd(lines, int(lines.size()), int(i), TextAt);
            lines.erase(lines.begin() + qsizetype(i), lines.begin() + end);
            return;
        }
        // From the first child on, the same setting belongs to another object, so the search ends
        // here.
        if (IsObjectLine(lines[i].text))
            return;
    }
}

void SetActionManagerStyle(Lines& lines) {
    // Without an action manager i runs to the end, and the second loop then changes nothing.
    size_t i = 1;
    while (i < lines.size() && !kActionManagerHeader.In(lines[i].text))
        ++i;
    for (; i < lines.size(); ++i) {
        QString& line = lines[i].text;
        const qsizetype at = line.indexOf("StyleName ="_L1);
        if (at >= 0) {
            // Keeping what stands before the name preserves the indentation, which other steps
            // read as the nesting depth.
            line = line.left(at) + "StyleName = 'Platform Default'"_L1;
            return;
        }
    }
}

bool RootKeepsProperty(const QString& key, const Dialect& dialect) {
    // The entry must contain the key, not the other way round: "Menu" passes, "PopupMenu" does
    // not, and "Height" passes as part of "ClientHeight".
    const auto kept = [&](QLatin1StringView entry) { return entry.contains(key); };
    return std::any_of(kRootKeepList.begin(), kRootKeepList.end(), kept) ||
           std::any_of(dialect.rootKeepsAlso.begin(), dialect.rootKeepsAlso.end(), kept);
}

bool EndsRootProperties(const QString& line) {
    return IsComponentHeader(line) ||
           (LeadingBlanks(line) == 0 && !IsBlankLine(line)); // a blank line may stand inside a value
}

void FilterRootProperties(Lines& lines, const Dialect& dialect) {
    // "  BorderStyle = bsDialog" goes; "  Icon.Data = {" stays with its continuation lines.
    if (lines.size() < 2)
        return;
    // Only the lines from 1 up to end are filtered; the children behind them are not looked at.
    size_t end = 1;
    while (end < lines.size() && !EndsRootProperties(lines[end].text))
        ++end;
    bool keep = false;
    size_t out = 1;
    for (size_t in = 1; in < end;) {
        const QString& line = lines[in].text;
        // The first equals sign ends the key, so "  Caption = 'A = B'" gives "Caption". A line
        // without one gives no key and shares the fate of the property before it.
        QString key = line.contains(u'=') ? line.left(line.indexOf(u'=')).trimmed() : QString();
        if (key.contains(u'.'))
            key = key.left(key.indexOf(u'.') + 1);
        if (!key.isEmpty())
            keep = RootKeepsProperty(key, dialect);
        // The lines the value continues on go or stay with it, whatever they hold.
        const size_t valueEnd = std::min(size_t(ValueEnd(lines, int(end), int(in), TextAt)), end);
        for (; in < valueEnd; ++in)
            if (keep)
                lines[out++] = std::move(lines[in]);
    }
    // The places from out to end hold dropped or moved-out lines; erasing them joins the kept
    // properties to the first child.
    lines.erase(lines.begin() + qsizetype(out), lines.begin() + qsizetype(end));
}

RewriteResult RewriteFormText(FormLists& lists, classlib::TStringList& text, const RewriteOptions& options) {
    const Dialect& dialect = lists.dialect();
    RegisterKnownClasses(dialect);
    RewriteResult result;
    result.isFrame = IsFrameText(text);
    result.rootClass = RootClassText(text);
    if (!text.IsEmpty()) { // "object Form1: TForm1" -> "Form1"
        const QString& root = text[0];
        const qsizetype blank = root.indexOf(u' ');
        const qsizetype colon = root.indexOf(u':');
        if (blank >= 0 && colon > blank)
            result.rootName = root.mid(blank + 1, colon - blank - 1).trimmed();
    }
    if (!result.isFrame)
        RenameRoot(text);

    // From here on each line carries its number in the text as read; placeholders keep it in Tag.
    lists.slOrgDFM.Reserve(lists.slOrgDFM.Count() + text.Count());
    for (int i = 0; i < text.Count(); ++i) {
        text.SetObject(i, i);
        lists.slOrgDFM.AddObject(text[i], lists.slOrgDFM.Count());
    }
    // The handlers are indexed while their assignments still stand in the text; the deletion below
    // removes those lines.
    GetEventHandlers(lists, text);
    Lines lines = ToLines(text);

    // The designtime look shows disabled components as enabled ones, at any depth and not just at
    // the root.
    if (!options.RuntimeView)
        DeleteLinesIf(lines, [](const QString& l) { return kEnabledFalse.In(l); });
    DeleteRootSetting(lines, " Visible = True"_L1);
    SetActionManagerStyle(lines);
    DeleteRootSetting(lines, " FormStyle = fsMDIChild"_L1);
    DeleteLinesIf(lines, [&](const QString& l) { return IsEventAssignment(l, dialect); });
    FilterRootProperties(lines, dialect);
    RunMainScan(lines, lists, options.RuntimeView);
    if (!options.RuntimeView)
        AddDesigntimeTiles(lines, dialect, options.textWidth);

    // The steps above worked on lines, so text shows their result only from here on.
    AssignLines(text, std::move(lines));
    return result;
}

} // namespace engine

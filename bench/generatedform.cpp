/*
 * Builds the text of Delphi forms in memory, for benchmarks that need large inputs. GeneratedForm
 * fills group boxes with varied panels through Panel; GeneratedControls makes a given number of
 * small controls through Control, with Tree for the nested shape. All text goes through Line,
 * which sets the indentation and line end. Values derive from running numbers alone, so equal
 * arguments give equal bytes. An object's properties must be written before its children, and its
 * "end" after them.
 */
#include "bench/generatedform.h"

#include <algorithm>
#include <utility>

namespace bench {

namespace {

void Line(QByteArray& out, int level, const QByteArray& text) {
    out.append(2 * level, ' ');
    out.append(text);
    out.append("\r\n");
}

QByteArray N(int value) {
    return QByteArray::number(value);
}

// Writes a complete object, "end" included. Remainders of i vary the values and decide which
// longer properties appear: panel 100 gets Left 108, Top 208 and Height 40, and carries the
// strings, the columns and the glyph, but no opacity or hint.
void Panel(QByteArray& out, int level, int i) {
    Line(out, level, "object Panel" + N(i) + ": TPanel");
    const int p = level + 1;
    Line(out, p, "Left = " + N(8 + i % 700));
    Line(out, p, "Top = " + N(8 + (i * 37) % 500));
    Line(out, p, "Width = 185");
    Line(out, p, "Height = " + N(20 + i % 40));
    Line(out, p, "Anchors = [akLeft, akTop, akRight]");
    Line(out, p, "Caption = 'Panel " + N(i) + " of the order entry'");
    Line(out, p, "Font.Charset = DEFAULT_CHARSET");
    Line(out, p, "Font.Color = clWindowText");
    Line(out, p, "Font.Height = -11");
    Line(out, p, "Font.Name = 'Tahoma'");
    Line(out, p, "Font.Style = [fsBold]");
    Line(out, p, "ParentFont = False");
    Line(out, p, "TabOrder = " + N(i % 300));
    Line(out, p, "OnClick = Panel" + N(i) + "Click");
    if (i % 7 == 0)
        Line(out, p, "Opacity = 0.500000000000000000");
    if (i % 15 == 0) {
        // One string cut in two: the trailing + joins the pieces and #39 is an apostrophe, so it
        // reads "the customer's order number 15 and its state" for panel 15.
        Line(out, p, "Hint = ");
        Line(out, p + 1, "'A hint long enough to be cut into chunks: the customer'#39's order n' +");
        Line(out, p + 1, "'umber " + N(i) + " and its state'");
    }
    if (i % 10 == 0) {
        Line(out, p, "Items.Strings = (");
        for (int k = 0; k < 4; ++k)
            Line(out, p + 1, "'Item " + N(k) + "'");
        Line(out, p + 1, "'Last item')");
    }
    if (i % 20 == 0) {
        Line(out, p, "Columns = <");
        for (int k = 0; k < 2; ++k) {
            Line(out, p + 1, "item");
            Line(out, p + 2, "Caption = 'Column " + N(k) + "'");
            Line(out, p + 2, "Width = " + N(60 + k));
            // The closing bracket shares the line of the last "end", so the 1 must follow the
            // loop's bound.
            Line(out, p + 1, k == 1 ? "end>" : "end");
        }
    }
    if (i % 25 == 0) {
        Line(out, p, "Glyph.Data = {");
        for (int row = 0; row < 8; ++row) {
            QByteArray hex;
            // Adding 256 forces three hex digits and mid(1) drops the first, which keeps leading
            // zeros: 5 becomes 261, "105", then "05".
            for (int b = 0; b < 32; ++b)
                hex += QByteArray::number((i + row * 32 + b) % 256 + 256, 16).mid(1).toUpper();
            Line(out, p + 1, row == 7 ? hex + "}" : hex);
        }
    }
    Line(out, level, "end");
}

} // namespace

QByteArray GeneratedForm(int panels) {
    QByteArray out;
    out.reserve(panels * 700);
    Line(out, 0, "object MainForm: TMainForm");
    Line(out, 1, "Left = 0");
    Line(out, 1, "Top = 0");
    Line(out, 1, "Caption = 'Generated form'");
    Line(out, 1, "ClientHeight = 600");
    Line(out, 1, "ClientWidth = 800");
    // Fifty panels to a group, the last taking the rest: 120 panels make groups of 50, 50 and 20.
    // Numbering runs on across groups, so names stay unique.
    for (int group = 0; group * 50 < panels; ++group) {
        Line(out, 1, "object GroupBox" + N(group) + ": TGroupBox");
        Line(out, 2, "Left = 0");
        Line(out, 2, "Top = " + N(group * 10));
        Line(out, 2, "Caption = 'Group " + N(group) + "'");
        for (int i = group * 50; i < std::min(panels, group * 50 + 50); ++i)
            Panel(out, 2, i);
        Line(out, 1, "end");
    }
    Line(out, 0, "end");
    return out;
}

namespace {

// Leaves the object open so that Tree can put children inside; the caller writes "end". The class
// name loses its first letter to form the object name: TLabel and 7 give "object Label7: TLabel".
void Control(QByteArray& out, int level, const QByteArray& cls, int i, int left, int top, bool aligned) {
    Line(out, level, "object " + cls.mid(1) + N(i) + ": " + cls);
    const int p = level + 1;
    Line(out, p, "Left = " + N(left));
    Line(out, p, "Top = " + N(top));
    Line(out, p, "Width = 72");
    Line(out, p, "Height = 14");
    if (aligned)
        Line(out, p, "Align = alTop");
    Line(out, p, "Caption = '" + cls.mid(1) + " " + N(i) + "'");
}

// Panels of up to ten children each until `count` controls are made; the deepest level are labels.
void Tree(QByteArray& out, int level, int& made, int count, int depth) {
    for (int k = 0; k < 10 && made < count; ++k) {
        // made is shared by the whole recursion, so it both numbers the controls and stops every
        // level at count. A panel takes its number before its children: for 12 controls at depth
        // 2, Panel1 holds labels 2 to 11 and Panel12 stays empty.
        const int i = ++made;
        if (depth <= 1) {
            Control(out, level, "TLabel", i, 4 + k * 8, 4 + k * 16, false);
        } else {
            Control(out, level, "TPanel", i, 4 + k * 8, 4 + k * 16, false);
            Tree(out, level + 1, made, count, depth - 1);
        }
        Line(out, level, "end");
    }
}

} // namespace

QByteArray GeneratedControls(int controls, ControlShape shape) {
    QByteArray out;
    // Widened before multiplying, as an int would overflow above some 16 million controls.
    out.reserve(qsizetype(controls) * 130);
    Line(out, 0, "object GeneratedForm: TGeneratedForm");
    Line(out, 1, "Left = 0");
    Line(out, 1, "Top = 0");
    Line(out, 1, "Caption = 'Generated controls'");
    Line(out, 1, "ClientHeight = 600");
    Line(out, 1, "ClientWidth = 800");
    switch (shape) {
    case ControlShape::Siblings:
    case ControlShape::Aligned:
        for (int i = 1; i <= controls; ++i) {
            const bool aligned = shape == ControlShape::Aligned;
            // Ten columns of 80 pixels and forty rows of 15: control 123 lands at 240, 180, and
            // from control 400 on the positions repeat.
            Control(out, 1, aligned ? "TPanel" : "TLabel", i, (i % 10) * 80, (i / 10 % 40) * 15, aligned);
            Line(out, 1, "end");
        }
        break;
    case ControlShape::Nested: {
        int depth = 1;
        // Finds the smallest depth whose power of ten reaches the count: 1,000 controls give 3.
        // The 64-bit type keeps the last multiplication from overflowing for counts above a
        // billion.
        for (qint64 reach = 10; reach < controls; reach *= 10)
            ++depth;
        int made = 0; // ten to the depth is at least the count: one tree holds them all
        Tree(out, 1, made, controls, depth);
        break;
    }
    }
    Line(out, 0, "end");
    return out;
}

// The match is exact, case included; for an unknown name shape keeps its former value.
bool ControlShapeFromName(const QString& name, ControlShape& shape) {
    static const std::pair<const char*, ControlShape> kNames[] = {{"siblings", ControlShape::Siblings},
                                                                  {"aligned", ControlShape::Aligned},
                                                                  {"nested", ControlShape::Nested}};
    for (const auto& [text, value] : kNames)
        if (name == QLatin1String(text)) {
            shape = value;
            return true;
        }
    return false;
}

} // namespace bench

// The outline of a form text: nesting, line ranges, own properties, values over lines folded by kind.
#include "engine/formoutline.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// The list index is the zero-based line number that the tests expect, so inserting a line here
// shifts the ranges below. Several lines look like an end and must close no object: the caption
// 'end' at 1, the string '  end') at 7 and the collection's end> at 20. There is no newline after
// the final end, so split leaves no empty last entry and the root closes at 25.
const QStringList kForm = QStringLiteral("object Form1: TForm1\n"
                                         "  Caption = 'end'\n"
                                         "  object Panel1: TPanel\n"
                                         "    Left = 8\n"
                                         "    object Memo1: TMemo\n"
                                         "      Lines.Strings = (\n"
                                         "        'one'\n"
                                         "        '  end')\n"
                                         "    end\n"
                                         "    inline Frame1: TFrameA\n"
                                         "      object Grid1: TFooGrid [0]\n"
                                         "      end\n"
                                         "    end\n"
                                         "  end\n"
                                         "  object Image1: TImage\n"
                                         "    Picture.Data = {\n"
                                         "      0A54}\n"
                                         "    Columns = <\n"
                                         "      item\n"
                                         "        Width = 4\n"
                                         "      end>\n"
                                         "    Hint = \n"
                                         "      'a' +\n"
                                         "      'b'\n"
                                         "  end\n"
                                         "end")
                              .split(u'\n');

TEST(FormOutline, ObjectsNestedWithTheirLinesAndOwnProperties) {
    const std::vector<OutlineObject> outline = BuildFormOutline(kForm);
    struct Row {
        const char* name;
        const char* className;
        const char* keyword;
        int parent, depth, first, last, properties;
    };
    // Rows follow the order of the headers in the text, and parent is an index into that same
    // order, with -1 for the root. Grid1 shows both: its parent 3 is Frame1, and its depth is 3
    // because Form1, Panel1 and Frame1 enclose it. Its class is expected without the [0] of the
    // header.
    const Row rows[] = {
        {"Form1", "TForm1", "object", -1, 0, 0, 25, 1},   {"Panel1", "TPanel", "object", 0, 1, 2, 13, 1},
        {"Memo1", "TMemo", "object", 1, 2, 4, 8, 1},      {"Frame1", "TFrameA", "inline", 1, 2, 9, 12, 0},
        {"Grid1", "TFooGrid", "object", 3, 3, 10, 11, 0}, {"Image1", "TImage", "object", 0, 1, 14, 24, 3},
    };
    // This has to be an assertion that ends the test, since the loop uses the outline's size to
    // index rows.
    ASSERT_EQ(outline.size(), std::size(rows));
    for (size_t i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(outline[i].name, QLatin1StringView(rows[i].name));
        EXPECT_EQ(outline[i].className, QLatin1StringView(rows[i].className));
        EXPECT_EQ(outline[i].keyword, QLatin1StringView(rows[i].keyword));
        EXPECT_EQ(outline[i].parent, rows[i].parent);
        EXPECT_EQ(outline[i].depth, rows[i].depth);
        EXPECT_EQ(outline[i].firstLine, rows[i].first);
        EXPECT_EQ(outline[i].lastLine, rows[i].last);
        // Only an object's own properties count. Image1 has three, Picture.Data, Columns and Hint;
        // the Width = 4 inside the collection item is part of Columns and adds none.
        EXPECT_EQ(int(outline[i].properties.size()), rows[i].properties);
    }
    EXPECT_EQ(OutlineObjectAt(outline, 7), 2);
    EXPECT_EQ(OutlineObjectAt(outline, 3), 1);
    EXPECT_EQ(OutlineObjectAt(outline, 30), -1);
}

TEST(FormOutline, ValuesOverLinesKeepTheirLinesAndKind) {
    const std::vector<OutlineObject> outline = BuildFormOutline(kForm);
    const OutlineProperty& lines = outline[2].properties[0];
    EXPECT_EQ(lines.name, u"Lines.Strings"_s);
    EXPECT_EQ(lines.kind, OutlineProperty::Kind::Strings);
    EXPECT_EQ(lines.line, 5);
    // The follow-up lines lose their indentation but keep the blanks inside the quotes and the
    // closing bracket.
    EXPECT_EQ(lines.more, (QStringList{u"'one'"_s, u"'  end')"_s}));
    const std::vector<OutlineProperty>& image = outline[5].properties;
    EXPECT_EQ(image[0].kind, OutlineProperty::Kind::Binary);
    EXPECT_EQ(image[1].kind, OutlineProperty::Kind::Collection);
    // The three lines are item, Width = 4 and end>; the line with the opening bracket is the
    // property's own and is not counted.
    EXPECT_EQ(image[1].more.size(), 3);
    EXPECT_EQ(image[2].kind, OutlineProperty::Kind::Joined);
    // A plain value keeps its quotes.
    EXPECT_EQ(outline[0].properties[0].value, u"'end'"_s);
    EXPECT_EQ(outline[0].properties[0].kind, OutlineProperty::Kind::Plain);
}

TEST(FormOutline, TextWithoutRootObjectHasNone) {
    EXPECT_TRUE(BuildFormOutline(QStringList{u"Left = 8"_s, u"end"_s}).empty());
    EXPECT_TRUE(BuildFormOutline(QStringList{}).empty());
    // A text cut short closes its objects at its last line.
    const auto cut = BuildFormOutline(QStringList{u"object F: TForm"_s, u"  object B: TButton"_s});
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].lastLine, 1);
    EXPECT_EQ(cut[0].lastLine, 1);
}

} // namespace

// The object block a plug-in receives: the object's lines moved left, without event assignments,
// each line keeping its number in the text as read.
#include "engine/classsupply.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

classlib::TStringList Numbered(const QStringList& lines) {
    classlib::TStringList list;
    for (const QString& line : lines)
        list.AddObject(line, list.Count());
    return list;
}

// The object Grid1 at the given indentation inside a form text.
QStringList FormWithGrid(const QString& indent) {
    return {u"object Form1: TForm1"_s,
            u"  Caption = 'x'"_s,
            indent + u"object Grid1: TSampleGrid"_s,
            indent + u"  Left = 8"_s,
            indent + u"  OnClick = Grid1Click"_s,
            indent + u"  object Col1: TSampleColumn"_s,
            indent + u"    Width = 20"_s,
            indent + u"    OnDblClick = Col1DblClick"_s,
            indent + u"  end"_s,
            indent + u"end"_s,
            u"  object Button1: TButton"_s,
            u"  end"_s,
            u"end"_s};
}

const QStringList kExpected = {u"object Grid1: TSampleGrid"_s,
                               u"  Left = 8"_s,
                               u"  object Col1: TSampleColumn"_s,
                               u"    Width = 20"_s,
                               u"  end"_s,
                               u"end"_s};

} // namespace

TEST(ObjectBlock, MovedLeftWithoutEventsWhateverTheDepth) {
    for (const QString& indent : {u"  "_s, u"    "_s}) {
        const classlib::TStringList block =
            ObjectBlock(Numbered(FormWithGrid(indent)), 2, u"TSampleGrid"_s, VclDialect());
        EXPECT_EQ(block.ToStringList(), kExpected) << indent.size();
        // lines keep their numbers: the nested object's header is line 5 of the text as read
        ASSERT_EQ(block.Count(), 6);
        EXPECT_EQ(block.Objects(2), 5);
    }
}

TEST(ObjectBlock, PlaceholderClassInTheHeaderBecomesTheClass) {
    const classlib::TStringList org = Numbered(
        {u"object Form1: TForm1"_s, u"  object Grid1: TPanel"_s, u"    Left = 8"_s, u"  end"_s, u"end"_s});
    EXPECT_EQ(ObjectBlock(org, 1, u"TSampleGrid"_s, VclDialect()).ToStringList(),
              (QStringList{u"object Grid1: TSampleGrid"_s, u"  Left = 8"_s, u"end"_s}));
}

TEST(ObjectBlock, TextEndingInsideTheObjectDropsATrailingBlankLine) {
    const classlib::TStringList org =
        Numbered({u"object Form1: TForm1"_s, u"  object Grid1: TSampleGrid"_s, u"    Left = 8"_s, u"   "_s});
    EXPECT_EQ(ObjectBlock(org, 1, u"TSampleGrid"_s, VclDialect()).ToStringList(),
              (QStringList{u"object Grid1: TSampleGrid"_s, u"  Left = 8"_s}));
}

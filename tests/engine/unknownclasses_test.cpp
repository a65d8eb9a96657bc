/*
 * Runs short form texts through the view's check for unknown components and compares the rewritten
 * text, the missing classes and the offset list with what is expected. RunCheck registers the
 * known classes with the view's dialect, adds the exported names of a test and returns the changed
 * block with its flag. The check also writes into view.Lists, so a test that runs it builds its
 * own view and starts with fresh lists. The table of headers goes past the check and calls the
 * header rewriting directly, once for each dialect.
 */
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "engine/placeholders.h"
#include "tests/engine/lines_helper.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace engine;
using namespace enginetest;

namespace {

struct Check {
    classlib::TStringList block;
    bool hasUnknown = false;
};

// Takes the block by value, so the check rewrites this copy in place; exported stands for the
// class names that plug-ins supply.
Check RunCheck(TDFMView& view, classlib::TStringList block,
               std::initializer_list<const char*> exported = {}) {
    RegisterKnownClasses(view.dialect());
    classlib::TStringList extra;
    for (const char* name : exported)
        extra.Add(QString::fromUtf8(name));
    // The flag starts as true, so a false in a test shows that the check itself cleared it.
    Check result{std::move(block), true};
    view.CheckForUnknownComponents(result.block, extra, result.hasUnknown);
    return result;
}

} // namespace

// Exported names match without regard to case: tsamplegrid covers TSampleGrid. TJvEdit becomes a
// TPanel that keeps Top and Width, loses Options and its nested button, and gains Caption and Tag
// before its end.
TEST(UnknownClasses, PluginClassStaysNestedUnknownBecomesPlaceholder) {
    TDFMView view(VclDialect());
    const Check check =
        RunCheck(view,
                 Text({"object Grid1: TSampleGrid", "  Left = 8", "  object Edit1: TJvEdit", "    Top = 4",
                       "    Width = 50", "    Options = [a]", "    object B: TButton", "    end", "  end",
                       "  object Tree1: TSampleTree", "  end", "end"}),
                 {"tsamplegrid", "TSampleTree"});
    EXPECT_TRUE(check.hasUnknown);
    EXPECT_EQ(check.block.ToStringList(),
              Strings({"object Grid1: TSampleGrid", "  Left = 8", "  object Edit1: TPanel", "    Top = 4",
                       "    Width = 50", "    Caption = '@TJvEdit'", "    Tag = 0", "  end",
                       "  object Tree1: TSampleTree", "  end", "end"}));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), Strings({"TJvEdit"}));
    ASSERT_EQ(view.Lists.slUnknownClassesOffset.Count(), 1);
    EXPECT_EQ(view.Lists.slUnknownClassesOffset.Objects(0), 0);
}

// TSampleGrid is not exported here, yet nothing is reported, because no object line follows the
// block's first line.
TEST(UnknownClasses, BlockWithoutObjectLinesIsUnchanged) {
    TDFMView view(VclDialect());
    const Check check = RunCheck(view, Text({"object Grid1: TSampleGrid", "  Left = 8", "end"}));
    EXPECT_FALSE(check.hasUnknown);
    EXPECT_EQ(check.block.Count(), 3);
    EXPECT_EQ(view.Lists.slMissing.Count(), 0);
}

TEST(UnknownClasses, HeaderRewrites) {
    const struct {
        const char* header;
        // Shows only where the header has no name: TSamplePage at 12 becomes SamplePage12.
        int index;
        const char* vcl;
        const char* fmx;
    } cases[] = {
        {"  object Grid1: TSampleGrid", 3, "  object Grid1: TPanel", "  object Grid1: TLabel"},
        {"  object TSampleX: TSample", 3, "  object TPanelX: TSample", "  object TLabelX: TSample"},
        {"      object TSamplePage", 12, "      object SamplePage12: TPanel",
         "      object SamplePage12: TLabel"},
        {"  inherited B: TSample [2]", 3, "  inherited B: TPanel [2]", "  inherited B: TLabel [2]"},
        // the placeholder class contains the class: the class is replaced where it stands
        {"  object Panel1: Panel", 3, "  object Panel1: TPanel", "  object TLabel1: Panel"},
        {"  object Label1: Label", 3, "  object TPanel1: Label", "  object Label1: TLabel"},
        {"  object elXX: elX", 3, "  object elXX: TPanel", "  object elXX: TLabel"},
    };
    for (const auto& c : cases) {
        // The first place where the class text stands is replaced, which may be inside the name:
        // TSampleX turns into TPanelX. For elXX that would give TPanelX, which holds elX again, so
        // there the class itself is replaced.
        const ObjectClass objectClass = ClassOfObjectLine(QString::fromUtf8(c.header), c.index);
        EXPECT_EQ(MissingPlaceholderHeader(QString::fromUtf8(c.header), objectClass, VclDialect()),
                  QString::fromUtf8(c.vcl))
            << c.header;
        EXPECT_EQ(MissingPlaceholderHeader(QString::fromUtf8(c.header), objectClass, FmxDialect()),
                  QString::fromUtf8(c.fmx))
            << c.header;
    }
}

// The first pass changes only the name and leaves TSample as the class, so the line is still
// unknown and a second pass replaces the class. That makes two offsets but one missing class.
TEST(UnknownClasses, NameThatContainsItsClassIsRewrittenTwice) {
    TDFMView view(VclDialect());
    const Check check =
        RunCheck(view, Text({"object F: TForm", "  object TSampleX: TSample", "  end", "end"}));
    EXPECT_EQ(check.block[1], u"  object TPanelX: TPanel"_s);
    EXPECT_EQ(view.Lists.slUnknownClassesOffset.Count(), 2);
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), Strings({"TSample"}));
}

// Replacing the first Panel would leave the text Panel in the line again and again; replacing the
// class settles it in one pass.
TEST(UnknownClasses, PanelNamedAfterItsUnknownClassEnds) {
    TDFMView view(VclDialect());
    const Check check = RunCheck(view, Text({"object F: TForm", "  object Panel1: Panel", "  end", "end"}));
    EXPECT_EQ(check.block[1], u"  object Panel1: TPanel"_s);
    EXPECT_EQ(view.Lists.slUnknownClassesOffset.Count(), 1);
}

// Nothing after the colon, or only an index such as [3], is no class to look up.
TEST(UnknownClasses, EmptyClassTextCountsAsKnown) {
    TDFMView view(VclDialect());
    const Check check = RunCheck(view, Text({"object F: TForm", "  object Button1:", "  end",
                                             "  object Button2: [3]", "  end", "end"}));
    EXPECT_FALSE(check.hasUnknown);
    EXPECT_EQ(check.block[1], u"  object Button1:"_s);
    EXPECT_EQ(view.Lists.slMissing.Count(), 0);
}

// VCL writes the inline line back as an object line; FMX does not even report TFrame2.
TEST(UnknownClasses, VclReadsInlineAsObjectFmxDoesNot) {
    TDFMView vcl(VclDialect());
    const Check inVcl =
        RunCheck(vcl, Text({"object F: TForm", "  inline Frame21: TFrame2", "    Left = 3", "  end", "end"}));
    EXPECT_EQ(inVcl.block.ToStringList(),
              Strings({"object F: TForm", "  object Frame21: TPanel", "    Left = 3",
                       "    Caption = '@TFrame2'", "    Tag = 0", "  end", "end"}));
    TDFMView fmx(FmxDialect());
    const Check inFmx = RunCheck(fmx, Text({"object F: TForm", "  inline Frame21: TFrame2", "  end", "end"}));
    EXPECT_FALSE(inFmx.hasUnknown);
}

// The kept lines come out in an order of their own, not the source's, and Fill.Color is dropped.
// The class name goes into Text, where VCL uses Caption.
TEST(UnknownClasses, FmxPlaceholderKeepsPositionAndAlignment) {
    TDFMView view(FmxDialect());
    const Check check = RunCheck(
        view, Text({"object F: TForm", "  object C1: TCircle", "    Align = Client", "    Position.X = 8.0",
                    "    Height = 9.0", "    Position.Y = 4.0", "    Fill.Color = claRed", "  end", "end"}));
    EXPECT_EQ(check.block.ToStringList(),
              Strings({"object F: TForm", "  object C1: TLabel", "    Position.Y = 4.0",
                       "    Position.X = 8.0", "    Height = 9.0", "    Align = Client",
                       "    Text = '@TCircle'", "    Tag = 0", "  end", "end"}));
}

// Without a closing end, Caption and Tag are appended after the last line, and no end is added.
TEST(UnknownClasses, TextEndingInsideAnObjectIsRewrittenToItsEnd) {
    TDFMView view(VclDialect());
    const Check check = RunCheck(view, Text({"object F: TForm", "  object G: TSampleGrid", "    Width = 5"}));
    EXPECT_EQ(check.block.ToStringList(), Strings({"object F: TForm", "  object G: TPanel", "    Width = 5",
                                                   "    Caption = '@TSampleGrid'", "    Tag = 0"}));
}

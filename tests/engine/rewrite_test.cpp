/*
 * Rewrites small forms written out in the tests and checks the resulting text together with the
 * lists the rewriting fills beside it. A form goes through Rewrite, which creates a view for the
 * dialect, lets the rewriter change the text in place and returns view, text and result as one
 * value; no state passes between tests. The frame test alone skips this path and asks IsFrameText
 * directly. Lines are counted from 0 at the root's header, and the expected Tag values are such
 * numbers. Many forms carry a root Caption, which keeps them from being taken for frames and so
 * from keeping their root header.
 */
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/rewrite.h"
#include "tests/engine/lines_helper.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace engine;
using namespace enginetest;

namespace {

// Holds the view as well as the text, because the tests read the view's lists after the rewriting.
// Rewrite fills it by position, so the order of the fields matters.
struct Rewritten {
    TDFMView view;
    classlib::TStringList text;
    RewriteResult result;
};

// Takes the text by value, so a caller can pass one form to several runs and still have it
// unchanged. Without a third argument the runtime look is used.
Rewritten Rewrite(const Dialect& dialect, classlib::TStringList text, bool runtimeView = true) {
    // View and text are put in place first and result is left empty, since the rewriter works on
    // these very members and its return value is stored only afterwards.
    Rewritten r{TDFMView(dialect), std::move(text), {}};
    r.result = RewriteFormText(r.view.Lists, r.text, RewriteOptions{runtimeView, FixedWidthText});
    return r;
}

// Compares whole lines, indentation included, so "  Visible = True" on the root and "    Visible =
// True" on a child are different lines.
bool HasLine(const classlib::TStringList& text, const char* line) {
    return text.ToStringList().contains(QString::fromUtf8(line));
}

} // namespace

// An inherited root counts as a frame when Left is its first property. For an object root Left
// alone is not enough: Left, Top and Width in a row make a frame, while a Caption between them
// makes a form. Properties of a child don't count, neither the label's Caption in the sixth case
// nor the button's Size.Width in the last one.
TEST(Rewrite, FrameTest) {
    const struct {
        classlib::TStringList text;
        bool frame;
    } cases[] = {
        {Text({"inherited F: TF", "end"}), false},
        {Text({"inherited F: TF", "  Left = 0", "end"}), true},
        {Text({"object F: TF", "  Left = 0", "end"}), false},
        {Text({"object F: TF", "  Left = 0", "  Top = 0", "  Width = 320", "end"}), true},
        {Text({"object F: TF", "  Left = 0", "  Caption = 'x'", "  Width = 320", "end"}), false},
        {Text({"object F: TF", "  Left = 0", "  Top = 0", "  Width = 320", "  object L: TLabel",
               "    Caption = 'x'", "  end", "end"}),
         true},
        {Text({"inherited F: TF", "  Caption = 'x'", "end"}), false},
        // An FMX frame gives its Size, a form its ClientWidth, whatever stands before them.
        {Text({"object F: TF", "  Size.Width = 320.000000000000000000",
               "  Size.Height = 240.000000000000000000", "  Size.PlatformDefault = False", "end"}),
         true},
        {Text({"object F: TF", "  Align = Client", "  Margins.Left = 4.000000000000000000", "  TabOrder = 0",
               "  HitTest = False", "  Size.Width = 320.000000000000000000", "end"}),
         true},
        {Text({"object F: TF", "  ClientHeight = 480", "  ClientWidth = 640", "  FormFactor.Width = 320",
               "  object B: TButton", "    Size.Width = 80.000000000000000000", "  end", "end"}),
         false},
    };
    // The cases have no names, so a failure prints the form's text to tell which one it was.
    for (const auto& c : cases)
        EXPECT_EQ(IsFrameText(c.text), c.frame) << c.text.Text().toStdString();
}

// The form's header changes in keyword, name and class, so an inherited root becomes a plain
// object; a frame's header stays as it was read.
TEST(Rewrite, FormRootIsRenamedFrameRootIsNot) {
    const Rewritten form = Rewrite(VclDialect(), Text({"inherited Form2: TForm2", "  Caption = 'x'", "end"}));
    EXPECT_FALSE(form.result.isFrame);
    // The class as read, not the one in the new header: callers can still learn it after the root
    // has been renamed.
    EXPECT_EQ(form.result.rootClass, u"TForm2"_s);
    EXPECT_EQ(form.text[0], u"object frmDynaForm: TfrmDynaForm"_s);
    // slOrgDFM already has the new header too, so its first line is not the one that was read.
    EXPECT_EQ(form.view.Lists.slOrgDFM[0], u"object frmDynaForm: TfrmDynaForm"_s);
    // Left, Top and Width at the start of the object root are what make this a frame.
    const Rewritten frame = Rewrite(
        VclDialect(), Text({"object Frame1: TFrame1", "  Left = 0", "  Top = 0", "  Width = 320", "end"}));
    EXPECT_TRUE(frame.result.isFrame);
    EXPECT_EQ(frame.text[0], u"object Frame1: TFrame1"_s);
}

// The runtime look keeps a child's Enabled = False and Visible = False, while the design look
// drops both so that the control appears usable and visible. Visible = True is treated alike in
// both looks and depends only on whether it belongs to the root.
TEST(Rewrite, LooksDifferInEnabledVisibleAndTiles) {
    const classlib::TStringList form =
        Text({"object F: TF", "  Caption = 'x'", "  Visible = True", "  object B: TButton",
              "    Enabled = False", "    Visible = False", "    Visible = True", "  end",
              "  object T: TTimer", "    Left = 1", "    Top = 2", "  end", "end"});
    const Rewritten rt = Rewrite(VclDialect(), form, true);
    const Rewritten dt = Rewrite(VclDialect(), form, false);
    EXPECT_TRUE(HasLine(rt.text, "    Enabled = False"));
    EXPECT_TRUE(HasLine(rt.text, "    Visible = False"));
    EXPECT_FALSE(HasLine(dt.text, "    Enabled = False"));
    EXPECT_FALSE(HasLine(dt.text, "    Visible = False"));
    for (const Rewritten* r : {&rt, &dt}) {
        EXPECT_FALSE(HasLine(r->text, "  Visible = True"));  // the root's goes
        EXPECT_TRUE(HasLine(r->text, "    Visible = True")); // a child's stays
    }
    // The timer gets a tile in the design look only. The name is searched for as part of the text
    // because the test leaves open what follows the prefix; the capital O in "Object" belongs to
    // the inserted header.
    EXPECT_FALSE(rt.text.Text().contains(QLatin1String("Du_TTimer_")));
    EXPECT_TRUE(dt.text.Text().contains(QLatin1String("Object Du_TTimer_")));
}

// Mixes root properties that stay with ones that go, and gives one of each kind a value of several
// lines. Icon.Data must keep its two data lines, and Hint.Lines must take its item line along, or
// a loose 'a') would remain in the text.
TEST(Rewrite, RootFilterKeepsItsListAndContinuations) {
    const Rewritten r = Rewrite(VclDialect(), Text({"object F: TF",
                                                    "  BorderStyle = bsDialog",
                                                    "  Caption = 'x'",
                                                    "  ClientWidth = 5",
                                                    "  Font.Name = 'Tahoma'",
                                                    "  Icon.Data = {",
                                                    "    0000",
                                                    "    0000}",
                                                    "  KeyPreview = True",
                                                    "  PopupMenu = PM1",
                                                    "  Hint.Lines = (",
                                                    "    'a')",
                                                    "  WindowState = wsMaximized",
                                                    "  FormStyle = fsMDIChild",
                                                    "  OldCreateOrder = False",
                                                    "  OnCreate = FormCreate",
                                                    "  TextHeight = 13",
                                                    "  object B: TButton",
                                                    "    BorderStyle = bsNone",
                                                    "  end",
                                                    "end"}));
    // The button keeps its BorderStyle although the root loses the same property: the filter's
    // list applies to the root's own properties, not to those of its children.
    EXPECT_EQ(
        r.text.ToStringList(),
        Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "  ClientWidth = 5",
                 "  Font.Name = 'Tahoma'", "  Icon.Data = {", "    0000", "    0000}", "  TextHeight = 13",
                 "  object B: TButton", "    BorderStyle = bsNone", "  end", "end"}));
    // The handler is gone from the text but not lost: it is recorded without its indentation and
    // behind a colon.
    EXPECT_EQ(r.view.Lists.slEventHandlers.ToStringList(), Strings({":OnCreate = FormCreate"}));
}

TEST(Rewrite, RootFilterStopsAtInheritedChildAndKeepsRootEnd) {
    // The filter ends at the first child header whatever its keyword, and at the root's end line.
    const Rewritten inherited =
        Rewrite(VclDialect(), Text({"inherited F: TF", "  Caption = 'x'", "  KeyPreview = True",
                                    "  inherited P: TPanel", "    ExplicitWidth = 5", "  end", "end"}));
    // KeyPreview goes as it stands before the child. The inherited child becomes a panel whose
    // name gets the prefix AAA_ and whose caption tells the old name and class; its own
    // ExplicitWidth is dropped and its end line closes the new panel.
    EXPECT_EQ(inherited.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "  object AAA_P: TPanel",
                       "    Height = 30", "    Align = alTop", "    Caption = 'Inherited P: TPanel'", "  end",
                       "end"}));
    const Rewritten childless =
        Rewrite(VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  KeyPreview = True", "end"}));
    // With no child header to stop at, the filter runs up to the root's end, which must remain to
    // close the form.
    EXPECT_EQ(childless.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "end"}));
}

// Two records with different rules: slMissing holds each class once, in sorted order, while
// slUnknownClassesOffset has an entry for every object of such a class, in the order of the text.
// Three grids and one edit therefore give two classes but four entries.
TEST(Rewrite, UnknownClassesAreRecordedSortedWithTheirLines) {
    const Rewritten r =
        Rewrite(VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  object G1: TSampleGrid", "  end",
                                    "  object G2: TSampleGrid", "  end", "  object E1: TSampleEdit", "  end",
                                    "  object G3: TSampleGrid", "  end", "end"}));
    EXPECT_EQ(r.view.Lists.slMissing.ToStringList(), Strings({"TSampleEdit", "TSampleGrid"}));
    // An ASSERT, because the loop below reads four entries and must not run on a shorter list.
    ASSERT_EQ(r.view.Lists.slUnknownClassesOffset.Count(), 4);
    // Each object takes two lines after the header and the Caption, so the headers stand at 2, 4,
    // 6 and 8. Placeholders make the text longer, yet these numbers still refer to the text as
    // read.
    const int lines[] = {2, 4, 6, 8};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r.view.Lists.slUnknownClassesOffset.Objects(i), lines[i]);
    EXPECT_TRUE(HasLine(r.text, "    Tag = 6"));
}

// An inline object is replaced like one of an unknown class and keeps its Left. The inherited
// button inside goes with the old body and gets no panel of its own, so only the frame's class is
// missing. Tag is 2, the line of the inline header.
TEST(Rewrite, EmbeddedFrameBecomesMissingPlaceholder) {
    const Rewritten r = Rewrite(
        VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  inline Frame21: TFrame2", "    Left = 4",
                            "    inherited Button1: TButton", "    end", "  end", "end"}));
    EXPECT_EQ(r.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "  object Frame21: TPanel",
                       "    Left = 4", "    Caption = '@TFrame2'", "    Tag = 2", "  end", "end"}));
    EXPECT_EQ(r.view.Lists.slMissing.ToStringList(), Strings({"TFrame2"}));
}

TEST(Rewrite, InheritedChildWithEmptyBody) {
    const Rewritten r =
        Rewrite(FmxDialect(),
                Text({"object F: TF", "  Caption = 'x'", "  inherited B: TButton [0]", "  end", "end"}));
    EXPECT_EQ(r.text.ToStringList(), Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'",
                                              "  object AAA_B: TLabel", "  Height = 30", "  Align = alTop",
                                              "  Text = 'Inherited B: TButton'", "  end", "end"}));
}

// The action below the manager keeps its class and is not reported, though an unknown class
// elsewhere would be. The skipping must end with the manager: the grid after it is still found.
// Not being examined doesn't leave the manager untouched, as its StyleName is replaced.
TEST(Rewrite, ActionManagerIsNotExaminedAndGetsPlatformStyle) {
    const Rewritten r =
        Rewrite(VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  object AM: TActionManager",
                                    "    object X: TSampleAction", "    end", "    StyleName = 'XP Style'",
                                    "  end", "  object G: TSampleGrid", "  end", "end"}));
    EXPECT_TRUE(HasLine(r.text, "    object X: TSampleAction"));
    EXPECT_TRUE(HasLine(r.text, "    StyleName = 'Platform Default'"));
    EXPECT_EQ(r.view.Lists.slMissing.ToStringList(), Strings({"TSampleGrid"}));
}

TEST(Rewrite, MainScanStripsItsLinesAndNoEventAssignmentRemains) {
    const Rewritten r =
        Rewrite(VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  object B: TButton",
                                    "    DoubleBuffered = True", "    ParentDoubleBuffered = False",
                                    "    ShowCaption = False", "    DrawingStyle = dsNormal",
                                    "    OnClick = BClick", "    Caption = 'Switch On'", "  end", "end"}));
    // Four properties and the event go, and only the Caption remains of the body. Its value
    // contains the word On, which must not make it an event line; the match has to concern the
    // property's name.
    EXPECT_EQ(r.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "  object B: TButton",
                       "    Caption = 'Switch On'", "  end", "end"}));
    // Checks the same with the engine's own test for event lines, so an assignment in any line of
    // the result is caught.
    for (int i = 0; i < r.text.Count(); ++i)
        EXPECT_FALSE(IsEventLine(r.text[i]));
    // The word in a component's name leaves its header alone, or its "end" would be left without it.
    const Rewritten named =
        Rewrite(VclDialect(), Text({"object F: TF", "  object DoubleBufferedPanel1: TPanel",
                                    "    DoubleBuffered = True", "  end", "end"}));
    // DoubleBuffered occurs in the header and in the property below it, and only the property may
    // go. Header and end stay as a pair even though the body is now empty.
    EXPECT_EQ(named.text.ToStringList(), Strings({"object frmDynaForm: TfrmDynaForm",
                                                  "  object DoubleBufferedPanel1: TPanel", "  end", "end"}));
}

TEST(Rewrite, EveryLineCarriesItsNumberInTheTextAsRead) {
    const Rewritten r = Rewrite(
        VclDialect(), Text({"object F: TF", "  Caption = 'x'", "  object B: TButton", "  end", "end"}));
    for (int i = 0; i < r.text.Count(); ++i)
        EXPECT_EQ(r.text.Objects(i), i);
    // The same numbering holds in slOrgDFM, so a line there can be matched with one in the text by
    // its value.
    for (int i = 0; i < r.view.Lists.slOrgDFM.Count(); ++i)
        EXPECT_EQ(r.view.Lists.slOrgDFM.Objects(i), i);
}

// The placeholder keeps the position of an object whose collection or multi-line value comes before
// its Left and Top: the items' "end" lines and a string list's items are not the object's own.
TEST(Rewrite, PlaceholderKeepsItsPositionAfterACollectionOrListValue) {
    const Rewritten r = Rewrite(VclDialect(), Text({
                                                  "object Form1: TForm1",            // 0
                                                  "  Caption = 'x'",                 // 1
                                                  "  object Images1: TSampleImages", // 2
                                                  "    Images = <",                  // 3
                                                  "      item",                      // 4
                                                  "        Name = 'open'",           // 5
                                                  "      end",                       // 6
                                                  "      item",                      // 7
                                                  "        Name = 'Left end'",       // 8
                                                  "      end>",                      // 9
                                                  "    Notes.Strings = (",           // 10
                                                  "      '    Top = 99'",            // 11
                                                  "      'the end')",                // 12
                                                  "    Left = 40",                   // 13
                                                  "    Top = 24",                    // 14
                                                  "  end",                           // 15
                                                  "end",                             // 16
                                              }));
    EXPECT_EQ(r.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = 'x'", "  object Images1: TPanel",
                       "    Top = 24", "    Left = 40", "    Caption = '@TSampleImages'", "    Tag = 2",
                       "  end", "end"}));
}

// A value with a blank line inside goes with its object or property as a whole, whatever its lines
// hold: in the placeholder, in the main scan's deletions and in the root filter nothing of it is
// left behind loose, and a kept value keeps all of its lines.
TEST(Rewrite, ValuesGoOrStayWithAllTheirLines) {
    // Four values of several lines, each meeting a different rule: the root's Caption is kept, the
    // root's Items are filtered out, the query's SQL.Strings vanish in a placeholder, and the
    // panel's DoubleBuffered is deleted by the main scan.
    const Rewritten r = Rewrite(VclDialect(), Text({
                                                  "object Form1: TForm1",          // 0
                                                  "  Caption = ",                  // 1: kept whole
                                                  "    'a=b' +",                   // 2
                                                  "",                              // 3
                                                  "    'c'",                       // 4
                                                  "  Items = <",                   // 5: removed whole
                                                  "    item",                      // 6
                                                  "      Width = 64",              // 7
                                                  "    end>",                      // 8
                                                  "  object Query1: TSampleQuery", // 9
                                                  "    SQL.Strings = (",           // 10
                                                  "      'select *'",              // 11
                                                  "",                              // 12
                                                  "      'from t')",               // 13
                                                  "    Left = 16",                 // 14
                                                  "  end",                         // 15
                                                  "  object Panel1: TPanel",       // 16
                                                  "    ShowCaption = False",       // 17
                                                  "    DoubleBuffered = ",         // 18
                                                  "      True",                    // 19
                                                  "  end",                         // 20
                                                  "end",                           // 21
                                              }));
    // The Caption keeps its blank line and the 'c' after it. Had Items lost only its first line,
    // Width = 64 would now read as a property of the root; had DoubleBuffered lost only its first,
    // a bare True would stand in the panel. The query keeps its Left from beyond the blank line in
    // its SQL, and its Tag is 9, the line of its header.
    EXPECT_EQ(r.text.ToStringList(),
              Strings({"object frmDynaForm: TfrmDynaForm", "  Caption = ", "    'a=b' +", "", "    'c'",
                       "  object Query1: TPanel", "    Left = 16", "    Caption = '@TSampleQuery'",
                       "    Tag = 9", "  end", "  object Panel1: TPanel", "  end", "end"}));
}

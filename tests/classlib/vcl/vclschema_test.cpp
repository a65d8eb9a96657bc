// The VCL schema: it loads, declares every known class, and knows every property and identifier that
// the text forms of the corpus use on objects of those classes.

#include "classlib/schema.h"
#include "classlib/vcl/vclschema.h"
#include "engine/knownclasses.h"
#include "support/texthelpers.h"
#include "tests/classlib/schemawalker.h"
#include "tests/testsupport/corpus.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace classlib;
using schematest::FormWalker;
using schematest::ResolveProp;

namespace {

// The root of a form text is a form, a frame or a module of its own class.
const char* const kRootClasses[] = {"TForm",    "TFrame",     "TDataModule",
                                    "TService", "TWebModule", "TAndroidService"};

// Built on first use and shared by the tests in this file. It is never deleted, so the class and
// property pointers handed out from it stay valid until the process ends.
const TSchema& VclSchema() {
    static const TSchema* schema = [] {
        auto* s = new TSchema;
        vcl::AddVclSchema(*s);
        return s;
    }();
    return *schema;
}

// The classes a VCL form may create by name: the engine's known-class table.
const TClassInfo* KnownClass(const QString& name) {
    // Names are stored in lower case and looked up the same way, because Delphi's class names do
    // not depend on case. A name missing from the engine's table gives nullptr even if the schema
    // has a class of that name, so the walker is held to what a form may really create.
    static const QSet<QString> known = [] {
        QSet<QString> names;
        for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::VclDialect()))
            names.insert(support::AsciiLower(row.className));
        return names;
    }();
    return known.contains(support::AsciiLower(name)) ? VclSchema().FindClass(name) : nullptr;
}

// What a FormWalker needs to know about classes: KnownClass to look up a class by name, and the
// possible bases of the root object. A root is of its own class, such as TForm1, which no table
// lists, so its properties are looked for in these bases instead.
const schematest::WalkedClasses& VclClasses() {
    static const schematest::WalkedClasses classes = [] {
        // The roots start empty and are filled by the loop below in the order of kRootClasses.
        schematest::WalkedClasses c{KnownClass, {}};
        for (const char* root : kRootClasses)
            c.roots.push_back(VclSchema().FindClass(QString::fromLatin1(root)));
        return c;
    }();
    return classes;
}

// Findings the corpus is known to contain, one per line: the finding up to " (file:line)", a tab, the
// reason. "#" starts a comment line.
QHash<QString, QString> Expectations() {
    // The result maps a finding to its reason. The keys must be written just as the corpus test
    // cuts its findings, that is without the place in brackets.
    QHash<QString, QString> expected;
    QFile file(testsupport::SourceDir() + QStringLiteral("/tests/classlib/vcl/vclschema_expected.txt"));
    // Without the file nothing is expected, so the corpus test then reports every finding as
    // unexpected.
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // A comment needs its "#" in the first column; after a space the line would be taken as a
        // finding.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The key ends at the first tab; everything after it, further tabs included, is the
        // reason. If a finding is listed twice, the later line replaces the earlier one.
        expected.insert(line.section(QLatin1Char('\t'), 0, 0).trimmed(), line.section(QLatin1Char('\t'), 1));
    }
    return expected;
}

} // namespace

TEST(VclSchema, DeclaresEveryKnownClassAsAComponent) {
    const TSchema& schema = VclSchema();
    for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::VclDialect())) {
        const TClassInfo* cls = schema.FindClass(row.className);
        // ASSERT and not EXPECT, because the next line reads through the pointer.
        ASSERT_NE(cls, nullptr) << row.className.data();
        EXPECT_EQ(cls->role, TClassRole::Component) << row.className.data();
    }
    // Events are checked both ways: a schema that gave every component OnClick would fail on
    // TTimer and TShape, neither of which publishes it.
    EXPECT_TRUE(schema.FindClass(QStringLiteral("TButton"))->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_FALSE(schema.FindClass(QStringLiteral("TTimer"))->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_TRUE(schema.FindClass(QStringLiteral("TTimer"))->PublishesEvent(QStringLiteral("OnTimer")));
    EXPECT_FALSE(schema.FindClass(QStringLiteral("TShape"))->PublishesEvent(QStringLiteral("OnClick")));

    // Sub-objects, collections, streamed-only values and subcomponents of a few classes.
    const TClassInfo* listView = schema.FindClass(QStringLiteral("TListView"));
    // The path runs from the property to its type, from there to the collection class, and on to
    // the class of the collection's items. A broken link anywhere would crash here and not fail as
    // an ordinary check.
    EXPECT_EQ(ResolveProp(listView, QStringLiteral("Columns"))->type->classInfo->itemClass->name,
              QStringLiteral("TListColumn"));
    EXPECT_TRUE(ResolveProp(listView, QStringLiteral("Items.ItemData"))->streamedOnly);
    EXPECT_EQ(
        ResolveProp(schema.FindClass(QStringLiteral("TMemo")), QStringLiteral("Lines.Strings"))->type->kind,
        TTypeKind::Any);
    // EditLabel, and Dialog below, are subcomponents that their owner streams as part of itself,
    // so a dotted name may lead into them.
    EXPECT_NE(
        ResolveProp(schema.FindClass(QStringLiteral("TLabeledEdit")), QStringLiteral("EditLabel.Caption")),
        nullptr);
    EXPECT_NE(ResolveProp(schema.FindClass(QStringLiteral("TFileOpen")), QStringLiteral("Dialog.Options")),
              nullptr);
    // The counterpart: PopupMenu only refers to a component that stands elsewhere in the form, so
    // a dotted name must not lead through it.
    EXPECT_EQ(ResolveProp(schema.FindClass(QStringLiteral("TButton")), QStringLiteral("PopupMenu.Items")),
              nullptr);
    EXPECT_TRUE(
        ResolveProp(schema.FindClass(QStringLiteral("TForm")), QStringLiteral("TextHeight"))->streamedOnly);

    // Identifier maps.
    qint64 value = 0;
    // ConstantValue returns whether it knows the name and puts the number into value. The variable
    // is reused, so each number has to be checked before the next lookup.
    const TTypeInfo* color = schema.FindType(QStringLiteral("TColor"));
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("clBtnFace"), value));
    // This is 0xFF00000F read as a signed 32-bit number: 4278190095 - 4294967296 = -16777201. The
    // low byte holds the index 15.
    EXPECT_EQ(value, qint64(-16777201)); // system colour 15
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("clWebCornflowerBlue"), value));
    // Blue comes first in a Delphi colour, so the web colour 6495ED is stored as ED9564.
    EXPECT_EQ(value, 0xED9564);
    EXPECT_TRUE(
        schema.FindType(QStringLiteral("TCursor"))->ConstantValue(QStringLiteral("crHandPoint"), value));
    EXPECT_EQ(value, -21);
    EXPECT_TRUE(schema.FindType(QStringLiteral("TFontCharset"))
                    ->ConstantValue(QStringLiteral("RUSSIAN_CHARSET"), value));
    EXPECT_EQ(value, 204);
}

// Published properties as Delphi's class reference gives them for 10.4, 11 and 12, with a value each
// (a value of an enumeration as the documented type lists it) and the first version that publishes
// the property (empty: 10.4 or before).
TEST(VclSchema, AcceptsDocumentedPropertiesWithTheirFirstVersion) {
    // Each row goes through three checks: the property resolves, the value fits its type, and the
    // first version is the one given. The version belongs to the property and not to the value, so
    // a newer enumeration value does not change since.
    const struct {
        const char* cls;
        const char* prop;
        const char* value;
        const char* since;
    } cases[] = {
        {"TRichEdit", "Transparent", "True", "11"},
        {"TRichEdit", "TextHint", "'Notes'", ""},
        {"TRichEdit", "Zoom", "100", ""},
        {"TToolButton", "Style", "tbsWholeDropDown", ""}, // the value: Delphi 12
        {"TToolButton", "Style", "tbsTextButton", ""},
        {"TToolButton", "DropdownMenu", "PopupMenu1", ""},
        {"TStatusBar", "AutoHint", "True", ""},
        {"TStatusBar", "SimplePanel", "True", ""},
        {"TPanel", "DoubleBufferedMode", "dbmRequested", "11"},
        {"TEdit", "DoubleBufferedMode", "dbmDefault", "11"},
        {"TEdit", "TextHint", "'Name'", ""},
        {"TEdit", "NumbersOnly", "True", ""},
        {"TButton", "Style", "bsCommandLink", ""},
        {"TButton", "CommandLinkHint", "'More'", ""},
        {"TButton", "ElevationRequired", "True", ""},
        {"TButton", "ImageAlignment", "iaRight", ""},
        {"TLabel", "GlowSize", "3", ""},
        {"TLabel", "EllipsisPosition", "epEndEllipsis", ""},
        {"TForm", "CustomTitleBar.Enabled", "True", ""},
        {"TForm", "GlassFrame.Enabled", "True", ""},
        {"TForm", "PopupMode", "pmAuto", ""},
        {"TForm", "ScreenSnap", "True", ""},
        {"TForm", "StyleElements", "[seFont, seClient]", ""},
        {"TButton", "StyleName", "'Windows11 Modern Dark'", "11"},
        {"TPanel", "StyleName", "'Glow'", "11"},
        {"TForm", "StyleName", "'Glow'", "11"},
        {"TActionManager", "StyleName", "'Platform Default'", ""}, // the style of its action bars
        {"TTreeView", "CheckBoxes", "True", "11"},
        {"TTreeView", "CheckStyles", "[csPartial, csDimmed]", "11"},
        {"TRichEdit", "SpellChecking", "True", "11"},
        {"TListView", "Checkboxes", "True", ""},
        {"TStringGrid", "Options", "[goFixedVertLine, goFixedColDefAlign, goFixedRowDefAlign]", ""},
        {"TDrawGrid", "Options", "[goFixedColDefAlign]", ""},
        {"TToggleSwitch", "AutoSize", "True", ""},
        {"TToggleSwitch", "State", "tssOn", ""},
        {"TToggleSwitch", "SwitchWidth", "60", ""},
        {"TToggleSwitch", "ThumbWidth", "20", ""},
        {"TToggleSwitch", "StateCaptions.CaptionOn", "'An'", ""},
        {"THotKey", "AutoSize", "False", ""},
        {"THotKey", "Modifiers", "[hkCtrl, hkAlt]", ""},
        {"THotKey", "InvalidKeys", "[hcNone, hcShift]", ""},
        {"TEdit", "EditMargins.Left", "4", ""}, // the sub-object's property; EditMargins itself: 11
        {"TMemo", "EditMargins.Auto", "True", ""},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.cls) + "." + c.prop + " = " + c.value;
        const TPropInfo* prop =
            ResolveProp(VclSchema().FindClass(QString::fromLatin1(c.cls)), QString::fromLatin1(c.prop));
        // Ends the whole test at the first property that is missing, since the lines below read
        // through prop.
        ASSERT_NE(prop, nullptr) << where;
        // CheckValue answers with a description of what is wrong, so an empty string means that
        // the value fits.
        EXPECT_EQ(schematest::CheckValue(prop->type, QString::fromLatin1(c.value)), QString()) << where;
        // A property without a first version has an empty since, which equals the "" in the table.
        EXPECT_EQ(prop->since, QString::fromLatin1(c.since)) << where;
    }
    // The table above shows EditMargins.Left without a version; here EditMargins itself must say
    // 11. A dotted name gives the version of its last part only.
    for (const char* cls : {"TEdit", "TMemo", "TMaskEdit", "TLabeledEdit", "TSearchBox"})
        EXPECT_EQ(
            VclSchema().FindClass(QString::fromLatin1(cls))->FindProp(QStringLiteral("EditMargins"))->since,
            QStringLiteral("11"))
            << cls;
}

// Runs the walker on a small form with known mistakes, so that the corpus test below can rely on
// silence meaning that everything resolved.
TEST(VclSchema, CorpusWalkerReportsWhatDoesNotResolve) {
    const char* const form = R"(object Form1: TForm1
  Left = 0
  Colour = clRed
  TextHeight = 13
  object Button1: TButton
    Caption = 'one' +
      'two'
    Frobs = 3
    Align = alMiddle
    Anchors = [akLeft, akSide]
    Font.Colour = clRed
    Font.Color = clWebCrimson
    Cursor = crPointy
    Hint =
      'long hint'
  end
  object View: TListView
    Columns = <
      item
        Caption = 'a'
        Wide = 3
      end>
    Items.ItemData = {
      0102}
  end
  object Other: TThirdPartyPanel
    Whatever = 1
    object Inner: TButton
      Nope = 1
    end
  end
  object List: TListBox
    Items.Strings = (
      'a)'
      'b(')
    Bogus = 1
  end
  object Bar: TStatusBar
    Panels = <>
    Panels.Nope = 1
  end
end
)";
    QStringList problems;
    FormWalker(VclClasses(), QStringLiteral("sample"), &problems)
        .Walk(QString::fromLatin1(form).split(QLatin1Char('\n')));
    // The list is compared in order, one entry for each mistake. What is absent matters too:
    // neither Whatever nor Nope in TThirdPartyPanel is reported, since nothing is known about that
    // class and its contents are passed over. Font.Color = clWebCrimson and TextHeight are correct
    // and give no finding either.
    EXPECT_EQ(problems,
              (QStringList{
                  QStringLiteral("<root>.Colour (sample:3)"),
                  QStringLiteral("TButton.Frobs (sample:8)"),
                  QStringLiteral("TButton.Align = alMiddle: not an identifier of TAlign (sample:9)"),
                  QStringLiteral("TButton.Anchors = [akLeft, akSide]: akSide is not an identifier of "
                                 "TAnchorKind (sample:10)"),
                  QStringLiteral("TButton.Font.Colour (sample:11)"),
                  QStringLiteral("TButton.Cursor = crPointy: not a constant of TCursor (sample:13)"),
                  QStringLiteral("TListColumn.Wide (sample:21)"),
                  QStringLiteral("TListBox.Bogus (sample:36)"),
                  QStringLiteral("TStatusBar.Panels.Nope (sample:40)"),
              }))
        << problems.join(QLatin1Char('\n')).toStdString();
}

TEST(VclSchema, ResolvesEveryPropertyTheCorpusFormsUse) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const auto files = testsupport::CorpusFiles(QStringLiteral("dfm-text"));
    // One list for all files; each walk adds to it, and the findings are sorted out only at the
    // end.
    QStringList problems;
    for (const testsupport::CorpusFile& file : files) {
        QFile f(file.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.path.toStdString();
        QByteArray bytes = f.readAll();
        // A UTF-8 byte order mark would otherwise stand in front of the first line's "object".
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        // Latin-1 turns each byte into one character and cannot fail, whatever encoding a form's
        // strings have. The names being checked are hardly affected, and line numbers stay right.
        QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        FormWalker(VclClasses(), file.name, &problems).Walk(lines);
    }

    const QHash<QString, QString> expected = Expectations();
    QSet<QString> seen;
    QStringList unexpected;
    for (const QString& problem : problems) {
        // Cuts the finding at its first " (", so "TListBox.Bogus (sample:36)" becomes
        // "TListBox.Bogus". One expected line therefore covers the same finding in any number of
        // files and places.
        const QString key = problem.section(QStringLiteral(" ("), 0, 0);
        if (expected.contains(key))
            seen.insert(key);
        else
            unexpected.append(problem);
    }
    // A finding nobody listed fails the test and is printed with its file and line, which the key
    // no longer has.
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " findings:\n"
                                      << unexpected.join(QLatin1Char('\n')).toStdString();
    // The check in the other direction: an expected finding that no longer turns up fails too, so
    // the list cannot keep entries that have become obsolete.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(seen.contains(it.key()))
            << "expected finding no longer occurs: " << it.key().toStdString();
}

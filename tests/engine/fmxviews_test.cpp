/*
 * Checks how a platform's form file is laid over the master form it derives from. SelectPlatform
 * splits a file name into master, view and platform, and ReadDialectFormText uses that choice to
 * deliver one merged text and to record the platform in the lists. The merge has two separate
 * steps, MergeView for the properties of child objects and MergeViewRootSize for the root's size,
 * both of which change the master's lines in place. Small cases run each step alone on short
 * texts, while the last two tests take the whole path through files.
 */
#include "classlib/stdbytes.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "engine/dfmview.h"
#include "engine/fmxviews.h"
#include "engine/formtext.h"
#include "engine/pipeline.h"
#include "tests/engine/lines_helper.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace engine;
using namespace enginetest;

namespace {

// Runs MergeView alone, without the root size step, so a root property of the view never shows up
// in a result obtained here. Only the texts of the lines are compared.
QStringList Merged(std::initializer_list<const char*> master, std::initializer_list<const char*> view) {
    Lines lines = ToLines(Text(master));
    MergeView(lines, ToLines(Text(view)));
    QStringList out;
    for (const TextLine& line : lines)
        out.append(line.text);
    return out;
}

} // namespace

// None of these files is created, so for a unit name without dots the choice rests on the file
// name alone. An empty view name means that the file is read by itself, as with "GGlass", which is
// no known platform: the file is then its own master and the platform falls back to Windows. Size
// suffixes do not matter, so "iPhone47in" gives iPhone.
TEST(FmxViews, PlatformSelection) {
    const struct {
        const char* given;
        const char* master;
        const char* view;
        const char* platform;
    } cases[] = {
        {"Unit1.fmx", "Unit1.fmx", "", "Windows"},
        {"Unit1.Windows.fmx", "Unit1.fmx", "Unit1.Windows.fmx", "Windows"},
        {"Unit1.Macintosh.fmx", "Unit1.fmx", "Unit1.Macintosh.fmx", "Mac"},
        {"Unit1.iPad.fmx", "Unit1.fmx", "Unit1.iPad.fmx", "iPad"},
        {"Unit1.iPhone.fmx", "Unit1.fmx", "Unit1.iPhone.fmx", "iPhone"},
        {"Unit1.iPhone47in.fmx", "Unit1.fmx", "Unit1.iPhone47in.fmx", "iPhone"},
        {"Unit1.LgXTb.fmx", "Unit1.fmx", "Unit1.LgXTb.fmx", "Android"},
        {"Unit1.Android.fmx", "Unit1.fmx", "Unit1.Android.fmx", "Android"},
        {"dir/Unit1.GGlass.fmx", "dir/Unit1.GGlass.fmx", "", "Windows"},
        // Folders name no platform, whatever dots they hold.
        {"/tmp/tmp.XAb3/Unit1.fmx", "/tmp/tmp.XAb3/Unit1.fmx", "", "Windows"},
        {"Demo.Macintosh/Unit1.fmx", "Demo.Macintosh/Unit1.fmx", "", "Windows"},
        {"/tmp/tmp.XAb3/Unit1.Macintosh.fmx", "/tmp/tmp.XAb3/Unit1.fmx", "/tmp/tmp.XAb3/Unit1.Macintosh.fmx",
         "Mac"},
        {"a.b/Unit1.LgXTb.fmx", "a.b/Unit1.fmx", "a.b/Unit1.LgXTb.fmx", "Android"},
    };
    for (const auto& c : cases) {
        const PlatformChoice choice = SelectPlatform(QString::fromUtf8(c.given));
        EXPECT_EQ(choice.masterName, QString::fromUtf8(c.master)) << c.given;
        EXPECT_EQ(choice.viewName, QString::fromUtf8(c.view)) << c.given;
        EXPECT_EQ(choice.platform, QString::fromUtf8(c.platform)) << c.given;
    }
}

// With a dotted unit name the last part may belong to the unit, so the master must exist beside
// the view before that part is taken for a platform. "Forms.Main.Macintosh.fmx" finds
// "Forms.Main.fmx" and becomes a Mac view; "Forms.Other.Macintosh.fmx" finds no master and is read
// as it is, for Windows.
TEST(FmxViews, DottedUnitNamesAreMatchedByTheMastersFullName) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Empty files are enough, since only the presence of a master is looked at and not its
    // content.
    for (const char* master : {"Forms.Main.fmx", "App.Views.Settings.fmx"}) {
        QFile file(dir.filePath(QString::fromUtf8(master)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const struct {
        const char* given;
        const char* master; // empty: the file is read as it is
        const char* platform;
    } cases[] = {
        {"Forms.Main.LgXhdpiPh.fmx", "Forms.Main.fmx", "Android"},
        {"Forms.Main.Macintosh.fmx", "Forms.Main.fmx", "Mac"},
        {"Forms.Main.iPhone55in.fmx", "Forms.Main.fmx", "iPhone"},
        {"App.Views.Settings.iPad.fmx", "App.Views.Settings.fmx", "iPad"},
        // A unit whose last part only looks like a platform, with no master beside it.
        {"Sample.Form.Base.Styled.XE7.fmx", "", "Windows"},
        {"Forms.Other.Macintosh.fmx", "", "Windows"},
        {"Forms.Main.fmx", "", "Windows"},
    };
    for (const auto& c : cases) {
        const QString given = dir.filePath(QString::fromUtf8(c.given));
        const PlatformChoice choice = SelectPlatform(given);
        // Without a master the given file itself is expected as the master name, and the view name
        // is empty.
        const bool view = *c.master != 0;
        EXPECT_EQ(choice.masterName, view ? dir.filePath(QString::fromUtf8(c.master)) : given) << c.given;
        EXPECT_EQ(choice.viewName, view ? given : QString()) << c.given;
        EXPECT_EQ(choice.platform, QString::fromUtf8(c.platform)) << c.given;
    }
}

// Width exists in the master and is changed where it stands, whereas Height does not and becomes
// the first property of the object. In the one-line Text only the piece between the first and the
// second equals sign is exchanged, which turns 'a=b=c' and 'x=y' into 'x=b=c'. The root's
// ClientWidth is not this step's business and is left out.
TEST(FmxViews, ChangedPropertyAndNewProperty) {
    EXPECT_EQ(Merged({"object F: TF", "  object B: TButton", "    Width = 100.0", "    Text = 'a=b=c'",
                      "  end", "end"},
                     {"inherited F: TF", "  ClientWidth = 9", "  inherited B: TButton", "    Width = 120.0",
                      "    Height = 30.0", "    Text = 'x=y'", "  end", "end"}),
              Strings({"object F: TF", "  object B: TButton", "    Height = 30.0", "    Width = 120.0",
                       "    Text = 'x=b=c'", "  end", "end"}));
}

// An "inherited" header that the master does not have is skipped together with its properties, so
// Z leaves no trace. This differs from an "object" header, which adds a new object to the master.
TEST(FmxViews, RootOnlyViewAndUnknownHeaderLeaveMasterUnchanged) {
    const std::initializer_list<const char*> master = {"object F: TF", "  ClientWidth = 5",
                                                       "  object B: TButton", "  end", "end"};
    EXPECT_EQ(Merged(master, {"inherited F: TF", "  ClientWidth = 9", "  inherited Z: TButton",
                              "    Width = 1", "  end", "end"}),
              Strings({"object F: TF", "  ClientWidth = 5", "  object B: TButton", "  end", "end"}));
}

// The result depends on the order. B is merged first and its Height goes from 2 to 7. P follows:
// its Width is changed from 1 to 5, and its Height, which the master's P lacks, is found in the
// child B and goes from 7 to 3. Merging P first would leave 7.
TEST(FmxViews, InnermostFirstAndChildrenSearched) {
    EXPECT_EQ(Merged({"object F: TF", "  object P: TPanel", "    Width = 1", "    object B: TButton",
                      "      Height = 2", "    end", "  end", "end"},
                     {"inherited F: TF", "  inherited P: TPanel", "    inherited B: TButton",
                      "      Height = 7", "    end", "    Width = 5", "    Height = 3", "  end", "end"}),
              Strings({"object F: TF", "  object P: TPanel", "    Width = 5", "    object B: TButton",
                       "      Height = 3", "    end", "  end", "end"}));
}

// A view's value over several lines replaces the master's whole value, in the view's order; one the
// master does not set is inserted whole, as the object's first property.
TEST(FmxViews, MultiLineValuesTravelWhole) {
    // Each added property is put directly below the object's header, so of two added ones the
    // later stands on top: Items.Strings followed by Height in the view comes out as Height, then
    // Items.Strings. A value found in a child of the master takes that child's indent, which is
    // why the lines 'b' and 'c' move from six blanks to eight. Text inside a value is no match, so
    // Width = 9 passes over 'a Width = 3' and changes the real property below it.
    const struct {
        const char* name;
        std::initializer_list<const char*> master, view, merged;
    } cases[] = {
        {"bitmap collection",
         {"object F: TF", "  object I: TImage", "    MultiResBitmap = <", "      item", "        PNG = {00}",
          "      end>", "    Width = 4", "  end", "end"},
         {"inherited F: TF", "  inherited I: TImage", "    MultiResBitmap = <", "      item",
          "        PNG = {11}", "      end", "      item", "      end>", "  end", "end"},
         {"object F: TF", "  object I: TImage", "    MultiResBitmap = <", "      item", "        PNG = {11}",
          "      end", "      item", "      end>", "    Width = 4", "  end", "end"}},
        {"list of numbers",
         {"object F: TF", "  object T: TTabControl", "    Sizes = (", "      320s", "      480s",
          "      20s)", "    TabIndex = 0", "  end", "end"},
         {"inherited F: TF", "  inherited T: TTabControl", "    Sizes = (", "      360s", "      592s)",
          "    TabIndex = 1", "  end", "end"},
         {"object F: TF", "  object T: TTabControl", "    Sizes = (", "      360s", "      592s)",
          "    TabIndex = 1", "  end", "end"}},
        {"string list, brackets inside strings",
         {"object F: TF", "  object L: TListBox", "    Items.Strings = (", "      'a'", "      'b')",
          "    ItemIndex = 0", "  end", "end"},
         {"inherited F: TF", "  inherited L: TListBox", "    Items.Strings = (", "      'x)'", "      '(y'",
          "      'z')", "  end", "end"},
         {"object F: TF", "  object L: TListBox", "    Items.Strings = (", "      'x)'", "      '(y'",
          "      'z')", "    ItemIndex = 0", "  end", "end"}},
        {"item collection with a nested collection",
         {"object F: TF", "  object G: TGridPanelLayout", "    ColumnCollection = <", "      item",
          "        Value = 50.0", "      end>", "    TabOrder = 0", "  end", "end"},
         {"inherited F: TF", "  inherited G: TGridPanelLayout", "    ColumnCollection = <", "      item",
          "        Value = 30.0", "        Parts = <", "          item", "          end>", "      end",
          "      item", "        Value = 70.0", "      end>", "  end", "end"},
         {"object F: TF", "  object G: TGridPanelLayout", "    ColumnCollection = <", "      item",
          "        Value = 30.0", "        Parts = <", "          item", "          end>", "      end",
          "      item", "        Value = 70.0", "      end>", "    TabOrder = 0", "  end", "end"}},
        {"binary data over several lines",
         {"object F: TF", "  object S: TStyleBook", "    ResourcesBin = {", "      0102", "      0304}",
          "  end", "end"},
         {"inherited F: TF", "  inherited S: TStyleBook", "    ResourcesBin = {", "      0A0B0C}", "  end",
          "end"},
         {"object F: TF", "  object S: TStyleBook", "    ResourcesBin = {", "      0A0B0C}", "  end", "end"}},
        {"continued string and one-line value swap",
         {"object F: TF", "  object M: TLabel", "    Text = ", "      'first ' +", "      'second'",
          "    Hint = 'h'", "  end", "end"},
         {"inherited F: TF", "  inherited M: TLabel", "    Text = 'short'", "    Hint = ", "      'long ' +",
          "      'hint'", "  end", "end"},
         {"object F: TF", "  object M: TLabel", "    Text = 'short'", "    Hint = ", "      'long ' +",
          "      'hint'", "  end", "end"}},
        {"added values keep their lines in order",
         {"object F: TF", "  object L: TListBox", "    Width = 1", "  end", "end"},
         {"inherited F: TF", "  inherited L: TListBox", "    Items.Strings = (", "      'a'", "      'b')",
          "    Height = 2", "  end", "end"},
         {"object F: TF", "  object L: TListBox", "    Height = 2", "    Items.Strings = (", "      'a'",
          "      'b')", "    Width = 1", "  end", "end"}},
        {"values of another depth are moved to the master's",
         {"object F: TF", "  object P: TPanel", "    object L: TListBox", "      Items.Strings = (",
          "        'a')", "    end", "  end", "end"},
         {"inherited F: TF", "  inherited P: TPanel", "    Items.Strings = (", "      'b'", "      'c')",
          "  end", "end"},
         {"object F: TF", "  object P: TPanel", "    object L: TListBox", "      Items.Strings = (",
          "        'b'", "        'c')", "    end", "  end", "end"}},
        {"a key inside a master's value is no property",
         {"object F: TF", "  object L: TListBox", "    Items.Strings = (", "      'a Width = 3')",
          "    Width = 4", "  end", "end"},
         {"inherited F: TF", "  inherited L: TListBox", "    Width = 9", "  end", "end"},
         {"object F: TF", "  object L: TListBox", "    Items.Strings = (", "      'a Width = 3')",
          "    Width = 9", "  end", "end"}},
        {"nested objects with collections, innermost first",
         {"object F: TF", "  object T: TTabControl", "    Sizes = (", "      1s)", "    object I: TTabItem",
          "      object V: TListView", "        Columns = <", "          item", "          end>", "      end",
          "    end", "  end", "end"},
         {"inherited F: TF", "  inherited T: TTabControl", "    Sizes = (", "      2s", "      3s)",
          "    inherited I: TTabItem", "      inherited V: TListView", "        Columns = <>",
          "        Height = 5", "      end", "    end", "  end", "end"},
         {"object F: TF", "  object T: TTabControl", "    Sizes = (", "      2s", "      3s)",
          "    object I: TTabItem", "      object V: TListView", "        Height = 5", "        Columns = <>",
          "      end", "    end", "  end", "end"}},
        {"an object only the view has becomes the last child",
         {"object F: TF", "  object P: TPanel", "    Width = 1", "    object B: TButton", "    end", "  end",
          "end"},
         {"inherited F: TF", "  inherited P: TPanel", "    object N: TLabel", "      Text = 'n'", "    end",
          "    Width = 2", "  end", "end"},
         {"object F: TF", "  object P: TPanel", "    Width = 2", "    object B: TButton", "    end",
          "    object N: TLabel", "      Text = 'n'", "    end", "  end", "end"}},
    };
    // The last case shows that an added object goes behind the existing children and before the
    // end of its parent, while the parent's own Width, written after the new object in the view,
    // still reaches the parent.
    for (const auto& c : cases)
        EXPECT_EQ(Merged(c.master, c.view), Strings(c.merged)) << c.name;
}

// The view's root size (and only that of its root properties) replaces the master's, or is added.
TEST(FmxViews, ViewRootSizeReplacesTheMasters) {
    // The root's name and class need not agree with the master's: F_iPhone55in still sets the size
    // of F. Both spellings, Width and ClientWidth, count as size. Indentation separates the root
    // from its children, so the ClientWidth = 1 of B stays untouched, and a size the master lacks
    // is added as its first property.
    const struct {
        const char* name;
        std::initializer_list<const char*> master, view, merged;
    } cases[] = {
        {"replaced",
         {"object F: TF", "  ClientHeight = 480", "  ClientWidth = 640", "  Caption = 'M'",
          "  object B: TButton", "    ClientWidth = 1", "  end", "end"},
         {"inherited F_iPhone55in: TF_iPhone55in", "  ClientHeight = 716", "  ClientWidth = 414",
          "  Caption = 'V'", "  DesignerMasterStyle = 0", "  inherited B: TButton", "  end", "end"},
         {"object F: TF", "  ClientHeight = 716", "  ClientWidth = 414", "  Caption = 'M'",
          "  object B: TButton", "    ClientWidth = 1", "  end", "end"}},
        {"added",
         {"object F: TF", "  Caption = 'M'", "end"},
         {"inherited F: TF", "  Width = 300", "end"},
         {"object F: TF", "  Width = 300", "  Caption = 'M'", "end"}},
        {"a child's size is no root size",
         {"object F: TF", "  ClientWidth = 5", "  object B: TButton", "  end", "end"},
         {"inherited F: TF", "  inherited B: TButton", "    Width = 1", "  end", "end"},
         {"object F: TF", "  ClientWidth = 5", "  object B: TButton", "  end", "end"}},
    };
    for (const auto& c : cases) {
        Lines lines = ToLines(Text(c.master));
        // This step runs without MergeView, so in the last case the Width that the view gives to B
        // does not arrive.
        MergeViewRootSize(lines, ToLines(Text(c.view)));
        QStringList out;
        for (const TextLine& line : lines)
            out.append(line.text);
        EXPECT_EQ(out, Strings(c.merged)) << c.name;
    }
}

TEST(FmxViews, LoadMergesViewAndSetsPlatform) {
    testsupport::TempFiles files;
    // The master has to lie in the same folder, because the load is given only the view's path and
    // finds the master from its name.
    files.Write(QStringLiteral("Unit1.fmx"),
                "object F: TF\n  object B: TButton\n    Width = 100\n  end\nend\n");
    const QString view =
        files.Write(QStringLiteral("Unit1.iPad.fmx"),
                    "inherited F: TF\n  inherited B: TButton\n    Width = 120\n  end\nend\n");
    TDFMView engine(FmxDialect());
    classlib::TStringList text;
    // The child's width goes from 100 in the master to 120, on the third line of the merged text.
    ReadDialectFormText(engine.Lists, view, text);
    EXPECT_EQ(engine.Lists.APlatform, u"iPad"_s);
    EXPECT_EQ(text[2], u"    Width = 120"_s);
    // A view's own root size comes along.
    files.Write(QStringLiteral("Unit1.iPhone55in.fmx"),
                "inherited F: TF\n  ClientHeight = 716\n  ClientWidth = 414\nend\n");
    // The same lists and the same text are used again, so the platform must change from iPad to
    // iPhone. This view has no child objects and contributes nothing but its root size.
    ReadDialectFormText(engine.Lists, files.Path(QStringLiteral("Unit1.iPhone55in.fmx")), text);
    EXPECT_EQ(engine.Lists.APlatform, u"iPhone"_s);
    // Only the presence of the two lines is checked, since their order follows from how they are
    // inserted.
    EXPECT_TRUE(text.ToStringList().contains(u"  ClientWidth = 414"_s));
    EXPECT_TRUE(text.ToStringList().contains(u"  ClientHeight = 716"_s));
}

// Every platform view of the corpus merges into its master as text the form reader reads, and each
// property line of a view object that the master has stands in the merged text.
TEST(FmxViews, CorpusViewsMergeIntoReadableText) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    int views = 0;
    for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(u"fmx-view"_s)) {
        if (SelectPlatform(file.path).viewName.isEmpty())
            continue; // a middle part that names no platform: the file is read as it stands
        ++views;
        TDFMView engine(FmxDialect());
        classlib::TStringList text;
        ASSERT_NO_THROW(ReadDialectFormText(engine.Lists, file.path, text)) << file.name.toStdString();
        const QString merged = text.Text();
        // The binary result is thrown away; the conversion serves as a parser that throws when the
        // merged text is malformed.
        EXPECT_NO_THROW(classlib::streaming::ObjectTextToBinary(classlib::StdView(merged.toUtf8())))
            << file.name.toStdString();

        // Lines are compared without their indent, because the merge may move a value to another
        // depth. A set also ignores order and repetition, so the check proves that a line is
        // present, not where it stands.
        QSet<QString> mergedLines;
        for (int i = 0; i < text.Count(); ++i)
            mergedLines.insert(text[i].trimmed());
        // The view is read once more on its own, unmerged, as the source of the lines to look for.
        classlib::TStringList view;
        ReadFormText(file.path, view);
        // Works as a stack whose last entry belongs to the innermost open inherited object. Lines
        // below an object the master does not have are not checked, because the merge drops them.
        std::vector<bool> known; // per open inherited object: whether the master has it
        for (int i = 0; i < view.Count(); ++i) {
            const QString& line = view[i];
            if (IsInheritedLine(line)) {
                QString header = line;
                // The master writes "object" where the view writes "inherited", a word of nine
                // letters. Only that word is exchanged, so the indent remains part of the search.
                header.replace(header.indexOf(u"inherited"_s), 9, u"object"_s);
                // Many ends in a view close something else, such as an item of a collection, and
                // must not pop the stack. The next condition therefore asks for two blanks per
                // open entry: with two entries an "end" at four blanks pops, one at six does not.
                // It also passes over "end>", which closes a collection.
                known.push_back(merged.contains(header));
            } else if (IsEndLine(line) && LeadingBlanks(line) > 0 && !line.trimmed().endsWith(u'>') &&
                       !known.empty() && LeadingBlanks(line) == 2 * int(known.size())) {
                known.pop_back();
            } else if (!known.empty() && known.back()) {
                // This branch also sees the lines of multi-line values and of objects that the
                // view adds, all of which must have reached the merged text.
                EXPECT_TRUE(mergedLines.contains(line.trimmed()))
                    << file.name.toStdString() << ":" << i + 1 << ": " << line.toStdString();
            }
        }
    }
    // Without this the test would pass having checked nothing if no file of the corpus were taken
    // for a view.
    EXPECT_GT(views, 0);
}

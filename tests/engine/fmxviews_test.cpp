#include "engine/dfmview.h"
#include "engine/fmxviews.h"
#include "engine/pipeline.h"
#include "tests/engine/lines_helper.h"
#include "tests/testsupport/tempfiles.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

QStringList Merged(std::initializer_list<const char*> master, std::initializer_list<const char*> view) {
    Lines lines = ToLines(Text(master));
    MergeView(lines, ToLines(Text(view)));
    QStringList out;
    for (const TextLine& line : lines)
        out.append(line.text);
    return out;
}

} // namespace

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
        {"dir/Unit1.GGlass.fmx", "dir/Unit1.GGlass.fmx", "", "Windows"},
    };
    for (const auto& c : cases) {
        const PlatformChoice choice = SelectPlatform(S(c.given));
        EXPECT_EQ(choice.masterName, S(c.master)) << c.given;
        EXPECT_EQ(choice.viewName, S(c.view)) << c.given;
        EXPECT_EQ(choice.platform, S(c.platform)) << c.given;
    }
}

TEST(FmxViews, ChangedPropertyAndNewProperty) {
    EXPECT_EQ(Merged({"object F: TF", "  object B: TButton", "    Width = 100.0", "    Text = 'a=b=c'",
                      "  end", "end"},
                     {"inherited F: TF", "  ClientWidth = 9", "  inherited B: TButton", "    Width = 120.0",
                      "    Height = 30.0", "    Text = 'x=y'", "  end", "end"}),
              Strings({"object F: TF", "  object B: TButton", "    Height = 30.0", "    Width = 120.0",
                       "    Text = 'x=b=c'", "  end", "end"}));
}

TEST(FmxViews, RootOnlyViewAndUnknownHeaderLeaveMasterUnchanged) {
    const std::initializer_list<const char*> master = {"object F: TF", "  ClientWidth = 5",
                                                       "  object B: TButton", "  end", "end"};
    EXPECT_EQ(Merged(master, {"inherited F: TF", "  ClientWidth = 9", "  inherited Z: TButton",
                              "    Width = 1", "  end", "end"}),
              Strings({"object F: TF", "  ClientWidth = 5", "  object B: TButton", "  end", "end"}));
}

TEST(FmxViews, InnermostFirstAndChildrenSearched) {
    EXPECT_EQ(Merged({"object F: TF", "  object P: TPanel", "    Width = 1", "    object B: TButton",
                      "      Height = 2", "    end", "  end", "end"},
                     {"inherited F: TF", "  inherited P: TPanel", "    inherited B: TButton",
                      "      Height = 7", "    end", "    Width = 5", "    Height = 3", "  end", "end"}),
              Strings({"object F: TF", "  object P: TPanel", "    Width = 5", "    object B: TButton",
                       "      Height = 3", "    end", "  end", "end"}));
}

TEST(FmxViews, BitmapCollectionReplacedLineForLine) {
    EXPECT_EQ(Merged({"object F: TF", "  object I: TImage", "    MultiResBitmap = <", "      item",
                      "        PNG = {00}", "      end>", "    Width = 4", "  end", "end"},
                     {"inherited F: TF", "  inherited I: TImage", "    MultiResBitmap = <", "      item",
                      "        PNG = {11}", "      end", "      item", "      end>", "  end", "end"}),
              Strings({"object F: TF", "  object I: TImage", "    MultiResBitmap = <", "      item",
                       "        PNG = {11}", "      end", "      item", "      end>", "    Width = 4",
                       "  end", "end"}));
}

TEST(FmxViews, LoadMergesViewAndSetsPlatform) {
    testsupport::TempFiles files;
    files.Write(QStringLiteral("Unit1.fmx"),
                "object F: TF\n  object B: TButton\n    Width = 100\n  end\nend\n");
    const QString view =
        files.Write(QStringLiteral("Unit1.iPad.fmx"),
                    "inherited F: TF\n  inherited B: TButton\n    Width = 120\n  end\nend\n");
    TDFMView engine(FmxDialect());
    classlib::TStringList text;
    ReadDialectFormText(engine, view, text);
    EXPECT_EQ(engine.APlatform, S("iPad"));
    EXPECT_EQ(text[2], S("    Width = 120"));
}

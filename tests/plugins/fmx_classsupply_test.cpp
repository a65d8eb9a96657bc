// The FMX class-supply step with the sample plug-in FMXSampleShapes: the form a plug-in returns is
// drawn in place of its placeholder, the placeholder is renamed with or without plug-in, and the
// plug-in's failures become "Fehler: " lines.
#include "classlib/fmx/control.h"
#include "engine/dfmview.h"
#include "tests/testsupport/formfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using classlib::TComponent;

namespace {

// The temporary folder and the plug-in list are made once and shared by the whole suite, so a test
// must leave both unchanged. What varies per test goes through Load, which decides whether the
// view sees the list at all, and the results are read back from the view's lists, its components
// and the form's picture.
class FmxClassSupply : public testsupport::FormFixture {
protected:
    FmxClassSupply() : FormFixture(testsupport::FmxLibrary()) {}

    static void SetUpTestSuite() {
        testsupport::FmxLibrary().install();
        folder = new testsupport::TempFiles;
        // The plug-in is copied into a folder of its own, so that the list loaded from there holds
        // this one plug-in, the count SetUp insists on.
        QFile sample(QString::fromLocal8Bit(LOUPE_FMX_SAMPLE_PLUGIN));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        folder->Write(QFileInfo(sample.fileName()).fileName(), sample.readAll());
        plugIns = new plugins::TPlugInList;
        plugIns->Load(folder->Path(QString()), QStringLiteral("FMX"));
    }
    // The reverse of the order of creation: the list never outlives the folder its plug-in was
    // loaded from.
    static void TearDownTestSuite() {
        delete plugIns;
        delete folder;
    }
    // A failed assertion here skips the test body, so a plug-in that did not load shows as that
    // and not as a row of wrong pixels and names.
    void SetUp() override { ASSERT_EQ(plugIns->Records().size(), 1u); }

    // Loads a 400 x 300 form holding body, shows it and runs the missing-class walk as the viewer does.
    void Load(const QString& body, bool withPlugIns = true, bool runtime = true) {
        // Set on every call, before the form is loaded, so a choice made by an earlier Load in the
        // same test does not carry over.
        view.Lists.PlugIns = withPlugIns ? plugIns : nullptr;
        const QString text =
            QStringLiteral("object Form1: TForm1\n  ClientHeight = 300\n  ClientWidth = 400\n") + body +
            QStringLiteral("end\n");
        // ASSERT_TRUE returns from the enclosing function, so Load has to stay void; on failure
        // the form is neither shown nor walked.
        ASSERT_TRUE(LoadForm(text.toUtf8(), runtime)) << Missing();
        FormWidget()->show();
        view.SetMissingClasses(view.FormDyna, runtime);
        QCoreApplication::processEvents();
    }
    // Where a control's widget lies in the form's widget.
    QRect InForm(const char* name) const {
        // Maps the widget's own origin through its parents, which needs the form's widget to be an
        // ancestor. Visibility plays no part: a hidden widget still gives its rectangle, and only
        // a missing one gives the empty QRect.
        QWidget* w = WidgetOf(name);
        return w ? QRect(w->mapTo(FormWidget(), QPoint(0, 0)), w->size()) : QRect();
    }
    // Looks at the components the form owns directly and adds one for each whose class descends
    // from TCommonCustomForm, the result of InheritsFrom counting as 0 or 1.
    int FormsOwnedByTheForm() const {
        int forms = 0;
        for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
            forms +=
                view.FormDyna->Components(i)->ClassInfo()->InheritsFrom(QStringLiteral("TCommonCustomForm"));
        return forms;
    }

    static inline testsupport::TempFiles* folder = nullptr;
    static inline plugins::TPlugInList* plugIns = nullptr;
};

// Covers x 20 to 99 and y 30 to 89 of the form; the rectangle and the pixels checked in the first
// test follow from these numbers.
const char* const kCircle =
    "  object Circle1: TCircle\n    Fill.Color = claRed\n"
    "    Position.X = 20.000000000000000000\n    Position.Y = 30.000000000000000000\n"
    "    Size.Width = 80.000000000000000000\n    Size.Height = 60.000000000000000000\n"
    "    Size.PlatformDefault = False\n    OnClick = Circle1Click\n  end\n";

} // namespace

TEST_F(FmxClassSupply, ReturnedFormIsDrawnInPlaceOfThePlaceholderAtItsSize) {
    Load(QString::fromLatin1(kCircle) +
         QStringLiteral("  object Text1: TText\n    Position.X = 200.000000000000000000\n"
                        "    Position.Y = 40.000000000000000000\n    Size.Width = 120.000000000000000000\n"
                        "    Size.Height = 30.000000000000000000\n    Text = 'Hello'\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    // The walk appends "2222" to the name, so Circle1 is found only as Circle12222 afterwards.
    EXPECT_EQ(Find("Circle1"), nullptr);
    TComponent* circle = Find("Circle12222");
    ASSERT_NE(circle, nullptr);
    // The placeholder itself stays, a TLabel with its text emptied, and carries the picture.
    EXPECT_EQ(circle->ClassName(), QStringLiteral("TLabel"));
    EXPECT_EQ(circle->StrValue(QStringLiteral("Text")), QString());
    EXPECT_EQ(InForm("Circle12222"), QRect(20, 30, 80, 60));
    EXPECT_EQ(InForm("Text12222"), QRect(200, 40, 120, 30));
    EXPECT_EQ(FormsOwnedByTheForm(), 0); // the plug-in's forms are gone, their looks stay

    const QImage image = FormWidget()->grab().toImage();
    // 20 + 80 / 2 = 60 and 30 + 60 / 2 = 60.
    EXPECT_EQ(image.pixelColor(60, 60), QColor(Qt::red)); // the circle's middle
    // One pixel inside the box but well outside the ellipse: (39/40)² + (29/30)² is about 1.9,
    // above 1. A plain filled rectangle would fail here.
    EXPECT_NE(image.pixelColor(21, 31), QColor(Qt::red)); // its bounding box's corner
    // the text's letters, dark on the form's light fill
    int dark = 0;
    for (int y = 40; y < 70; ++y)
        for (int x = 200; x < 320; ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    // A loose lower bound, since the exact number of dark pixels depends on the font and its
    // smoothing.
    EXPECT_GT(dark, 20);
}

TEST_F(FmxClassSupply, PlaceholderIsRenamedWithAndWithoutPlugIn) {
    for (const bool withPlugIns : {true, false}) {
        Load(QString::fromLatin1(kCircle), withPlugIns);
        EXPECT_EQ(Find("Circle1"), nullptr) << withPlugIns;
        ASSERT_NE(Find("Circle12222"), nullptr) << withPlugIns;
        // The text tells the two outcomes apart: "@" and the class name remain when nothing was
        // supplied, and are cleared once a picture takes their place.
        EXPECT_EQ(Find("Circle12222")->StrValue(QStringLiteral("Text")),
                  withPlugIns ? QString() : QStringLiteral("@TCircle"));
        EXPECT_EQ(view.Lists.slMissing.ToStringList(),
                  withPlugIns ? QStringList() : QStringList{QStringLiteral("TCircle")});
    }
}

// In each case the error line takes the place of the class's name in slMissing, and the
// placeholder keeps the look of an unsupplied class.
TEST_F(FmxClassSupply, FailuresInsideThePlugInBecomeErrorLines) {
    const struct {
        const char* object;
        const char* error;
        const char* placeholderText; // what the placeholder shows afterwards
    } cases[] = {
        // the plug-in writes its own error text
        {"  object Circle1: TCircle\n    Size.Width = -5.000000000000000000\n  end\n",
         "Fehler: TCircle: negative width", "@TCircle"},
        // a C++ exception inside the plug-in
        {"  object Circle1: TCircle\n    Size.Height = -5.000000000000000000\n  end\n",
         "Fehler: TCircle: negative height", "@TCircle"},
        // the class library's reader fails inside the plug-in
        {"  object Circle1: TCircle\n    Fill.Kind = Sparkle\n  end\n",
         "Fehler: Error reading Circle1.Fill.Kind: Invalid property value", "@TCircle"},
    };
    for (const auto& c : cases) {
        Load(QString::fromLatin1(c.object));
        EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QString::fromLatin1(c.error)}) << c.object;
        // One component means that the failed attempt left no form or other object behind with the
        // form; it also guards the access to Components(0) below.
        ASSERT_EQ(view.FormDyna->ComponentCount(), 1) << c.object;
        TComponent* placeholder = view.FormDyna->Components(0);
        EXPECT_TRUE(placeholder->Name().endsWith(QStringLiteral("2222")));
        EXPECT_EQ(placeholder->StrValue(QStringLiteral("Text")), QString::fromLatin1(c.placeholderText));
    }
}

// Having nothing to draw counts as success: the class is listed as found, not as missing, and its
// placeholder carries no "@" text.
TEST_F(FmxClassSupply, WhatDelphiShowsAsNothingLoadsUnseen) {
    const struct {
        const char* label;
        const char* object;
        QPoint place; // the empty placeholder stays where the object stands
    } cases[] = {
        {"empty text",
         "  object Text1: TText\n    Position.X = 10.0\n    Position.Y = 20.0\n"
         "    Size.Width = 50.0\n    Size.Height = 17.0\n    Text = ''\n  end\n",
         QPoint(10, 20)},
        {"text without Text", "  object Text1: TText\n    Position.X = 10.0\n  end\n", QPoint(10, 0)},
        {"shape of no size",
         "  object Circle1: TCircle\n    Size.Width = 0.000000000000000000\n"
         "    Size.Height = 0.000000000000000000\n  end\n",
         QPoint()},
        {"shape of no height",
         "  object Circle1: TCircle\n    Size.Width = 40.0\n    Size.Height = 0.0\n  end\n", QPoint()},
    };
    for (const auto& c : cases) {
        Load(QString::fromLatin1(c.object));
        EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList()) << c.label;
        EXPECT_TRUE(view.Lists.slFoundClasses.Count() == 1) << c.label;
        ASSERT_EQ(view.FormDyna->ComponentCount(), 1) << c.label;
        TComponent* placeholder = view.FormDyna->Components(0);
        EXPECT_EQ(placeholder->StrValue(QStringLiteral("Text")), QString()) << c.label;
        // A coordinate the text leaves out is 0, hence (10, 0) for the text with Position.X alone.
        // The byte array is a temporary that lives to the end of the whole expression, so the
        // pointer is valid during the call.
        EXPECT_EQ(InForm(placeholder->Name().toLatin1().constData()).topLeft(), c.place) << c.label;
    }
}

// The outer circle is supplied as a whole, with its children in its text. Of those, TWhatever is
// reported although it sits inside a supplied object, while TText, which the plug-in can supply,
// appears in neither list.
TEST_F(FmxClassSupply, NestedUnknownClassIsListedAndNestedPlugInClassIsNot) {
    Load(QStringLiteral("  object Circle1: TCircle\n    Size.Width = 100.000000000000000000\n"
                        "    Size.Height = 100.000000000000000000\n"
                        "    object Inner: TWhatever\n      OnClick = InnerClick\n    end\n"
                        "    object Caption1: TText\n      Text = 'In'\n    end\n  end\n"));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TWhatever")});
    EXPECT_EQ(view.Lists.slFoundClasses.ToStringList(), QStringList{QStringLiteral("TCircle")});
    // The children leave the size of the supplied picture as the circle's own text gives it.
    EXPECT_EQ(InForm("Circle12222").size(), QSize(100, 100));
}

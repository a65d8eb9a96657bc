// The plug-ins shipped with fmxloupe, loaded from a folder as the program loads them: the class
// library's own classes beyond the known table drawn in place of their placeholders with their
// children, components without a look hidden at run time and tiles at design time, effects live on
// the control they act on, third-party components as their nearest standard class, and the user's
// mappings of the [FMX] section.
#include "classlib/classes.h"
#include "classlib/fmx/control.h"
#include "classlib/schema.h"
#include "engine/dfmview.h"
#include "tests/plugins/bundledfolder.h"
#include "tests/testsupport/formfixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using classlib::TComponent;
using namespace Qt::Literals::StringLiterals;

namespace {

class FmxBundled : public testsupport::FormFixture {
protected:
    FmxBundled() : FormFixture(testsupport::FmxLibrary()) {}

    static void SetUpTestSuite() {
        testsupport::FmxLibrary().install();
        folder = new testsupport::TempFiles;
        // The user's mappings: each program reads its own section.
        plugIns = testsupport::LoadBundledPlugIns(
            *folder, {LOUPE_FMXSTANDARD_PLUGIN, LOUPE_FMXSTANDINS_PLUGIN},
            "TVclOnly=TCircle\n[FMX]\nTMyCircle=TCircle\n[VCL]\nTMyEdit=TCircle\n", QStringLiteral("FMX"));
    }
    static void TearDownTestSuite() {
        delete plugIns;
        delete folder;
    }
    void SetUp() override {
        ASSERT_EQ(plugIns->Records().size(), 2u);
        view.Lists.PlugIns = plugIns;
    }
    // Loads a 400 x 300 form holding body, shows it and runs the missing-class walk as the viewer does.
    void Load(const QString& body, bool runtime = true) {
        const QString text =
            QStringLiteral("object Form1: TForm1\n  ClientHeight = 300\n  ClientWidth = 400\n") + body +
            QStringLiteral("end\n");
        ASSERT_TRUE(LoadForm(text.toUtf8(), runtime)) << Missing();
        FormWidget()->show();
        view.SetMissingClasses(view.FormDyna, runtime);
        QCoreApplication::processEvents();
    }
    // Where a control's widget lies in the form's widget; empty when it is not shown.
    QRect InForm(const char* name) const {
        QWidget* w = WidgetOf(name);
        return w && w->isVisible() ? QRect(w->mapTo(FormWidget(), QPoint(0, 0)), w->size()) : QRect();
    }
    // The pixels of the form's picture inside area that have colour.
    static int Pixels(const QImage& image, const QRect& area, const QColor& colour) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

    static inline testsupport::TempFiles* folder = nullptr;
    static inline plugins::TPlugInList* plugIns = nullptr;
};

QString Placed(const char* x, const char* y, const char* w, const char* h) {
    return QStringLiteral("    Position.X = %1.000000000000000000\n    Position.Y = %2.000000000000000000\n"
                          "    Size.Width = %3.000000000000000000\n    Size.Height = %4.000000000000000000\n"
                          "    Size.PlatformDefault = False\n")
        .arg(QLatin1String(x), QLatin1String(y), QLatin1String(w), QLatin1String(h));
}

} // namespace

// FMXStandard lists the class library's classes a form can hold, as its schema declares them, and
// neither roots nor abstract bases.
TEST_F(FmxBundled, StandardListsTheSchemasClassesOfAFormAndTheSharedNonVisualOnes) {
    const plugins::TDFMPlugin* standard = nullptr;
    for (const auto& record : plugIns->Records())
        if (record->ModuleName.startsWith(u"FMXStandard"_s))
            standard = record.get();
    ASSERT_NE(standard, nullptr);
    const QStringList listed = standard->slExportedClasses->ToStringList();
    for (const char* name : {"TCircle", "TText", "TMultiView", "TGlowEffect", "TFloatAnimation", "TPopup",
                             "TPageSetupDialog", "TFDConnection", "TBindingsList", "TNextTabAction"})
        EXPECT_TRUE(listed.contains(QLatin1String(name))) << name;
    for (const char* name : {"TControl", "TStyledControl", "TCustomEdit", "TEffect", "TForm", "TFrame",
                             "TDataModule", "TF_FMXDummy", "TComponent", "TImageCollection"})
        EXPECT_FALSE(listed.contains(QLatin1String(name), Qt::CaseInsensitive)) << name;
}

// What each supplied object shows where it was designed: its own colour, text or children.
TEST_F(FmxBundled, SuppliedObjectsAreDrawnInPlaceWithTheirChildren) {
    const QString blueChild = QStringLiteral("    object Inner: TRectangle\n      Fill.Color = claBlue\n") +
                              QString(Placed("10", "10", "30", "30")).replace(u"    "_s, u"      "_s) +
                              QStringLiteral("    end\n");
    enum Look { Colour, Text, Drawn };
    const struct {
        const char* what;
        QString object; // placed at (20, 30), 120 x 80
        Look look;
        QColor colour; // Colour: what the area shows, and nothing outside it
        int least;     // at least this many pixels of it (Text: dark ones; Drawn: not the form's)
    } cases[] = {
        {"standard shape", u"  object Shape1: TCircle\n    Fill.Color = claRed\n"_s, Colour, Qt::red, 2000},
        {"standard text", u"  object Shape1: TText\n    Text = 'Hello'\n"_s, Text, {}, 20},
        {"standard layout's child", u"  object Shape1: TGridPanelLayout\n"_s, Colour, Qt::blue, 400},
        {"stand-in's known child", u"  object Shape1: TFMXCallout\n    Fill.Color = claWhite\n"_s, Colour,
         Qt::blue, 400},
        {"navigator's buttons", u"  object Shape1: TBindNavigator\n"_s, Text, {}, 20},
        {"stand-in of an abstract base", u"  object Shape1: TNativeImage\n"_s, Drawn, {}, 200},
        {"stand-in with nothing to show names its class",
         u"  object Shape1: TFMXGesturePassword\n"_s,
         Drawn,
         {},
         40},
        {"user's [FMX] mapping", u"  object Shape1: TMyCircle\n    Fill.Color = claRed\n"_s, Colour, Qt::red,
         2000},
        {"Skia SVG picture",
         u"  object Shape1: TSkSvg\n    Svg.Source = '<svg xmlns=\"http://www.w3.org/2000/svg\" "
         u"viewBox=\"0 0 10 10\"><circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#00ff00\"/></svg>'\n"_s,
         Colour, Qt::green, 1500},
        {"Skia label's words",
         u"  object Shape1: TSkLabel\n    Words = <\n      item\n        Text = 'Hello'\n"
         u"      end\n      item\n        Text = ' Skia'\n      end>\n"_s,
         Text,
         {},
         20},
    };
    for (const auto& c : cases) {
        const bool withChild = c.colour == QColor(Qt::blue);
        Load(c.object + Placed("20", "30", "120", "80") + (withChild ? blueChild : QString()) +
             QStringLiteral("  end\n"));
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << c.what << '\n' << Missing();
        EXPECT_EQ(InForm("Shape12222"), QRect(20, 30, 120, 80)) << c.what;
        const QImage image = FormWidget()->grab().toImage();
        const QRect area(20, 30, 120, 80);
        const QColor form = image.pixelColor(300, 250);
        int shown = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                shown += c.look == Text ? image.pixelColor(x, y).lightness() < 128
                                        : image.pixelColor(x, y) != form;
        if (c.look == Colour) {
            EXPECT_GE(Pixels(image, area, c.colour), c.least) << c.what;
            EXPECT_EQ(Pixels(image, image.rect(), c.colour), Pixels(image, area, c.colour)) << c.what;
        } else {
            EXPECT_GE(shown, c.least) << c.what;
        }
    }
}

// A component without a look, standard or third-party, is hidden at run time and a 32 x 32 tile at its
// design place at design time, as is a pop-up, shown only on demand; a mapping of the [VCL] section
// (or of none) is not FireMonkey's.
TEST_F(FmxBundled, ComponentsWithoutALookAreHiddenAtRunTimeAndTilesAtDesignTime) {
    const QString body =
        QStringLiteral("  object Conn1: TFDConnection\n    Left = 100\n    Top = 200\n  end\n"
                       "  object Setup1: TPageSetupDialog\n    Left = 160\n    Top = 200\n  end\n"
                       "  object Popup1: TPopup\n    Position.X = 280.000000000000000000\n"
                       "    Position.Y = 200.000000000000000000\n  end\n"
                       "  object Ftp1: TFtpClient\n    Left = 220\n    Top = 200\n  end\n"
                       "  object Edit1: TMyEdit\n    Left = 10\n    Top = 10\n  end\n"
                       "  object Vcl1: TVclOnly\n    Left = 10\n    Top = 60\n  end\n");
    const struct {
        const char* name;
        QPoint place;
    } components[] = {{"Conn12222", {100, 200}},
                      {"Setup12222", {160, 200}},
                      {"Ftp12222", {220, 200}},
                      {"Popup12222", {280, 200}}};
    for (const bool runtime : {true, false}) {
        Load(body, runtime);
        EXPECT_EQ(view.Lists.slMissing.ToStringList(), (QStringList{u"TMyEdit"_s, u"TVclOnly"_s})) << runtime;
        for (const auto& c : components)
            EXPECT_EQ(InForm(c.name), runtime ? QRect() : QRect(c.place, QSize(32, 32))) << c.name;
        EXPECT_NE(Find("Conn1"), nullptr); // a component of the form, under its own name
        // its name beneath its tile at design time, as the tiles of the tile step have
        const QRect label = InForm("HL_Label_Conn1");
        EXPECT_EQ(label.isEmpty(), runtime);
        if (!runtime) {
            EXPECT_EQ(label.top(), 200 + 34);
            EXPECT_NEAR(label.center().x(), 100 + 16, 2);
            EXPECT_EQ(Find("HL_Label_Conn1")->StrValue(u"Text"_s), u"Conn1"_s);
        }
    }
}

// An effect cannot act from a picture: it goes live onto the control it sits in, which stays drawn,
// and its placeholder hides.
TEST_F(FmxBundled, EffectGoesLiveOntoItsParent) {
    Load(u"  object Back1: TRectangle\n    Fill.Color = claBlue\n"_s + Placed("20", "30", "120", "80") +
         u"    object Glow1: TGlowEffect\n      GlowColor = claGold\n    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    TComponent* glow = Find("Glow1");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->ClassName(), QStringLiteral("TGlowEffect"));
    EXPECT_EQ(glow->GetParentComponent(), Find("Back1"));
    EXPECT_EQ(glow->Owner(), view.FormDyna);
    EXPECT_EQ(InForm("Glow12222"), QRect());
    const QImage image = FormWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(80, 70), QColor(Qt::blue));
    // the halo shows around the rectangle once the effect sits on it
    const QColor halo = image.pixelColor(80, 112);
    EXPECT_GT(halo.red(), 200);
    EXPECT_LT(halo.blue(), 200);
}

// A 3D object drawn once as a picture takes the material source the text declares after its
// viewport: components without a look are supplied before the controls.
TEST_F(FmxBundled, ViewportFindsAMaterialSourceDeclaredAfterIt) {
    Load(
        u"  object Viewport1: TViewport3D\n    Color = claWhite\n"_s + Placed("20", "20", "200", "160") +
        u"    object Cube1: TCube\n      Width = 4.0\n      Height = 4.0\n      Depth = 4.0\n"
        u"      MaterialSource = Material1\n    end\n  end\n"
        u"  object Material1: TColorMaterialSource\n    Color = claRed\n    Left = 300\n    Top = 200\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QColor centre = FormWidget()->grab().toImage().pixelColor(120, 100);
    EXPECT_GT(centre.red(), 150);
    EXPECT_LT(centre.green(), 80);
    EXPECT_LT(centre.blue(), 80);
}

// A multi-view in panel mode docks its picture at the form's left side and the client control
// beside it gives it room, as the docked pane does in FireMonkey.
TEST_F(FmxBundled, MultiViewInPanelModeDocksAndMovesTheDetailAside) {
    Load(u"  object MultiView1: TMultiView\n    Mode = Panel\n"
         u"    Size.Width = 120.000000000000000000\n    Size.Height = 300.000000000000000000\n"
         u"    Size.PlatformDefault = False\n  end\n"
         u"  object Detail1: TRectangle\n    Align = Client\n    Fill.Color = claBlue\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QRect pane = InForm("MultiView12222");
    EXPECT_EQ(pane.left(), 0);
    EXPECT_EQ(pane.width(), 120);
    EXPECT_EQ(InForm("Detail1").left(), 120);
}

// The standard classes FireMonkey has and the class library lacks are made as Delphi shows them: a
// data source and the 3D objects of a 2D form without a look, a presented scroll box as a scroll
// box, a bitmap list animation live on its control.
TEST_F(FmxBundled, StandardClassesAreRealInvisibleOrLive) {
    const struct {
        const char* cls;
        QString object;
        const char* placeholder;
        const char* created; // the class the supplied object is made as
    } cases[] = {
        {"TDataSource", u"  object Source1: TDataSource\n    Left = 10\n    Top = 10\n  end\n"_s,
         "Source12222", "TDataSource"},
        {"TPresentedScrollBox",
         u"  object Source1: TPresentedScrollBox\n"_s + Placed("10", "10", "100", "50") + u"  end\n"_s, "",
         "TScrollBox"},
        {"TImage3D", u"  object Source1: TImage3D\n    Width = 1.0\n    Height = 1.0\n  end\n"_s,
         "Source12222", "TPlane"},
        {"TLayout3D", u"  object Source1: TLayout3D\n    Width = 1.0\n    Height = 1.0\n  end\n"_s,
         "Source12222", "TDummy"},
        {"TBitmapListAnimation",
         u"  object Back1: TRectangle\n"_s + Placed("20", "30", "120", "80") +
             u"    object Source1: TBitmapListAnimation\n    end\n  end\n"_s,
         "Source12222", "TFloatAnimation"},
    };
    for (const auto& c : cases) {
        Load(c.object);
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << c.cls << '\n' << Missing();
        if (*c.placeholder) {
            EXPECT_EQ(InForm(c.placeholder), QRect()) << c.cls; // nothing drawn in its place
        }
        const classlib::TClassInfo* info = classlib::Schema().FindClass(QLatin1String(c.cls));
        ASSERT_NE(info, nullptr) << c.cls;
        EXPECT_TRUE(info->InheritsFrom(QLatin1String(c.created))) << c.cls;
    }
    // the animation is live on the rectangle it sits in
    ASSERT_NE(Find("Source1"), nullptr);
    EXPECT_EQ(Find("Source1")->GetParentComponent(), Find("Back1"));
}

// A standard action the class library lacks is an action of the form: the button linked to it
// shows its CustomText, as the button of an action the library has does.
TEST_F(FmxBundled, SuppliedStandardActionsCustomTextIsOnItsButton) {
    const auto form = [](const char* action) {
        return u"  object Button1: TButton\n    Action = Action1\n"_s + Placed("20", "30", "160", "40") +
               u"  end\n  object ActionList1: TActionList\n    object Action1: "_s + QLatin1String(action) +
               u"\n      CustomText = 'Play'\n    end\n  end\n"_s;
    };
    Load(form("TFileExit"));
    const QImage known = FormWidget()->grab().toImage();
    Load(form("TViewAction"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    ASSERT_NE(Find("Action1"), nullptr);
    EXPECT_EQ(Find("Action1")->StrValue(u"CustomText"_s), u"Play"_s);
    const QImage supplied = FormWidget()->grab().toImage();
    const QRect button(22, 32, 156, 36);
    EXPECT_EQ(supplied.copy(button), known.copy(button));
    int dark = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x)
            dark += supplied.pixelColor(x, y).lightness() < 110;
    EXPECT_GT(dark, 10); // the text is on it
}

// Columns of classes the plug-in supplies are columns of their grid, after those it had.
TEST_F(FmxBundled, GridColumnsOfThePlugInAreInTheirGrid) {
    Load(u"  object Grid1: TStringGrid\n"_s + Placed("10", "10", "380", "200") +
         u"    object Col1: TStringColumn\n      Header = 'Name'\n    end\n"
         u"    object Col2: TGlyphColumn\n      Header = 'Icon'\n    end\n"
         u"    object Col3: TPopupColumn\n      Header = 'Pick'\n    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    TComponent* grid = Find("Grid1");
    ASSERT_NE(grid, nullptr);
    for (const char* name : {"Col1", "Col2", "Col3"}) {
        ASSERT_NE(Find(name), nullptr) << name;
        EXPECT_EQ(Find(name)->GetParentComponent(), grid) << name;
    }
    EXPECT_EQ(Find("Col2")->ClassName(), u"TGlyphColumn"_s);
    // three column headers drawn: the header row has text beyond the first two columns' width
    const QImage image = FormWidget()->grab().toImage();
    int dark = 0;
    for (int y = 12; y < 34; ++y)
        for (int x = 140; x < 200; ++x)
            dark += image.pixelColor(x, y).lightness() < 128;
    EXPECT_GT(dark, 5);
}

// A TText centres its text in the size and colour of its TextSettings, with nothing drawn around
// the letters; a viewport of colour claNull lets what lies beneath show.
TEST_F(FmxBundled, TextAndEmptyViewportShowWhatLiesBeneath) {
    const QString ground =
        u"  object Ground: TRectangle\n    Fill.Color = claBlue\n    Stroke.Kind = None\n"_s +
        Placed("0", "0", "400", "300") + u"  end\n"_s;
    Load(ground +
         u"  object Text1: TText\n    Text = 'HH'\n    TextSettings.Font.Size = 30.0\n"
         u"    TextSettings.FontColor = claRed\n"_s +
         Placed("20", "20", "200", "100") +
         u"  end\n  object Viewport1: TViewport3D\n    Color = claNull\n"_s +
         Placed("250", "150", "100", "100") + u"  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QImage image = FormWidget()->grab().toImage();
    QRect red;
    for (int y = 20; y < 120; ++y)
        for (int x = 20; x < 220; ++x)
            if (const QColor c = image.pixelColor(x, y); c.red() > 200 && c.blue() < 80)
                red |= QRect(x, y, 1, 1);
    ASSERT_TRUE(red.isValid());
    EXPECT_GT(red.height(), 18); // 30 px letters
    EXPECT_NEAR(red.center().x(), 120, 4);
    EXPECT_NEAR(red.center().y(), 70, 4);
    for (const QPoint around : {QPoint(25, 25), QPoint(215, 115), QPoint(300, 200)})
        EXPECT_EQ(image.pixelColor(around), QColor(Qt::blue)) << around.x() << "," << around.y();
}

// The group headers of a list box take their rows in the order of the items, across the list.
TEST_F(FmxBundled, GroupHeadersStandInTheFlowOfTheItems) {
    const QString list = u"  object List1: TListBox\n"_s + Placed("10", "10", "180", "200") +
                         u"    object HeaderA: TListBoxGroupHeader\n      Text = 'A'\n    end\n"
                         u"    object Item1: TListBoxItem\n      Text = 'One'\n    end\n"
                         u"    object Item2: TListBoxItem\n      Text = 'Two'\n    end\n"
                         u"    object HeaderB: TListBoxGroupHeader\n      Text = 'B'\n    end\n"
                         u"    object Item3: TListBoxItem\n      Text = 'Three'\n    end\n  end\n"_s;
    Load(list);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QRect rows[] = {InForm("HeaderA2222"), InForm("Item1"), InForm("Item2"), InForm("HeaderB2222"),
                          InForm("Item3")};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(rows[i].isEmpty());
        EXPECT_EQ(rows[i].width(), rows[1].width());
        EXPECT_EQ(rows[i].left(), rows[1].left());
        if (i > 0) {
            EXPECT_EQ(rows[i].top(), rows[i - 1].bottom() + 1);
        }
    }
    // The header's bar reaches the list's right side.
    const QImage image = FormWidget()->grab().toImage();
    const QPoint barEnd(rows[3].right() - 2, rows[3].center().y());
    EXPECT_EQ(image.pixelColor(barEnd), image.pixelColor(rows[3].left() + 2, rows[3].center().y()));
    EXPECT_NE(image.pixelColor(barEnd), image.pixelColor(rows[2].right() - 2, rows[2].center().y()));
}

// A prototype source makes RecordCount records of sample data, and the links of a bindings list
// fill a list view (text and picture per item), a list box and an edit with them.
TEST_F(FmxBundled, PrototypeSourceFillsTheControlsItsLinksName) {
    Load(u"  object ListView1: TListView\n"_s + Placed("0", "0", "200", "300") +
         u"  end\n  object ListBox1: TListBox\n"_s + Placed("220", "0", "170", "150") +
         u"  end\n  object Edit1: TEdit\n"_s + Placed("220", "200", "170", "22") +
         u"  end\n"
         u"  object PrototypeBindSource1: TPrototypeBindSource\n    RecordCount = 3\n    FieldDefs = <\n"
         u"      item\n        Name = 'Name1'\n        Generator = 'ContactNames'\n      end\n"
         u"      item\n        Name = 'Picture1'\n        FieldType = ftBitmap\n"
         u"        Generator = 'ContactBitmaps'\n      end>\n    Left = 300\n    Top = 250\n  end\n"
         u"  object BindingsList1: TBindingsList\n    Left = 340\n    Top = 250\n"
         u"    object LinkList1: TLinkListControlToField\n      DataSource = PrototypeBindSource1\n"
         u"      FieldName = 'Name1'\n      Control = ListView1\n      FillExpressions = <\n        item\n"
         u"          SourceMemberName = 'Picture1'\n          ControlMemberName = 'Bitmap'\n        end>\n"
         u"    end\n"
         u"    object LinkList2: TLinkListControlToField\n      DataSource = PrototypeBindSource1\n"
         u"      FieldName = 'Name1'\n      Control = ListBox1\n    end\n"
         u"    object LinkEdit: TLinkControlToField\n      DataSource = PrototypeBindSource1\n"
         u"      FieldName = 'Name1'\n      Control = Edit1\n    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QImage image = FormWidget()->grab().toImage();
    const auto dark = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y).lightness() < 100;
        return n;
    };
    const auto coloured = [&](QPoint at) {
        const QColor c = image.pixelColor(at);
        return c.hsvSaturation() > 100 && c.value() > 100;
    };
    // Three items of 44 px: a coloured square at the left, a name beside it; nothing below them.
    QList<QColor> squares;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QPoint square(24, 1 + row * 44 + 22);
        EXPECT_TRUE(coloured(square)) << image.pixelColor(square).name().toStdString();
        squares << image.pixelColor(square);
        EXPECT_GT(dark(QRect(50, 1 + row * 44 + 8, 140, 28)), 20);
    }
    EXPECT_NE(squares[0], squares[1]);
    EXPECT_FALSE(coloured({24, 1 + 3 * 44 + 22}));
    EXPECT_EQ(dark(QRect(10, 3 * 44 + 4, 180, 100)), 0);
    // The list box's rows and the edit's text.
    EXPECT_GT(dark(QRect(222, 2, 160, 17)), 10);
    EXPECT_GT(dark(QRect(222, 2 + 2 * 19, 160, 17)), 10);
    EXPECT_EQ(dark(QRect(222, 2 + 3 * 19, 160, 60)), 0);
    EXPECT_GT(dark(QRect(222, 202, 160, 18)), 10);
}

// A list view inside a class the plug-in supplies (a docked multi-view, made by the plug-in's own
// form) is filled by the links of the form it stands on, as the other lists are.
TEST_F(FmxBundled, PrototypeSourceFillsAListInsideASuppliedMultiView) {
    Load(u"  object MultiView1: TMultiView\n    Mode = Panel\n"
         u"    Size.Width = 200.000000000000000000\n    Size.Height = 300.000000000000000000\n"
         u"    Size.PlatformDefault = False\n"
         u"    object ListView1: TListView\n      Align = Client\n    end\n  end\n"
         u"  object PrototypeBindSource1: TPrototypeBindSource\n    RecordCount = 3\n    FieldDefs = <\n"
         u"      item\n        Name = 'Name1'\n        Generator = 'ContactNames'\n      end\n"
         u"      item\n        Name = 'Picture1'\n        FieldType = ftBitmap\n"
         u"        Generator = 'ContactBitmaps'\n      end>\n    Left = 300\n    Top = 250\n  end\n"
         u"  object BindingsList1: TBindingsList\n    Left = 340\n    Top = 250\n"
         u"    object LinkList1: TLinkListControlToField\n      DataSource = PrototypeBindSource1\n"
         u"      FieldName = 'Name1'\n      Control = ListView1\n      FillExpressions = <\n        item\n"
         u"          SourceMemberName = 'Picture1'\n          ControlMemberName = 'Bitmap'\n        end>\n"
         u"    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QImage image = FormWidget()->grab().toImage();
    // The first item's coloured square at the pane's left.
    int coloured = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            coloured += image.pixelColor(x, y).hsvSaturation() > 100 && image.pixelColor(x, y).value() > 100;
    EXPECT_GT(coloured, 200);
}

// A button inside a class the plug-in supplies (a grid panel layout) shows the text of the form's
// action it is linked to.
TEST_F(FmxBundled, ButtonInsideASuppliedLayoutShowsItsActionsText) {
    Load(u"  object Layout1: TGridPanelLayout\n"_s + Placed("0", "0", "200", "60") +
         u"    object Button1: TButton\n      Action = Action1\n      Align = Client\n    end\n  end\n"
         u"  object ActionList1: TActionList\n    object Action1: TAction\n      Text = 'Start'\n"
         u"    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QImage image = FormWidget()->grab().toImage();
    int dark = 0;
    for (int y = 5; y < 55; ++y)
        for (int x = 5; x < 195; ++x)
            dark += image.pixelColor(x, y).lightness() < 100;
    EXPECT_GT(dark, 20);
}

// A grid link fills a grid with a column per member, headed by its Header, a row per record.
TEST_F(FmxBundled, PrototypeSourceFillsAGridByItsColumns) {
    Load(u"  object Grid1: TStringGrid\n"_s + Placed("0", "0", "300", "200") +
         u"  end\n"
         u"  object PrototypeBindSource1: TPrototypeBindSource\n    RecordCount = 2\n    FieldDefs = <\n"
         u"      item\n        Name = 'Name1'\n        Generator = 'ContactNames'\n      end>\n"
         u"    Left = 300\n    Top = 250\n  end\n"
         u"  object BindingsList1: TBindingsList\n    Left = 340\n    Top = 250\n"
         u"    object LinkGrid: TLinkGridToDataSource\n      DataSource = PrototypeBindSource1\n"
         u"      GridControl = Grid1\n      Columns = <\n        item\n          MemberName = 'Name1'\n"
         u"          Header = 'Contact'\n          Width = 150\n        end>\n    end\n  end\n"_s);
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QImage image = FormWidget()->grab().toImage();
    const auto dark = [&](const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += image.pixelColor(x, y).lightness() < 100;
        return n;
    };
    EXPECT_GT(dark(QRect(2, 2, 140, 20)), 10);  // the header
    EXPECT_GT(dark(QRect(2, 26, 140, 19)), 10); // two records
    EXPECT_GT(dark(QRect(2, 26 + 21, 140, 19)), 10);
    EXPECT_EQ(dark(QRect(2, 26 + 2 * 21 + 2, 140, 60)), 0); // and no more
    EXPECT_EQ(dark(QRect(155, 26, 140, 40)), 0);            // in the one column
}

// A data set of a data module that the form's binding names is made by the plug-in that supplies its
// class, as a component of the form; the data module is no window, and nothing of it shows.
TEST_F(FmxBundled, ABindingTakesItsDataSetFromADataModuleMadeByThePlugIn) {
    files.Write(u"DataMod.fmx"_s,
                "object DM: TDM\n  Height = 150\n  Width = 215\n"
                "  object FDMemTable1: TFDMemTable\n    Left = 40\n    Top = 16\n  end\nend\n");
    view.Lists.Inherit = true;
    Load(u"  object BindSourceDB1: TBindSourceDB\n    DataSet = DM.FDMemTable1\n    Left = 100\n"
         "    Top = 100\n  end\n"_s);
    EXPECT_EQ(view.Lists.ResolvedReferences, QStringList{u"DM.FDMemTable1"_s});
    EXPECT_TRUE(view.Lists.OpenReferences.isEmpty()) << Missing();
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const TComponent* table = Find("DM_FDMemTable1");
    ASSERT_NE(table, nullptr) << Missing();
    EXPECT_EQ(table->ClassName(), u"TFDMemTable"_s);
    EXPECT_EQ(table->Owner(), view.FormDyna);
    EXPECT_EQ(Find("DM"), nullptr);
    EXPECT_GE(view.Lists.slFoundClasses.IndexOf(u"TFDMemTable"_s), 0);
}

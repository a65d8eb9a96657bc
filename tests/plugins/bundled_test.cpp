// The plug-ins shipped with vclloupe, loaded from a folder as the program loads them: standard
// classes outside the class table drawn for real, third-party components as their nearest standard
// class, non-visual ones and unknown components without a size invisible, references resolved.
#include "classlib/vcl/control.h"
#include "classlib/vcl/imagelist.h"
#include "engine/dfmview.h"
#include "tests/plugins/bundledfolder.h"
#include "tests/testsupport/formfixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace engine;
using classlib::TComponent;

namespace {

class Bundled : public testsupport::FormFixture {
protected:
    static void SetUpTestSuite() {
        testsupport::VclLibrary().install();
        folder = new testsupport::TempFiles;
        // The user's mapping; a section of another name is vclloupe's, as in files written before
        // there was one per program.
        plugIns = testsupport::LoadBundledPlugIns(
            *folder, {LOUPE_VCLSTANDARD_PLUGIN, LOUPE_VCLSTANDINS_PLUGIN},
            "[Stand-ins]\nTMyEdit=TEdit\n[FMX]\nTMyFmxEdit=TEdit\n", QStringLiteral("VCL"));
    }
    static void TearDownTestSuite() {
        delete plugIns;
        delete folder;
    }
    void SetUp() override {
        ASSERT_EQ(plugIns->Records().size(), 2u);
        view.PlugIns = plugIns;
    }
    void Load(const QString& body, bool runtime = true) {
        delete view.FormDyna;
        view.FormDyna = nullptr;
        const QString text =
            QStringLiteral(
                "object Form1: TForm1\n  Caption = 'x'\n  ClientWidth = 400\n  ClientHeight = 300\n") +
            body + QStringLiteral("end\n");
        ASSERT_TRUE(LoadForm(text.toUtf8(), runtime)) << Missing();
        FormWidget()->show();
        view.SetMissingClasses(view.FormDyna, runtime);
        QCoreApplication::processEvents();
    }
    static TComponent* Supplied(TComponent* placeholder) {
        return placeholder ? reinterpret_cast<TComponent*>(placeholder->Tag()) : nullptr;
    }
    bool ShownAt(const char* placeholder) const {
        return static_cast<vcl::TControl*>(Find(placeholder))->Widget()->isVisible();
    }

    static inline testsupport::TempFiles* folder = nullptr;
    static inline plugins::TPlugInList* plugIns = nullptr;
};

// A 16 x 16 red PNG, as an image collection stores it.
QString RedPngHex() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toHex().toUpper());
}

} // namespace

TEST_F(Bundled, StandardClassesAreDrawnAndDataAwareOnesShowTheirField) {
    const struct {
        const char* object;
        const char* name;
        const char* shown;
    } cases[] = {
        {"TButtonedEdit", "Edit1", "Hello"},
        {"TDBEdit", "Edit1", "CustName"},
        {"TDBLookupComboBox", "Edit1", "CustName"},
    };
    for (const auto& c : cases) {
        Load(
            QStringLiteral("  object Edit1: %1\n    Left = 8\n    Top = 8\n    Width = 150\n    Height = 23\n"
                           "    Text = 'Hello'\n    DataField = 'CustName'\n  end\n")
                .arg(QLatin1String(c.object)));
        EXPECT_TRUE(view.slMissing.IsEmpty()) << c.object << Missing();
        auto* control = dynamic_cast<vcl::TControl*>(Supplied(Find("Edit12")));
        ASSERT_NE(control, nullptr) << c.object;
        EXPECT_EQ(control->ClassName(), QLatin1String(c.object));
        const QWidget* w = control->Widget();
        const auto* edit =
            w->findChild<QLineEdit*>() ? w->findChild<QLineEdit*>() : qobject_cast<const QLineEdit*>(w);
        ASSERT_NE(edit, nullptr) << c.object;
        EXPECT_EQ(edit->text(), QLatin1String(c.shown)) << c.object;
    }
}

TEST_F(Bundled, VirtualImageListShowsItsCollectionsImageInAToolButtonInEitherOrder) {
    const QString collection =
        QStringLiteral(
            "  object ImageCollection1: TImageCollection\n    Images = <\n      item\n"
            "        Name = 'Red'\n        SourceImages = <\n          item\n"
            "            Image.Data = {%1}\n          end>\n      end>\n    Left = 100\n    Top = 200\n"
            "  end\n")
            .arg(RedPngHex());
    const QString list = QStringLiteral("  object VirtualImageList1: TVirtualImageList\n    Images = <\n     "
                                        " item\n        CollectionIndex = 0\n"
                                        "        CollectionName = 'Red'\n        Name = 'Red'\n      end>\n  "
                                        "  ImageCollection = ImageCollection1\n"
                                        "    Left = 150\n    Top = 200\n  end\n");
    const QString bar = QStringLiteral(
        "  object ToolBar1: TToolBar\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 29\n"
        "    Images = VirtualImageList1\n    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
        "      ImageIndex = 0\n    end\n  end\n");
    for (const QString& body : {bar + collection + list, list + collection + bar}) {
        Load(body);
        EXPECT_TRUE(view.slMissing.IsEmpty()) << Missing();
        auto* button = qobject_cast<QToolButton*>(WidgetOf("ToolButton1"));
        ASSERT_NE(button, nullptr);
        const QImage shot = button->grab().toImage();
        const QPoint centre(shot.width() / 2, shot.height() / 2);
        EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::red));
        // hidden at run time: the placeholders of the non-visual components do not cover the form
        EXPECT_FALSE(ShownAt("ImageCollection12"));
    }
}

// Every entry of a virtual image list is there for the image list viewer and its export, whether
// drawn or not: the collection's image at the list's size, an entry the collection lacks clear.
TEST_F(Bundled, VirtualImageListHasEachEntryAtItsSize) {
    Load(QStringLiteral("  object ImageCollection1: TImageCollection\n    Images = <\n      item\n"
                        "        Name = 'Red'\n        SourceImages = <\n          item\n"
                        "            Image.Data = {%1}\n          end>\n      end>\n  end\n"
                        "  object VirtualImageList1: TVirtualImageList\n    Images = <\n      item\n"
                        "        CollectionName = 'Gone'\n      end\n      item\n"
                        "        CollectionName = 'Red'\n      end>\n"
                        "    ImageCollection = ImageCollection1\n    Width = 24\n    Height = 24\n  end\n")
             .arg(RedPngHex()));
    EXPECT_TRUE(view.slMissing.IsEmpty()) << Missing();
    const vcl::TImageList* list = nullptr;
    for (int i = 0; i < view.FormDyna->ComponentCount() && !list; ++i)
        if (view.FormDyna->Components(i)->ClassName() == QLatin1String("TVirtualImageList"))
            list = dynamic_cast<vcl::TImageList*>(view.FormDyna->Components(i));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(list->Image(i).size(), QSize(24, 24)) << i;
    EXPECT_EQ(list->Image(0).pixelColor(12, 12).alpha(), 0);
    EXPECT_EQ(list->Image(1).pixelColor(12, 12), QColor(Qt::red));
    EXPECT_TRUE(list->Image(2).isNull());
}

TEST_F(Bundled, StandInKeepsChildrenVisibilityAndAnchors) {
    Load(QStringLiteral(
        "  object Group1: TJvgGroupBox\n    Left = 10\n    Top = 10\n    Width = 200\n"
        "    Height = 120\n    Anchors = [akLeft, akTop, akRight]\n    Caption = 'Group'\n"
        "    CaptionAlignment = fcaCenter\n"
        "    object Button1: TButton\n      Left = 20\n      Top = 30\n      Caption = 'Inner'\n"
        "    end\n  end\n"
        "  object Editor1: TSynEdit\n    Left = 220\n    Top = 10\n    Width = 150\n    Height = 60\n"
        "    Visible = False\n  end\n"
        "  object My1: TMyEdit\n    Left = 220\n    Top = 150\n    Width = 120\n    Height = 23\n"
        "    Text = 'mapped'\n  end\n"));
    EXPECT_TRUE(view.slMissing.IsEmpty()) << Missing();
    TComponent* group = Supplied(Find("Group12"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ClassName(), QStringLiteral("TJvgGroupBox"));
    ASSERT_NE(Find("Button1", group), nullptr);
    EXPECT_EQ(Find("Button1", group)->GetParentComponent(), group);
    EXPECT_EQ(static_cast<vcl::TControl*>(Find("Group12"))->Anchors().right, true);
    EXPECT_FALSE(ShownAt("Editor12")); // Visible = False stays
    // the user's mapping: TMyEdit is an edit
    auto* mapped = dynamic_cast<vcl::TControl*>(Supplied(Find("My12")));
    ASSERT_NE(mapped, nullptr);
    ASSERT_NE(qobject_cast<QLineEdit*>(mapped->Widget()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(mapped->Widget())->text(), QStringLiteral("mapped"));
}

TEST_F(Bundled, NonVisualComponentsAreHiddenAtRunTimeAndTilesAtDesignTime) {
    const QString body =
        QStringLiteral("  object Storage1: TJvFormStorage\n    Left = 40\n    Top = 200\n  end\n"
                       "  object Conn1: TFDConnection\n    Left = 100\n    Top = 200\n  end\n"
                       "  object Foo1: TFooComponent\n    Left = 160\n    Top = 200\n  end\n");
    for (const bool runtime : {true, false}) {
        Load(body, runtime);
        EXPECT_EQ(view.slMissing.ToStringList(), QStringList{QStringLiteral("TFooComponent")});
        for (const char* name : {"Storage12", "Conn12", "Foo12"}) {
            EXPECT_EQ(ShownAt(name), !runtime) << name;
            if (!runtime) {
                const QWidget* tile = static_cast<vcl::TControl*>(Find(name))->Widget();
                EXPECT_EQ(tile->size(), QSize(32, 32)) << name;
            }
        }
        if (!runtime) {
            EXPECT_EQ(static_cast<vcl::TControl*>(Find("Foo12"))->Widget()->pos(), QPoint(160, 200));
        }
        // a supplied component's name beneath its tile at design time
        EXPECT_EQ(Find("HL_Label_Conn1") != nullptr, !runtime);
        if (!runtime) {
            EXPECT_TRUE(ShownAt("HL_Label_Conn1"));
            EXPECT_EQ(Find("HL_Label_Conn1")->StrValue(QStringLiteral("Caption")), QStringLiteral("Conn1"));
            EXPECT_EQ(static_cast<vcl::TControl*>(Find("HL_Label_Conn1"))->Widget()->y(), 200 + 34);
        }
    }
}

TEST_F(Bundled, MappingsOfTheFmxSectionAreNotVcls) {
    Load(QStringLiteral(
        "  object Edit1: TMyFmxEdit\n    Left = 8\n    Top = 8\n    Width = 150\n    Height = 23\n"
        "  end\n"));
    EXPECT_EQ(view.slMissing.ToStringList(), QStringList{QStringLiteral("TMyFmxEdit")});
}

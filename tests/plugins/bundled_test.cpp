// The plug-ins shipped with vclloupe, loaded from a folder as the program loads them: standard
// classes outside the class table drawn for real, third-party components as their nearest standard
// class, non-visual ones and unknown components without a size invisible, references resolved.
#include "classlib/classes.h"
#include "classlib/schema.h"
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
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace engine;
using classlib::TComponent;
using namespace Qt::Literals::StringLiterals;

namespace {

// The plug-ins are loaded once for the suite, and each test then loads one form or more into its
// own view. A form is first read with placeholders for the classes it does not know, and
// SetMissingClasses then lets the plug-ins supply the real components. A placeholder is found
// under the object's name with a 2 added, such as Edit12 for Edit1, and Supplied leads from it to
// the component that took its place.
class Bundled : public testsupport::FormFixture {
protected:
    static void SetUpTestSuite() {
        // The class library is installed before the plug-ins are loaded, and the folder is made
        // first because the plug-ins are loaded from it.
        testsupport::VclLibrary().install();
        folder = new testsupport::TempFiles;
        // The user's mapping; a section of another name is vclloupe's, as in files written before
        // there was one per program.
        plugIns = testsupport::LoadBundledPlugIns(
            *folder, {LOUPE_VCLSTANDARD_PLUGIN, LOUPE_VCLSTANDINS_PLUGIN},
            "[Stand-ins]\nTMyEdit=TEdit\n[FMX]\nTMyFmxEdit=TEdit\n", QStringLiteral("VCL"));
    }
    // The reverse of the setup: the list of plug-ins goes before the folder that it was loaded
    // from.
    static void TearDownTestSuite() {
        delete plugIns;
        delete folder;
    }
    void SetUp() override {
        // Both plug-ins must have been loaded; otherwise the tests would fail later with missing
        // classes and hide the cause.
        ASSERT_EQ(plugIns->Records().size(), 2u);
        // The view borrows the list. It belongs to the suite, which deletes it after the last
        // test.
        view.Lists.PlugIns = plugIns;
    }
    // Wraps the body in a form with a client area of 400 x 300, so the body holds whole lines,
    // indented as children of the form and ending in a line break. With runtime false the form is
    // shown as in the designer. A failed ASSERT in here ends only this method, and the calling
    // test goes on.
    void Load(const QString& body, bool runtime = true) {
        // A test may load several forms in turn. The pointer is cleared as well, so that a load
        // that fails does not leave it on the deleted form.
        delete view.FormDyna;
        view.FormDyna = nullptr;
        const QString text =
            QStringLiteral(
                "object Form1: TForm1\n  Caption = 'x'\n  ClientWidth = 400\n  ClientHeight = 300\n") +
            body + QStringLiteral("end\n");
        ASSERT_TRUE(LoadForm(text.toUtf8(), runtime)) << Missing();
        FormWidget()->show();
        // Here the plug-ins' components take the places of the placeholders; before this call
        // Supplied would have nothing to find.
        view.SetMissingClasses(view.FormDyna, runtime);
        // Lets the pending show and layout events run, so that visibility, positions and grabbed
        // pixels are those of the finished form.
        QCoreApplication::processEvents();
    }
    // The placeholder's Tag holds the address of the supplied component as a number. A Tag of 0
    // means that none was supplied and gives a null pointer, as does a null placeholder.
    static TComponent* Supplied(TComponent* placeholder) {
        return placeholder ? reinterpret_cast<TComponent*>(placeholder->Tag()) : nullptr;
    }
    // The result of Find is used without a look at it, so the name must be that of a visual
    // component on the form.
    bool ShownAt(const char* placeholder) const {
        return static_cast<vcl::TControl*>(Find(placeholder))->Widget()->isVisible();
    }

    // Static, because the suite's setup and teardown run without a test object; every test of the
    // suite shares both.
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
    // Upper-case hex digits, to be put between the braces of a binary property in the form text.
    return QString::fromLatin1(png.toHex().toUpper());
}

} // namespace

// Without data a data-aware control is empty at run time; the designer shows its name in it (a
// picture's in brackets), not its field's, and a check box keeps its caption.
TEST_F(Bundled, StandardClassesAreDrawnAndDataAwareOnesEmptyWithoutData) {
    // The expected text Edit1 is the component's own name, not its class and not the field
    // CustName. The same class appears with both values of runtime where its look differs between
    // them.
    const struct {
        const char* object;
        const char* extra; // stored lines beyond the bounds and the binding
        bool runtime;
        const char* shown; // in the edit, memo or combo box, else in its Caption
    } cases[] = {
        {"TButtonedEdit", "    Text = 'Hello'\n", true, "Hello"},
        {"TDBEdit", "", true, ""},
        {"TDBEdit", "", false, "Edit1"},
        {"TDBLookupComboBox", "", true, ""},
        {"TDBLookupComboBox", "", false, "Edit1"},
        {"TDBComboBox", "", false, "Edit1"},
        {"TDBMemo", "", true, ""},
        {"TDBMemo", "", false, "Edit1"},
        {"TDBText", "", true, ""},
        {"TDBText", "", false, "Edit1"},
        {"TDBImage", "", false, "(Edit1)"},
        {"TDBCheckBox", "    Caption = 'Paid'\n", true, "Paid"},
        {"TDBCheckBox", "    Caption = 'Paid'\n", false, "Paid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.object) + (c.runtime ? " at run time" : " at design time"));
        // DataSource1 stands after the control that names it, so the reference can be resolved
        // only once the whole form has been read. It is also a component of its own, and must not
        // end up among the missing classes.
        Load(
            QStringLiteral("  object Edit1: %1\n    Left = 8\n    Top = 8\n    Width = 150\n    Height = 23\n"
                           "%2    DataField = 'CustName'\n    DataSource = DataSource1\n  end\n"
                           "  object DataSource1: TDataSource\n    Left = 200\n    Top = 200\n  end\n")
                .arg(QLatin1String(c.object), QLatin1String(c.extra)),
            c.runtime);
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        auto* control = dynamic_cast<vcl::TControl*>(Supplied(Find("Edit12")));
        ASSERT_NE(control, nullptr);
        // The supplied component keeps the class name from the form, even where something else
        // draws it.
        EXPECT_EQ(control->ClassName(), QLatin1String(c.object));
        const QWidget* w = control->Widget();
        // The line edit can be a child of the control's widget or the widget itself, so both are
        // tried. What is neither a line edit nor a text edit is judged by its Caption.
        const auto* edit =
            w->findChild<QLineEdit*>() ? w->findChild<QLineEdit*>() : qobject_cast<const QLineEdit*>(w);
        const auto* memo = qobject_cast<const QTextEdit*>(w);
        const QString shown = edit   ? edit->text()
                              : memo ? memo->toPlainText()
                                     : control->StrValue(QStringLiteral("Caption"));
        EXPECT_EQ(shown, QLatin1String(c.shown));
    }
    // a picture without data: a white field in a border
    Load(QStringLiteral(
        "  object Image1: TDBImage\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 80\n"
        "    DataField = 'Photo'\n  end\n"));
    // The control is 100 x 80, so (50, 40) is its middle and (0, 40) lies on the left border.
    const QImage field = WidgetOf(Supplied(Find("Image12")))->grab().toImage();
    EXPECT_EQ(QColor(field.pixel(50, 40)), QColor(Qt::white));
    EXPECT_NE(QColor(field.pixel(0, 40)), QColor(Qt::white));
}

TEST_F(Bundled, VirtualImageListShowsItsCollectionsImageInAToolButtonInEitherOrder) {
    const QString collection =
        QStringLiteral(
            "  object ImageCollection1: TImageCollection\n    Images = <\n      item\n"
            "        Name = 'Red'\n        SourceImages = <\n          item\n"
            "            Image.Data = {%1}\n          end>\n      end>\n    Left = 100\n    Top = 200\n"
            "  end\n")
            .arg(RedPngHex());
    // The entry names its picture both by index and by name, and finds the collection through
    // ImageCollection.
    const QString list = QStringLiteral("  object VirtualImageList1: TVirtualImageList\n    Images = <\n     "
                                        " item\n        CollectionIndex = 0\n"
                                        "        CollectionName = 'Red'\n        Name = 'Red'\n      end>\n  "
                                        "  ImageCollection = ImageCollection1\n"
                                        "    Left = 150\n    Top = 200\n  end\n");
    const QString bar = QStringLiteral(
        "  object ToolBar1: TToolBar\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 29\n"
        "    Images = VirtualImageList1\n    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
        "      ImageIndex = 0\n    end\n  end\n");
    // With the bar first, its Images names a list that has not been read, and the list names a
    // collection that has; in the other order the list comes before its collection. The icon must
    // appear in both.
    for (const QString& body : {bar + collection + list, list + collection + bar}) {
        Load(body);
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        auto* button = qobject_cast<QToolButton*>(WidgetOf("ToolButton1"));
        ASSERT_NE(button, nullptr);
        const QImage shot = button->grab().toImage();
        // The button's middle lies inside the picture, which is red all over, so one pixel is
        // enough to tell that the icon was drawn.
        const QPoint centre(shot.width() / 2, shot.height() / 2);
        EXPECT_EQ(QColor(shot.pixel(centre)), QColor(Qt::red));
        // hidden at run time: the placeholders of the non-visual components do not cover the form
        EXPECT_FALSE(ShownAt("ImageCollection12"));
    }
}

// A tool bar whose pictures are in other forms, as in Delphi where those exist when the form loads:
// its virtual image list in a data module of the project, or in the main form with the collection
// in the data module. The plug-ins make both from the other files, without those forms.
TEST_F(Bundled, ToolBarShowsTheImagesOfAVirtualImageListInAnotherFormOrDataModule) {
    const QString collection =
        QStringLiteral("  object ImageCollection1: TImageCollection\n    Images = <\n      item\n"
                       "        Name = 'Red'\n        SourceImages = <\n          item\n"
                       "            Image.Data = {%1}\n          end>\n      end>\n    Left = 24\n"
                       "    Top = 16\n  end\n")
            .arg(RedPngHex());
    // The second argument is the bare name of a collection beside the list, or a name with its
    // form in front, such as ImagesModule.ImageCollection1, when the collection is elsewhere.
    const auto virtualList = [](const char* name, const char* collectionName) {
        return QStringLiteral("  object %1: TVirtualImageList\n    Images = <\n      item\n"
                              "        CollectionIndex = 0\n        CollectionName = 'Red'\n"
                              "        Name = 'Red'\n      end>\n    ImageCollection = %2\n"
                              "    Left = 96\n    Top = 16\n  end\n")
            .arg(QLatin1String(name), QLatin1String(collectionName));
    };
    // The form holds nothing but the bar and its button. Whatever the bar shows must therefore
    // come through the qualified name in Images.
    const auto toolForm = [](const char* images) {
        return QStringLiteral("object ToolsForm: TToolsForm\n  Caption = 'Tools'\n  ClientHeight = 80\n"
                              "  ClientWidth = 300\n  object ToolBar1: TToolBar\n    Left = 0\n    Top = 0\n"
                              "    Width = 300\n    Height = 29\n    Images = %1\n"
                              "    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
                              "      ImageIndex = 0\n    end\n  end\nend\n")
            .arg(QLatin1String(images));
    };
    // Left open on purpose: each case adds its objects and then the closing end.
    const QString dataModule =
        QStringLiteral("object ImagesModule: TImagesModule\n  Height = 150\n  Width = 215\n");
    const struct {
        const char* name;
        QString imagesModule; // ImagesModule.dfm
        QString mainForm;     // MainForm.dfm
        const char* images;   // the tool bar's Images
        // Compared in order: first the list that the tool bar names, then the collection which
        // that list needs in turn. In the first case the collection is in the same module as the
        // list, so it is no entry of its own.
        QStringList resolved;
    } cases[] = {
        {"list and collection in the data module",
         dataModule + collection + virtualList("VirtualImageList1", "ImageCollection1") + u"end\n"_s,
         QString(),
         "ImagesModule.VirtualImageList1",
         {u"ImagesModule.VirtualImageList1"_s}},
        {"list in the main form, collection in the data module",
         dataModule + collection + u"end\n"_s,
         u"object MainForm: TMainForm\n  Caption = 'Main'\n"_s +
             virtualList("VirtualImageListMain", "ImagesModule.ImageCollection1") + u"end\n"_s,
         "MainForm.VirtualImageListMain",
         {u"MainForm.VirtualImageListMain"_s, u"ImagesModule.ImageCollection1"_s}},
    };
    view.Lists.Inherit = true;
    for (const auto& c : cases) {
        // Made anew for each case, so that the files of one project cannot answer for those of the
        // other.
        testsupport::TempFiles project;
        project.Write(u"Images.dfm"_s, c.imagesModule.toUtf8());
        project.Write(u"Images.pas"_s, "unit Images;\ninterface\nend.\n");
        // The first case has no main form on disk, although the project file below still lists
        // one. The images must be found all the same.
        if (!c.mainForm.isEmpty()) {
            project.Write(u"forms/Main.dfm"_s, c.mainForm.toUtf8());
            project.Write(u"forms/Main.pas"_s, "unit Main;\ninterface\nend.\n");
        }
        project.Write(u"forms/Tools.dfm"_s, toolForm(c.images).toUtf8());
        project.Write(u"forms/Tools.pas"_s, "unit Tools;\ninterface\nend.\n");
        // The project file is what ties a form's name to a file: ImagesModule belongs to
        // Images.pas and MainForm to forms\Main.pas, so neither can be found by looking for a file
        // of the form's own name. Tools is in the subfolder, the data module one level above it.
        project.Write(u"App.dpr"_s, "program App;\nuses\n  Main in 'forms\\Main.pas' {MainForm},\n"
                                    "  Images in 'Images.pas' {ImagesModule: TDataModule},\n"
                                    "  Tools in 'forms\\Tools.pas' {ToolsForm};\nbegin\nend.\n");
        for (const bool runtime : {true, false}) {
            delete view.FormDyna;
            view.FormDyna = nullptr;
            // Read from its path instead of through Load, because the project around the file
            // matters here. The steps that follow are the same as in Load.
            ASSERT_TRUE(view.GetDynaForm(project.Path(u"forms/Tools.dfm"_s), runtime)) << c.name << Missing();
            FormWidget()->show();
            view.SetMissingClasses(view.FormDyna, runtime);
            QCoreApplication::processEvents();
            EXPECT_EQ(view.Lists.ResolvedReferences, c.resolved) << c.name;
            // No reference may be left waiting: the qualified names have to be found without their
            // forms being open.
            EXPECT_TRUE(view.Lists.OpenReferences.isEmpty()) << c.name << Missing();
            EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << c.name << Missing();
            auto* button = qobject_cast<QToolButton*>(WidgetOf("ToolButton1"));
            ASSERT_NE(button, nullptr);
            const QImage shot = button->grab().toImage();
            EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::red)) << c.name;
            // The other forms' objects are no objects of this one: no tile, nothing in its text.
            EXPECT_FALSE(view.Lists.slOrgDFM.Text().contains(u"TVirtualImageList"_s)) << c.name;
            EXPECT_FALSE(view.Lists.slOrgDFM.Text().contains(u"TImageCollection"_s)) << c.name;
            // A second walk over the same form makes them once.
            view.SetMissingClasses(view.FormDyna, runtime);
            EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << c.name << Missing();
            // Counts the lists that the form has as components. There must be exactly one after
            // two walks: none would mean that it was not made, two that the second walk had made
            // it again.
            int lists = 0;
            for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
                lists += view.FormDyna->Components(i)->ClassName() == u"TVirtualImageList"_s ? 1 : 0;
            EXPECT_EQ(lists, 1) << c.name;
        }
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
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    // Looked up by class among the form's components, since no tool bar uses this list. Its
    // pictures must be there although nothing has asked to draw them.
    const vcl::TImageList* list = nullptr;
    for (int i = 0; i < view.FormDyna->ComponentCount() && !list; ++i)
        if (view.FormDyna->Components(i)->ClassName() == QLatin1String("TVirtualImageList"))
            list = dynamic_cast<vcl::TImageList*>(view.FormDyna->Components(i));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(list->Image(i).size(), QSize(24, 24)) << i;
    // The entry whose name the collection lacks keeps its place as a clear picture of full size.
    // If it were left out, the red one would move from index 1 to 0 and an ImageIndex would point
    // to the wrong picture.
    EXPECT_EQ(list->Image(0).pixelColor(12, 12).alpha(), 0);
    // The stored picture is 16 x 16 and the list asks for 24 x 24, so it has been scaled.
    EXPECT_EQ(list->Image(1).pixelColor(12, 12), QColor(Qt::red));
    // An index equal to the count is past the end and gives a null image, unlike the clear entry
    // at 0.
    EXPECT_TRUE(list->Image(2).isNull());
}

TEST_F(Bundled, StandInKeepsChildrenVisibilityAndAnchors) {
    // One form for three matters: a container with an anchor and a child, an editor stored as
    // invisible, and a class that only the user's mapping knows. CaptionAlignment must not get in
    // the way of the load.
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
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    TComponent* group = Supplied(Find("Group12"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->ClassName(), QStringLiteral("TJvgGroupBox"));
    ASSERT_NE(Find("Button1"), nullptr); // owned by the form, as Delphi's form owns it
    // The button has moved from the placeholder into the supplied group box, while it is still
    // found by its name on the form.
    EXPECT_EQ(Find("Button1")->GetParentComponent(), group);
    // The anchors are read from the placeholder, because it holds the place on the form and the
    // supplied control sits inside it.
    EXPECT_EQ(static_cast<vcl::TControl*>(Find("Group12"))->Anchors().right, true);
    EXPECT_FALSE(ShownAt("Editor12")); // Visible = False stays
    // the user's mapping: TMyEdit is an edit
    auto* mapped = dynamic_cast<vcl::TControl*>(Supplied(Find("My12")));
    ASSERT_NE(mapped, nullptr);
    ASSERT_NE(qobject_cast<QLineEdit*>(mapped->Widget()), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(mapped->Widget())->text(), QStringLiteral("mapped"));
}

// Two of the classes are supplied by the plug-ins and TFooComponent is known to none. All three
// act alike in visibility, but only the last counts as missing.
TEST_F(Bundled, NonVisualComponentsAreHiddenAtRunTimeAndTilesAtDesignTime) {
    const QString body =
        QStringLiteral("  object Storage1: TJvFormStorage\n    Left = 40\n    Top = 200\n  end\n"
                       "  object Conn1: TFDConnection\n    Left = 100\n    Top = 200\n  end\n"
                       "  object Foo1: TFooComponent\n    Left = 160\n    Top = 200\n  end\n");
    for (const bool runtime : {true, false}) {
        Load(body, runtime);
        EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TFooComponent")});
        for (const char* name : {"Storage12", "Conn12", "Foo12"}) {
            // Visible at design time and hidden at run time, whether the component was supplied or
            // not.
            EXPECT_EQ(ShownAt(name), !runtime) << name;
            if (!runtime) {
                const QWidget* tile = static_cast<vcl::TControl*>(Find(name))->Widget();
                // The placeholder has no Width or Height in the form text; the tile gets a fixed
                // 32 x 32.
                EXPECT_EQ(tile->size(), QSize(32, 32)) << name;
            }
        }
        if (!runtime) {
            // Left and Top of the form text are the tile's position, for an unknown component too.
            EXPECT_EQ(static_cast<vcl::TControl*>(Find("Foo12"))->Widget()->pos(), QPoint(160, 200));
        }
        // a supplied component's name beneath its tile at design time
        EXPECT_EQ(Find("HL_Label_Conn1") != nullptr, !runtime);
        if (!runtime) {
            EXPECT_TRUE(ShownAt("HL_Label_Conn1"));
            // The label carries the name from the form, Conn1, and not the placeholder's Conn12.
            EXPECT_EQ(Find("HL_Label_Conn1")->StrValue(QStringLiteral("Caption")), QStringLiteral("Conn1"));
            // The tile starts at 200 and is 32 high, so the label begins 2 pixels below it.
            EXPECT_EQ(static_cast<vcl::TControl*>(Find("HL_Label_Conn1"))->Widget()->y(), 200 + 34);
        }
    }
}

TEST_F(Bundled, MappingsOfTheFmxSectionAreNotVcls) {
    Load(QStringLiteral(
        "  object Edit1: TMyFmxEdit\n    Left = 8\n    Top = 8\n    Width = 150\n    Height = 23\n"
        "  end\n"));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TMyFmxEdit")});
}

namespace {

// A form of stand-ins as their libraries store them: a string tree with a visible header, a dock
// with a tool bar of three items and a separator, a tab control whose second tab is active.
const char* const kStandIns = R"(  object Dock1: TSpTBXDock
    Left = 0
    Top = 0
    Width = 400
    Height = 26
    object Toolbar1: TSpTBXToolbar
      Left = 0
      Top = 0
      Width = 300
      Height = 24
      object ItemNew: TSpTBXItem
        Caption = 'New'
      end
      object ItemOpen: TTBItem
        Caption = 'Open'
      end
      object Sep1: TSpTBXSeparatorItem
      end
      object ItemSave: TSpTBXSubmenuItem
        Caption = 'Save'
        object ItemSaveAs: TSpTBXItem
          Caption = 'Save as'
        end
      end
    end
  end
  object Tree1: TVirtualStringTree
    Left = 8
    Top = 32
    Width = 200
    Height = 120
    Header.Options = [hoColumnResize, hoDrag, hoVisible]
    Columns = <
      item
        Position = 0
        Width = 100
        WideText = 'Name'
      end
      item
        Position = 1
        Width = 80
        WideText = 'Size'
      end>
  end
  object Tabs1: TSpTBXTabControl
    Left = 210
    Top = 32
    Width = 180
    Height = 120
    ActiveTabIndex = 1
    object TabItem1: TSpTBXTabItem
      Caption = 'First'
    end
    object TabItem2: TSpTBXTabItem
      Caption = 'Second'
    end
    object Sheet1: TSpTBXTabSheet
      Left = 0
      Top = 25
      Width = 180
      Height = 95
      TabItem = 'TabItem1'
      object OnFirst: TButton
        Left = 8
        Top = 8
        Caption = 'First'
      end
    end
    object Sheet2: TSpTBXTabSheet
      Left = 0
      Top = 25
      Width = 180
      Height = 95
      TabItem = 'TabItem2'
      object OnSecond: TButton
        Left = 8
        Top = 8
        Caption = 'Second'
      end
    end
  end
  object Splitter1: TSpTBXSplitter
    Left = 0
    Top = 160
    Height = 100
  end
  object Busy1: TabfActivityIndicator
    Left = 300
    Top = 200
    Width = 80
    Height = 40
  end
)";

// A null view gives an empty list, because the loop's condition tests it before it asks for the
// model.
QStringList HeaderTexts(const QTreeView* view) {
    QStringList texts;
    for (int c = 0; view && c < view->model()->columnCount(); ++c)
        texts.append(view->model()->headerData(c, Qt::Horizontal).toString());
    return texts;
}

} // namespace

// One form covers the parts that a plain box would lose: columns, tool bar items, tabs and their
// pages. The form uses classes of several libraries at once, and none of them may be reported.
TEST_F(Bundled, StandInsDrawTheirColumnsItemsAndActivePage) {
    Load(QString::fromLatin1(kStandIns));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();

    // Found under its own name, unlike Tree12: the tool bar stands inside the dock.
    ASSERT_NE(WidgetOf("Toolbar1"), nullptr);

    // the tree: a white list with its two header columns
    QWidget* treeWidget = WidgetOf(Supplied(Find("Tree12")));
    // The tree view is a child of the supplied control's widget, so it is searched for and not
    // cast.
    const auto* tree = treeWidget ? treeWidget->findChild<QTreeView*>() : nullptr;
    ASSERT_NE(tree, nullptr);
    EXPECT_FALSE(tree->isHeaderHidden());
    EXPECT_EQ(HeaderTexts(tree), (QStringList{QStringLiteral("Name"), QStringLiteral("Size")}));
    const QImage list = treeWidget->grab().toImage();
    // Three quarters of the way down is well below the header, and the tree has no nodes, so the
    // pixel shows the plain background.
    EXPECT_EQ(QColor(list.pixel(list.width() / 2, list.height() * 3 / 4)), QColor(Qt::white));

    // the tool bar: its three items as buttons with their captions (the sub-menu's item is none)
    QStringList captions;
    // Buttons that are hidden or have no text are left out, which keeps the separator and any
    // helper buttons of the bar from being counted.
    for (const QToolButton* b : WidgetOf("Toolbar1")->findChildren<QToolButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            captions.append(b->text());
    // The order in which Qt returns the children need not be that of the bar, so the captions are
    // sorted before they are compared.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("New"), QStringLiteral("Open"), QStringLiteral("Save")}));
    // The item of the sub-menu is not made as a component either, so it cannot be found under its
    // name.
    EXPECT_EQ(Find("ItemSaveAs"), nullptr);

    // the tab control: its strip, and only the active page
    const auto* strip = WidgetOf(Supplied(Find("Tabs12")))->findChild<QTabBar*>();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->count(), 2);
    EXPECT_EQ(strip->tabText(0), QStringLiteral("First"));
    // ActiveTabIndex = 1 counts from zero and means the second tab.
    EXPECT_EQ(strip->currentIndex(), 1);
    // Sheet2 belongs to the second tab through TabItem = 'TabItem2', so its button is the one to
    // be seen. The button of the first page exists as well, but is hidden with its page.
    EXPECT_TRUE(WidgetOf("OnSecond")->isVisible());
    EXPECT_FALSE(WidgetOf("OnFirst")->isVisible());

    // a splitter keeps a splitter's width; a control with nothing to show names its class
    EXPECT_EQ(WidgetOf(Supplied(Find("Splitter12")))->width(), 3);
    EXPECT_EQ(Supplied(Find("Busy12"))->StrValue(QStringLiteral("Caption")),
              QStringLiteral("TabfActivityIndicator"));
}

TEST_F(Bundled, SkiaLabelShowsItsWordsAndSvgItsPicture) {
    // The caption of the label is put together from two words, and the source of the picture from
    // two strings joined by a plus sign on lines of their own. The first string starts on the line
    // after the property's name.
    Load(QStringLiteral(
        "  object Label1: TSkLabel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 24\n"
        "    TextSettings.Font.Size = 14.000000000000000000\n    TextSettings.FontColor = xFF0000FF\n"
        "    Words = <\n      item\n        Caption = 'Hello '\n      end\n      item\n"
        "        Caption = 'Skia'\n      end>\n  end\n"
        "  object Svg1: TSkSvg\n    Left = 8\n    Top = 40\n    Width = 64\n    Height = 32\n"
        "    Svg.Source = \n      '<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">' +\n"
        "      '<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#00ff00\"/></svg>'\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    TComponent* label = Supplied(Find("Label12"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->StrValue(QStringLiteral("Caption")), QStringLiteral("Hello Skia"));
    // Skia's font sizes are pixels: the letters 14 pixels high, as the VCL font's Height says it
    const classlib::TPersistent* font = label->SubObjectForReading(QStringLiteral("Font"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->IntValue(QStringLiteral("Height")), -14);
    const QImage text = WidgetOf(label)->grab().toImage();
    // xFF0000FF is opaque blue: alpha FF, no red, no green, full blue. Pixels that are nearly blue
    // count too, since the edges of letters are smoothed, and ten of them are enough on any font.
    int blue = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            blue += QColor(text.pixel(x, y)).blue() > 200 && QColor(text.pixel(x, y)).red() < 80;
    EXPECT_GT(blue, 10); // the words in their colour
    // The drawing is 10 x 10 units in a box of 64 x 32, so it is scaled by 3.2 to 32 x 32 and
    // centred between x = 16 and x = 48. The circle's centre is then at (32, 16), while x = 4 is
    // outside the drawing.
    const QImage svg = WidgetOf(Supplied(Find("Svg12")))->grab().toImage();
    ASSERT_EQ(svg.size(), QSize(64, 32));
    EXPECT_EQ(QColor(svg.pixel(32, 16)), QColor(Qt::green)); // the circle's centre
    EXPECT_NE(QColor(svg.pixel(4, 16)), QColor(Qt::green));  // fitted: no wider than high

    // as deep as a form nests it: its block keeps some indentation
    Load(QStringLiteral(
        "  object Outer: TPanel\n    Left = 0\n    Top = 0\n    Width = 300\n    Height = 100\n"
        "    object Inner: TPanel\n      Left = 0\n      Top = 0\n      Width = 300\n      Height = 50\n"
        "      object Title: TSkLabel\n        Left = 0\n        Top = 0\n        Width = 300\n"
        "        Height = 40\n        Words = <\n          item\n            Caption = 'Deep'\n"
        "          end>\n      end\n    end\n  end\n"));
    // The label is two panels deep, so its block starts further to the right than that of a direct
    // child of the form.
    ASSERT_NE(Supplied(Find("Title2")), nullptr);
    EXPECT_EQ(Supplied(Find("Title2"))->StrValue(QStringLiteral("Caption")), QStringLiteral("Deep"));
    const classlib::TPersistent* deepFont =
        Supplied(Find("Title2"))->SubObjectForReading(QStringLiteral("Font"));
    ASSERT_NE(deepFont, nullptr);
    EXPECT_EQ(deepFont->IntValue(QStringLiteral("Height")), -14); // Skia's default size
}

// An animated image shows the first frame of what it holds: a Lottie animation (a red square in
// the middle of its 100 x 100 composition) or an image file, under the property's older name too.
TEST_F(Bundled, SkiaAnimatedImageShowsItsFirstFrame) {
    // The square is 40 wide around (50, 50), so it covers 30 to 70 of 100. In the control of 80 x
    // 80 that is 24 to 56: the middle is red and the corner at (5, 5) is not.
    const QByteArray lottie =
        R"({"v":"5.7.3","fr":30,"ip":0,"op":60,"w":100,"h":100,"layers":[{"ty":4,"ip":0,"op":60,)"
        R"("ks":{"p":{"a":0,"k":[50,50]}},"shapes":[{"ty":"rc","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[40,40]}},)"
        R"({"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100}}]}]})";
    const struct {
        const char* property;
        QString hex;
        bool corner; // whether the corner shows the red too
    } cases[] = {
        {"Source.Data", QString::fromLatin1(lottie.toHex().toUpper()), false},
        {"Data", RedPngHex(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // The data is written in braces on a line of its own, as a long binary property stands in
        // a form file.
        Load(QStringLiteral("  object Anim1: TSkAnimatedImage\n    Left = 8\n    Top = 8\n    Width = 80\n"
                            "    Height = 80\n    %1 = {\n      %2}\n  end\n")
                 .arg(QLatin1String(c.property), c.hex));
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        TComponent* image = Supplied(Find("Anim12"));
        ASSERT_NE(image, nullptr);
        const QImage shot = WidgetOf(image)->grab().toImage();
        ASSERT_EQ(shot.size(), QSize(80, 80));
        EXPECT_EQ(QColor(shot.pixel(40, 40)), QColor(Qt::red));
        EXPECT_EQ(QColor(shot.pixel(5, 5)) == QColor(Qt::red), c.corner);
    }
}

// A standard action of the class library that the known classes leave out, and a tool bar of the
// action bars: the action is an action of the form, so the button linked to it shows its caption.
TEST_F(Bundled, StandardActionsAndActionToolBarAreReal) {
    // The action is nested in its list, and the button refers to it by name. The button has no
    // Caption of its own, so its text can come only from the action.
    Load(QStringLiteral(
        "  object ActionList1: TActionList\n    Left = 300\n    Top = 200\n"
        "    object actCascade: TWindowCascade\n      Category = 'Window'\n      Caption = '&Cascade'\n    "
        "end\n"
        "  end\n"
        "  object Button1: TButton\n    Left = 8\n    Top = 40\n    Width = 100\n    Height = 25\n"
        "    Action = actCascade\n  end\n"
        "  object Bar1: TActionToolBar\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 26\n  "
        "end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    ASSERT_NE(Find("actCascade"), nullptr);
    // Found under its own name and with its own class, so it is the real action and not a
    // placeholder.
    EXPECT_EQ(Find("actCascade")->ClassName(), QStringLiteral("TWindowCascade"));
    const auto* button = qobject_cast<QPushButton*>(WidgetOf("Button1"));
    ASSERT_NE(button, nullptr);
    // The ampersand stays in the text, where Qt reads it as the mark of the shortcut key, as the
    // VCL does.
    EXPECT_EQ(button->text(), QStringLiteral("&Cascade"));
    auto* bar = dynamic_cast<vcl::TControl*>(Supplied(Find("Bar12")));
    ASSERT_NE(bar, nullptr);
    // The bar keeps its own class name, but its class descends from TToolBar and is therefore
    // drawn as one.
    EXPECT_TRUE(bar->ClassInfo()->InheritsFrom(QStringLiteral("TToolBar")));
}

// A stand-in aligned with margins keeps them once: its place has them, the control inside none.
TEST_F(Bundled, StandInAlignedWithMarginsKeepsThemOnce) {
    // The numbers fit together: the panel is 200 wide and the right margin 16, which leaves 184,
    // and the top margin of 6 gives Top = 6.
    Load(QStringLiteral(
        "  object Panel1: TPanel\n    Left = 0\n    Top = 0\n    Width = 200\n    Height = 60\n"
        "    BevelOuter = bvNone\n"
        "    object Title: TSkLabel\n      AlignWithMargins = True\n      Left = 0\n      Top = 6\n"
        "      Width = 184\n      Height = 19\n      Margins.Left = 0\n      Margins.Top = 6\n"
        "      Margins.Right = 16\n      Margins.Bottom = 0\n      Align = alTop\n"
        "      Words = <\n        item\n          Caption = 'gypq'\n        end>\n    end\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    const QWidget* place = WidgetOf("Title2");
    ASSERT_NE(place, nullptr);
    // The placeholder has the margins. Had the control inside applied them again, it would start 6
    // pixels lower and be 16 narrower, 168 instead of 184.
    EXPECT_EQ(place->geometry(), QRect(0, 6, 184, 19));
    const QWidget* label = WidgetOf(Supplied(Find("Title2")));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pos(), QPoint(0, 0));
    EXPECT_EQ(label->width(), 184);
    EXPECT_LE(label->height(), 19); // as high as its text
}

// A class that has children and is unknown to the plug-ins is drawn as a frame, so its children
// are kept and it is not reported. The childless TNewStaticText inside it has no such way out.
TEST_F(Bundled, ContainerNoPlugInKnowsKeepsItsStandardChildren) {
    Load(QStringLiteral(
        "  object Group1: TNewGroupBox\n    Left = 10\n    Top = 10\n    Width = 250\n    Height = 150\n"
        "    Caption = 'Options'\n"
        "    object Check1: TCheckBox\n      Left = 12\n      Top = 24\n      Width = 150\n"
        "      Height = 17\n      Caption = 'Keep me'\n    end\n"
        "    object Odd1: TNewStaticText\n      Left = 12\n      Top = 60\n      Width = 100\n"
        "      Height = 20\n    end\n  end\n"
        "  object Book1: TNewNotebook\n    Left = 10\n    Top = 170\n    Width = 250\n    Height = 100\n"
        "    object Button1: TButton\n      Left = 12\n      Top = 24\n      Width = 75\n      Height = 25\n"
        "      Caption = 'Inside'\n    end\n"
        "  end\n"));
    // the unknown child stays a placeholder inside its container
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TNewStaticText")});
    TComponent* group = Supplied(Find("Group12"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->StrValue(QStringLiteral("Caption")), QStringLiteral("Options"));
    TComponent* check = Find("Check1");
    ASSERT_NE(check, nullptr);
    // The check box belongs to the supplied frame and no longer to the placeholder, so its
    // position of (12, 24) below is measured from the frame.
    EXPECT_EQ(check->GetParentComponent(), group);
    EXPECT_TRUE(WidgetOf(check)->isVisible());
    EXPECT_EQ(WidgetOf(check)->pos(), QPoint(12, 24));
    // Drawing the check box on its own also shows that its widget has a size and can be painted in
    // its new parent.
    const QImage box = WidgetOf(check)->grab().toImage();
    EXPECT_FALSE(box.isNull());
    // without a caption of its own the frame names the class
    EXPECT_EQ(Supplied(Find("Book12"))->StrValue(QStringLiteral("Caption")), QStringLiteral("TNewNotebook"));
    // The second container has another class and no caption, and its button must be visible in it
    // too.
    EXPECT_TRUE(WidgetOf("Button1")->isVisible());
}

// Every class of the catalogue whose name says it is a label, a check box, a radio button, a group
// box or a splitter, and whose nearest standard class is a generic control, is drawn as that kind.
TEST_F(Bundled, CatalogueClassesNamedAsAKindAreDrawnAsThatKind) {
    Load(QStringLiteral("  object Busy1: TabfActivityIndicator\n    Left = 8\n    Top = 8\n    Width = 20\n"
                        "    Height = 20\n  end\n")); // installs the catalogue's classes
    QFile file(QStringLiteral(LOUPE_BUNDLED_DATA "/thirdparty-vcl.tsv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const struct {
        const char* suffix;
        const char* standard;
    } kinds[] = {{"CheckBox", "TCheckBox"},    {"RadioButton", "TRadioButton"}, {"GroupBox", "TGroupBox"},
                 {"Label", "TLabel"},          {"Splitter", "TSplitter"},       {"StatusBar", "TStatusBar"},
                 {"RadioGroup", "TRadioGroup"}};
    // Only rows whose nearest class is one of these are looked at. A row that already names a
    // definite class, such as an edit, has made its choice, and its name is not asked.
    const QStringList generic{QStringLiteral("TCustomControl"), QStringLiteral("TWinControl"),
                              QStringLiteral("TGraphicControl"), QStringLiteral("TControl")};
    QStringList wrong;
    int checked = 0;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QStringList f = QString::fromUtf8(raw).split(u'\t');
        // The first field is the class and the third its nearest standard class. Blank lines and
        // rows with fewer than four fields are passed over.
        if (f.size() < 4 || !generic.contains(f[2]))
            continue;
        for (const auto& k : kinds) {
            // Compared without regard to case, because libraries write their names differently. No
            // suffix in the table ends in another one, so a class is checked against one kind at
            // most.
            if (!f[0].endsWith(QLatin1String(k.suffix), Qt::CaseInsensitive))
                continue;
            const classlib::TClassInfo* info = classlib::Schema().FindClass(f[0]);
            ++checked;
            // A class that the schema does not know counts as wrong, just like one that descends
            // from something else.
            if (!info || !info->InheritsFrom(QLatin1String(k.standard)))
                wrong.append(f[0]);
        }
    }
    // Without this the test would pass on an empty file or one with other columns, since nothing
    // would be found wrong.
    EXPECT_GT(checked, 20);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u' ').toStdString();
}

TEST_F(Bundled, ScrollBarShowsItsKindAndPosition) {
    // The first bar leaves out its Kind and the second its Max, so both the stored values and the
    // defaults are checked.
    Load(QStringLiteral(
        "  object Bar1: TScrollBar\n    Left = 8\n    Top = 8\n    Width = 254\n    Height = 17\n"
        "    Max = 50\n    Position = 25\n    PageSize = 0\n  end\n"
        "  object Bar2: TScrollBar\n    Left = 270\n    Top = 8\n    Width = 17\n    Height = 80\n"
        "    Kind = sbVertical\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    // The supplied widget is the scroll bar itself, so a cast is enough.
    const auto* across = qobject_cast<QScrollBar*>(WidgetOf(Supplied(Find("Bar12"))));
    const auto* down = qobject_cast<QScrollBar*>(WidgetOf(Supplied(Find("Bar22"))));
    ASSERT_NE(across, nullptr);
    ASSERT_NE(down, nullptr);
    // No Kind is stored for this bar, and horizontal is the default.
    EXPECT_EQ(across->orientation(), Qt::Horizontal);
    EXPECT_EQ(across->maximum(), 50);
    EXPECT_EQ(across->value(), 25);
    EXPECT_EQ(down->orientation(), Qt::Vertical);
    // No Max is stored either, and the default is 100.
    EXPECT_EQ(down->maximum(), 100);
}

TEST_F(Bundled, SvgImageListGivesAToolButtonItsIcon) {
    const QString bar = QStringLiteral(
        "  object ToolBar1: TToolBar\n    Left = 0\n    Top = 0\n    Width = 400\n    Height = 29\n"
        "    Images = Icons1\n    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
        "      ImageIndex = 0\n    end\n  end\n");
    // The same items serve the list that holds its own icons and the collection that the virtual
    // list refers to, so both cases must show the same red square.
    const QString items =
        QStringLiteral("    SVGIconItems = <\n      item\n        IconName = 'Red'\n        SVGText = \n"
                       "          '<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 16 16\">' +\n"
                       "          '<rect width=\"16\" height=\"16\" fill=\"#ff0000\"/></svg>'\n      end>\n");
    const QString own = QStringLiteral("  object Icons1: TSVGIconImageList\n    Size = 16\n") + items +
                        QStringLiteral("    Left = 100\n    Top = 200\n  end\n");
    // a virtual list shows its collection's icons, the collection read after it
    const QString virtualList = QStringLiteral("  object Icons1: TSVGIconVirtualImageList\n    Size = 16\n"
                                               "    ImageCollection = Collection1\n    Left = 100\n"
                                               "    Top = 200\n  end\n") +
                                QStringLiteral("  object Collection1: TSVGIconImageCollection\n") + items +
                                QStringLiteral("    Left = 150\n    Top = 200\n  end\n");
    for (const QString& lists : {own, virtualList}) {
        // The bar comes first, so its Images refers to Icons1 before that has been read. In the
        // second case the list in turn refers to a collection further down.
        Load(bar + lists);
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        auto* button = qobject_cast<QToolButton*>(WidgetOf("ToolButton1"));
        ASSERT_NE(button, nullptr);
        const QImage shot = button->grab().toImage();
        EXPECT_EQ(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), QColor(Qt::red));
        EXPECT_FALSE(ShownAt("Icons12")); // a component without a look at run time
    }
}

TEST_F(Bundled, LinkLabelShowsTheTextOfItsLinks) {
    // The tags go and the words between them stay, so the caption reads as a user would see it,
    // without the address.
    Load(QStringLiteral(
        "  object Link1: TLinkLabel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 17\n"
        "    Caption = 'Visit <a href=\"https://example.org\">our site</a> today'\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    TComponent* link = Supplied(Find("Link12"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->StrValue(QStringLiteral("Caption")), QStringLiteral("Visit our site today"));
}

TEST_F(Bundled, ToolbarPopupMenuItemsAreMenuItemsWithTheirSubMenus) {
    // The items are found under their own names and as TMenuItem, whatever the library calls them.
    // Unlike the sub-menu of a tool bar, that of a popup menu keeps its items as components.
    Load(QStringLiteral(
        "  object Pop1: TSpTBXPopupMenu\n    Left = 20\n    Top = 20\n"
        "    object MiCopy: TSpTBXItem\n      Caption = 'Copy'\n    end\n"
        "    object MiMore: TSpTBXSubmenuItem\n      Caption = 'More'\n"
        "      object MiPaste: TSpTBXItem\n        Caption = 'Paste'\n      end\n    end\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
    for (const char* name : {"MiCopy", "MiMore", "MiPaste"}) {
        ASSERT_NE(Find(name), nullptr) << name;
        EXPECT_EQ(Find(name)->ClassName(), QStringLiteral("TMenuItem")) << name;
    }
    // The nesting of the form text survives: the inner item hangs below the item that opens the
    // sub-menu.
    EXPECT_EQ(Find("MiPaste")->GetParentComponent(), Find("MiMore"));
}

// An editor's lines on white beside its gutter: a strip of the gutter's colour with the line numbers
// where the editor shows them; without a gutter the lines start at the left.
TEST_F(Bundled, CodeEditorShowsItsLinesBesideItsGutter) {
    // The place marker takes one more line of gutter settings. The gutter is red, a colour that
    // the lines of text do not have, so that its pixels can be counted.
    const QString editor = QStringLiteral(
        "  object Editor1: TSynEdit\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 100\n"
        "    Gutter.Width = 40\n    Gutter.Color = clRed\n%1"
        "    Lines.Strings = (\n      'begin'\n      'end;')\n  end\n");
    const struct {
        const char* gutter;
        bool shown, numbers;
    } cases[] = {{"", true, false},
                 {"    Gutter.ShowLineNumbers = True\n", true, true},
                 {"    Gutter.Visible = False\n", false, false}};
    for (const auto& c : cases) {
        Load(editor.arg(QLatin1String(c.gutter)));
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        auto* edit = WidgetOf(Supplied(Find("Editor12")));
        ASSERT_NE(edit, nullptr) << c.gutter;
        ASSERT_NE(qobject_cast<QTextEdit*>(edit), nullptr) << c.gutter;
        // The text must be the same in all three cases: the line numbers are painted beside it and
        // are not part of it.
        EXPECT_EQ(qobject_cast<QTextEdit*>(edit)->toPlainText(), QStringLiteral("begin\nend;"));
        const QImage shot = edit->grab().toImage();
        // The counted square runs from 2 to 39 both ways, which leaves out the border and stays
        // within the gutter's width of 40. It has 38 x 38 = 1444 pixels, so more than 500 red ones
        // mean a gutter even when numbers cover part of it.
        int red = 0, dark = 0;
        for (int y = 2; y < 40; ++y)
            for (int x = 2; x < 40; ++x) {
                const QColor p(shot.pixel(x, y));
                red += p == QColor(Qt::red);
                dark += p.lightness() < 100 && p != QColor(Qt::red);
            }
        EXPECT_EQ(red > 500, c.shown) << c.gutter;
        // Dark pixels are expected in two cases: the numbers on the gutter, or, with no gutter,
        // the text that now starts at the left. A gutter without numbers must have hardly any.
        EXPECT_EQ(dark > 5, c.numbers || !c.shown) << c.gutter; // numbers, or the lines themselves
    }
}

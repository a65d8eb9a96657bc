// Loads form files into live forms as the viewer does, with the VCL controls.
#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "classlib/widgets/widgetcontrol.h"
#include "engine/dfmview.h"
#include "engine/formcreation.h"
#include "engine/knownclasses.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/formfixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using classlib::TComponent;

namespace {

class FormCreation : public testsupport::FormFixture {
protected:
    // With runtime true hidden controls stay hidden, as in the running program; false gives the
    // look that shows them and puts up tiles for components such as timers. The text is loaded
    // under the file name Unit1.dfm, which the expected captions contain.
    bool Load(const char* text, bool runtime = true) { return LoadForm(text, runtime); }
};

} // namespace

TEST_F(FormCreation, ExampleFormWithPlaceholderAndEvents) {
    // The load succeeds although TSparkleChart is unknown: a missing class is listed in slMissing
    // and replaced by a placeholder, and does not make the result false. The assertion stops the
    // test on failure, since the lines below dereference view.FormDyna.
    ASSERT_TRUE(view.GetDynaForm(testsupport::SourceDir() + QStringLiteral("/examples/vcl/Hello.dfm"), true))
        << view.Lists.slMissing.Text().toStdString();
    TComponent* form = view.FormDyna;
    EXPECT_EQ(form->StrValue(QStringLiteral("Caption")), QStringLiteral("Form : TFormHello in Hello.dfm"));
    EXPECT_EQ(view.Lists.RootClass, QStringLiteral("TFormHello")); // the class of the unit's handlers
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TSparkleChart")});
    EXPECT_TRUE(
        view.Lists.slEventHandlers.IndexOf(QStringLiteral("ButtonGreet:OnClick = ButtonGreetClick")) >= 0);
    EXPECT_EQ(WidgetOf("ButtonGreet")->geometry(), QRect(312, 15, 89, 25));
    EXPECT_EQ(WidgetOf("CheckUpper")->parentWidget(), WidgetOf("GroupOptions"));
    TComponent* placeholder = Find("SparkleChart");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->ClassName(), QStringLiteral("TPanel"));
    EXPECT_EQ(placeholder->StrValue(QStringLiteral("Caption")), QStringLiteral("@TSparkleChart"));
    // Tag holds the index of the line in slOrgDFM that opens the object, which leads from a live
    // component back to its source text. The line is trimmed because nested objects are indented.
    EXPECT_EQ(view.Lists.slOrgDFM[int(placeholder->Tag())].trimmed(),
              QStringLiteral("object SparkleChart: TSparkleChart"));
    EXPECT_EQ(Find("MenuQuit")->ClassName(), QStringLiteral("TMenuItem"));
    // The client size as the text gives it, in a sizeable window's frame and caption.
    EXPECT_EQ(form->IntValue(QStringLiteral("Width")), 418 + 16);
    EXPECT_EQ(form->IntValue(QStringLiteral("Height")), 281 + 39);
    // The widget's size differs from the Width and Height properties: it leaves out frame and
    // caption but includes the menu bar, whose height depends on the Qt style and is therefore
    // measured instead of written as a number.
    const auto* menuBar = FormWidget()->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    EXPECT_EQ(FormWidget()->size(), QSize(418, 281 + menuBar->height()))
        << "the client area and the menu bar";
    EXPECT_EQ(dynamic_cast<widgets::TWidgetControl*>(placeholder)->PlaceholderClass(),
              QStringLiteral("TSparkleChart"))
        << "the engine marks the placeholders it made";
}

TEST_F(FormCreation, FinishingTouches) {
    ASSERT_TRUE(Load("object Form1: TForm1\n  Height = 0\n  Caption = 'x'\n"
                     "  object ListBox1: TListBox\n  end\n"
                     "  object ListBox2: TListBox\n    Items.Strings = (\n      'a')\n  end\n"
                     "  object ComboBox1: TComboBox\n  end\n"
                     "  object CheckListBox1: TCheckListBox\n  end\n"
                     "  object BitBtn1: TBitBtn\n    Kind = bkClose\n  end\nend\n"))
        << view.Lists.slMissing.Text().toStdString();
    TComponent* form = view.FormDyna;
    // Height = 0 is a stored value, yet it gives no usable size, so the form becomes 800 x 600.
    // This differs from a form that stores no size at all, which gets 320 x 240.
    EXPECT_EQ(form->IntValue(QStringLiteral("Width")), 800);
    EXPECT_EQ(form->IntValue(QStringLiteral("Height")), 600);
    EXPECT_EQ(form->IdentValue(QStringLiteral("BorderStyle")), QStringLiteral("bsSizeable"));
    EXPECT_EQ(form->IdentValue(QStringLiteral("Position")), QStringLiteral("poDesigned"));
    const auto items = [&](const char* name) {
        return static_cast<classlib::TStrings*>(Find(name)->SubObject(QStringLiteral("Items")))
            ->Lines()
            .ToStringList();
    };
    EXPECT_EQ(items("ListBox1"), QStringList{QStringLiteral(" ")});
    EXPECT_EQ(items("ListBox2"), QStringList{QStringLiteral("a")});
    EXPECT_EQ(items("ComboBox1"), QStringList{QStringLiteral(" ")});
    EXPECT_EQ(items("CheckListBox1"), QStringList{QStringLiteral(" ")});
    EXPECT_EQ(Find("BitBtn1")->IdentValue(QStringLiteral("Kind")), QStringLiteral("bkCustom"));
}

// A root without a size of its own (a descendant whose ancestor was not found) is as large as its
// own objects reach, VCL and FMX positions alike; a root that gives a size keeps it.
TEST(UnsizedRoot, ReachOfTheRootsOwnObjects) {
    // In the VCL case the button reaches 40 + 75 = 115 across and 200 + 25 = 225 down, and the
    // timer, which has no size, counts with its position 300, 10; the larger of each gives 300 x
    // 225. In the FMX case 48 + 257 = 305, and 192.5 + 44 = 236.5 is rounded up to 237. Inner's
    // 900 is passed over, because it counts from B and not from the root.
    const struct {
        const char* name;
        const char* text;
        // Empty when the root states a size, for which ClientWidth alone is enough. That is
        // different from 0 x 0, which means that the root has no size and places nothing.
        std::optional<QSize> reach;
    } cases[] = {
        {"sized root",
         "object Form1: TForm1\n  ClientWidth = 300\n  object B: TButton\n    Left = 500\n  end\nend",
         {}},
        {"VCL positions",
         "inherited Form2: TForm2\n  Caption = 'x'\n  object B: TButton\n    Left = 40\n    Top = 200\n"
         "    Width = 75\n    Height = 25\n  end\n  object T: TTimer\n    Left = 300\n    Top = 10\n  "
         "end\nend",
         QSize(300, 225)},
        {"FMX positions and nested objects passed over",
         "inherited Form2: TForm2\n  inherited Button1: TButton\n    Text = 'x'\n  end\n"
         "  object B: TButton\n    Position.X = 48.000000000000000000\n    Position.Y = 192.5\n"
         "    Size.Width = 257.000000000000000000\n    Size.Height = 44.000000000000000000\n"
         "    object Inner: TLabel\n      Position.X = 900.0\n    end\n  end\nend",
         QSize(305, 237)},
        {"nothing placed", "inherited Form2: TForm2\n  Caption = 'x'\nend", QSize(0, 0)},
    };
    for (const auto& c : cases) {
        classlib::TStringList org;
        org.SetText(QString::fromUtf8(c.text));
        EXPECT_EQ(UnsizedRootReach(org), c.reach) << c.name;
    }
}

// Each dimension is settled on its own: a stored client height of 200 gives 200 + 39 = 239 while
// the width stays at the default 320, and a client width of 400 gives 416 beside the default 240.
// In the last case C ends at 400 + 75 = 475 and 300 + 25 = 325; 8 more give a client area of 483 x
// 333, to which frame and caption are added.
TEST_F(FormCreation, AFormWithoutAStoredSizeTakesItsClassDefault) {
    // TCustomForm.CreateNew gives 320 x 240; what the text stores wins, side by side.
    const struct {
        const char* label;
        const char* sizes;
        QSize window; // Width x Height
    } cases[] = {
        {"no size at all", "", QSize(320, 240)},
        {"client height only", "  ClientHeight = 200\n", QSize(320, 239)},
        {"client width only", "  ClientWidth = 400\n", QSize(416, 240)},
        {"both", "  ClientHeight = 100\n  ClientWidth = 200\n", QSize(216, 139)},
        // Without a size of its own the form also holds what it places, 8 pixels beyond.
        {"objects beyond the default",
         "  object C: TButton\n    Left = 400\n    Top = 300\n    Width = 75\n    Height = 25\n  end\n",
         QSize(483 + 16, 333 + 39)},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(LoadForm(QStringLiteral("object Form2: TForm2\n  Caption = 'x'\n%1"
                                            "  object B: TButton\n    Left = 8\n    Top = 8\n  end\nend\n")
                                 .arg(QLatin1String(c.sizes))
                                 .toUtf8()))
            << c.label;
        TComponent* form = view.FormDyna;
        EXPECT_EQ(QSize(int(form->IntValue(QStringLiteral("Width"))),
                        int(form->IntValue(QStringLiteral("Height")))),
                  c.window)
            << c.label;
        EXPECT_FALSE(WidgetOf(form)->size().isEmpty()) << c.label;
    }
}

TEST_F(FormCreation, AnInlineRootReadsAsAnObjectRoot) {
    const char* kBody = "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n"
                        "    Height = 25\n    TabOrder = 0\n  end\nend\n";
    // The second root is a frame, which goes into a carrier form, so Components(0) is the button
    // in the first case and the frame in the second.
    for (const char* root :
         {"inline Form1: TForm1\n  Caption = 'x'\n  ClientHeight = 200\n  ClientWidth = 300\n",
          "inline Frame1: TFrame1\n  Left = 0\n  Top = 0\n  Width = 320\n  Height = 240\n"
          "  TabOrder = 0\n"}) {
        const QByteArray inlineText = QByteArray(root) + kBody;
        QByteArray objectText = inlineText;
        // Both keywords have six letters, so replacing the first six bytes changes the keyword and
        // leaves the rest as it is.
        objectText.replace(0, 6, "object");
        ASSERT_TRUE(LoadForm(objectText)) << Missing();
        // Size and class are copied out here because the next load points view.FormDyna at another
        // form.
        const QSize asObject = WidgetOf(view.FormDyna)->size();
        const QString firstAsObject = view.FormDyna->Components(0)->ClassName();
        ASSERT_TRUE(LoadForm(inlineText)) << root << Missing();
        EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << Missing();
        ASSERT_GT(view.FormDyna->ComponentCount(), 0) << root;
        EXPECT_EQ(view.FormDyna->Components(0)->ClassName(), firstAsObject) << root;
        EXPECT_EQ(WidgetOf(view.FormDyna)->size(), asObject) << root;
    }
}

// A frame is no window of its own in the VCL, so view.FormDyna is the carrier form, and the loaded
// frame is found one level down as its single component.
TEST_F(FormCreation, FrameRootGoesIntoACarrierThatWrapsIt) {
    ASSERT_TRUE(Load("object Frame2: TFrame2\n  Left = 0\n  Top = 0\n  Width = 320\n  Height = 240\n"
                     "  object Button1: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n"
                     "  end\nend\n"))
        << view.Lists.slMissing.Text().toStdString();
    TComponent* carrier = view.FormDyna;
    EXPECT_EQ(carrier->StrValue(QStringLiteral("Caption")), QStringLiteral("Frame : TFrame2 in Unit1.dfm"));
    ASSERT_EQ(carrier->ComponentCount(), 1);
    auto* frame = static_cast<vcl::TControl*>(carrier->Components(0));
    EXPECT_EQ(frame->ClassName(), QStringLiteral("TFrame"));
    EXPECT_EQ(frame->Parent(), carrier);
    EXPECT_TRUE(frame->FindComponent(QStringLiteral("Button1"))); // the frame owns its controls
    EXPECT_TRUE(carrier->BoolValue(QStringLiteral("AutoSize")));
    // The carrier's client area wraps the frame; its window adds frame and caption.
    EXPECT_EQ(WidgetOf(carrier)->size(), QSize(320, 240));
    EXPECT_EQ(carrier->IntValue(QStringLiteral("Width")), 320 + 16);
    EXPECT_EQ(carrier->IntValue(QStringLiteral("Height")), 240 + 39);
}

TEST_F(FormCreation, ReadErrorsBecomeAFehlerLineAndThePartlyReadFormStays) {
    EXPECT_FALSE(Load("object Form1: TForm1\n  Caption = 'x'\n  object Grid1: TSampleGrid\n  end\n"
                      "  object Button1: TButton\n    Colour = 3\n  end\nend\n"));
    EXPECT_EQ(
        view.Lists.slMissing.ToStringList(),
        (QStringList{
            QStringLiteral("Fehler: Line 6: Error reading Button1.Colour: Property Colour does not exist"),
            QStringLiteral("TSampleGrid")}));
    ASSERT_NE(view.FormDyna, nullptr);
    EXPECT_TRUE(Find("Button1"));
}

// Unlike a wrong property, which ends up as a line in slMissing, these two cases come as
// exceptions, so a caller of GetDynaForm has to be ready for them.
TEST_F(FormCreation, UnreadableFilesAndUnparsableTextReachTheCaller) {
    EXPECT_THROW(view.GetDynaForm(QStringLiteral("/nonexistent/Unit9.dfm"), true), classlib::EFOpenError);
    EXPECT_THROW(Load("object Form1: TForm1\n  Caption = 'unterminated\nend\n"), classlib::EParserError);
}

TEST_F(FormCreation, LooksDifferInHiddenControls) {
    const char* text =
        "object Form1: TForm1\n  Caption = 'x'\n  object Panel1: TPanel\n    Visible = False\n  end\n"
        "  object Timer1: TTimer\n    Left = 8\n    Top = 8\n  end\nend\n";
    ASSERT_TRUE(Load(text, true));
    EXPECT_FALSE(Find("Panel1")->BoolValue(QStringLiteral("Visible"), true));
    EXPECT_FALSE(Find("Du_TTimer_1"));
    ASSERT_TRUE(Load(text, false)) << view.Lists.slMissing.Text().toStdString();
    EXPECT_TRUE(Find("Panel1")->BoolValue(QStringLiteral("Visible"), true));
    bool tile = false;
    // The tile's name goes on after the class name, so it is sought by its prefix.
    for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
        tile = tile || view.FormDyna->Components(i)->Name().startsWith(QStringLiteral("Du_TTimer_"));
    EXPECT_TRUE(tile);
}

// A load does not delete the form of the load before it but points view.FormDyna at the new one.
// The caller has to keep the old pointer beforehand and delete that form itself.
TEST_F(FormCreation, ASecondLoadLeavesTheFirstFormToTheCaller) {
    ASSERT_TRUE(Load("object Form1: TForm1\n  Caption = 'x'\nend\n"));
    TComponent* first = view.FormDyna;
    ASSERT_TRUE(view.GetDynaForm(
        files.Write(QStringLiteral("Unit2.dfm"), "object Form2: TForm2\n  Caption = 'y'\nend\n"), true));
    EXPECT_NE(view.FormDyna, first);
    EXPECT_EQ(view.Lists.RootClass, QStringLiteral("TForm2"));
    EXPECT_EQ(first->StrValue(QStringLiteral("Caption")),
              QStringLiteral("Form : TForm1 in Unit1.dfm")); // still alive
    delete first;
}

TEST_F(FormCreation, EveryKnownClassIsCreatedByName) {
    QByteArray text = "object Form1: TForm1\n  Caption = 'all'\n";
    for (const KnownClassRow& row : KnownClassTable(VclDialect()))
        if (row.className != QLatin1String("TForm") && row.className != QLatin1String("TFrame"))
            text += "  object X" + QByteArray(row.className.data()) + ": " + QByteArray(row.nameText.data()) +
                    "\n  end\n";
    text += "end\n";
    ASSERT_TRUE(Load(text.constData())) << view.Lists.slMissing.Text().toStdString();
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty()) << view.Lists.slMissing.Text().toStdString();
    for (const KnownClassRow& row : KnownClassTable(VclDialect())) {
        // The rows for TForm and TFrame have no object in the text, so Find gives null for them.
        if (TComponent* c = Find(("X" + QByteArray(row.className.data())).constData())) {
            EXPECT_EQ(c->ClassName(), QString(row.className));
        }
    }
    EXPECT_TRUE(Find("XTButton")->ClassInfo()->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_FALSE(Find("XTTimer")->ClassInfo()->PublishesEvent(QStringLiteral("OnClick")));
}

// What the known-class list promises must hold in the class library: every class it names is
// registered for the reader and creatable by the name the list holds, as the class it names.
TEST_F(FormCreation, EveryKnownClassIsRegisteredAndCreatable) {
    RegisterKnownClasses(library_.dialect);
    // The form owns what the loop creates and frees it with itself at the end, so made needs no
    // delete.
    const std::unique_ptr<TComponent> owner(classlib::CreateComponent(QStringLiteral("TForm"), nullptr));
    for (const KnownClassRow& row : KnownClassTable(library_.dialect)) {
        EXPECT_NE(classlib::FindRegisteredClass(row.nameText), nullptr) << row.nameText.data();
        const TComponent* made = classlib::CreateComponent(row.nameText, owner.get());
        ASSERT_NE(made, nullptr) << row.nameText.data();
        EXPECT_EQ(made->ClassName(), QString(row.className));
        EXPECT_EQ(made->Owner(), owner.get());
    }
}

TEST_F(FormCreation, ShowDynaFormModalShowsTheFormAndFreesIt) {
    const QString file =
        files.Write(QStringLiteral("Modal.dfm"), "object Form1: TForm1\n  Caption = 'x'\nend\n");
    bool shown = false;
    // ShowDynaFormModal does not return while the form is open, so this function is queued
    // beforehand and runs once the modal event loop processes events. It finds the window by its
    // composed title and closes it, which lets the call return; with another title the window
    // would stay open and the test would wait.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Form : TForm1 in Modal.dfm")) {
                shown = true;
                w->close();
            }
    });
    EXPECT_TRUE(view.ShowDynaFormModal(file, true));
    EXPECT_TRUE(shown);
    EXPECT_EQ(view.FormDyna, nullptr);
}

/*
 * Reads forms given as text into live components and checks the result. The fixture converts the
 * text to the binary stream and lets TReader fill a new root of class TRForm, which it keeps so
 * that a test can also look at it after a failed read. The property types come from the small
 * schema below, added to the process-wide schema before the first test, and the child objects come
 * from factories registered by class name. The tests then check ownership, parents and values, the
 * wording of errors, and streams that are cut short or nested too deeply.
 */
#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/reader.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <gtest/gtest.h>

using namespace classlib;

namespace {

// A small class library: a parent-aware control, a form, a list view with columns, a timer.
const char* const kSchema = R"(
enum TAlign = alNone alTop alClient
enum TAnchorKind = akLeft akTop akRight akBottom
set TAnchors = TAnchorKind
int TColor = -2147483648..2147483647
consts TColor: clBlack=$000000 clRed=$0000FF
int TSmall = 0..100
class TRFont
  Color: TColor
  Name: string
class TRControl : TComponent
  Left: Integer
  Width: Integer
  Small: TSmall
  Align: TAlign
  Anchors: TAnchors
  Font: TRFont
  Caption: string
  Ratio: Double
  Items: TStrings
  PopupMenu: TRMenu
  stream ExplicitLeft: Integer
  stream Data: any
  events: OnClick
class TRForm : TRControl
class TRListView : TRControl
  Columns: TRColumns
collection TRColumns of TRColumn
class TRColumn : TCollectionItem
  Caption: string
  Width: Integer
class TRMenu : TComponent
class TRTimer : TComponent
  Interval: Cardinal
  events: OnTimer
)";

// Records what the reader does to a component: which parent it was given and whether Loaded was
// called. The tests read these fields directly.
struct TestControl : TComponent {
    using TComponent::TComponent;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return parent; }
    // Only remembers the pointer. The parent is the enclosing object and does not free the child;
    // that is up to the owner, which is the root for nested children too.
    void SetParentComponent(TComponent* p) override { parent = p; }
    void Loaded() override { loaded = true; }
    TComponent* parent = nullptr;
    bool loaded = false;
};

// Makes the objects for TRControl and TRListView, so casting a child to TestControl is valid for
// these two classes only. TRMenu and TRTimer are plain components.
TComponent* CreateTestControl(const TClassInfo* info, TComponent* owner) {
    return new TestControl(info, owner);
}

class Reader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The schema outlives the suite, and this setup can run again in one process when tests
        // are repeated. Declaring the same classes twice is an error, so they are added only if
        // absent.
        if (!Schema().FindClass(QStringLiteral("TRControl"))) {
            Schema().Add(QStringLiteral("reader-test"), QString::fromLatin1(kSchema));
            Schema().Resolve();
        }
        // TRForm needs no factory, because Read constructs the root itself.
        for (const char* name : {"TRControl", "TRListView"})
            RegisterClass(QString::fromLatin1(name), CreateTestControl);
        for (const char* name : {"TRMenu", "TRTimer"})
            RegisterClass(QString::fromLatin1(name), CreatePlainComponent);
    }

    // Reads text (converted to the binary stream) into a fresh root; the root is freed with the test.
    TestControl* Read(const char* text) {
        // Replacing the root frees the previous one with its components, so pointers taken from an
        // earlier Read are no longer valid.
        root_ = std::make_unique<TestControl>(Schema().FindClass(QStringLiteral("TRForm")), nullptr);
        const std::string stream = streaming::ObjectTextToBinary(text);
        TReader(stream).ReadRootComponent(root_.get());
        return root_.get();
    }

    QString ReadError(const char* text) {
        try {
            Read(text);
        } catch (const Exception& e) {
            // Only library exceptions become a message; anything else escapes and fails the test.
            // The partly filled root stays in root_.
            return e.message();
        }
        return QStringLiteral("(no error)");
    }

    std::unique_ptr<TestControl> root_;
};

} // namespace

TEST_F(Reader, CreatesChildrenOwnedByTheRootInsideTheirEnclosingObject) {
    TestControl* root = Read(R"(object Form1: TRForm
  Caption = 'Main'
  Font.Color = clRed
  object Panel1: TRControl
    Align = alTop
    Anchors = [akLeft, akRight]
    object Button1: TRControl
      Left = 8
      Width = 75
      Ratio = 1.5
      Items.Strings = (
        'one'
        'two')
      PopupMenu = Menu1
      ExplicitLeft = 8
      Data = {0102}
    end
  end
  object Menu1: TRMenu
    Left = 10
  end
  object Timer1: TRTimer
    Interval = 4000000000
  end
end
)");
    EXPECT_EQ(root->Name(), QStringLiteral("Form1"));
    EXPECT_EQ(root->StrValue(QStringLiteral("Caption")), QStringLiteral("Main"));
    EXPECT_EQ(root->SubObject(QStringLiteral("Font"))->IntValue(QStringLiteral("Color")), 0xFF);
    // Panel1, Button1, Menu1 and Timer1, in the order in which they are read. Button1 counts
    // although it sits inside Panel1, because the root owns them all.
    ASSERT_EQ(root->ComponentCount(), 4);
    auto* panel = static_cast<TestControl*>(root->Components(0));
    auto* button = static_cast<TestControl*>(root->Components(1));
    EXPECT_EQ(button->Name(), QStringLiteral("Button1"));
    EXPECT_EQ(panel->parent, root);
    EXPECT_EQ(button->parent, panel);
    EXPECT_EQ(button->Owner(), root);
    EXPECT_EQ(panel->IdentValue(QStringLiteral("Align")), QStringLiteral("alTop"));
    EXPECT_EQ(panel->Value(QStringLiteral("Anchors"))->set,
              (QStringList{QStringLiteral("akLeft"), QStringLiteral("akRight")}));
    EXPECT_EQ(button->IntValue(QStringLiteral("Left")), 8);
    EXPECT_DOUBLE_EQ(button->Value(QStringLiteral("Ratio"))->number, 1.5);
    EXPECT_EQ(static_cast<TStrings*>(button->SubObject(QStringLiteral("Items")))->Lines().ToStringList(),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    // Menu1 comes later in the form than the button that refers to it, so the reference must not
    // depend on the order of the objects.
    EXPECT_EQ(button->IdentValue(QStringLiteral("PopupMenu")), QStringLiteral("Menu1"));
    EXPECT_EQ(button->Value(QStringLiteral("Data"))->binary, QByteArray("\x01\x02"));
    EXPECT_EQ(root->Components(2)->IntValue(QStringLiteral("Left")), 10); // a non-visual component's place
    // The value is above 2147483647; kept in 32 signed bits it would come back as -294967296.
    EXPECT_EQ(root->Components(3)->IntValue(QStringLiteral("Interval")), 4000000000LL);
    EXPECT_TRUE(root->loaded);
    EXPECT_TRUE(button->loaded);
}

TEST_F(Reader, CollectionsAndReferencesElsewhere) {
    TestControl* root = Read(R"(object Form1: TRForm
  object ListView1: TRListView
    Columns = <
      item
        Caption = 'Name'
        Width = 120
      end
      item
        Caption = 'Size'
      end>
    PopupMenu = Form2.Menu7
  end
end
)");
    TComponent* list = root->Components(0);
    auto* columns = static_cast<TCollection*>(list->SubObject(QStringLiteral("Columns")));
    ASSERT_EQ(columns->Count(), 2);
    // Items keep the order of the text. The second one leaves out Width, which is allowed.
    EXPECT_EQ(columns->Items(0)->StrValue(QStringLiteral("Caption")), QStringLiteral("Name"));
    EXPECT_EQ(columns->Items(0)->IntValue(QStringLiteral("Width")), 120);
    EXPECT_EQ(columns->Items(1)->StrValue(QStringLiteral("Caption")), QStringLiteral("Size"));
    // A component of another form stays a name, without an error.
    EXPECT_EQ(list->IdentValue(QStringLiteral("PopupMenu")), QStringLiteral("Form2.Menu7"));
}

TEST_F(Reader, InlineAndPositionedChildrenAreCreatedLikeOthers) {
    TestControl* root = Read("object F: TRForm\n  inline Frame1: TRControl [0]\n    Left = 4\n"
                             "    object Inner: TRControl\n    end\n  end\nend\n");
    // Inner belongs to the root as well, although its parent is the inline frame; the position [0]
    // adds no object of its own.
    ASSERT_EQ(root->ComponentCount(), 2);
    auto* frame = static_cast<TestControl*>(root->Components(0));
    EXPECT_EQ(frame->Name(), QStringLiteral("Frame1"));
    EXPECT_EQ(frame->parent, root);
    EXPECT_EQ(frame->IntValue(QStringLiteral("Left")), 4);
    EXPECT_EQ(static_cast<TestControl*>(root->Components(1))->parent, frame);
}

TEST_F(Reader, ErrorsUseThePlatformWording) {
    // The path starts at the name of the component being read, not at the root, and goes on
    // through sub-objects and items, as in B.Columns[0].Colour. Small = 101 fails because TSmall
    // ends at 100, and alLeft because TAlign does not list it. Caption is a string without
    // properties of its own, so Caption.Size is reported as a missing Caption. OnClick fails
    // because the root offers no method FormClick.
    const std::pair<const char*, const char*> cases[] = {
        {"object F: TRForm\n  object X: TFoo\n  end\nend\n", "Class TFoo not found"},
        {"object F: TRForm\n  object Button1: TRControl\n    Foo = 1\n  end\nend\n",
         "Error reading Button1.Foo: Property Foo does not exist"},
        {"object F: TRForm\n  object Button1: TRControl\n    Width = 'wide'\n  end\nend\n",
         "Error reading Button1.Width: Invalid property value"},
        {"object F: TRForm\n  object B: TRControl\n    Align = alLeft\n  end\nend\n",
         "Error reading B.Align: Invalid property value"},
        {"object F: TRForm\n  object B: TRControl\n    Anchors = [akLeft, akMiddle]\n  end\nend\n",
         "Error reading B.Anchors: Invalid property value"},
        {"object F: TRForm\n  object B: TRControl\n    Small = 101\n  end\nend\n",
         "Error reading B.Small: Invalid property value"},
        {"object F: TRForm\n  Font.Color = clPurple\nend\n",
         "Error reading F.Font.Color: Invalid property value"},
        {"object F: TRForm\n  Caption.Size = 3\nend\n",
         "Error reading F.Caption.Size: Property Caption does not exist"},
        {"object F: TRForm\n  OnClick = FormClick\nend\n", "Error reading F.OnClick: Invalid property value"},
        {"object F: TRForm\n  object B: TRListView\n    Columns = <\n      item\n        Colour = 1\n      "
         "end>\n  end\nend\n",
         "Error reading B.Columns[0].Colour: Property Colour does not exist"},
        {"object F: TRForm\n  object B: TRControl\n  end\n  object B: TRControl\n  end\nend\n",
         "A component named B already exists"},
        {"object F: TRForm\n  inherited B: TRControl\n  end\nend\n", "Ancestor for 'B' not found"},
    };
    // Each case reads into a new root, so the components named B in different cases do not clash.
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ReadError(text), QString::fromLatin1(message)) << text;
}

TEST_F(Reader, WhatWasReadBeforeAnErrorStaysWithTheRoot) {
    EXPECT_FALSE(
        ReadError("object F: TRForm\n  object A: TRControl\n  end\n  object B: TRControl\n    Foo = 1\n"
                  "  end\nend\n")
            .isEmpty());
    // B is there too: a component joins its owner before its properties are read, so the bad Foo
    // does not remove it.
    ASSERT_EQ(root_->ComponentCount(), 2);
    EXPECT_EQ(root_->Components(0)->Name(), QStringLiteral("A"));
}

TEST_F(Reader, MalformedStreamsFailCleanly) {
    // One root serves all the shortened reads. The form has no child objects, so repeated reads
    // cannot collide over a component name.
    root_ = std::make_unique<TestControl>(Schema().FindClass(QStringLiteral("TRForm")), nullptr);
    const QByteArray good = QByteArray::fromStdString(
        streaming::ObjectTextToBinary("object F: TRForm\n  Caption = 'abc'\nend\n"));
    // Every proper prefix must throw, from the empty one to the one lacking only the last byte.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_THROW(TReader(QByteArrayView(good).first(cut)).ReadRootComponent(root_.get()), Exception)
            << cut;
    QByteArray deep("TPF0");
    // The count 12 is given because the literal contains zero bytes: the length 9, nine letters,
    // an empty name and the end of the properties. No object is ever closed, so a reader that
    // recurses for each child would go 100000 levels deep; it has to stop with an exception before
    // the stack runs out.
    for (int i = 0; i < 100000; ++i)
        deep.append("\x09TRControl\x00\x00", 12); // an unnamed child without properties, nested again
    EXPECT_THROW(TReader(deep).ReadRootComponent(root_.get()), Exception);
}

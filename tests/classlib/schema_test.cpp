#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/schema.h"

#include <gtest/gtest.h>

using namespace classlib;

namespace {

// In a raw string the backslash at the end of the TColor constants stays in the text, so it is the
// schema parser that has to join the two lines.
const char* const kSample = R"(
enum TAlign = alNone alTop alClient
enum TAnchorKind = akLeft akTop akRight akBottom
set TAnchors = TAnchorKind
int TColor = -2147483648..2147483647
consts TColor: clBlack=$000000 clRed=$0000FF \
               clNone=$1FFFFFFF
alias TCaption = string
class TControl : TComponent
  Left: Integer
  Align: TAlign
  Anchors: TAnchors
  Font: TFont            # declared below: order does not matter
  PopupMenu: TPopupMenu
  stream ExplicitLeft: Integer
  events: OnClick OnDblClick
  default Width = 75
class TFont
  Color: TColor
class TButton : TControl
  Caption: TCaption
  Items: TStrings
  Panels: TStatusPanels
  default Caption = 'Ok'
class TPopupMenu : TComponent
collection TStatusPanels of TStatusPanel
class TStatusPanel : TCollectionItem
  Text: string
class TTimer : TComponent
  events: OnTimer
)";

// Lookups return pointers to descriptions held for the schema, so each test keeps the returned
// schema in a local variable while it uses them.
TSchema Sample() {
    TSchema schema;
    schema.Add(QStringLiteral("sample"), QString::fromLatin1(kSample));
    schema.Resolve();
    return schema;
}

} // namespace

TEST(Schema, ResolvesTypesRolesAndInheritance) {
    const TSchema schema = Sample();
    // Class and property names are found in any case; align below is found as well, and through
    // the ancestor TControl.
    const TClassInfo* button = schema.FindClass(QStringLiteral("tbutton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role, TClassRole::Component);
    EXPECT_TRUE(button->InheritsFrom(QStringLiteral("TControl")));
    EXPECT_EQ(button->FindProp(QStringLiteral("align"))->type->idents,
              (QStringList{QStringLiteral("alNone"), QStringLiteral("alTop"), QStringLiteral("alClient")}));
    EXPECT_EQ(button->FindProp(QStringLiteral("Anchors"))->type->elementType->name,
              QStringLiteral("TAnchorKind"));
    // TCaption is an alias, and the property ends up with the kind of the type behind it.
    EXPECT_EQ(button->FindProp(QStringLiteral("Caption"))->type->kind, TTypeKind::String);
    // The role follows from the ancestry: TFont names no ancestor and is merely persistent, while
    // TPopupMenu descends from TComponent. TStrings is not declared in the sample, so the library
    // itself must know it.
    EXPECT_EQ(button->FindProp(QStringLiteral("Font"))->type->classInfo->role, TClassRole::Persistent);
    EXPECT_EQ(button->FindProp(QStringLiteral("PopupMenu"))->type->classInfo->role, TClassRole::Component);
    EXPECT_EQ(button->FindProp(QStringLiteral("Items"))->type->classInfo->role, TClassRole::Strings);
    const TClassInfo* panels = button->FindProp(QStringLiteral("Panels"))->type->classInfo;
    EXPECT_EQ(panels->role, TClassRole::Collection);
    EXPECT_EQ(panels->itemClass->role, TClassRole::CollectionItem);
    EXPECT_TRUE(button->FindProp(QStringLiteral("ExplicitLeft"))->streamedOnly);
    EXPECT_TRUE(button->FindProp(QStringLiteral("Name"))); // every component has a name and a tag
    EXPECT_TRUE(button->FindProp(QStringLiteral("Tag")));
    qint64 red = 0;
    // The return value says whether the name is known; the number arrives in the second argument.
    EXPECT_TRUE(schema.FindType(QStringLiteral("TColor"))->ConstantValue(QStringLiteral("CLRED"), red));
    EXPECT_EQ(red, 0xFF);
    qint64 none = 0;
    // clNone stands on the continued line, so finding it shows that the two lines were joined.
    EXPECT_TRUE(schema.FindType(QStringLiteral("TColor"))->ConstantValue(QStringLiteral("clNone"), none));
    EXPECT_EQ(none, 0x1FFFFFFF);
    // The default is set in TControl and reaches TButton by inheritance, although the sample
    // declares no property Width.
    EXPECT_EQ(button->DefaultOf(QStringLiteral("Width"))->integer, 75);
    EXPECT_EQ(button->DefaultOf(QStringLiteral("Caption"))->text, QStringLiteral("Ok"));
}

TEST(Schema, PublishedEventsAreFoundByExactName) {
    const TSchema schema = Sample();
    const TClassInfo* button = schema.FindClass(QStringLiteral("TButton"));
    const TClassInfo* timer = schema.FindClass(QStringLiteral("TTimer"));
    // Declared in TControl and inherited. Unlike property lookup, the next check shows that event
    // names must match in case.
    EXPECT_TRUE(button->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_FALSE(button->PublishesEvent(QStringLiteral("onclick")));
    EXPECT_FALSE(timer->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_TRUE(timer->PublishesEvent(QStringLiteral("OnTimer")));
    const auto published = button->PublishedProps();
    // The order is by plain comparison of names. Properties marked stream, such as ExplicitLeft,
    // must not appear in the list.
    EXPECT_TRUE(std::is_sorted(published.begin(), published.end(),
                               [](auto* a, auto* b) { return a->name < b->name; }));
    for (const TPropInfo* p : published)
        EXPECT_FALSE(p->streamedOnly) << p->name.toStdString();
}

TEST(Schema, SubcomponentsAreComponentsWrittenWithDottedNames) {
    TSchema schema;
    schema.Add(QStringLiteral("sub"),
               QStringLiteral("class TBoundLabel : TComponent\n  Caption: string\n"
                              "class TLabeledEdit : TComponent\n  sub EditLabel: TBoundLabel\n"
                              "  Buddy: TBoundLabel\n"));
    schema.Resolve();
    const TClassInfo* edit = schema.FindClass(QStringLiteral("TLabeledEdit"));
    const TPropInfo* label = edit->FindProp(QStringLiteral("EditLabel"));
    ASSERT_NE(label, nullptr);
    // EditLabel and Buddy have the same class and role; only the word sub marks the first as part
    // of the object, while Buddy refers to another component.
    EXPECT_TRUE(label->subComponent);
    EXPECT_FALSE(label->streamedOnly);
    EXPECT_EQ(label->type->classInfo->role, TClassRole::Component);
    EXPECT_FALSE(edit->FindProp(QStringLiteral("Buddy"))->subComponent);

    TSchema bad;
    // TFont is no component, so it cannot be a sub. It is declared after its use, so the mistake
    // surfaces in Resolve, and Add must accept the text.
    bad.Add(QStringLiteral("bad.schema"),
            QStringLiteral("class TA : TComponent\n  sub Font: TFont\nclass TFont\n"));
    EXPECT_THROW(bad.Resolve(), Exception);
}

TEST(Schema, OlderEnumerationNamesAndHexIdentifiers) {
    TSchema schema;
    schema.Add(QStringLiteral("fmx"), QStringLiteral("enum TAlignLayout = None Top Client\n"
                                                     "consts TAlignLayout : alNone=None alClient=Client\n"
                                                     "int TAlphaColor = 0..$FFFFFFFF\n"
                                                     "hex TAlphaColor = x\n"
                                                     "consts TAlphaColor : claWhite=$FFFFFFFF\n"));
    schema.Resolve();
    const TTypeInfo* align = schema.FindType(QStringLiteral("TAlignLayout"));
    // Ordinals count from zero in the order of the declaration: None 0, Top 1, Client 2.
    EXPECT_EQ(align->IdentOrdinal(QStringLiteral("Client")), 2);
    EXPECT_EQ(align->IdentOrdinal(QStringLiteral("alClient")), 2); // reads as Client
    // Old names work only where the consts line lists them; alTop is not derived from Top by its
    // prefix.
    EXPECT_EQ(align->IdentOrdinal(QStringLiteral("alTop")), -1);
    const TTypeInfo* color = schema.FindType(QStringLiteral("TAlphaColor"));
    qint64 value = 0;
    // The letter after hex is the prefix, and the digits behind it are the value. 0xFF1F2F3F does
    // not fit in 32 signed bits, hence the qint64.
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("xFF1F2F3F"), value));
    EXPECT_EQ(value, 0xFF1F2F3F);
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("claWhite"), value));
    EXPECT_EQ(value, 0xFFFFFFFF);
    // Refused in turn: no digits, a character that is no hex digit, the wrong prefix, and 17
    // digits where 64 bits hold 16.
    for (const char* notColor : {"x", "xFG", "y12", "x12345678901234567"})
        EXPECT_FALSE(color->ConstantValue(QString::fromLatin1(notColor), value)) << notColor;
}

TEST(Schema, FirstVersionsAndOpenSubObjects) {
    TSchema schema;
    schema.Add(QStringLiteral("versions"),
               QStringLiteral("class TA : TComponent\n  Left: Integer\n"
                              "  Transparent: Boolean since 11\n"
                              "  Objects: TObjects   # a comment\n"
                              "  NamedBy: string since 12 # a comment\n"
                              "class TObjects\n  Text: string\n  open by NamedBy\n"));
    schema.Resolve();
    const TClassInfo* a = schema.FindClass(QStringLiteral("TA"));
    ASSERT_NE(a, nullptr);
    const std::pair<const char*, const char*> versions[] = {
        {"Left", ""}, {"Transparent", "11"}, {"Objects", ""}, {"NamedBy", "12"}};
    for (const auto& [name, since] : versions) {
        const TPropInfo* prop = a->FindProp(QString::fromLatin1(name));
        ASSERT_NE(prop, nullptr) << name;
        EXPECT_EQ(prop->since, QString::fromLatin1(since)) << name;
    }
    EXPECT_EQ(a->FindProp(QStringLiteral("Transparent"))->type->kind, TTypeKind::Boolean);
    EXPECT_EQ(schema.FindClass(QStringLiteral("TObjects"))->openNamedBy, QStringLiteral("NamedBy"));
    EXPECT_TRUE(a->openNamedBy.isEmpty());
}

// A value of an enumeration carries the version that added it; the older name of a value has its
// version too, and the ordinals stay those of the plain names.
TEST(Schema, FirstVersionsOfEnumerationValues) {
    TSchema schema;
    schema.Add(QStringLiteral("versions"), QStringLiteral("enum TStyle = sButton sCheck \\\n"
                                                          "    sWholeDropDown@12 sSplit@11\n"
                                                          "consts TStyle : wdd=sWholeDropDown\n"));
    schema.Resolve();
    const TTypeInfo* style = schema.FindType(QStringLiteral("TStyle"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->idents, QStringList({QStringLiteral("sButton"), QStringLiteral("sCheck"),
                                          QStringLiteral("sWholeDropDown"), QStringLiteral("sSplit")}));
    const std::pair<const char*, const char*> versions[] = {
        {"sButton", ""}, {"SCHECK", ""},   {"sWholeDropDown", "12"}, {"swholedropdown", "12"},
        {"wdd", "12"},   {"sSplit", "11"}, {"sNothing", ""}};
    for (const auto& [ident, since] : versions)
        EXPECT_EQ(style->IdentSince(QString::fromLatin1(ident)), QString::fromLatin1(since)) << ident;
    EXPECT_EQ(style->IdentOrdinal(QStringLiteral("sSplit")), 3);
}

TEST(Schema, ErrorsNameSourceAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"class TA : TComponent\n  Left: Intger\n", "line 2"},
        {"class TA : TMissing\n", "line 1"},
        {"  Left: Integer\n", "line 1"},
        {"set TS = TNoEnum\n", "line 1"},
        {"frobnicate TX\n", "line 1"},
        {"class TA\nclass TA\n", "line 2"},
        {"enum TE = a b\nenum TE = c\n", "line 2"},
        {"enum TE = a b\nconsts TE : old=c\n", "line 2"},
        {"enum TE = a b\nhex TE = x\n", "line 2"},
        {"class TA : TComponent\n  Left: Integer since\n", "line 2"},
        {"class TA : TComponent\n  Left: Integer from 11\n", "line 2"},
        {"enum TE = a\nenum TF = b@\n", "line 2"},
        {"enum TE = a @12\n", "line 1"},
    };
    for (const auto& [text, where] : cases) {
        TSchema schema;
        try {
            schema.Add(QStringLiteral("bad.schema"), QString::fromLatin1(text));
            schema.Resolve();
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("bad.schema ") + QString::fromLatin1(where)))
                << e.what();
        }
    }
}

TEST(ComponentModel, OwnershipNamesTagsAndValues) {
    TSchema& schema = Schema();
    // The process-wide schema keeps the class when the test is repeated, and a second declaration
    // would be an error.
    if (!schema.FindClass(QStringLiteral("TSampleButton"))) {
        schema.Add(QStringLiteral("test"),
                   QStringLiteral("class TSampleButton : TComponent\n  Caption: string\n"
                                  "  Items: TStrings\n  events: OnClick\n  default Caption = 'Ok'\n"));
        schema.Resolve();
    }
    RegisterClass(QStringLiteral("TSampleButton"), CreatePlainComponent);
    // Without an owner nothing else frees this component, so the test deletes it at the end.
    auto* owner = CreateComponent(QStringLiteral("tsamplebutton"), nullptr);
    auto* a = CreateComponent(QStringLiteral("TSampleButton"), owner);
    auto* b = CreateComponent(QStringLiteral("TSampleButton"), owner);
    // Setting the property Name also names the component, which is how FindComponent finds it
    // below, in any case.
    a->SetValue(QStringLiteral("Name"), TValue::Str(QStringLiteral("Button1")));
    b->SetValue(QStringLiteral("Tag"), TValue::Int(12));
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->FindComponent(QStringLiteral("BUTTON1")), a);
    EXPECT_EQ(b->Tag(), 12);
    EXPECT_EQ(a->StrValue(QStringLiteral("Caption")), QStringLiteral("Ok")); // the class default
    a->SetValue(QStringLiteral("caption"), TValue::Str(QStringLiteral("Go")));
    EXPECT_EQ(a->StrValue(QStringLiteral("Caption")), QStringLiteral("Go"));
    auto* items = dynamic_cast<TStrings*>(a->SubObject(QStringLiteral("Items")));
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(a->SubObject(QStringLiteral("Items")), items); // created once
    // An unknown property is refused rather than stored under a new name.
    EXPECT_THROW(a->SetValue(QStringLiteral("Colour"), TValue::Int(1)), Exception);
    EXPECT_THROW(CreateComponent(QStringLiteral("TNoSuchClass"), owner), Exception);

    struct Probe {
        // The handler gets the data pointer of its TMethod first and then the sender. Here data is
        // the address of clicked, which receives the sender.
        static void Clicked(void* data, TObject* sender) { *static_cast<TObject**>(data) = sender; }
    };
    TObject* clicked = nullptr;
    // The cast to void* drops the function's type, so the compiler cannot check it: a handler must
    // have exactly the signature that Fire calls.
    a->SetMethodProp(QStringLiteral("OnClick"), TMethod{reinterpret_cast<void*>(&Probe::Clicked), &clicked});
    TPersistent::Fire(a->MethodProp(QStringLiteral("OnClick")), a);
    EXPECT_EQ(clicked, a);

    // A component deleted on its own leaves its owner's list; otherwise deleting the owner below
    // would free it a second time.
    delete b;
    EXPECT_EQ(owner->ComponentCount(), 1);
    delete owner; // frees a too
}

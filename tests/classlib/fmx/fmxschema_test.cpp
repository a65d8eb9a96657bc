// The FMX schema: it loads, declares every class of the FMX known-class table, reads the values each
// Delphi version from XE2 to 12 writes, and knows every property and identifier that the FMX forms of
// the corpus use on objects of those classes, read through the FMX text pipeline (binary forms as
// text, platform views merged into their masters).

#include "classlib/errors.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/reader.h"
#include "classlib/schema.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "engine/pipeline.h"
#include "tests/classlib/fmx/fmxreading.h"
#include "tests/classlib/schemawalker.h"
#include "tests/testsupport/corpus.h"

#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

using namespace classlib;
using schematest::FormWalker;
using schematest::ResolveProp;

namespace {

using namespace Qt::Literals::StringLiterals;

// Builds the schema on the first call and hands the same object to every later one, so TClassInfo
// pointers got from different calls can be compared and kept.
const TSchema& FmxSchema() {
    static const TSchema* schema = [] {
        // The schema is allocated with new and never deleted. The class pointers held by the other
        // function-local statics therefore stay valid until the process ends, whatever order
        // statics are destroyed in.
        auto* s = new TSchema;
        fmx::AddFmxSchema(*s);
        return s;
    }();
    return *schema;
}

// The classes of the engine's FMX table, found in the schema; the root is a form, frame or module.
const schematest::WalkedClasses& FmxClasses() {
    static const schematest::WalkedClasses classes = [] {
        auto known = std::make_shared<QSet<QString>>();
        for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::FmxDialect()))
            known->insert(QString(row.className).toLower());
        schematest::WalkedClasses c{[known](const QString& name) {
                                        return known->contains(name.toLower()) ? FmxSchema().FindClass(name)
                                                                               : nullptr;
                                    },
                                    {}};
        for (const char* root : {"TForm", "TFrame", "TDataModule"})
            c.roots.push_back(FmxSchema().FindClass(QString::fromUtf8(root)));
        return c;
    }();
    return classes;
}

// Every component class the schema declares, beyond the table too (shapes, layouts, animations).
const schematest::WalkedClasses& FmxSchemaClasses() {
    // The lookup goes straight to the schema and needs no captured set. The role test keeps out
    // declared classes that are not components, so an object of such a class is treated like one
    // of an unknown class.
    static const schematest::WalkedClasses classes{[](const QString& name) {
                                                       const TClassInfo* cls = FmxSchema().FindClass(name);
                                                       return cls && cls->role == TClassRole::Component
                                                                  ? cls
                                                                  : nullptr;
                                                   },
                                                   FmxClasses().roots};
    return classes;
}

// Walks one form text against the table classes and returns the findings, empty when everything
// resolves. The name is the prefix of each reported position: with "sample", a finding in the
// second line ends in "(sample:2)".
QStringList Walk(const QString& name, const QString& text) {
    QStringList problems;
    FormWalker(FmxClasses(), name, &problems).Walk(text.split(QLatin1Char('\n')));
    return problems;
}

} // namespace

TEST(FmxSchema, DeclaresEveryKnownClassAsAComponent) {
    const auto table = engine::KnownClassTable(engine::FmxDialect());
    EXPECT_EQ(table.size(), 89u);
    for (const engine::KnownClassRow& row : table) {
        const TClassInfo* cls = FmxSchema().FindClass(QString(row.className));
        ASSERT_NE(cls, nullptr) << row.className.data();
        EXPECT_EQ(cls->role, TClassRole::Component) << row.className.data();
    }
    for (const char* beyond : {"TCircle", "TEllipse", "TRoundRect", "TText", "TPath", "TGridPanelLayout",
                               "TFlowLayout", "TGridLayout", "TFloatAnimation", "TColorAnimation"})
        EXPECT_NE(FmxSchema().FindClass(QString::fromUtf8(beyond)), nullptr) << beyond;
    EXPECT_TRUE(FmxSchema().FindClass(u"TButton"_s)->PublishesEvent(u"OnClick"_s));
    EXPECT_TRUE(FmxSchema().FindClass(u"TTimer"_s)->PublishesEvent(u"OnTimer"_s));
    EXPECT_FALSE(FmxSchema().FindClass(u"TTimer"_s)->PublishesEvent(u"OnClick"_s));
}

// One property of one class, as a form of some version writes it, and what it reads as: the
// identifier of the type's current name, a number, or "" for a value of another kind that resolves.
TEST(FmxSchema, ValuesOfEveryVersionRead) {
    const struct {
        const char* cls;
        const char* prop;
        const char* value;
        const char* reads;
    } cases[] = {
        {"TButton", "Align", "Client", "Client"},
        {"TButton", "Align", "alClient", "Client"}, // XE2
        {"TLayout", "Align", "alMostTop", "MostTop"},
        {"TLabel", "TextSettings.HorzAlign", "Center", "Center"},
        {"TLabel", "TextAlign", "taTrailing", "Trailing"}, // XE2 to XE5
        {"TLabel", "TextSettings.Trimming", "ttCharacter", "Character"},
        {"TLabel", "TextSettings.Font.Style", "[fsBold, fsItalic]", ""},
        {"TLabel", "StyledSettings", "[Family, Size, FontColor]", ""},
        {"TLabel", "StyledSettings", "[ssSize, ssFontColor]", ""},
        {"TRectangle", "Fill.Color", "claWhite", "4294967295"},
        {"TRectangle", "Fill.Color", "xFF1F2F3F", "4280233791"},
        {"TRectangle", "Fill.Kind", "bkGradient", "Gradient"},
        {"TRectangle", "Stroke.Dash", "Dot", "Dot"},
        {"TRectangle", "Stroke.Cap", "scRound", "Round"},
        {"TRectangle", "Stroke.Join", "Bevel", "Bevel"},
        {"TRectangle", "Stroke.Thickness", "2.5", ""},
        {"TRectangle", "Corners", "[TopLeft, BottomRight]", ""},
        {"TRectangle", "Sides", "[Top, Left]", ""},
        {"TRectangle", "CornerType", "ctInnerLine", "InnerLine"},
        {"TRectangle", "Fill.Bitmap.WrapMode", "TileStretch", "TileStretch"},
        {"TRectangle", "Fill.Gradient.Style", "gsRadial", "Radial"},
        {"TLine", "LineType", "Top", "Top"},
        {"TButton", "Position.X", "8.0", ""},
        {"TButton", "Size.PlatformDefault", "False", ""},
        {"TButton", "Margins.Left", "4.0", ""},
        {"TButton", "Anchors", "[akLeft, akTop, akRight]", ""},
        {"TButton", "RotationCenter.Y", "0.5", ""},
        {"TButton", "Touch.InteractiveGestures", "[igPan, LongTap]", ""},
        {"TButton", "ModalResult", "mrOk", "1"},
        {"TButton", "Cursor", "crHandPoint", "-21"},
        {"TForm", "BorderStyle", "bsSingle", "Single"},
        {"TForm", "Position", "ScreenCenter", "ScreenCenter"},
        {"TForm", "Position", "poScreenCenter", "ScreenCenter"},
        {"TForm", "FormFactor.Devices", "[Desktop, iPhone]", ""},
        {"TForm", "Fill.Color", "claBlack", "4278190080"},
        {"TForm", "SystemStatusBar.Visibility", "VisibleAndOverlap", "VisibleAndOverlap"},
        {"TTabControl", "TabPosition", "tpBottom", "Bottom"},
        {"TGrid", "Options", "[ColumnResize, RowSelect, AutoDisplacement]", ""},
        {"TAniIndicator", "Style", "Circular", "Circular"},
        {"TFloatAnimation", "Interpolation", "itQuadratic", "Quadratic"},
        {"TShadowEffect", "ShadowColor", "claBlack", "4278190080"},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.cls) + "." + c.prop + " = " + c.value;
        const TPropInfo* prop =
            ResolveProp(FmxSchema().FindClass(QString::fromUtf8(c.cls)), QString::fromUtf8(c.prop));
        ASSERT_NE(prop, nullptr) << where;
        EXPECT_EQ(schematest::CheckValue(prop->type, QString::fromUtf8(c.value)), QString()) << where;
        const TTypeInfo* type = prop->type;
        QString reads;
        qint64 number = 0;
        if (type->kind == TTypeKind::Enumeration && type->IdentOrdinal(QString::fromUtf8(c.value)) >= 0)
            reads = type->idents[type->IdentOrdinal(QString::fromUtf8(c.value))];
        else if ((type->kind == TTypeKind::Integer || type->kind == TTypeKind::Int64) &&
                 type->ConstantValue(QString::fromUtf8(c.value), number))
            reads = QString::number(number);
        EXPECT_EQ(reads, QString::fromUtf8(c.reads)) << where;
    }
}

TEST(FmxSchema, ListViewAppearancesOfTheProjectsOwnAreReadPastAndNamed) {
    fmxtest::InstallFmxClasses();
    const std::string text =
        "object Form1: TForm\n"
        "  object ListView1: TListView\n"
        "    ItemAppearanceClassName = 'TRatingsAppearance'\n"
        "    HeaderAppearanceClassName = 'TListHeaderObjects'\n"
        "    ItemAppearance.ItemAppearance = 'Custom'\n"
        "    ItemAppearanceObjects.ItemObjects.RatingsImage.ScalingMode = Stretch\n"
        "    ItemAppearanceObjects.ItemObjects.RatingsImage.Width = 20.000000000000000000\n"
        "    ItemAppearanceObjects.ItemObjects.Price = 3\n"
        "    ItemAppearanceObjects.ItemObjects.Text.TextVertAlign = Leading\n"
        "    ItemAppearanceObjects.HeaderObjects.Banner.Visible = False\n"
        "  end\n"
        "  object ListView2: TListView\n"
        "    ItemAppearanceObjects.ItemEditObjects.Stars.Visible = False\n"
        "  end\n"
        "end\n";
    auto root = std::make_unique<TComponent>(Schema().FindClass(u"TForm"_s), nullptr);
    const std::string stream = streaming::ObjectTextToBinary(text);
    TReader reader(stream);
    reader.ReadRootComponent(root.get());
    // Each class once: the list view's own, else the object's name; the known object is read.
    EXPECT_EQ(reader.StandIns(), QStringList({u"TRatingsAppearance"_s, u"TListHeaderObjects"_s, u"Stars"_s}));
    const TComponent* list = root->FindComponent(u"ListView1"_s);
    ASSERT_NE(list, nullptr);
    const TPersistent* objects = const_cast<TComponent*>(list)->SubObject(u"ItemAppearanceObjects"_s);
    const TPersistent* items = const_cast<TPersistent*>(objects)->SubObject(u"ItemObjects"_s);
    const TPersistent* textObject = const_cast<TPersistent*>(items)->SubObject(u"Text"_s);
    EXPECT_EQ(textObject->IdentValue(u"TextVertAlign"_s), u"Leading"_s);
    // Outside an appearance an unknown name still fails the reading.
    auto other = std::make_unique<TComponent>(Schema().FindClass(u"TForm"_s), nullptr);
    const std::string unknown = streaming::ObjectTextToBinary(
        "object Form1: TForm\n  object ListView1: TListView\n    ItemAppearance.Stars = 3\n  end\nend\n");
    EXPECT_THROW(TReader(unknown).ReadRootComponent(other.get()), Exception);
}

// Published properties as Delphi's class reference gives them for 10.4, 11 and 12, with a value each
// and the first version that publishes the property (empty: 10.4 or before).
TEST(FmxSchema, AcceptsDocumentedPropertiesWithTheirFirstVersion) {
    const struct {
        const char* cls;
        const char* prop;
        const char* value;
        const char* since;
    } cases[] = {
        {"TExpander", "ContentSize", "200.000000000000000000", ""},
        {"TExpander", "IsExpanded", "False", ""},
        {"TStatusBar", "AutoHint", "True", ""},
        {"TStatusBar", "ShowSizeGrip", "True", ""},
        {"TComboTrackBar", "DecimalDigits", "2", ""},
        {"TComboTrackBar", "ValueType", "Float", ""},
        {"TComboTrackBar", "Frequency", "0.5", ""},
        {"TLabel", "TextSettings.FontColorForState.Normal", "claBlack", ""},
        {"TLabel", "TextSettings.FontColorForState.Hot", "claRed", ""},
        {"TLabel", "TextSettings.FontColorForState.Pressed", "xFF1F2F3F", ""},
        {"TLabel", "TextSettings.FontColorForState.Focused", "claBlue", ""},
        {"TLabel", "TextSettings.FontColorForState.Active", "claWhite", ""},
        {"TButton", "TextSettings.FontColorForState.Hot", "claRed", ""},
        {"TButton", "IconTintColor", "claRed", ""},
        {"TSpinBox", "DecimalDigits", "2", ""},
        {"TForm", "Constraints.MinWidth", "320.0", ""}, // the sub-object's property; Constraints itself: 12
        {"TForm", "SystemStatusBar.Visibility", "VisibleAndOverlap", ""},
        {"TMemo", "TextPrompt", "'Notes'", "12"},
        {"TButton", "TintColor", "claRed", ""},
        {"TSpeedButton", "TintColor", "x7F00FF00", ""},
        {"TToolBar", "TintColor", "claNavy", ""},
        {"TDropTarget", "FilterIndex", "2", ""},
        {"TDropTarget", "Filter", "'Text files (*.txt)|*.TXT'", ""},
        {"TEdit", "TextPrompt", "'Name'", ""},
        {"TForm", "Border.Styling", "False", ""},
        {"TListView", "Transparent", "True", ""},
        {"TTabControl", "ActiveTab", "TabItem2", ""}, // published, never stored by the designer
        {"TStringGrid", "DefaultDrawing", "False", ""},
        {"TGrid", "DefaultDrawing", "False", ""},
        {"TComboEdit", "ItemWidth", "120.0", ""},
        {"TStringColumn", "HeaderSettings.TextSettings.FontColor", "claRed", ""}, // HeaderSettings: 12
        {"TStringColumn", "HeaderSettings.StyleLookup", "'headeritemstyle'", ""},
        {"TCheckColumn", "HeaderSettings.StyledSettings", "[Family, Size]", ""},
        {"TSelection", "GripSize", "4.0", ""},
        {"TSelectionPoint", "GripSize", "3.0", ""},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.cls) + "." + c.prop + " = " + c.value;
        const TPropInfo* prop =
            ResolveProp(FmxSchema().FindClass(QString::fromUtf8(c.cls)), QString::fromUtf8(c.prop));
        ASSERT_NE(prop, nullptr) << where;
        EXPECT_EQ(schematest::CheckValue(prop->type, QString::fromUtf8(c.value)), QString()) << where;
        EXPECT_EQ(prop->since, QString::fromUtf8(c.since)) << where;
    }
    EXPECT_EQ(FmxSchema().FindClass(u"TForm"_s)->FindProp(u"Constraints"_s)->since, u"12"_s);
    EXPECT_EQ(FmxSchema().FindClass(u"TStringColumn"_s)->FindProp(u"HeaderSettings"_s)->since, u"12"_s);
}

// Small forms of several versions: what the walk reports, line by line.
TEST(FmxSchema, SmallFormsResolve) {
    const struct {
        const char* name;
        const char* text;
        QStringList problems;
    } cases[] = {
        {"XE2 form",
         "object Form1: TForm1\n  Left = 0\n  Caption = 'Form1'\n  ClientHeight = 480\n  ClientWidth = 640\n"
         "  Visible = False\n  StyleLookup = 'backgroundstyle'\n  object Button1: TButton\n"
         "    Position.Point = '(8,8)'\n    Width = 80.0\n    Height = 22.0\n    TabOrder = 1\n"
         "    Text = 'Button1'\n    Font.Family = 'Tahoma'\n    Align = alTop\n  end\nend",
         {}},
        {"12 form with style book, list box items and image",
         "object Form1: TForm1\n  Caption = 'Form1'\n  FormFactor.Width = 320\n  FormFactor.Height = 480\n"
         "  FormFactor.Devices = [Desktop]\n  DesignerMasterStyle = 0\n  StyleBook = StyleBook1\n"
         "  object StyleBook1: TStyleBook\n    Styles = <\n      item\n        Platform = 'Windows 10 "
         "Desktop'\n"
         "        ResourcesBin = {\n          0102}\n      end>\n    Left = 8\n    Top = 8\n  end\n"
         "  object ListBox1: TListBox\n    Size.Width = 200.0\n    Size.PlatformDefault = False\n"
         "    DefaultItemStyles.ItemStyle = ''\n    Viewport.Width = 196.0\n    object ListBoxItem1: "
         "TListBoxItem\n"
         "      TextSettings.WordWrap = True\n      Text = 'one'\n      ItemData.Detail = 'd'\n    end\n  "
         "end\n"
         "  object Image1: TImage\n    MultiResBitmap = <\n      item\n        Scale = 2.0\n        Width = "
         "8\n"
         "        PNG = {\n          89504E47}\n      end>\n    MarginWrapMode = Fit\n  end\nend",
         {}},
        {"image list, grid columns, tab items",
         "object Form1: TForm1\n  object ImageList1: TImageList\n    Source = <\n      item\n"
         "        MultiResBitmap.Height = 22\n        MultiResBitmap.LoadSize = 0\n        MultiResBitmap = "
         "<\n"
         "          item\n            Scale = 1.0\n          end>\n        Name = 'a'\n      end>\n"
         "    Destination = <\n      item\n        Layers = <\n          item\n            Name = 'a'\n"
         "            SourceRect.Right = 22.0\n          end>\n      end>\n  end\n"
         "  object Grid1: TStringGrid\n    Options = [ColLines, RowLines, Header]\n"
         "    object StringColumn1: TStringColumn\n      Header = 'Name'\n      Size.Width = 90.0\n    end\n"
         "  end\n  object TabControl1: TTabControl\n    TabIndex = 0\n    Sizes = (\n      320s\n      "
         "200s)\n"
         "    object TabItem1: TTabItem\n      CustomIcon = <\n        item\n        end>\n"
         "      IsSelected = True\n      ExplicitSize.cx = 8.0\n    end\n  end\nend",
         {}},
        {"list view appearances, tree and combo items",
         "object Form1: TForm1\n  object ListView1: TListView\n    ItemAppearanceClassName = "
         "'TImageListItemAppearance'\n"
         "    ItemAppearance.ItemHeight = 60\n    ItemAppearanceObjects.ItemObjects.Text.TextVertAlign = "
         "Leading\n"
         "    ItemAppearanceObjects.ItemObjects.Accessory.Visible = False\n"
         "    ItemAppearanceObjects.ItemObjects.ObjectsCollection = <\n      item\n"
         "        AppearanceObjectName = 'Price'\n        AppearanceClassName = 'TTextObjectAppearance'\n"
         "        Appearance.Font.Size = 12.0\n        Appearance.Align = Trailing\n"
         "        Appearance.PlaceOffset.X = -8.0\n      end>\n    CanSwipeDelete = False\n  end\n"
         "  object TreeView1: TTreeView\n    object TreeViewItem1: TTreeViewItem\n      Text = 'root'\n"
         "      IsExpanded = True\n      object TreeViewItem2: TTreeViewItem\n        Text = 'leaf'\n      "
         "end\n"
         "    end\n  end\n  object ComboBox1: TComboBox\n    Items.Strings = (\n      'a'\n      'b')\n"
         "    ItemIndex = 0\n    object ListBoxItem2: TListBoxItem\n      Text = 'c'\n    end\n  end\nend",
         {}},
        {"gestures, actions, menus and effects",
         "object Form1: TForm1\n  Touch.GestureManager = GestureManager1\n  Touch.StandardGestures = "
         "[sgLeft]\n"
         "  object GestureManager1: TGestureManager\n    Sensitivity = 80.0\n    GestureData = <\n      "
         "item\n"
         "        Control = Form1\n        Collection = <\n          item\n            GestureID = sgiLeft\n"
         "          end>\n      end>\n  end\n  object ActionList1: TActionList\n"
         "    object Action1: TAction\n      Text = 'Go'\n      ShortCut = 16455\n    end\n"
         "    object FileExit1: TFileExit\n      CustomText = 'Quit'\n    end\n  end\n"
         "  object MainMenu1: TMainMenu\n    object MenuItem1: TMenuItem\n      Text = 'File'\n"
         "      Action = FileExit1\n    end\n  end\n  object Line1: TLine\n    LineType = ltTop\n"
         "    Stroke.Dash = sdDashDot\n    object ShadowEffect1: TShadowEffect\n      ShadowColor = "
         "xFF364574\n"
         "    end\n    object GradientAnimation1: TGradientAnimation\n      StartValue.Points = <\n"
         "        item\n          Color = claRed\n        end>\n      PropertyName = 'Fill.Gradient'\n"
         "    end\n  end\nend",
         {}},
        {"what does not resolve",
         "object Form1: TForm1\n  Colour = claRed\n  object Rectangle1: TRectangle\n    Fill.Colour = "
         "claRed\n"
         "    Fill.Color = claRedish\n    Align = alMiddle\n    Sides = [Top, Middle]\n  end\n"
         "  object Unknown1: TThirdParty\n    Whatever = 1\n  end\nend",
         {u"<root>.Colour (sample:2)"_s, u"TRectangle.Fill.Colour (sample:4)"_s,
          u"TRectangle.Fill.Color = claRedish: not a constant of TAlphaColor (sample:5)"_s,
          u"TRectangle.Align = alMiddle: not an identifier of TAlignLayout (sample:6)"_s,
          u"TRectangle.Sides = [Top, Middle]: Middle is not an identifier of TSide (sample:7)"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Walk(u"sample"_s, QString::fromUtf8(c.text)), c.problems) << c.name;
}

TEST(FmxSchema, ResolvesEveryPropertyTheCorpusFormsUse) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    QStringList problems;
    QStringList beyondProblems; // classes of the schema beyond the table
    int forms = 0, views = 0, resolved = 0, resolvedBeyond = 0;
    for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(u"fmx"_s)) {
        if (testsupport::IsDamaged(file))
            continue;
        engine::TDFMView view(engine::FmxDialect());
        TStringList text(dupAccept, false);
        try {
            engine::ReadDialectFormText(view.Lists, file.path, text);
        } catch (const std::exception& e) {
            problems.append(u"unreadable: "_s + file.name + u": "_s + QString::fromUtf8(e.what()));
            continue;
        }
        (file.kind == u"fmx-view"_s ? views : forms)++;
        const QStringList lines = text.Text().split(QLatin1Char('\n'));
        FormWalker walker(FmxClasses(), file.name, &problems);
        walker.Walk(lines);
        resolved += walker.Resolved();
        FormWalker beyond(FmxSchemaClasses(), file.name, &beyondProblems);
        beyond.Walk(lines);
        resolvedBeyond += beyond.Resolved();
    }
    std::cout << "walked " << forms << " FMX forms and " << views << " platform views: " << resolved
              << " property lines of table classes and roots resolved, " << problems.size() << " findings\n";
    EXPECT_GT(forms, 0);
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " findings:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
    std::cout << "with every class of the schema: " << resolvedBeyond << " property lines resolved, "
              << beyondProblems.size() << " findings\n";
    EXPECT_TRUE(beyondProblems.isEmpty()) << beyondProblems.size() << " findings beyond the table:\n"
                                          << beyondProblems.join(QLatin1Char('\n')).toStdString();
}

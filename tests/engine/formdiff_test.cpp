// Two versions of a form compared as forms: each kind of change as a table of small edits to one
// form, edits of the text's layout alone that give no change, a binary form against its text, and
// a form whose ancestor changed.
#include "classlib/streaming/formstream.h"
#include "engine/formdiff.h"
#include "engine/formtext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// The old version in each case of the table. Edits find their place by exact text, blanks
// included, and expected lines count places and items, so a change here can break rows that look
// unrelated. Form1's children in order are Panel1, Edit1, Button1, Memo1, ListView1 and Label1;
// places count from 1, so Button1 is at place 3.
const QString kBase = u"object Form1: TForm1\n"
                      "  Left = 0\n"
                      "  Caption = 'Bestellung'\n"
                      "  object Panel1: TPanel\n"
                      "    Left = 8\n"
                      "    Picture.Data = {\n"
                      "      0754\n"
                      "      4269}\n"
                      "    object Button2: TButton\n"
                      "      Caption = 'Abbrechen'\n"
                      "    end\n"
                      "  end\n"
                      "  object Edit1: TEdit\n"
                      "    Left = 8\n"
                      "    Anchors = [akLeft, akTop]\n"
                      "    Text = 'Hallo Welt, hier bin ich'\n"
                      "  end\n"
                      "  object Button1: TButton\n"
                      "    Caption = 'OK'\n"
                      "    OnClick = Button1Click\n"
                      "  end\n"
                      "  object Memo1: TMemo\n"
                      "    Lines.Strings = (\n"
                      "      'one'\n"
                      "      'two'\n"
                      "      'three')\n"
                      "  end\n"
                      "  object ListView1: TListView\n"
                      "    Size.Values = (\n"
                      "      105.833333333333\n"
                      "      1899.70833333333)\n"
                      "    Columns = <\n"
                      "      item\n"
                      "        Caption = 'Name'\n"
                      "        Width = 100\n"
                      "      end\n"
                      "      item\n"
                      "        Caption = 'Wert'\n"
                      "      end>\n"
                      "  end\n"
                      "  object Label1: TLabel\n"
                      "    Caption = 'Name:'\n"
                      "    Opacity = 0.500000000000000000\n"
                      "  end\n"
                      "end\n"_s;

classlib::TStringList TextOf(const QString& text) {
    classlib::TStringList list;
    list.SetText(text);
    return list;
}

struct Edit {
    QString from, to;
};

// Applies the edits in order, each to the result of the one before, so a later edit may match text
// that an earlier one brought together. replace changes every occurrence: Button1 to ButtonOK
// alters the object's name and its handler alike.
QString Edited(QString text, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        // Without this check an edit that matches nothing would compare kBase with itself, and a
        // row that expects no change would pass. It is an EXPECT because an ASSERT cannot stand in
        // a function that returns a value.
        EXPECT_TRUE(text.contains(edit.from)) << edit.from.toStdString();
        text.replace(edit.from, edit.to);
    }
    return text;
}

QString DiffText(const QString& oldText, const QString& newText) {
    return FormatFormDiff(DiffFormTexts(TextOf(oldText), TextOf(newText))).join(u'\n');
}

struct DiffCase {
    // Becomes part of the test's name, so it has to be unique in the table and free of blanks and
    // punctuation.
    const char* name;
    std::vector<Edit> edits; // what the new version changes in kBase
    QString expected;        // the diff's lines; empty: the versions are the same form
};

const DiffCase kCases[] = {
    {"CaptionEdited",
     {{u"'OK'"_s, u"'Übernehmen'"_s}},
     u"changed Button1: TButton\n  Caption: 'OK' -> 'Übernehmen'"_s},
    {"EventAdded",
     {{u"    Text = 'Hallo"_s, u"    OnChange = Edit1Change\n    Text = 'Hallo"_s}},
     u"changed Edit1: TEdit\n  + OnChange = Edit1Change"_s},
    {"PropertyRemoved",
     {{u"    OnClick = Button1Click\n"_s, u""_s}},
     u"changed Button1: TButton\n  - OnClick = Button1Click"_s},
    {"ObjectAddedWithItsProperties",
     {{u"      Caption = 'Abbrechen'\n    end\n"_s,
       u"      Caption = 'Abbrechen'\n    end\n    object Button3: TButton\n      Caption = 'Hilfe'\n    end\n"_s}},
     u"added   Button3: TButton in Panel1\n    Caption = 'Hilfe'"_s},
    {"ObjectRemoved",
     {{u"  object Label1: TLabel\n    Caption = 'Name:'\n    Opacity = 0.500000000000000000\n  end\n"_s,
       u""_s}},
     u"removed Label1: TLabel from Form1"_s},
    {"MovedIntoAPanel",
     {{u"  object Edit1: TEdit\n    Left = 8\n    Anchors = [akLeft, akTop]\n    Text = 'Hallo Welt, hier bin ich'\n  end\n"_s,
       u""_s},
      {u"      Caption = 'Abbrechen'\n    end\n"_s,
       u"      Caption = 'Abbrechen'\n    end\n    object Edit1: TEdit\n      Left = 8\n"
       "      Anchors = [akLeft, akTop]\n      Text = 'Hallo Welt, hier bin ich'\n    end\n"_s}},
     u"moved   Edit1: TEdit from Form1 to Panel1"_s},
    {"MovedToAnotherPlaceAmongItsSiblings",
     {{u"  object Button1: TButton\n    Caption = 'OK'\n    OnClick = Button1Click\n  end\n"_s, u""_s},
      {u"  object Label1"_s,
       u"  object Button1: TButton\n    Caption = 'OK'\n    OnClick = Button1Click\n  end\n  object Label1"_s}},
     u"moved   Button1: TButton in Form1 from place 3 to 5"_s},
    {"RenamedWithItsHandler",
     {{u"Button1"_s, u"ButtonOK"_s}},
     u"renamed Button1 -> ButtonOK: TButton\n  OnClick: Button1Click -> ButtonOKClick"_s},
    {"ClassChanged",
     {{u"Edit1: TEdit"_s, u"Edit1: TMaskEdit"_s}},
     u"changed Edit1: TMaskEdit\n  class: TEdit -> TMaskEdit"_s},
    {"StringListItemByItem",
     {{u"      'two'\n      'three')"_s, u"      'zwei'\n      'three'\n      'four')"_s}},
     u"changed Memo1: TMemo\n  Lines.Strings[1]: 'two' -> 'zwei'\n  + Lines.Strings[3] = 'four'"_s},
    {"StringListItemRemoved",
     {{u"      'one'\n"_s, u""_s}},
     u"changed Memo1: TMemo\n  - Lines.Strings[0] = 'one'"_s},
    {"CollectionItemByItem",
     {{u"        Width = 100\n"_s, u"        Width = 120\n"_s},
      {u"        Caption = 'Wert'\n      end>"_s,
       u"        Caption = 'Wert'\n      end\n      item\n        Caption = 'Typ'\n      end>"_s}},
     u"changed ListView1: TListView\n  Columns[0].Width: 100 -> 120\n  + Columns[2] = item(Caption = 'Typ')"_s},
    {"RootRenamedAndChanged",
     {{u"object Form1: TForm1\n  Left = 0"_s, u"object FormMain: TFormMain\n  Left = 10"_s}},
     u"renamed Form1 -> FormMain: TFormMain\n  class: TForm1 -> TFormMain\n  Left: 0 -> 10"_s},
    {"NumberListItemByItem",
     {{u"      1899.70833333333)"_s, u"      1900)"_s}},
     u"changed ListView1: TListView\n  Size.Values[1]: 1899.70833333333 -> 1900"_s},
    {"BinaryDataChanged",
     {{u"      4269}"_s, u"      4270}"_s}},
     u"changed Panel1: TPanel\n  Picture.Data: {07544269} -> {07544270}"_s},
    {"FloatChanged",
     {{u"0.500000000000000000"_s, u"0.75"_s}},
     u"changed Label1: TLabel\n  Opacity: 0.500000000000000000 -> 0.75"_s},

    // The layout of the text alone.
    {"StringReflowed",
     {{u"    Text = 'Hallo Welt, hier bin ich'\n"_s,
       u"    Text = \n      'Hallo Welt, ' +\n      'hier bin ich'\n"_s}},
     {}},
    {"StringWithCharacterCodes", {{u"'OK'"_s, u"#79'K'"_s}}, {}},
    {"StringListItemReflowed", {{u"      'three')"_s, u"      'thr' +\n      'ee')"_s}}, {}},
    {"NumberListDigits",
     {{u"      105.833333333333\n      1899.70833333333)"_s,
       u"      105.833333333333000000 1899.708333333330000000)"_s}},
     {}},
    {"StringListClosedOnALineOfItsOwn", {{u"      'three')"_s, u"      'three'\n    )"_s}}, {}},
    {"BinaryDataOnOneLine",
     {{u"    Picture.Data = {\n      0754\n      4269}\n"_s, u"    Picture.Data = {07544269}\n"_s}},
     {}},
    {"MixedListWithAListInside",
     {{u"      105.833333333333\n      1899.70833333333)"_s,
       u"      105.833333333333 1899.70833333333\n      'a' True (  ))"_s}},
     u"changed ListView1: TListView\n  + Size.Values[2] = 'a'\n  + Size.Values[3] = True\n  + Size.Values[4] = ()"_s},
    {"FloatDigits", {{u"0.500000000000000000"_s, u"0.5"_s}}, {}},
    {"PropertyOrder",
     {{u"    Caption = 'OK'\n    OnClick = Button1Click\n"_s,
       u"    OnClick = Button1Click\n    Caption = 'OK'\n"_s}},
     {}},
    {"SetOrderAndBlanks", {{u"[akLeft, akTop]"_s, u"[akTop,akLeft]"_s}}, {}},
    {"ExplicitSizes",
     {{u"    Left = 8\n    Anchors"_s, u"    Left = 8\n    ExplicitWidth = 121\n    Anchors"_s}},
     {}},
    {"IdentifierCase", {{u"Button1Click"_s, u"button1click"_s}}, {}},
};

class FormDiffCases : public testing::TestWithParam<DiffCase> {};

TEST_P(FormDiffCases, GivesTheChangeOfTheForm) {
    const DiffCase& row = GetParam();
    const QString changed = Edited(kBase, row.edits);
    // Both sides are std::string, which googletest prints as readable text when they differ.
    EXPECT_EQ(DiffText(kBase, changed).toStdString(), row.expected.toStdString());
    // The formatted text and Equal are separate answers and have to agree: no lines exactly when
    // the forms are equal.
    EXPECT_EQ(DiffFormTexts(TextOf(kBase), TextOf(changed)).Equal(), row.expected.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, FormDiffCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DiffCase>& row) {
                             return std::string(row.param.name);
                         });

// A value the text opens and never closes, as a hand-edited form may have it, is still a value.
TEST(FormDiff, AnUnclosedListIsComparedAsItStands) {
    // Neither list has a closing bracket. The one of Caption must not swallow the Hint line below
    // it, which is why the second diff names Caption alone, with its old value shown as the bare
    // opening bracket.
    const QString open = u"object Form1: TForm1\n  Caption = (\n  Hint = ('a'\nend\n"_s;
    EXPECT_TRUE(DiffFormTexts(TextOf(open), TextOf(open)).Equal());
    EXPECT_EQ(DiffText(open, u"object Form1: TForm1\n  Caption = 'x'\n  Hint = ('a'\nend\n"_s),
              u"changed Form1: TForm1\n  Caption: ( -> 'x'"_s);
}

TEST(FormDiff, AMovedObjectRecordsWhereItIsInEachVersion) {
    // The second edit relies on the first: Panel1's end stands directly before Button1 once Edit1
    // has been cut out between them.
    const QString moved = Edited(
        kBase,
        {{u"  object Edit1: TEdit\n    Left = 8\n    Anchors = [akLeft, akTop]\n    Text = 'Hallo Welt, hier bin ich'\n  end\n"_s,
          u""_s},
         {u"    end\n  end\n  object Button1"_s,
          u"    end\n    object Edit1: TEdit\n      Left = 8\n      Anchors = [akLeft, akTop]\n"
          "      Text = 'Hallo Welt, hier bin ich'\n    end\n  end\n  object Button1"_s}});
    const FormDiff diff = DiffFormTexts(TextOf(kBase), TextOf(moved));
    // The objects after Edit1 move up by one place in Form1, yet Edit1 is the one entry. The
    // assertion also guards the call of front below.
    ASSERT_EQ(diff.objects.size(), 1u);
    const ObjectChange& change = diff.objects.front();
    EXPECT_TRUE(change.moved);
    EXPECT_EQ(change.oldParent, u"Form1"_s);
    EXPECT_EQ(change.newParent, u"Panel1"_s);
    // Objects are numbered from 0 through the whole text, nested ones included, so the number is
    // the same in both versions although the parent differs.
    EXPECT_EQ(change.oldObject, 3); // Form1, Panel1, Button2, Edit1
    EXPECT_EQ(change.newObject, 3); // Form1, Panel1, Button2, Edit1 inside Panel1
    // Places count from 1 among the children of one parent: second in Form1 after Panel1, and
    // second in Panel1 after Button2.
    EXPECT_EQ(change.oldPlace, 2);
    EXPECT_EQ(change.newPlace, 2);
}

TEST(FormDiff, ABinaryFormEqualsItsTextAndShowsWhatChanged) {
    const QByteArray text = kBase.toUtf8();
    // The text is turned into the binary form format and decoded again below. The view points into
    // text and takes its length from text.size(), so text has to outlive the call.
    const std::string binary =
        classlib::TextFileToResourceForm(std::string_view(text.constData(), size_t(text.size())));
    classlib::TStringList fromBinary;
    DecodeFormText(binary, u"Unit1.dfm"_s, fromBinary);
    ASSERT_TRUE(fromBinary.Text().startsWith(u"object Form1: TForm1"_s)) << fromBinary.Text().toStdString();
    EXPECT_TRUE(DiffFormTexts(TextOf(kBase), fromBinary).Equal())
        << FormatFormDiff(DiffFormTexts(TextOf(kBase), fromBinary)).join(u'\n').toStdString();

    const QString changed = Edited(kBase, {{u"'OK'"_s, u"'Übernehmen'"_s}});
    // The decoded binary is now the old version and plain text the new one, so a change has to
    // show up across the two formats as well.
    EXPECT_EQ(FormatFormDiff(DiffFormTexts(fromBinary, TextOf(changed))).join(u'\n'),
              u"changed Button1: TButton\n  Caption: 'OK' -> 'Übernehmen'"_s);
}

// An unchanged descendant whose ancestor changed: the form shown changed, and with inheritance the
// diff says so; read as it stands, the descendant's text is all there is.
TEST(FormDiff, ADescendantShowsItsAncestorsChangesWithInheritance) {
    QTemporaryDir dir;
    const auto write = [&](const QString& name, const QString& content) {
        // QFile does not create directories, so old and new are made here first.
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The destructor of QFile closes the file when the lambda ends, so the content is written
        // out before the forms are read.
        file.write(content.toUtf8());
    };
    // The child stores Left alone for OK; the button's caption comes from the ancestor.
    const QString child =
        u"inherited FormChild: TFormChild\n  inherited OK: TButton\n    Left = 9\n  end\nend\n"_s;
    // The child's form text does not name the ancestor; the class declaration in the unit does,
    // and Base.dfm holds the form of TFormBase.
    const QString unit = u"unit Child;\ninterface\ntype\n  TFormChild = class(TFormBase)\n  end;\nend.\n"_s;
    // Both directories hold the same child and unit; the caption in Base.dfm is the one difference
    // between them.
    for (const QString& version : {u"old"_s, u"new"_s}) {
        write(version + u"/Child.dfm"_s, child);
        write(version + u"/Child.pas"_s, unit);
        write(version + u"/Base.dfm"_s,
              u"object FormBase: TFormBase\n  object OK: TButton\n    Caption = '"_s +
                  (version == u"old"_s ? u"OK"_s : u"Weiter"_s) + u"'\n  end\nend\n"_s);
    }
    const QString oldFile = dir.filePath(u"old/Child.dfm"_s), newFile = dir.filePath(u"new/Child.dfm"_s);
    // With true the ancestor's form is merged in, for each file from its own directory. Left = 9
    // is the same on both sides and does not appear.
    const FormDiff inherited = DiffFormTexts(ReadComparedForm(VclDialect(), oldFile, true),
                                             ReadComparedForm(VclDialect(), newFile, true));
    EXPECT_EQ(FormatFormDiff(inherited).join(u'\n'), u"changed OK: TButton\n  Caption: 'OK' -> 'Weiter'"_s);
    // With false the two identical child texts are compared, and the ancestor's new caption goes
    // unseen.
    EXPECT_TRUE(DiffFormTexts(ReadComparedForm(VclDialect(), oldFile, false),
                              ReadComparedForm(VclDialect(), newFile, false))
                    .Equal());
}

} // namespace

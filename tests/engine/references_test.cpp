// References to objects of other forms, resolved from small project trees written by the test: a
// button whose action lives in a data module, a toolbar whose images are another form's; each read
// into live VCL controls, as Delphi shows them when the other form exists.

#include "classlib/vcl/imagelist.h"
#include "engine/eventindex.h"
#include "engine/formoutline.h"
#include "engine/inheritance.h"
#include "engine/pipeline.h"
#include "engine/references.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/formfixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace engine;
using namespace Qt::Literals::StringLiterals;

namespace {

// Inherit is switched on for these tests because the view looks into other forms only with it; the
// end of the first test switches it off and gets the file alone.
class References : public testsupport::FormFixture {
protected:
    References() { view.Lists.Inherit = true; }
    // The form of an earlier call is deleted first, so a test can open several files or looks in
    // turn, but pointers it got from Find before must not be used afterwards. FormDyna is set to
    // null so that it does not dangle if GetDynaForm fails before making a new form.
    bool Open(const QString& name, bool runtime = true) {
        delete view.FormDyna;
        view.FormDyna = nullptr;
        return view.GetDynaForm(files.Path(name), runtime);
    }
    // A component that does not exist gives "(none)", so a test that expects an empty caption also
    // proves that the component was created.
    QString Caption(const char* name) const {
        const classlib::TComponent* c = Find(name);
        return c ? c->StrValue(u"Caption"_s) : u"(none)"_s;
    }
};

// actSave sits inside ActionList1, which in turn names ImageList1 further down. A reference to
// DM.actSave therefore needs both lists, and the image list has to be found although it is
// declared after its user. There is no actLoad, which the form below asks for.
const QByteArray kDataModule = R"(object DM: TDM
  OldCreateOrder = False
  Height = 150
  Width = 215
  object ActionList1: TActionList
    Images = ImageList1
    Left = 40
    Top = 16
    object actSave: TAction
      Caption = '&Speichern'
      Hint = 'Speichert den Auftrag'
      ImageIndex = 0
      ShortCut = 16467
      OnExecute = actSaveExecute
    end
  end
  object ImageList1: TImageList
    Left = 96
    Top = 16
  end
end
)";

TEST_F(References, AButtonTakesItsActionFromTheDataModuleOfTheProject) {
    files.Write(u"data/DataMod.dfm"_s, kDataModule);
    files.Write(u"data/DataMod.pas"_s, "unit DataMod;\ninterface\nend.\n");
    files.Write(u"app/Main.pas"_s, "unit Main;\ninterface\nend.\n");
    // The buttons have no Caption of their own, so a caption can come only from an action. They
    // cover three cases: DM.actSave exists, DM.actLoad is missing from a module that is found, and
    // MainForm2 is a form that does not exist.
    files.Write(u"app/Main.dfm"_s,
                "object MainForm: TMainForm\n  Caption = 'Main'\n  ClientHeight = 100\n"
                "  ClientWidth = 200\n  object bnSave: TButton\n    Left = 8\n    Top = 8\n"
                "    Width = 90\n    Height = 25\n    Action = DM.actSave\n  end\n"
                "  object bnLoad: TButton\n    Left = 8\n    Top = 40\n    Width = 90\n"
                "    Height = 25\n    Action = DM.actLoad\n  end\n"
                "  object bnFar: TButton\n    Left = 8\n    Top = 70\n    Width = 90\n"
                "    Height = 25\n    Action = MainForm2.actX\n  end\nend\n");
    // The data module lies outside the form's folder, in data beside app; the project's uses
    // clause is what ties the two together.
    files.Write(u"app/App.dpr"_s, "program App;\nuses\n  Main in 'Main.pas' {MainForm},\n"
                                  "  DataMod in '..\\data\\DataMod.pas' {DM: TDataModule};\nbegin\nend.\n");
    ASSERT_TRUE(Open(u"app/Main.dfm"_s)) << Missing();
    EXPECT_EQ(Caption("bnSave"), u"&Speichern"_s);
    EXPECT_EQ(Find("bnSave")->StrValue(u"Hint"_s), u"Speichert den Auftrag"_s);
    EXPECT_EQ(view.Lists.ResolvedReferences, QStringList{u"DM.actSave"_s});
    // The action's list and the image list it names came along; the data module is no window.
    EXPECT_NE(Find("DM_ActionList1"), nullptr);
    // A copied object is named after its form and itself, joined by an underscore, which keeps it
    // apart from objects of the same name in the form that is open.
    EXPECT_NE(dynamic_cast<vcl::TImageList*>(Find("DM_ImageList1")), nullptr);
    EXPECT_EQ(Find("DM"), nullptr);
    // The button's events menu offers the action's OnExecute, which is a method of the data
    // module's unit.
    bool offered = false;
    // The entry carries the name of the copied action, not of the button, while the handler
    // actSaveExecute keeps its own name, under which the data module's unit would declare it.
    for (const EventMenuItem& item : view.GetEventsForObject(u"bnSave"_s, u"TButton"_s))
        offered = offered || item.entry == u"DM_actSave:OnExecute = actSaveExecute"_s;
    EXPECT_TRUE(offered) << view.Lists.slEventHandlers.Text().toStdString();
    // The assignment is passed without the object's name in front. The first source has to be the
    // data module's form and class, not those of the form on screen.
    const std::vector<HandlerSource> sources = HandlerSources(view.Lists, u"OnExecute = actSaveExecute"_s);
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources[0].formFile, files.Path(u"data/DataMod.dfm"_s));
    EXPECT_EQ(sources[0].rootClass, u"TDM"_s);
    // Open references are listed once each, naming what was sought.
    EXPECT_EQ(view.Lists.OpenReferences, (QStringList{u"Verweis: DM.actLoad nicht gefunden"_s,
                                                      u"Verweis: MainForm2.actX nicht gefunden"_s}));
    EXPECT_GE(view.Lists.slMissing.IndexOf(u"Verweis: DM.actLoad nicht gefunden"_s), 0);
    // The missing list names the project they were sought in, as the header does.
    EXPECT_EQ(view.Lists.ProjectTitle, u"App"_s);
    // The path is converted to native separators because the list shows it that way; with forward
    // slashes the comparison would fail on Windows. IndexOf gives -1 for a line that is not there.
    EXPECT_GE(view.Lists.slMissing.IndexOf(u"Projekt: App: "_s +
                                           QDir::toNativeSeparators(files.Path(u"app/App.dpr"_s))),
              0)
        << Missing();
    EXPECT_EQ(Caption("bnLoad"), QString());
    // The copies are no objects of the form: no tile in the designtime look, no structure entry.
    EXPECT_FALSE(view.Lists.slOrgDFM.Text().contains(u" object DM_"_s));
    const std::vector<OutlineObject> outline = BuildFormOutline(view.Lists.slOrgDFM);
    ASSERT_EQ(outline.size(), 4u); // the form and its three buttons
    int lastCopied = -1;
    for (int i = 0; i < view.Lists.slOrgDFM.Count(); ++i)
        if (view.Lists.slOrgDFM[i].trimmed().startsWith(u"Object DM_"_s))
            lastCopied = i;
    EXPECT_GT(lastCopied, 0);
    // The copies are no entries of the outline, yet their lines must count in the root's range.
    // Otherwise an end that belongs to a copy could be taken for the end of the form.
    EXPECT_GT(outline[0].lastLine, lastCopied) << "the form's root ends after the copies";
    // The form has no list components of its own, so a tile for an action list or image list in
    // this look could come only from a copy.
    ASSERT_TRUE(Open(u"app/Main.dfm"_s, false)) << Missing();
    for (const char* tile : {"Du_TActionList", "Du_TImageList"})
        EXPECT_FALSE(view.Lists.slOrgDFM.Text().contains(QLatin1StringView(tile)));
    // Off, the form is the file alone.
    view.Lists.Inherit = false;
    // The reference is then not even sought: the button keeps its empty caption, and nothing is
    // listed as open.
    ASSERT_TRUE(Open(u"app/Main.dfm"_s)) << Missing();
    EXPECT_EQ(Caption("bnSave"), QString());
    EXPECT_TRUE(view.Lists.OpenReferences.isEmpty());
}

// An action of a library the viewer lacks, in the other form's action list, is read as a plain
// action, as in the form's own action lists: the button has its caption, the class is missing.
TEST_F(References, AnActionOfAnotherLibraryInTheDataModuleIsReadAsAPlainAction) {
    files.Write(u"Commands.dfm"_s, "object CommandsModule: TCommandsModule\n  Height = 150\n  Width = 215\n"
                                   "  object ActionList1: TActionList\n    Left = 40\n    Top = 16\n"
                                   "    object actSpellDelete: TSynSpellErrorDelete\n"
                                   "      Caption = 'Fehler l\xC3\xB6schen'\n    end\n  end\nend\n");
    files.Write(u"Main.dfm"_s,
                "object MainForm: TMainForm\n  Caption = 'Main'\n  ClientHeight = 60\n"
                "  ClientWidth = 200\n  object bnDelete: TButton\n    Left = 8\n    Top = 8\n"
                "    Width = 120\n    Height = 25\n    Action = CommandsModule.actSpellDelete\n"
                "  end\nend\n");
    ASSERT_TRUE(Open(u"Main.dfm"_s)) << Missing();
    EXPECT_EQ(Caption("bnDelete"), u"Fehler l\u00F6schen"_s);
    EXPECT_EQ(view.Lists.ResolvedReferences, QStringList{u"CommandsModule.actSpellDelete"_s});
    EXPECT_TRUE(view.Lists.OpenReferences.isEmpty()) << Missing();
    // The reference counts as resolved and is not open, but the foreign class is still reported,
    // since only its plain action properties were read.
    EXPECT_GE(view.Lists.slMissing.IndexOf(u"TSynSpellErrorDelete"_s), 0) << Missing();
}

TEST_F(References, AToolbarShowsTheImagesOfAnotherFormFoundByItsRootName) {
    // The other form: the example project's main form, whose image list holds pictures.
    QFile example(testsupport::SourceDir() + u"/examples/vcl/Project/MainForm.dfm"_s);
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    // The file is called MainForm.dfm while the reference says FormMain, so the file name alone
    // would not lead to it.
    files.Write(u"MainForm.dfm"_s, example.readAll());
    files.Write(u"Tools.dfm"_s,
                "object ToolsForm: TToolsForm\n  Caption = 'Tools'\n  ClientHeight = 60\n"
                "  ClientWidth = 200\n  object ToolBar1: TToolBar\n    Left = 0\n    Top = 0\n"
                "    Width = 200\n    Height = 29\n    Images = FormMain.ImageList1\n"
                "    object ToolButton1: TToolButton\n      Left = 0\n      Top = 0\n"
                "      ImageIndex = 1\n    end\n  end\nend\n");
    ASSERT_TRUE(Open(u"Tools.dfm"_s)) << Missing();
    EXPECT_EQ(view.Lists.ResolvedReferences, QStringList{u"FormMain.ImageList1"_s});
    auto* images = dynamic_cast<vcl::TImageList*>(Find("FormMain_ImageList1"));
    ASSERT_NE(images, nullptr);
    // ImageIndex counts from 0, so index 1 needs at least two images.
    EXPECT_GT(images->Count(), 1);
    auto* button = qobject_cast<QAbstractButton*>(WidgetOf("ToolButton1"));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->icon().isNull()) << "the tool button shows image 1 of the other form's list";
}

// ImportReferences is tested here without files or controls: one lambda plays the search for other
// forms, the other decides how a class can be created. The text is changed in place, and the
// result reports what happened.
TEST(ReferenceImport, CopiesTheHoldingBlockRenamedAndWhatItNamesAndFramesObjectsStayLocal) {
    const auto lines = [](const char* text) {
        Lines out;
        for (const QString& line : QString::fromUtf8(text).split(u'\n'))
            out.push_back({line, 0});
        return out;
    };
    // Fr1.actIn looks like a reference to another form, but Fr1 is a frame inside this one. It has
    // to become plain actIn, without a copy and without an entry in either list.
    Lines form = lines("object F: TF\n  inline Fr1: TFr\n    object actIn: TAction\n    end\n  end\n"
                       "  object B1: TButton\n    Action = Fr1.actIn\n  end\n  object B2: TButton\n"
                       "    PopupMenu = Other.Pop1\n    Images = Other.Svg1\n  end\nend");
    const OtherFormLookup lookup = [&](const QString& name, qintptr) -> std::optional<FoundPart> {
        if (name != u"Other"_s)
            return std::nullopt;
        // Pop1 names IL, which follows it, and holds a menu item of a class that cannot be
        // created, with a child of its own. Svg1 is of such a class itself.
        return FoundPart{
            lines("object Other: TOther\n  object Pop1: TPopupMenu\n    Images = IL\n"
                  "    object Item1: TMenuItem\n      Caption = 'x'\n      OnClick = Item1Click\n"
                  "    end\n    object Item2: TSVGMenuItem\n      object Sub: TMenuItem\n      end\n    end\n"
                  "  end\n  object IL: TImageList\n  end\n  object Svg1: TSVGIconImageList\n  "
                  "end\nend"),
            u"TOther"_s};
    };
    const ReferenceResult result = ImportReferences(form, lookup, [](const QString& cls, const QString&) {
        return cls.startsWith(u"TSVG"_s) ? Creation::None : Creation::Reader;
    });
    QStringList text;
    for (const TextLine& line : form)
        text.append(line.text);
    // The copies stand before the form's last end, and Other_IL comes before Other_Pop1, which
    // names it. Item2 is gone together with its child Sub, as a child cannot stay without its
    // parent. Names of copied objects are changed, but the handler Item1Click is not, and Images =
    // Other.Svg1 stays as written because nothing was copied for it.
    EXPECT_EQ(
        text.join(u'\n'),
        u"object F: TF\n  inline Fr1: TFr\n    object actIn: TAction\n    end\n  end\n"
        "  object B1: TButton\n    Action = actIn\n  end\n  object B2: TButton\n"
        "    PopupMenu = Other_Pop1\n    Images = Other.Svg1\n  end\n  Object Other_IL: TImageList\n  end\n"
        "  Object Other_Pop1: TPopupMenu\n    Images = Other_IL\n"
        "    Object Other_Item1: TMenuItem\n      Caption = 'x'\n      OnClick = Item1Click\n    end\n  end\nend"_s);
    // IL came along through a plain name inside the copy and is not listed; the list holds the
    // reference written with its form's name.
    EXPECT_EQ(result.resolved, QStringList{u"Other.Pop1"_s});
    EXPECT_EQ(result.open, QStringList{u"Other.Svg1: TSVGIconImageList unbekannt"_s});
}

// Objects whose class a plug-in supplies are copied as the others, and what they name with them,
// through a third form; they leave the text, which the reader reads without the plug-ins.
TEST(ReferenceImport, PlugInClassesAreCopiedOutOfTheTextWithWhatTheyNameInAThirdForm) {
    const auto lines = [](const QString& text) {
        Lines out;
        for (const QString& line : text.split(u'\n'))
            out.push_back({line, 0});
        return out;
    };
    Lines form = lines(u"object F: TF\n  object Bar: TToolBar\n    Images = A.VIL\n  end\n"
                       "  object Btn: TButton\n    PopupMenu = A.Pop\n  end\nend"_s);
    // VIL in form A names IC in form B, so resolving the form's reference to A.VIL leads on to a
    // form that its own text never mentions.
    const QHash<QString, QString> others{
        {u"A"_s, u"object A: TA\n  object VIL: TVirtualImageList\n    ImageCollection = B.IC\n"
                 "    Width = 24\n  end\n  object Pop: TPopupMenu\n    object Item1: TSVGMenuItem\n"
                 "    end\n  end\nend"_s},
        {u"B"_s, u"object B: TB\n  object IC: TImageCollection\n    object Inner: TImageCollectionItem\n"
                 "    end\n  end\nend"_s},
    };
    const OtherFormLookup lookup = [&](const QString& name, qintptr) -> std::optional<FoundPart> {
        if (!others.contains(name))
            return std::nullopt;
        return FoundPart{lines(others.value(name)), u"T"_s + name};
    };
    // The prefix TImageCollection also covers TImageCollectionItem, so the nested Inner belongs to
    // the plug-in as its parent does.
    const ReferenceResult result = ImportReferences(form, lookup, [](const QString& cls, const QString&) {
        return cls.startsWith(u"TSVG"_s) || cls.startsWith(u"TImageCollection"_s) ||
                       cls == u"TVirtualImageList"_s
                   ? Creation::PlugIn
                   : Creation::Reader;
    });
    QStringList text;
    for (const TextLine& line : form)
        text.append(line.text);
    // A plug-in's class inside a copy the reader reads stays out of it.
    EXPECT_EQ(text.join(u'\n'), u"object F: TF\n  object Bar: TToolBar\n    Images = A_VIL\n  end\n"
                                "  object Btn: TButton\n    PopupMenu = A_Pop\n  end\n"
                                "  Object A_Pop: TPopupMenu\n  end\nend"_s);
    // The form's own two references come first, then B.IC, which was found inside a copy.
    EXPECT_EQ(result.resolved, (QStringList{u"A.VIL"_s, u"A.Pop"_s, u"B.IC"_s}));
    EXPECT_TRUE(result.open.isEmpty()) << result.open.join(u"; "_s).toStdString();
    ASSERT_EQ(result.byPlugIn.size(), 2u);
    const auto joined = [](const Lines& block) {
        QStringList out;
        for (const TextLine& line : block)
            out.append(line.text);
        return out.join(u'\n');
    };
    // A_VIL comes before the B_IC it names, the reverse of the order of copies in the text.
    EXPECT_EQ(result.byPlugIn[0].name, u"A_VIL"_s);
    EXPECT_EQ(result.byPlugIn[0].className, u"TVirtualImageList"_s);
    EXPECT_EQ(joined(result.byPlugIn[0].text),
              u"  Object A_VIL: TVirtualImageList\n    ImageCollection = B_IC\n    Width = 24\n  end"_s);
    // Inside a plug-in's copy, the plug-in reads what it can.
    EXPECT_EQ(result.byPlugIn[1].name, u"B_IC"_s);
    // Inner is kept and renamed here, whereas Item1, also of a plug-in's class, was dropped from
    // A_Pop because the reader reads that block.
    EXPECT_EQ(joined(result.byPlugIn[1].text), u"  Object B_IC: TImageCollection\n"
                                               "    Object B_Inner: TImageCollectionItem\n    end\n  end"_s);
}

} // namespace

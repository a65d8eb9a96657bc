// Controls and menu items linked to actions, created from form text through the engine as the
// viewer creates them: what they take over from their action, and what their own text keeps.
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "tests/classlib/vcl/imagefixtures.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/formfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;

// Form text of an image list with two 2x2 images, red and green.
QByteArray ImageListText(const char* name) {
    QImage strip(8, 2, QImage::Format_RGB888);
    strip.fill(Qt::black);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            strip.setPixel(x, y, x < 2 ? kRed : kGreen);
    const QByteArray hex =
        fixtures::ImageListStream(2, 2, 2, 0xFFFFFFFF, 0x0018, fixtures::Encoded(strip, "BMP"), {})
            .toHex()
            .toUpper();
    QByteArray text =
        "  object " + QByteArray(name) + ": TImageList\n    Height = 2\n    Width = 2\n    Bitmap = {";
    for (qsizetype at = 0; at < hex.size(); at += 64)
        text += "\n      " + hex.mid(at, 64);
    return text + "}\n  end\n";
}

// Controls of several kinds linked to actions. The main menu, the controls and the image list come
// before the action list, as Delphi often writes them: everything is resolved after the reading.
QByteArray LinkedForm() {
    return R"(object Form1: TForm1
  Caption = 'x'
  ClientWidth = 400
  ClientHeight = 300
  Menu = MainMenu1
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 90
    Height = 25
    Action = actSave
  end
  object OwnCaption: TButton
    Left = 8
    Top = 40
    Width = 90
    Height = 25
    Action = actSave
    Caption = 'Sichern'
    ImageIndex = 0
  end
  object NamedCaption: TButton
    Left = 8
    Top = 72
    Width = 90
    Height = 25
    Action = actSave
    Caption = 'NamedCaption'
  end
  object BitBtn1: TBitBtn
    Left = 8
    Top = 104
    Width = 90
    Height = 25
    Action = actSave
  end
  object Hidden: TButton
    Left = 8
    Top = 136
    Action = actOff
  end
  object Unknown: TButton
    Left = 8
    Top = 168
    Action = actStrange
  end
  object CheckBox1: TCheckBox
    Left = 120
    Top = 8
    Width = 97
    Height = 17
    Action = actWrap
  end
  object ToolBar1: TToolBar
    Left = 120
    Top = 40
    Width = 200
    Height = 29
    object ToolButton1: TToolButton
      Left = 0
      Top = 0
      Action = actSave
    end
  end
  object MainMenu1: TMainMenu
    object FileMenu: TMenuItem
      Caption = '&Datei'
      object SaveItem: TMenuItem
        Action = actSave
      end
      object WrapItem: TMenuItem
        Action = actWrap
      end
      object OffItem: TMenuItem
        Action = actOff
      end
    end
  end
)" + ImageListText("ImageList1") +
           R"(  object ActionList1: TActionList
    Images = ImageList1
    object actSave: TAction
      Category = 'Datei'
      Caption = '&Speichern'
      Hint = 'Speichern|Speichert die Datei'
      ImageIndex = 1
      ShortCut = 16467
      OnExecute = actSaveExecute
    end
    object actWrap: TAction
      Caption = 'Umbruch'
      Checked = True
    end
    object actOff: TAction
      Caption = 'Aus'
      Enabled = False
      Visible = False
    end
    object actStrange: TStrangeAction
      Caption = 'Fremd'
    end
  end
end
)";
}

class Actions : public testsupport::FormFixture {
protected:
    void Load(const QByteArray& text, const QString& baseName = u"Unit1"_s) {
        ASSERT_TRUE(LoadForm(text, true, baseName)) << Missing();
    }
    QMenuBar* MenuBar() const { return FormWidget()->findChild<QMenuBar*>(); }
};

// The colour of an icon's top-left pixel; 0 for no icon.
QRgb IconColour(const QIcon& icon) {
    return icon.isNull() ? 0 : icon.pixmap(QSize(2, 2)).toImage().pixel(0, 0);
}

TEST_F(Actions, ButtonsShowTheirActionsCaptionAndImage) {
    Load(LinkedForm());
    const struct {
        const char* name;
        const char* caption;
        QRgb image;
    } cases[] = {
        {"Button1", "&Speichern", kGreen},      // all from the action, its image from the action list
        {"OwnCaption", "Sichern", kRed},        // its own caption and image index win
        {"NamedCaption", "&Speichern", kGreen}, // a caption that is only the name is the default
        {"Unknown", "", 0},                     // a placeholder for an unknown action class gives nothing
    };
    for (const auto& c : cases) {
        auto* button = qobject_cast<QPushButton*>(WidgetOf(c.name));
        ASSERT_NE(button, nullptr) << c.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(IconColour(button->icon()), c.image) << c.name;
    }
    QWidget* hidden = WidgetOf("Hidden");
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_TRUE(qobject_cast<QCheckBox*>(WidgetOf("CheckBox1"))->isChecked());
    EXPECT_EQ(qobject_cast<QCheckBox*>(WidgetOf("CheckBox1"))->text(), u"Umbruch"_s);

    // A bit button without a glyph of its own draws the action's image.
    QWidget* bitBtn = WidgetOf("BitBtn1");
    bitBtn->setAttribute(Qt::WA_DontShowOnScreen);
    bitBtn->show();
    const QImage drawn = bitBtn->grab().toImage();
    bool green = false;
    for (int x = 0; x < drawn.width() && !green; ++x)
        green = drawn.pixel(x, drawn.height() / 2) == kGreen;
    EXPECT_TRUE(green);
}

TEST_F(Actions, ToolButtonShowsTheActionListsImage) {
    Load(LinkedForm());
    auto* button = qobject_cast<QToolButton*>(WidgetOf("ToolButton1"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(IconColour(button->icon()), kGreen); // the tool bar has no images of its own
}

TEST_F(Actions, MenuItemsShowTheirActionsCaptionImageShortcutAndState) {
    Load(LinkedForm());
    QMenuBar* bar = MenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* file = bar->actions()[0]->menu();
    ASSERT_NE(file, nullptr);
    const QList<QAction*> items = file->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->text(), u"&Speichern"_s);
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(items[0]->statusTip(), u"Speichert die Datei"_s);
    EXPECT_EQ(IconColour(items[0]->icon()), kGreen);
    EXPECT_EQ(items[1]->text(), u"Umbruch"_s);
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[2]->isVisible());
    EXPECT_FALSE(items[2]->isEnabled());
}

TEST_F(Actions, EventMenuOffersTheActionsOnExecute) {
    Load(LinkedForm());
    for (const char* name : {"Button1", "SaveItem", "ToolButton1"}) {
        const auto items = view.GetEventsForObject(QString::fromLatin1(name), u"TButton"_s);
        ASSERT_EQ(items.size(), 3u) << name;
        EXPECT_EQ(items[2].caption, u"actSave:OnExecute = actSaveExecute"_s) << name;
    }
    EXPECT_TRUE(view.GetEventsForObject(u"CheckBox1"_s, u"TCheckBox"_s).empty()); // actWrap has none
}

// A real form whose menu items take their captions from actions alone.
TEST_F(Actions, CorpusMainMenuShowsTheCaptionsOfItsActions) {
    const auto corpus = testsupport::CorpusFiles(u"dfm"_s);
    const auto form = std::find_if(corpus.begin(), corpus.end(), [](const testsupport::CorpusFile& f) {
        return f.name == u"Embarcadero/Dev-Cpp:Source/main.dfm"_s;
    });
    if (form == corpus.end())
        GTEST_SKIP() << "the corpus form is not there";
    QFile file(form->path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Load(file.readAll(), u"main"_s);
    QMenuBar* bar = MenuBar();
    ASSERT_NE(bar, nullptr);
    QMenu* fileMenu = bar->actions().value(0) ? bar->actions()[0]->menu() : nullptr;
    ASSERT_NE(fileMenu, nullptr);
    QStringList captions;
    int empty = 0;
    for (QAction* item : fileMenu->actions()) {
        captions << item->text();
        empty += !item->isSeparator() && item->text().isEmpty();
    }
    EXPECT_EQ(empty, 0) << captions.join(u'|').toStdString();
    EXPECT_TRUE(captions.contains(u"&Save"_s)) << captions.join(u'|').toStdString();
    // The exit item stores a caption of its own, which wins over its action's "E&xit Dev-C++".
    EXPECT_TRUE(captions.contains(u"E&xit Embarcadero Dev-C++"_s)) << captions.join(u'|').toStdString();
}

} // namespace

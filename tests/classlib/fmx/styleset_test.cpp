// The Windows style set: every styled class of the FMX table finds its row and paints, the pixels
// that tell a state apart (check marks, the disabled look, a progress bar's fill, the active tab) come
// out as FireMonkey draws them, and the text settings of every version follow StyledSettings. Objects
// are read from small form texts into plain components, as the reader reads them for the viewer.

#include "classlib/classes.h"
#include "classlib/fmx/fmxschema.h"
#include "classlib/fmx/stylepaint.h"
#include "classlib/fmx/styleset.h"
#include "engine/dialect.h"
#include "engine/knownclasses.h"
#include "tests/classlib/fmx/fmxreading.h"

#include <QDateTime>
#include <QFontInfo>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// A form read from text into plain components; its objects are found by name.
std::unique_ptr<classlib::TComponent> ReadForm(const QString& text) {
    fmxtest::InstallFmxClasses();
    return testsupport::ReadFormText(text, u"TForm"_s);
}

// One object of class cls with the property lines given, in a form of its own.
struct OneObject {
    std::unique_ptr<classlib::TComponent> form;
    const classlib::TComponent* object = nullptr;
};

OneObject Read(const char* cls, const char* lines = "") {
    OneObject one;
    one.form = ReadForm(u"object Form1: TForm\n  object X: %1\n%2  end\nend\n"_s.arg(
        QString::fromUtf8(cls), QString::fromUtf8(lines)));
    one.object = one.form->FindComponent(u"X"_s);
    return one;
}

const fmx::StyleSet& Set() {
    return fmx::WindowsStyle();
}

fmx::StyledView View(const OneObject& one, qreal width, qreal height, const QString& text = QString(),
                     const QStringList& items = QStringList(), int itemIndex = -1) {
    return {*one.object, QRectF(0, 0, width, height), text, items, itemIndex};
}

QImage Paint(const fmx::StyledView& view, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const fmx::StyleRow* row = fmx::FindStyleRow(Set(), view.object.ClassInfo());
    EXPECT_NE(row, nullptr) << view.object.ClassName().toStdString();
    if (row) {
        QPainter p(&image);
        row->paint(p, view, Set());
    }
    return image;
}

bool IsAccent(QRgb pixel) {
    const QColor accent = Set().accent;
    return std::abs(qRed(pixel) - accent.red()) < 40 && std::abs(qGreen(pixel) - accent.green()) < 40 &&
           std::abs(qBlue(pixel) - accent.blue()) < 40;
}

int AccentPixels(const QImage& image, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += IsAccent(image.pixel(x, y));
    return count;
}

double Brightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (image.width() * image.height());
}

// A date or time edit's Format: Delphi's specifiers, an m after an hour as the minute, quoted text.
TEST(StylePaint, DelphiFormatsWriteTheMoment) {
    const QDateTime moment(QDate(2023, 3, 5), QTime(14, 7, 9, 42));
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"dd.mm.yyyy", "05.03.2023"}, {"d.m.yy", "5.3.23"},
        {"hh:nn:ss", "14:07:09"},     {"hh:mm", "14:07"},
        {"h:m 'Uhr'", "14:7 Uhr"},    {"yyyy-mm-dd hh:mm:ss.zzz", "2023-03-05 14:07:09.042"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fmx::stylepaint::DelphiDateTimeText(moment, QString::fromLatin1(c.format)).toStdString(),
                  c.text)
            << c.format;
}

} // namespace

TEST(WindowsStyle, EveryStyledClassOfTheTableHasARowAndPaints) {
    fmxtest::InstallFmxClasses();
    // Drawn only by what their properties say, or by the platform (menus): no row.
    const QStringList unstyled{u"TForm"_s,         u"TFrame"_s,     u"TShape"_s,       u"TImage"_s,
                               u"TGlyph"_s,        u"TRectangle"_s, u"TLayout"_s,      u"TPaintBox"_s,
                               u"TLine"_s,         u"TChart"_s,     u"TImageColumn"_s, u"TProgressColumn"_s,
                               u"TStringColumn"_s, u"TMenuItem"_s};
    for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::FmxDialect())) {
        const classlib::TClassInfo* cls = classlib::Schema().FindClass(QString(row.className));
        ASSERT_NE(cls, nullptr) << row.className.data();
        if (!cls->InheritsFrom(u"TControl"_s) || unstyled.contains(QString(row.className)))
            continue;
        const fmx::StyleRow* style = fmx::FindStyleRow(Set(), cls);
        ASSERT_NE(style, nullptr) << row.className.data();
        const OneObject one = Read(row.className.data());
        ASSERT_NE(one.object, nullptr) << row.className.data();
        fmx::StyledView view = View(one, 120, 60, u"Text"_s, {u"A"_s, u"B"_s}, 0);
        Paint(view, QSize(120, 60));
        view.enabled = false;
        Paint(view, QSize(120, 60));
    }
    EXPECT_EQ(fmx::FindStyleRow(Set(), classlib::Schema().FindClass(u"TRectangle"_s)), nullptr);
    EXPECT_EQ(fmx::FindStyleRow(Set(), classlib::Schema().FindClass(u"TNumberBox"_s))->className,
              QLatin1String("TNumberBox"));
    EXPECT_EQ(fmx::FindStyleRow(Set(), classlib::Schema().FindClass(u"TVertScrollBox"_s))->className,
              QLatin1String("TCustomScrollBox"));
}

TEST(WindowsStyle, ContentLiesInsideTheFrames) {
    const struct {
        const char* cls;
        const char* lines;
        QMarginsF content;
    } cases[] = {
        {"TTabControl", "", {0, 26, 0, 0}},
        {"TTabControl", "    TabPosition = Bottom\n    TabHeight = 30.0\n", {0, 0, 0, 30}},
        {"TTabControl", "    TabPosition = None\n", {0, 0, 0, 0}},
        {"TExpander", "", {0, 25, 0, 0}},
        {"TGroupBox", "", {4, 20, 4, 4}},
        {"TPanel", "", {0, 0, 0, 0}},
        {"TCalloutPanel", "", {0, 11, 0, 0}},
        {"TCalloutPanel", "    CalloutPosition = Left\n    CalloutLength = 20.0\n", {20, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const OneObject one = Read(c.cls, c.lines);
        const fmx::StyleRow* row = fmx::FindStyleRow(Set(), one.object->ClassInfo());
        ASSERT_NE(row, nullptr) << c.cls;
        EXPECT_EQ(fmx::ContentMargins(*row, *one.object), c.content) << c.cls << " " << c.lines;
    }
}

TEST(WindowsStyle, ACheckedBoxShowsTheAccentMark) {
    const struct {
        const char* cls;
        const char* checked;
        QRect mark;
    } cases[] = {
        {"TCheckBox", "    IsChecked = True\n", {0, 0, 44, 24}},
        {"TRadioButton", "    IsChecked = True\n", {0, 0, 44, 24}},
        {"TSwitch", "    IsChecked = True\n", {0, 0, 44, 24}},
        {"TListBoxItem", "    ItemData.Accessory = aCheckmark\n", {96, 0, 24, 24}},
        {"TListBoxItem", "    ItemData.Accessory = Checkmark\n", {96, 0, 24, 24}},
    };
    for (const auto& c : cases) {
        const OneObject off = Read(c.cls);
        const OneObject on = Read(c.cls, c.checked);
        const int unchecked = AccentPixels(Paint(View(off, 120, 24), {120, 24}), c.mark);
        const int checked = AccentPixels(Paint(View(on, 120, 24), {120, 24}), c.mark);
        EXPECT_EQ(unchecked, 0) << c.cls;
        EXPECT_GT(checked, 8) << c.cls;
    }
}

TEST(WindowsStyle, ATreeItemWithChildrenShowsItsExpandButton) {
    const OneObject item = Read("TTreeViewItem", "    IsExpanded = True\n");
    const auto darkPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 18; ++x)
                count += qGray(image.pixel(x, y)) < 128;
        return count;
    };
    EXPECT_EQ(darkPixels(Paint(View(item, 120, 20, u"Leaf"_s), {120, 20})), 0);
    EXPECT_GT(darkPixels(Paint(View(item, 120, 20, u"Node"_s, {u"Leaf"_s}), {120, 20})), 4);
}

TEST(WindowsStyle, ADisabledButtonIsLighter) {
    const OneObject button = Read("TButton", "    Text = 'OK'\n");
    fmx::StyledView view = View(button, 80, 22, u"OK"_s);
    const double enabled = Brightness(Paint(view, {80, 22}));
    view.enabled = false;
    EXPECT_GT(Brightness(Paint(view, {80, 22})), enabled + 10);
}

TEST(WindowsStyle, ProgressBarFillsItsValuesShare) {
    const OneObject half = Read("TProgressBar", "    Value = 50.0\n");
    const QImage image = Paint(View(half, 200, 20), {200, 20});
    EXPECT_TRUE(IsAccent(image.pixel(50, 10)));
    EXPECT_TRUE(IsAccent(image.pixel(97, 10)));
    EXPECT_FALSE(IsAccent(image.pixel(103, 10)));
    EXPECT_FALSE(IsAccent(image.pixel(150, 10)));

    const OneObject range = Read("TProgressBar", "    Min = 10.0\n    Max = 20.0\n    Value = 20.0\n");
    EXPECT_TRUE(IsAccent(Paint(View(range, 200, 20), {200, 20}).pixel(195, 10)));
}

TEST(WindowsStyle, TabHeadersMarkTheActiveOne) {
    const OneObject tabs = Read("TTabControl");
    const QStringList items{u"Eins"_s, u"Zwei"_s, u"Drei"_s};
    const QImage image = Paint(View(tabs, 300, 100, QString(), items, 1), {300, 100});
    // The accent line runs along the top of the active header only.
    QList<int> accentColumns;
    for (int x = 0; x < 300; ++x)
        if (IsAccent(image.pixel(x, 0)))
            accentColumns.append(x);
    ASSERT_FALSE(accentColumns.isEmpty());
    const QFont font = fmx::TextLookOf(*tabs.object, Set()).font;
    const int first = int(std::ceil(QFontMetricsF(font).horizontalAdvance(u"Eins"_s))) + 20;
    EXPECT_EQ(accentColumns.first(), first);
    EXPECT_LT(accentColumns.last(),
              first + int(std::ceil(QFontMetricsF(font).horizontalAdvance(u"Zwei"_s))) + 20);

    const OneObject bottom = Read("TTabControl", "    TabPosition = Bottom\n");
    const QImage below = Paint(View(bottom, 300, 100, QString(), items, 0), {300, 100});
    EXPECT_TRUE(IsAccent(below.pixel(5, 99)));
    EXPECT_FALSE(IsAccent(below.pixel(5, 0)));
}

// The text settings of each version, ruled by StyledSettings: a setting it names is the style's.
TEST(WindowsStyle, TextLookFollowsStyledSettings) {
    const QString styleFamily = fmx::StyleFontFamily(u"Segoe UI"_s);
    const struct {
        const char* lines;
        QString family;
        int size;
        bool bold;
        QRgb color;
        Qt::Alignment alignment;
        bool wrap;
    } cases[] = {
        {"", styleFamily, 12, false, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
        // Delphi 10 on: TextSettings, StyledSettings without what the form sets.
        {"    TextSettings.Font.Size = 20.0\n    TextSettings.Font.Style = [fsBold]\n"
         "    TextSettings.FontColor = claRed\n    StyledSettings = [Family, Other]\n",
         styleFamily, 20, true, 0xFFFF0000, Qt::AlignLeft | Qt::AlignVCenter, true},
        // The style wins what StyledSettings still names.
        {"    TextSettings.Font.Size = 20.0\n    TextSettings.FontColor = claRed\n"
         "    StyledSettings = [Family, Size, FontColor, Other]\n",
         styleFamily, 12, false, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
        {"    TextSettings.HorzAlign = Center\n    TextSettings.VertAlign = Leading\n"
         "    TextSettings.WordWrap = True\n    StyledSettings = [Family, Size, Style, FontColor]\n",
         styleFamily, 12, false, 0xFF000000, Qt::AlignHCenter | Qt::AlignTop, true},
        // Unstored, StyledSettings leaves Other (the alignments) to the form; named, to the style.
        {"    TextSettings.HorzAlign = Center\n", styleFamily, 12, false, 0xFF000000,
         Qt::AlignHCenter | Qt::AlignVCenter, true},
        {"    TextSettings.HorzAlign = Center\n    StyledSettings = [Family, Size, Style, FontColor, "
         "Other]\n",
         styleFamily, 12, false, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
        // 10.x writes the style as StyleExt: weight Bold (7) here.
        {"    TextSettings.Font.StyleExt = {00070000000000000004000000}\n    StyledSettings = [Family, "
         "Size]\n",
         styleFamily, 12, true, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
        {"    TextSettings.Font.Family = 'Arial'\n    StyledSettings = [Size, Style, FontColor, Other]\n",
         u"Liberation Sans"_s, 12, false, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
        // A label wraps unless its text says it does not.
        {"    TextSettings.WordWrap = False\n", styleFamily, 12, false, 0xFF000000,
         Qt::AlignLeft | Qt::AlignVCenter, false},
        // XE2 and XE3: the settings on the control, no StyledSettings.
        {"    Font.Size = 16.0\n    FontColor = xFF00FF00\n    TextAlign = taTrailing\n"
         "    VertTextAlign = taTrailing\n",
         styleFamily, 16, false, 0xFF00FF00, Qt::AlignRight | Qt::AlignBottom, true},
        // XE4 to XE6: on the control, ruled by StyledSettings with the older names.
        {"    Font.Size = 16.0\n    FontColor = claRed\n    StyledSettings = [ssFamily, ssStyle, "
         "ssFontColor]\n",
         styleFamily, 16, false, 0xFF000000, Qt::AlignLeft | Qt::AlignVCenter, true},
    };
    for (const auto& c : cases) {
        const OneObject label = Read("TLabel", c.lines);
        const fmx::TextLook look = fmx::TextLookOf(*label.object, Set());
        EXPECT_EQ(look.font.family(), c.family) << c.lines;
        EXPECT_EQ(look.font.pixelSize(), c.size) << c.lines;
        EXPECT_EQ(look.font.bold(), c.bold) << c.lines;
        EXPECT_EQ(look.color.rgba(), c.color) << c.lines;
        EXPECT_EQ(look.alignment, c.alignment) << c.lines;
        EXPECT_EQ(look.wordWrap, c.wrap) << c.lines;
    }
    // A button's text is centred by its style.
    EXPECT_EQ(fmx::TextLookOf(*Read("TButton").object, Set()).alignment, Qt::AlignCenter);
}

// Segoe UI stands as Roboto, the open font nearest to its metrics, which the setup installs.
TEST(WindowsStyle, SegoeUiStandsAsItsNearestOpenFont) {
    EXPECT_EQ(fmx::StyleFontFamily(u"Segoe UI"_s), u"Roboto"_s);
    const fmx::TextLook look = fmx::TextLookOf(*Read("TLabel").object, Set());
    EXPECT_EQ(QFontInfo(look.font).family(), u"Roboto"_s);
    EXPECT_EQ(fmx::StyleFontFamily(u"Tahoma"_s), u"Tahoma"_s);
    // Its weights that Windows installs as families of their own stand as Roboto's.
    for (const char* weight : {"Segoe UI Semibold", "Segoe UI Light"}) {
        const QFontInfo info(QFont(fmx::StyleFontFamily(QString::fromUtf8(weight))));
        EXPECT_TRUE(info.family().startsWith(u"Roboto"_s)) << info.family().toStdString();
        EXPECT_FALSE(info.family().contains(u"Condensed"_s)) << info.family().toStdString();
    }

    // Segoe UI's figures, in ems: line height (ascent 2210 plus descent 514 of 2048), the mean advance
    // of the lower and of the upper case letters.
    const double segoeLine = 2724.0 / 2048, segoeLower = 0.492, segoeUpper = 0.630;
    QFont roboto(u"Roboto"_s);
    roboto.setPixelSize(1000);
    roboto.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(roboto);
    const QString lower = u"abcdefghijklmnopqrstuvwxyz"_s;
    EXPECT_NEAR((metrics.ascent() + metrics.descent()) / 1000, segoeLine, 0.02 * segoeLine);
    EXPECT_NEAR(metrics.horizontalAdvance(lower) / 26000, segoeLower, 0.03 * segoeLower);
    EXPECT_NEAR(metrics.horizontalAdvance(lower.toUpper()) / 26000, segoeUpper, 0.03 * segoeUpper);
}

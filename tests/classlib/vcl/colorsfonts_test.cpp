// VCL colours and fonts as this system shows them.
#include "classlib/classes.h"
#include "classlib/vcl/colors.h"
#include "classlib/vcl/fonts.h"
#include "classlib/vcl/vcllibrary.h"

#include <QFontInfo>
#include <gtest/gtest.h>

using namespace vcl;

TEST(VclColors, IdentifiersAndNumbers) {
    InstallVclLibrary();
    // The expected values are written RRGGBB, but a TColor number has red in its lowest byte:
    // $00FF8040 is blue FF, green 80, red 40, hence 4080FF. A top byte of FF marks a system
    // colour, in hex or as a signed decimal: -16777201 is $FF00000F and gives the same grey as
    // clBtnFace.
    const struct {
        const char* text;
        QRgb rgb;
    } cases[] = {
        {"clRed", 0xFF0000},
        {"clNavy", 0x000080},
        {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xA6CAF0},
        {"clCream", 0xFFFBF0},
        {"clMedGray", 0xA0A0A4},
        {"clWebCornflowerBlue", 0x6495ED},
        {"CLWEBORANGE", 0xFFA500},
        {"clBtnFace", 0xF0F0F0},
        {"clWindow", 0xFFFFFF},
        {"clWindowText", 0x000000},
        {"clHighlight", 0x0078D7},
        {"clInfoBk", 0xFFFFE1},
        {"clGrayText", 0x6D6D6D},
        {"clBtnShadow", 0xA0A0A0},
        {"$00FF8040", 0x4080FF},
        {"$000000FF", 0xFF0000},
        {"16711680", 0x0000FF},
        {"-16777201", 0xF0F0F0},
        {"$FF000005", 0xFFFFFF},
    };
    for (const auto& c : cases) {
        TColor color = 0;
        ASSERT_TRUE(TextToColor(QString::fromLatin1(c.text), color)) << c.text;
        // The mask drops the alpha byte, which rgb() sets to FF, so that the table can do with six
        // digits.
        EXPECT_EQ(ToQColor(color).rgb() & 0xFFFFFF, c.rgb) << c.text;
    }
    TColor color = 0;
    EXPECT_FALSE(TextToColor(QStringLiteral("clNoSuchColour"), color));
    // This number needs 33 bits and is refused rather than cut down to 32.
    EXPECT_FALSE(TextToColor(QStringLiteral("$1FFFFFFFF"), color));
    EXPECT_EQ(ToQColor(clNone).alpha(), 0);
    // clDefault has no colour of its own and takes the one the caller passes as second argument.
    EXPECT_EQ(ToQColor(clDefault, Qt::green), QColor(Qt::green));
}

TEST(VclColors, EverySchemaColourIdentifierHasAColour) {
    InstallVclLibrary();
    const classlib::TTypeInfo* type = classlib::Schema().FindType(QStringLiteral("TColor"));
    ASSERT_NE(type, nullptr);
    // Without this lower limit the loop would also pass on an empty table.
    ASSERT_GT(type->constants.size(), 150);
    for (auto it = type->constants.constBegin(); it != type->constants.constEnd(); ++it) {
        // These two name no fixed colour: clNone is transparent and clDefault depends on the
        // caller.
        if (it.value() == clNone || it.value() == clDefault)
            continue;
        EXPECT_TRUE(ToQColor(it.value()).isValid()) << it.key().toStdString();
    }
}

TEST(VclFonts, WindowsNamesMapToFontsWithTheSameMetrics) {
    // The last row shows that the lookup ignores case.
    const struct {
        const char* windowsName;
        const char* family;
    } cases[] = {
        {"Tahoma", "Tahoma"},
        {"MS Sans Serif", "MS Sans Serif"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"arial", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        const QString family = MapFontFamily(QString::fromLatin1(c.windowsName));
        EXPECT_EQ(family, QString::fromLatin1(c.family)) << c.windowsName;
        // QFontInfo tells which font Qt really uses, so a family that is not installed shows up
        // here although the mapping itself is right.
        EXPECT_EQ(QFontInfo(QFont(family)).family(), QString::fromLatin1(c.family))
            << "not installed: " << c.family;
    }
    // An unknown name stays; Qt picks the nearest installed font for it.
    EXPECT_EQ(MapFontFamily(QStringLiteral("Wingdings Extra")), QStringLiteral("Wingdings Extra"));
}

TEST(VclFonts, HeightSizeStyleAndColour) {
    InstallVclLibrary();
    const classlib::TClassInfo* fontClass = classlib::Schema().FindClass(QStringLiteral("TFont"));
    ASSERT_NE(fontClass, nullptr);
    // A negative Height is the character height in pixels, so -13 gives 13. Size is in points at
    // 96 per inch: 12 * 96 / 72 = 16, and 8 gives 10.67, rounded to 11. Where both are set, Height
    // wins: -16 with Size 8 gives 16. With nothing set the font has 11 pixels and clWindowText.
    const struct {
        std::vector<std::pair<const char*, classlib::TValue>> values;
        int pixelSize;
        bool bold, italic, underline;
        TColor color;
    } cases[] = {
        {{}, 11, false, false, false, clWindowText},
        {{{"Height", classlib::TValue::Int(-13)}}, 13, false, false, false, clWindowText},
        {{{"Size", classlib::TValue::Int(8)}}, 11, false, false, false, clWindowText},
        {{{"Size", classlib::TValue::Int(12)}}, 16, false, false, false, clWindowText},
        {{{"Height", classlib::TValue::Int(-16)}, {"Size", classlib::TValue::Int(8)}},
         16,
         false,
         false,
         false,
         clWindowText},
        {{{"Style", classlib::TValue::SetOf({QStringLiteral("fsBold"), QStringLiteral("fsUnderline")})},
          {"Color", classlib::TValue::Int(0x0000FF)}},
         11,
         true,
         false,
         true,
         0x0000FF},
        {{{"Style", classlib::TValue::SetOf({QStringLiteral("fsItalic")})}},
         11,
         false,
         true,
         false,
         clWindowText},
    };
    for (const auto& c : cases) {
        // A new object for each case keeps values set by the case before from showing through as
        // defaults.
        classlib::TPersistent font(fontClass);
        for (const auto& [name, value] : c.values)
            font.SetValue(QString::fromLatin1(name), value);
        const VclFont result = FontFromProperties(font);
        EXPECT_EQ(result.font.pixelSize(), c.pixelSize);
        EXPECT_EQ(result.font.bold(), c.bold);
        EXPECT_EQ(result.font.italic(), c.italic);
        EXPECT_EQ(result.font.underline(), c.underline);
        EXPECT_EQ(result.color, c.color);
    }
    // A positive height is the cell: the characters come out smaller (Arial's cell is 1.15 em).
    classlib::TPersistent cell(fontClass);
    cell.SetValue(QStringLiteral("Name"), classlib::TValue::Str(QStringLiteral("Arial")));
    cell.SetValue(QStringLiteral("Height"), classlib::TValue::Int(16));
    // 16 / 1.15 is about 13.9, and the limits leave room for rounding on either side.
    const int em = FontFromProperties(cell).font.pixelSize();
    EXPECT_LT(em, 16);
    EXPECT_GT(em, 10);
}

TEST(VclFonts, LinesAsFarApartAsOnWindows) {
    // 8 point Tahoma and MS Sans Serif set their lines 13 pixels apart on Windows.
    for (const char* name : {"Tahoma", "MS Sans Serif"}) {
        QFont font(MapFontFamily(QString::fromLatin1(name)));
        // 8 points are 11 pixels at 96 per inch, as in the size cases above.
        font.setPixelSize(11);
        EXPECT_EQ(LineHeight(font), 13) << name;
    }
    QFont arial(MapFontFamily(QStringLiteral("Arial")));
    arial.setPixelSize(20);
    // The cell of 1.15 em makes 23 pixels at size 20; the limit allows one less for rounding.
    EXPECT_GE(LineHeight(arial), 22);
}

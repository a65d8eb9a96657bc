#include "classlib/textencoding.h"

#include <gtest/gtest.h>

using namespace classlib;

TEST(TextEncoding, ByteOrderMarkOrValidityDecides) {
    const QString text = QStringLiteral("Caption = 'Gr\u00FC\u00DFe \u20AC'");
    const QByteArray utf8 = text.toUtf8();
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        le.append(lo).append(hi);
        be.append(hi).append(lo);
    }
    const struct {
        QByteArray bytes;
        TextEncoding encoding;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBF") + utf8, TextEncoding::Utf8Bom},
        {utf8, TextEncoding::Utf8},
        {le, TextEncoding::Utf16LE},
        {be, TextEncoding::Utf16BE},
        {QByteArray("Caption = 'Gr\xFC\xDF"
                    "e \x80'"),
         TextEncoding::Ansi},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectTextEncoding(c.bytes), c.encoding);
        EXPECT_EQ(DecodeText(c.bytes), text);
    }
}

TEST(TextEncoding, AnsiCodePageBothWays) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = DecodeAnsi(all);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0x81], QChar(0x81)); // undefined in the code page: kept as is
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(decoded[0xE9], QChar(0xE9));
    EXPECT_EQ(EncodeAnsi(decoded), all);
    EXPECT_EQ(EncodeAnsi(QStringLiteral("\u4E2D")), QByteArray("?"));
}

/*
 * Checks that file text is recognised and decoded alike by the Qt-based functions and by those in
 * the streaming namespace. A byte order mark decides the encoding, or without one whether the
 * bytes are valid UTF-8; the ANSI code page takes the rest. Qt's own decoder serves as the
 * reference for what counts as valid.
 */
#include "classlib/stdbytes.h"
#include "classlib/textencoding.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

using namespace classlib;

TEST(TextEncoding, ByteOrderMarkOrValidityDecides) {
    const QString text = QStringLiteral("Caption = 'Gr\u00FC\u00DFe \u20AC'");
    const QByteArray utf8 = text.toUtf8();
    // Both start with their byte order mark. The euro sign U+20AC then follows as AC 20 in le and
    // as 20 AC in be.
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
        // The form streams decode without Qt, to the same text.
        EXPECT_EQ(streaming::TextFileToUtf8(StdView(c.bytes)), text.toStdString());
    }
}

// Our UTF-8 decoding (used by the form streams) agrees with Qt's on what is valid and on the text.
TEST(TextEncoding, Utf8DecodingAgreesWithQt) {
    const char* const cases[] = {
        "plain",
        "\xC3\xA4",
        "\xE2\x82\xAC",
        "\xF0\x9F\x98\x80", // 1 to 4 bytes
        "\xC0\xAF",
        "\xE0\x80\xAF",     // overlong forms
        "\xED\xA0\x80",     // a surrogate
        "\xF4\x90\x80\x80", // above U+10FFFF
        "\xE2\x82",
        "a\x80"
        "b",
        "\xFF", // cut short, stray bytes
    };
    for (const char* bytes : cases) {
        // Stateless makes a sequence cut short at the end, such as E2 82, an error at once instead
        // of a rest kept for the next call.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString qt = decoder.decode(QByteArrayView(bytes));
        EXPECT_EQ(streaming::IsValidUtf8(bytes), !decoder.hasError()) << bytes;
        if (!decoder.hasError()) {
            std::u16string ours;
            streaming::AppendUtf16(ours, bytes);
            EXPECT_EQ(QString::fromStdU16String(ours), qt) << bytes;
            // Valid text must also survive the way back to the same bytes.
            std::string back;
            streaming::AppendUtf8(back, ours);
            EXPECT_EQ(back, bytes);
        }
    }
}

TEST(TextEncoding, AnsiCodePageBothWays) {
    QByteArray all;
    // Each byte value stands at its own position, so decoded[0x80] below is the character of byte
    // 0x80.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString decoded = DecodeAnsi(all);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0x81], QChar(0x81)); // undefined in the code page: kept as is
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(decoded[0xE9], QChar(0xE9));
    // The round trip covers undefined bytes as well, which works because 0x81 was decoded to
    // U+0081 and not to a replacement character.
    EXPECT_EQ(EncodeAnsi(decoded), all);
    EXPECT_EQ(EncodeAnsi(QStringLiteral("\u4E2D")), QByteArray("?"));
}

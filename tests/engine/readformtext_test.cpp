/*
 * Checks how the bytes of a form file become lines of text, or an error. Each test but the one for
 * a missing path writes its bytes to a temporary file and hands the path to ReadFormText. Text in
 * several encodings must give the same lines, while content that looks binary must be refused with
 * a read error.
 */
#include "classlib/errors.h"
#include "engine/formtext.h"
#include "tests/testsupport/tempfiles.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

QStringList Read(const QString& path) {
    TStringList text;
    ReadFormText(path, text);
    return text.ToStringList();
}

// Writes the byte order mark, then two bytes for each UTF-16 unit: U+00FC becomes FC 00 in
// little-endian order and 00 FC in big-endian.
QByteArray Utf16(const QString& s, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : s) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        bytes.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return bytes;
}

const char* const kForm = "object Form1: TForm1\r\n  Caption = 'Gr\xC3\xBC\xC3\x9F Gott'\r\nend\r\n";

} // namespace

TEST(ReadFormText, EveryEncodingGivesTheSameLines) {
    testsupport::TempFiles files;
    const QString text = QString::fromUtf8(kForm);
    const QStringList expected = {QStringLiteral("object Form1: TForm1"),
                                  QStringLiteral("  Caption = 'Gr\u00FC\u00DF Gott'"), QStringLiteral("end")};
    // In the ansi and mixed rows FC and DF stand alone, which is not valid UTF-8, so they must be
    // read as single-byte characters. The mixed row also ends one line with LF, one with CR and
    // the last with nothing.
    const std::pair<const char*, QByteArray> cases[] = {
        {"utf8.dfm", text.toUtf8()},
        {"bom.dfm", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"ansi.dfm", QByteArray("object Form1: TForm1\r\n  Caption = 'Gr\xFC\xDF Gott'\r\nend\r\n")},
        {"utf16le.dfm", Utf16(text, false)},
        {"utf16be.dfm", Utf16(text, true)},
        {"mixed.dfm", QByteArray("object Form1: TForm1\n  Caption = 'Gr\xFC\xDF Gott'\rend")},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_EQ(Read(files.Write(QString::fromLatin1(name), bytes)), expected) << name;
}

TEST(ReadFormText, KeepsIndentationCaseAndInnerBlanks) {
    testsupport::TempFiles files;
    // Of the two final line feeds the first ends "End" and the second ends an empty line, which
    // makes five lines.
    const QString path = files.Write(QStringLiteral("f.dfm"), "OBJECT F: TForm\n\t Left  =  1 \n\nEnd\n\n");
    EXPECT_EQ(Read(path), (QStringList{QStringLiteral("OBJECT F: TForm"), QStringLiteral("\t Left  =  1 "),
                                       QString(), QStringLiteral("End"), QString()}));
}

TEST(ReadFormText, AMissingFileNamesTheFile) {
    TStringList text;
    try {
        ReadFormText(QStringLiteral("/nonexistent/Unit1.dfm"), text);
        FAIL() << "no error";
    } catch (const classlib::EFOpenError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("/nonexistent/Unit1.dfm"))) << e.what();
    }
}

TEST(ReadFormText, BinaryLookingFilesGoToTheStreamReader) {
    testsupport::TempFiles files;
    // The lengths are given because the data holds zero bytes, at which a constructor without a
    // length would stop. The third literal is split so that "ABC" is not read as more digits of
    // the hex escape. The last entry is an empty file.
    for (const QByteArray& bytes : {QByteArray("TPF0\x06TForm1", 11), QByteArray("\0\0\0\0object", 10),
                                    QByteArray("\xFF\x0A\x00"
                                               "ABC\0",
                                               7),
                                    QByteArray()}) {
        TStringList text;
        EXPECT_THROW(ReadFormText(files.Write(QStringLiteral("b.dfm"), bytes), text), classlib::EReadError)
            << bytes.toHex().toStdString();
    }
}

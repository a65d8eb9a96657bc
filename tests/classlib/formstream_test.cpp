// Whole form files: the resource header, and the piecewise writers agreeing with the whole ones.
#include "classlib/errors.h"
#include "classlib/streaming/binarywriter.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/resourceheader.h"
#include "tests/classlib/streaming_support.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace classlib;
using namespace classlib::streaming;
using namespace streamingtest;

namespace {

// shift moves where the pieces end, across the length fields of the binary values.
QByteArray LargeForm(int shift = 0) {
    QByteArray text = "inherited Main: TMainForm\r\n  Caption = '" + QByteArray(shift, 'x') + "'\r\n";
    for (int i = 0; i < 20000; ++i) // about 1 MB of text: several pieces either way
        text += "  object B" + QByteArray::number(i) + ": TB\r\n    Data = {0A0B0C}\r\n  end\r\n";
    return text + "end\r\n";
}

} // namespace

TEST(FormStream, ResourceHeaderBothWays) {
    const QByteArray header = ResourceHeaderBytes("TFORM1", 0x22B);
    EXPECT_EQ(header, Bytes("\xFF\x0A\x00TFORM1\x00\x30\x10\x2B\x02\x00\x00"));
    const ResourceHeader read = ReadResHeader(header + "TPF0");
    EXPECT_EQ(read.name, QByteArray("TFORM1"));
    EXPECT_EQ(read.memoryFlags, 0x1030);
    EXPECT_EQ(read.dataSize, 0x22Bu);
    EXPECT_EQ(read.headerSize, header.size());
    const ResourceHeader byOrdinal =
        ReadResHeader(Bytes("\xFF\x0A\x00\xFF\xFF\x07\x00\x30\x10\x04\x00\x00\x00"));
    EXPECT_TRUE(byOrdinal.name.isEmpty());
    EXPECT_EQ(byOrdinal.ordinal, 7);
    EXPECT_EQ(byOrdinal.headerSize, 13);
}

TEST(FormStream, ResourceIsNamedAfterTheRootClassUpperCased) {
    EXPECT_TRUE(TextToResourceForm(QStringLiteral("object Form1: TForm1\nend"))
                    .startsWith(Bytes("\xFF\x0A\x00TFORM1\0")));
    EXPECT_TRUE(TextToResourceForm(QStringLiteral("inherited F: TFrame2 [3]\nend"))
                    .startsWith(Bytes("\xFF\x0A\x00TFRAME2\0")));
}

TEST(FormStream, PiecewiseWritersAgreeWithTheWholeOnes) {
    for (const QByteArray& text :
         {QByteArray("object A: TA\r\n  Caption = 'caf'#233\r\nend\r\n"), LargeForm()}) {
        const QByteArray whole = TextFileToResourceForm(text);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        ASSERT_TRUE(WriteTextFileAsResourceForm(text, file));
        EXPECT_EQ(file.data().toHex().toStdString(), whole.toHex().toStdString());

        QByteArray joined;
        ResourceFormToText(whole, [&](QByteArrayView piece) { joined += piece; });
        EXPECT_EQ(joined, text);
        EXPECT_EQ(ResourceFormToText(whole), QString::fromUtf8(text));
    }
}

// A piece may end anywhere, also inside the length field of a binary value that is filled in last.
TEST(FormStream, BinaryLengthSurvivesAPieceEndingInsideIt) {
    for (int before = 0; before < 12; ++before) {
        QByteArray joined;
        QByteArray buffer(8, Qt::Uninitialized); // tiny pieces
        {
            BinaryWriter writer(buffer, [&](QByteArrayView piece) { joined += piece; });
            for (int i = 0; i < before; ++i)
                writer.WriteByte(0xAA);
            writer.WriteBinaryFrom([](QByteArray& out) {
                out += "xyz";
                return qsizetype(3);
            });
            writer.WriteByte(0);
            writer.Flush();
        }
        EXPECT_EQ(joined.toHex().toStdString(),
                  (QByteArray(before, '\xAA') + Bytes("\x0A\x03\x00\x00\x00xyz\x00")).toHex().toStdString())
            << before;
    }
}

// Whole form files: the resource header, and the piecewise writers agreeing with the whole ones.
#include "classlib/errors.h"
#include "classlib/streaming/binarywriter.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/resourceheader.h"
#include "tests/classlib/streaming_support.h"

#include <gtest/gtest.h>

using namespace classlib;
using namespace classlib::streaming;
using namespace streamingtest;

namespace {

// shift moves where the pieces end, across the length fields of the binary values.
std::string LargeForm(int shift = 0) {
    // The closing quote and line break end the caption line, so each extra x moves all the text
    // behind it by one byte.
    std::string text = "inherited Main: TMainForm\r\n  Caption = '" + std::string(shift, 'x') + "'\r\n";
    for (int i = 0; i < 20000; ++i) // about 1 MB of text: several pieces either way
        text += "  object B" + std::to_string(i) + ": TB\r\n    Data = {0A0B0C}\r\n  end\r\n";
    return text + "end\r\n";
}

// One binary value of 640 KB, longer than a piece: it goes out in pieces as well.
std::string LargeBinaryForm() {
    std::string text = "object A: TA\r\n  Data = {";
    for (int row = 0; row < 20000; ++row) {
        // The line break, the indent of four and the 32 bytes to a row are the layout
        // ResourceFormToText produces; the round trip below compares the text exactly.
        text += "\r\n    ";
        for (int i = 0; i < 32; ++i) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            // Each row starts 7 higher than the one before, modulo 256: row 1 starts at 07, row 37
            // at 259 & 0xFF = 03.
            const int b = (row * 7 + i) & 0xFF;
            text += kHex[b >> 4];
            text += kHex[b & 15];
        }
    }
    return text + "}\r\nend\r\n";
}

} // namespace

TEST(FormStream, ResourceHeaderBothWays) {
    const std::string header = ResourceHeaderBytes("TFORM1", 0x22B);
    // Numbers are little-endian: the flags 0x1030 appear as 30 10 and the size 0x22B as 2B 02 00
    // 00. The name ends with a zero byte.
    EXPECT_EQ(header, Bytes("\xFF\x0A\x00TFORM1\x00\x30\x10\x2B\x02\x00\x00"));
    const ResourceHeader read = ReadResHeader(header + "TPF0");
    EXPECT_EQ(read.name, std::string("TFORM1"));
    EXPECT_EQ(read.memoryFlags, 0x1030);
    EXPECT_EQ(read.dataSize, 0x22Bu);
    EXPECT_EQ(read.headerSize, header.size());
    // Here FF FF announces a number in place of the name, 07 00. The header takes 3 bytes of type,
    // 4 of name, 2 of flags and 4 of size, 13 in all.
    const ResourceHeader byOrdinal =
        ReadResHeader(Bytes("\xFF\x0A\x00\xFF\xFF\x07\x00\x30\x10\x04\x00\x00\x00"));
    EXPECT_TRUE(byOrdinal.name.empty());
    EXPECT_EQ(byOrdinal.ordinal, 7);
    EXPECT_EQ(byOrdinal.headerSize, 13);
}

TEST(FormStream, ResourceIsNamedAfterTheRootClassUpperCased) {
    // The name comes from the class behind the colon, not from Form1.
    EXPECT_TRUE(
        TextFileToResourceForm("object Form1: TForm1\nend").starts_with(Bytes("\xFF\x0A\x00TFORM1\0")));
    EXPECT_TRUE(
        TextFileToResourceForm("inherited F: TFrame2 [3]\nend").starts_with(Bytes("\xFF\x0A\x00TFRAME2\0")));
}

TEST(FormStream, PiecewiseWritersAgreeWithTheWholeOnes) {
    for (const std::string& text :
         {std::string("object A: TA\r\n  Caption = 'caf'#233\r\nend\r\n"), LargeForm(), LargeBinaryForm()}) {
        const std::string whole = TextFileToResourceForm(text);
        std::string file;
        // The size stands ahead of the data it measures, so the piecewise writer puts out four
        // zero bytes and returns where they are and what belongs there. The caller has to fill
        // them in.
        const ResourceSizeField field =
            TextFileToResourceForm(text, [&](std::string_view piece) { file += piece; });
        ASSERT_EQ(file.compare(field.offset, 4, std::string(4, '\0')), 0);
        // Lowest byte first: a size of 0x22B would be stored as 2B 02 00 00.
        for (int i = 0; i < 4; ++i)
            file[field.offset + i] = static_cast<char>(field.size >> (8 * i));
        EXPECT_EQ(Hex(file), Hex(whole));

        std::string joined;
        ResourceFormToText(whole, [&](std::string_view piece) { joined += piece; });
        EXPECT_EQ(joined, text);
        EXPECT_EQ(ResourceFormToText(whole), text);
    }
}

// A piece may end anywhere, also inside the length field of a binary value that is filled in last.
TEST(FormStream, BinaryLengthSurvivesAPieceEndingInsideIt) {
    // The length field starts one byte after the type byte. With 4 bytes before the value it
    // covers offsets 5 to 8, across a boundary at 8.
    for (int before = 0; before < 12; ++before) {
        std::string joined;
        std::string buffer(8, '\0'); // tiny pieces
        {
            BinaryWriter writer(buffer, [&](std::string_view piece) { joined += piece; });
            for (int i = 0; i < before; ++i)
                writer.WriteByte(0xAA);
            std::string_view data = "xyz";
            // The callback may be asked for the three bytes in several portions, so it drops what
            // it has copied and the next call continues from there.
            writer.WriteBinaryFrom(3, [&](char* to, std::ptrdiff_t count) {
                data.copy(to, static_cast<std::size_t>(count));
                data.remove_prefix(static_cast<std::size_t>(count));
            });
            writer.WriteByte(0);
            // Bytes still waiting in the buffer reach joined only when they are flushed, so this
            // comes before the comparison.
            writer.Flush();
        }
        EXPECT_EQ(Hex(joined), Hex(std::string(static_cast<std::size_t>(before), '\xAA') +
                                   Bytes("\x0A\x03\x00\x00\x00xyz\x00")))
            << before;
    }
}

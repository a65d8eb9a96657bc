// Every value type of the binary stream, both ways: the text Delphi writes and the bytes it stands for.
#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "tests/classlib/streaming_support.h"

#include <gtest/gtest.h>

using namespace classlib::streaming;
using namespace streamingtest;

namespace {

// Values are checked by placing each one in the same small form, as text and as bytes, and
// converting in the directions its table entry allows. One-way entries are needed where several
// spellings or encodings share a meaning: the converter picks one of them when writing, so the
// others cannot come back unchanged. The later tests check what a single value cannot show: object
// headers, line breaking, float digits and output in pieces.
enum Direction { Both, BinaryToTextOnly, TextToBinaryOnly };

struct ValueCase {
    const char* text;   // the value as it stands after "P = "
    std::string binary; // value type byte and data
    // Entries that leave this out are checked both ways.
    Direction direction = Both;
};

// Integers take the smallest type that fits: 5 needs one byte, 1000 is E8 03 with the low byte
// first, and $FF takes two bytes because 255 exceeds the signed byte's 127. Currency is stored
// times 10000, so 1.5 is 15000, or 98 3A. The same text 'caf'#233 is written only as type 0x12 but
// also read from 0x06 and 0x14. Literals are split where a hex digit would otherwise join the
// escape before it, and Bytes keeps zeros inside them.
const ValueCase kValueCases[] = {
    {"5", Bytes("\x02\x05")},
    {"-128", Bytes("\x02\x80")},
    {"1000", Bytes("\x03\xE8\x03")},
    {"-32769", Bytes("\x04\xFF\x7F\xFF\xFF")},
    {"100000", Bytes("\x04\xA0\x86\x01\x00")},
    {"5000000000", Bytes("\x13\x00\xF2\x05\x2A\x01\x00\x00\x00")},
    {"$FF", Bytes("\x03\xFF\x00"), TextToBinaryOnly},
    {"128.000000000000000000", Bytes("\x05\x00\x00\x00\x00\x00\x00\x00\x80\x06\x40")},
    {"-0.500000000000000000", Bytes("\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFE\xBF")},
    {"0.5", Bytes("\x05\x00\x00\x00\x00\x00\x00\x00\x80\xFE\x3F"), TextToBinaryOnly},
    {"1.500000000000000000", Bytes("\x15\x00\x00\x00\x00\x00\x00\xF8\x3F"), BinaryToTextOnly}, // vaDouble
    {"1.5s", Bytes("\x0F\x00\x00\xC0\x3F")},
    {"15000c", Bytes("\x10\x98\x3A\x00\x00\x00\x00\x00\x00")}, // Currency 1.5
    // The whole 64-bit range, as a binary form may hold it.
    {"9223372036854775807c", Bytes("\x10\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F")},
    {"-9223372036854775808c", Bytes("\x10\x00\x00\x00\x00\x00\x00\x00\x80")},
    {"36230.5d", Bytes("\x11\x00\x00\x00\x00\xD0\xB0\xE1\x40")},
    {"''", Bytes("\x06\x00")},
    {"'abc'", Bytes("\x06\x03"
                    "abc")},
    {"'won'#39't'#13#10", Bytes("\x06\x07won't\r\n")},
    {"'won''t'", Bytes("\x06\x05won't"), TextToBinaryOnly},
    // Beyond ASCII Delphi's converter writes UTF-16, whatever the code page holds.
    {"'caf'#233", Bytes("\x12\x04\x00\x00\x00"
                        "c\0a\0f\0\xE9\0")},
    {"#8364", Bytes("\x12\x01\x00\x00\x00\xAC\x20")},
    {"'G'#246'l'", Bytes("\x12\x03\x00\x00\x00G\0\xF6\0l\0")},
    // An old binary form's 8-bit strings are Windows-1252.
    {"'caf'#233",
     Bytes("\x06\x04"
           "caf\xE9"),
     BinaryToTextOnly},
    {"#8364", Bytes("\x06\x01\x80"), BinaryToTextOnly},
    {"#1055#1088", Bytes("\x12\x02\x00\x00\x00\x1F\x04\x40\x04")},
    {"'caf'#233",
     Bytes("\x14\x05\x00\x00\x00"
           "caf\xC3\xA9"),
     BinaryToTextOnly},
    {"'ab'",
     Bytes("\x0C\x02\x00\x00\x00"
           "ab"),
     BinaryToTextOnly},
    {"'x' + 'y'", Bytes("\x06\x02xy"), TextToBinaryOnly},
    {"clBtnFace", Bytes("\x07\x09"
                        "clBtnFace")},
    {"DataModule1.Table1", Bytes("\x07\x12"
                                 "DataModule1.Table1")},
    {"True", Bytes("\x09")},
    {"False", Bytes("\x08")},
    {"nil", Bytes("\x0D")},
    {"TRUE", Bytes("\x09"), TextToBinaryOnly},
    {"[]", Bytes("\x0B\x00")},
    {"[akLeft, akTop]", Bytes("\x0B\x06"
                              "akLeft\x05"
                              "akTop\x00")},
    {"()", Bytes("\x01\x00")},
    {"(\r\n    1\r\n    'a')", Bytes("\x01\x02\x01\x06\x01"
                                     "a\x00")},
    {"{}", Bytes("\x0A\x00\x00\x00\x00")},
    {"{0A0B}", Bytes("\x0A\x02\x00\x00\x00\x0A\x0B")},
    {"{0a 0b}", Bytes("\x0A\x02\x00\x00\x00\x0A\x0B"), TextToBinaryOnly},
    {"<>", Bytes("\x0E\x00")},
    {"<\r\n    item\r\n      W = 1\r\n    end\r\n    item [2]\r\n    end>",
     Bytes("\x0E\x01\x01W\x02\x01\x00\x02\x02\x01\x00\x00")},
};

} // namespace

TEST(StreamingValues, EveryValueTypeBothWays) {
    for (const ValueCase& c : kValueCases) {
        // Adds the value's text to any failure below, since the loop runs all entries through the
        // same lines.
        SCOPED_TRACE(c.text);
        const std::string text = FormWithValue(c.text);
        const std::string stream = StreamWithValue(c.binary);
        // An exception fails only its own entry; the loop goes on with the next.
        try {
            if (c.direction != BinaryToTextOnly) {
                // Compared as hex pairs, because raw bytes with zeros and control characters would
                // be unreadable in a failure.
                EXPECT_EQ(Hex(ObjectTextToBinary(text)), Hex(stream));
            }
            if (c.direction != TextToBinaryOnly) {
                EXPECT_EQ(ObjectBinaryToText(stream), text);
            }
        } catch (const classlib::Exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(StreamingValues, HeadersWithKeywordsNamesAndPositions) {
    // Covers a child without a name, and a position in brackets after both an inherited and an
    // inline object.
    ExpectRoundTrip("object Form1: TForm1\r\n"
                    "  object TPage\r\n"
                    "  end\r\n"
                    "  inherited Button1: TButton [2]\r\n"
                    "    Left = 8\r\n"
                    "  end\r\n"
                    "  inline Frame1: TFrame1 [0]\r\n"
                    "  end\r\n"
                    "end\r\n");
    // The F3 byte marks the object as inherited and as having a position. The position follows as
    // an integer value: 300 does not fit one byte, so it is type 03 with 2C 01. The last two zeros
    // end the property list and the list of children.
    EXPECT_EQ(ObjectTextToBinary("inherited B: TB [300] end"), Bytes("TPF0\xF3\x03\x2C\x01\x02TB\x01"
                                                                     "B\0\0"));
    // The engine adds objects that begin with "Object"; keywords are read in any letter case.
    EXPECT_EQ(ObjectTextToBinary("OBJECT A: TA\nObject B: TB END eNd"),
              ObjectTextToBinary("object A: TA object B: TB end end"));
}

TEST(StreamingValues, LongStringsAreCutIntoChunksOf64Characters) {
    // Exactly at the limit, 64 characters still stay on the property's own line.
    const std::string exact(64, 'x');
    ExpectRoundTrip("object A: TA\r\n  P = '" + exact + "'\r\nend\r\n");
    // The 65th character forces the break: the value then starts on a line of its own, and "+"
    // joins the chunks.
    ExpectRoundTrip("object A: TA\r\n"
                    "  P = \r\n"
                    "    '" +
                    exact +
                    "' +\r\n"
                    "    'y'\r\n"
                    "end\r\n");
    // A #nnn counts as one character; list items continue one level deeper than the item.
    ExpectRoundTrip("object A: TA\r\n"
                    "  Lines.Strings = (\r\n"
                    "    \r\n"
                    "      '" +
                    std::string(60, 'x') +
                    "'#39'abc' +\r\n"
                    "      'd'\r\n"
                    "    'short')\r\n"
                    "end\r\n");
    // The length 2C 01 00 00 is 300, too long for the one-byte length of type 0x06, so the text
    // must turn back into type 0x0C. The text holds it as four chunks of 64 and one of 44. The
    // check starts from bytes, which ExpectRoundTrip does not do.
    const std::string lstring = Bytes("\x0C\x2C\x01\x00\x00") + std::string(300, 'z'); // vaLString
    EXPECT_EQ(ObjectTextToBinary(ObjectBinaryToText(StreamWithValue(lstring))), StreamWithValue(lstring));
}

TEST(StreamingValues, BinaryDataBreaksIntoRowsFrom32Bytes) {
    // 64 hex digits, that is one full row of 32 bytes.
    const std::string row(64, 'A');
    // 31 bytes, one below the limit, stay on the line of the opening brace.
    ExpectRoundTrip("object A: TA\r\n  P = {" + std::string(62, 'B') + "}\r\nend\r\n");
    ExpectRoundTrip("object A: TA\r\n  P = {\r\n    " + row + "}\r\nend\r\n");
    // Two bytes more go to a second row, and the closing brace follows them directly.
    ExpectRoundTrip("object A: TA\r\n  P = {\r\n    " + row + "\r\n    0102}\r\nend\r\n");
}

TEST(StreamingValues, FloatsAsDelphiWritesThem) {
    // Single values widened to Extended keep 16 significant digits, padded to 18 decimals.
    for (const char* text :
         {"0.300000011920929000", "45.590000152587890000", "-122.796997070312500000", "0.017156863585114480",
          "37089.037992210700000000", "2147483647.000000000000000000", "0.000000000000000000"})
        ExpectRoundTrip("object A: TA\r\n  P = " + std::string(text) + "\r\nend\r\n");
    // Suffixed values are not padded to 18 decimals. A value with c is the stored integer without
    // a point, so 123456789012345c means 12345678901.2345. The last two values show that 1E-7
    // keeps its exponent while 0.0001 is written out.
    for (const char* text : {"0.300000011920929s", "-2.5s", "1E-7d", "123456789012345c", "0.0001d"})
        ExpectRoundTrip("object A: TA\r\n  P = " + std::string(text) + "\r\nend\r\n");
}

TEST(StreamingValues, TextHandedOverInPiecesIsTheSameText) {
    std::string text = "object A: TA\r\n";
    for (int i = 0; i < 20000; ++i) // about 600 KB: several pieces
        text += "  object B" + std::to_string(i) + ": TB\r\n    Caption = 'some caption'\r\n  end\r\n";
    text += "end\r\n";
    const std::string stream = ObjectTextToBinary(text);
    std::string joined;
    int pieces = 0;
    // Pieces are appended in the order they arrive, and copied at once, as a string_view does not
    // own its characters.
    ObjectBinaryToText(stream, 0, [&](std::string_view piece) {
        joined += piece;
        ++pieces;
    });
    // Without this check, output handed over in a single piece would pass and the joining would go
    // untested.
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(joined, text);
    // The overload that returns the whole text must agree with the joined pieces.
    EXPECT_EQ(ObjectBinaryToText(stream), text);
}

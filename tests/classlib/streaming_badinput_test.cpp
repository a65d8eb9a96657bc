// Malformed streams and text fail with a clean class library error that says where: an offset for
// binary, a line for text. Never a crash, a hang or an allocation the input does not pay for.
#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/resourceheader.h"
#include "tests/classlib/streaming_support.h"

#include <gtest/gtest.h>

using namespace classlib;
using namespace classlib::streaming;
using namespace streamingtest;

namespace {

// Runs convert and passes only if it throws Error with exactly this message. Error comes first in
// the template list, so callers name it and Fn is deduced from the lambda. Failures are reported
// without ending the test, so a table loop goes on to its next case, with label telling which one
// failed.
template <class Error, class Fn>
void ExpectError(Fn&& convert, const std::string& message, const char* label) {
    try {
        convert();
        // Reached only when convert returns normally, so malformed input that is quietly accepted
        // counts as a failure too.
        ADD_FAILURE() << label << ": no error";
    } catch (const Error& e) {
        // The whole text is compared, so the offset or line number inside the message is part of
        // what is tested.
        EXPECT_EQ(std::string(e.what()), message) << label;
    } catch (const std::exception& e) {
        // Has to stay behind the handler for Error, which is itself a standard exception: handlers
        // are tried in order, and this one would otherwise take the expected errors as well.
        ADD_FAILURE() << label << ": wrong error type: " << e.what();
    }
}

} // namespace

// Offsets are zero-based and count the signature. A length that is too large is reported at the
// byte after the length field: in TPF0 05 TFo the length byte is at 4 and the error names 5. A
// value cut short is reported where its data begins, so the truncated integer gives 12, although
// the input ends at 14.
TEST(StreamingBadInput, BinaryStreamsNameTheOffset) {
    // Nine bytes: signature 0 to 3, class name 4 to 6, object name 7 and 8. Whatever a case
    // appends therefore starts at offset 9, and with a one-letter property name its value type is
    // at 11. The literal is split because the A would otherwise be read as another hex digit of
    // \x01.
    const std::string form = Bytes("TPF0\x02TA\x01"
                                   "A");
    // The long string's length is chosen for its sum: 16 + 4294967280 is 2^32, which wraps to 0 in
    // 32 bits and would slip through a bounds check done at that width. For the nesting limit, the
    // lists start at offset 11 and 11 + 256 gives 267; the objects take four bytes each, so the
    // 257th starts at 4 + 256 * 4 = 1028.
    const struct {
        const char* label;
        std::string stream;
        const char* message;
    } cases[] = {
        {"empty", std::string(), "Invalid stream format: no \"TPF0\" signature at offset 0"},
        {"wrong signature",
         Bytes("TPF1\x02TA\x01"
               "A\0\0"),
         "Invalid stream format: no \"TPF0\" signature at offset 0"},
        {"truncated in the class name", Bytes("TPF0\x05TFo"),
         "Invalid stream format: length 5 runs past the end of the stream at offset 5"},
        {"truncated after the header", form, "Invalid stream format: unexpected end of stream at offset 9"},
        {"truncated integer", form + Bytes("\x01P\x04\x01\x02"),
         "Invalid stream format: unexpected end of stream at offset 12"},
        {"long string past the end",
         form + Bytes("\x01P\x0C\xF0\xFF\xFF\xFF"
                      "abc"),
         "Invalid stream format: length 4294967280 runs past the end of the stream at offset 16"},
        {"wide string past the end",
         form + Bytes("\x01P\x12\xFF\xFF\xFF\x7F"
                      "ab"),
         "Invalid stream format: length 2147483647 runs past the end of the stream at offset 16"},
        {"binary past the end",
         form + Bytes("\x01P\x0A\x10\x00\x00\x00"
                      "ab"),
         "Invalid stream format: length 16 runs past the end of the stream at offset 16"},
        {"unknown value type", form + Bytes("\x01P\x63\0\0"),
         "Invalid stream format: unknown value type 99 at offset 11"},
        {"value missing", form + Bytes("\x01P\0\0"),
         "Invalid stream format: unknown value type 0 at offset 11"},
        {"unterminated set",
         form + Bytes("\x01P\x0B\x01"
                      "a"),
         "Invalid stream format: unexpected end of stream at offset 14"},
        {"collection item without list", form + Bytes("\x01P\x0E\x02\x01\x09"),
         "Invalid stream format: collection item expected at offset 14"},
        {"child position not an integer", Bytes("TPF0\xF2\x06\x00"),
         "Invalid stream format: integer expected at offset 5"},
        {"deep lists", form + "\x01P" + std::string(100000, '\x01'),
         "Invalid stream format: nesting deeper than 256 levels at offset 267"},
        {"deep objects", "TPF0" + Repeated(Bytes("\x01T\0\0"), 1000), // class T, no name, no properties
         "Invalid stream format: nesting deeper than 256 levels at offset 1028"},
    };
    for (const auto& c : cases)
        ExpectError<EReadError>([&] { ObjectBinaryToText(c.stream); }, c.message, c.label);
}

TEST(StreamingBadInput, ResourceHeaders) {
    // In the cases named "A", the type takes offsets 1 and 2, the name with its zero 3 and 4, the
    // bytes 30 10 follow at 5, the size at 7 and the stream at 11. The last case thus has its
    // length byte at 15 and its error at 16, not at 5 as in the bare stream.
    const struct {
        const char* label;
        std::string file;
        const char* message;
    } cases[] = {
        {"text", std::string("object A: TA end"), "Invalid stream format: no resource header at offset 0"},
        {"empty file", std::string(), "The file is empty"},
        {"bare stream, cut short", Bytes("TPF0\x05TF"),
         "Invalid stream format: length 5 runs past the end of the stream at offset 5"},
        {"not RCDATA",
         Bytes("\xFF\x03\x00"
               "A\0\x30\x10\0\0\0\0"),
         "Invalid stream format: resource type is not RCDATA at offset 1"},
        {"half an ordinal", Bytes("\xFF\x0A\x00\xFF\x07\x00\x30\x10\0\0\0\0"),
         "Invalid stream format: resource name is neither text nor an ordinal at offset 3"},
        {"unterminated name", Bytes("\xFF\x0A\x00TFORM1"),
         "Invalid stream format: unterminated resource name at offset 3"},
        {"truncated size",
         Bytes("\xFF\x0A\x00"
               "A\0\x30\x10\x02"),
         "Invalid stream format: unexpected end of stream at offset 7"},
        {"no signature after the header",
         Bytes("\xFF\x0A\x00"
               "A\0\x30\x10\0\0\0\0TPF1"),
         "Invalid stream format: no \"TPF0\" signature at offset 11"},
        {"stream offsets count from the file start",
         Bytes("\xFF\x0A\x00"
               "A\0\x30\x10\0\0\0\0TPF0\x05TF"),
         "Invalid stream format: length 5 runs past the end of the stream at offset 16"},
    };
    for (const auto& c : cases)
        ExpectError<EReadError>([&] { ResourceFormToText(c.file); }, c.message, c.label);
}

TEST(StreamingBadInput, BareStreamReadsAsOneBehindItsHeader) {
    // Free Pascal's converter writes forms so, and a program holds each form so as its resource.
    const std::string stream = Bytes("TPF0\x02TA\x01"
                                     "A\0\0");
    const std::string withHeader = ResourceHeaderBytes("TA", std::uint32_t(stream.size())) + stream;
    EXPECT_EQ(ResourceFormToText(stream), ResourceFormToText(withHeader));
    // Pins the text itself, since the comparison above would also hold if both readings were wrong
    // in the same way.
    EXPECT_EQ(ResourceFormToText(stream), "object A: TA\r\nend\r\n");
}

TEST(StreamingBadInput, TextNamesTheLine) {
    const struct {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"", 1, "Line 1: 'object' expected"},
        {"form A: TA\nend", 1, "Line 1: 'object' expected"},
        {"object A: TA\n  P = 'abc\nend\n", 2, "Line 2: Unterminated string"},
        {"object A: TA\n  P 5\nend\n", 2, "Line 2: '=' expected"},
        {"object A: TA\n  P = 1\n", 3, "Line 3: 'end' expected"},
        {"object A: TA\n  P = (1\n  2\n", 4, "Line 4: ')' expected"},
        {"object A: TA\n  P = {0A0B\n", 3, "Line 3: '}' expected"},
        {"object A: TA\n  P = {0A0}\nend", 2, "Line 2: Invalid binary value"},
        {"object A: TA\n  P = {0G}\nend", 2, "Line 2: Invalid binary value"},
        {"object A: TA\n  P = <\n    item\n      W = 1\n", 5, "Line 5: 'end' expected"},
        {"object A: TA\n  P = <\n    entry\n", 3, "Line 3: 'item' expected"},
        {"object A: TA\n  P = [a, b\nend", 3, "Line 3: ',' expected"},
        {"object A: TA\n  P = 'a' +\nend", 3, "Line 3: String expected"},
        {"object A: TA\n  P = #\nend", 2, "Line 2: Invalid character code"},
        {"object A: TA\n  P = #70000\nend", 2, "Line 2: Invalid character code"},
        {"object A: TA\n  P = 99999999999999999999\nend", 2, "Line 2: Integer out of range"},
        {"object A: TA\n  P = 1E99999\nend", 2, "Line 2: Invalid floating point number"},
        {"object A: TA\n  P = =\nend", 2, "Line 2: Invalid property value"},
        {"object A: TA\n  P = -401E280s\nend", 2, "Line 2: Single value out of range"},
        {"object A: TA\n  P = 1E400d\nend", 2, "Line 2: Date value out of range"},
        {"object A: TA\n  P = 1E19c\nend", 2, "Line 2: Currency value out of range"},
        {"object A: TA [x]\nend", 1, "Line 1: Integer expected"},
        {"object A:\nend", 2, "Line 2: 'end' expected"},
    };
    for (const auto& c : cases) {
        // Written out instead of using ExpectError because line() is checked besides the message.
        // An exception of another type is not caught here and ends the test at that case.
        try {
            ObjectTextToBinary(std::string(c.text));
            ADD_FAILURE() << c.text << ": no error";
        } catch (const EParserError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
            EXPECT_EQ(e.line(), c.line) << c.text;
        }
    }
}

// The limits are tested from just above or far above. The class name has 1 + 239 = 240 characters,
// one too many: 240 is 0xF0, the first length byte that a reader would take for an object's flags.
TEST(StreamingBadInput, DeepTextNestingAndLongNames) {
    ExpectError<EParserError>([] { ObjectTextToBinary("object A: TA\n  P = " + std::string(100000, '(')); },
                              "Line 2: Nesting deeper than 256 levels", "deep lists");
    // One object header per line and no end, so each line nests one level deeper and the 257th is
    // the first beyond the limit.
    std::string objects;
    for (int i = 0; i < 1000; ++i)
        objects += "object A: TA\n";
    ExpectError<EParserError>([&] { ObjectTextToBinary(objects); },
                              "Line 257: Nesting deeper than 256 levels", "deep objects");
    ExpectError<EParserError>([] { ObjectTextToBinary("object A" + std::string(300, 'x') + ": T\nend"); },
                              "Line 1: Name longer than 255 characters", "long object name");
    // Found by the text fuzzer: a class name of 245 characters came back as flags byte 0xF5.
    ExpectError<EParserError>([] { ObjectTextToBinary("object A: T" + std::string(239, 'x') + "\nend"); },
                              "Line 1: Class name longer than 239 characters", "long class name");
}

/*
 * Builds small forms as text and as bytes, prints bytes as hex and checks the round trip.
 * FormWithValue and StreamWithValue put a value into the same form, so a test can compare the
 * conversion of one with the other.
 */
#include "tests/classlib/streaming_support.h"

#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <gtest/gtest.h>

namespace streamingtest {

using namespace classlib::streaming;

std::string Repeated(const std::string& bytes, int count) {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += bytes;
    return result;
}

std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (char c : bytes) {
        if (!hex.empty())
            hex += ' ';
        // Without the cast a byte from 0x80 up could be negative as a char and index before the
        // table.
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

void ExpectRoundTrip(std::string_view text, std::source_location where) {
    SCOPED_TRACE(testing::Message() << "round trip called from line " << where.line());
    try {
        EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(text)), std::string(text));
    } catch (const classlib::Exception& e) {
        ADD_FAILURE() << e.what();
    }
}

std::string FormWithValue(std::string_view value) {
    return "object A: TA\r\n  P = " + std::string(value) + "\r\nend\r\n";
}

std::string StreamWithValue(const std::string& valueBytes) {
    // The value completes property P; the two zeros after it end the property list and the list of
    // children.
    return Bytes("TPF0\x02TA\x01"
                 "A\x01P") +
           valueBytes + Bytes("\0\0");
}

} // namespace streamingtest

#include "tests/classlib/streaming_support.h"

#include "classlib/errors.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <gtest/gtest.h>

namespace streamingtest {

using namespace classlib::streaming;

void ExpectRoundTrip(std::string_view text, std::source_location where) {
    SCOPED_TRACE(testing::Message() << "round trip called from line " << where.line());
    const QByteArrayView input(text.data(), static_cast<qsizetype>(text.size()));
    try {
        EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(input)).toStdString(), std::string(text));
    } catch (const classlib::Exception& e) {
        ADD_FAILURE() << e.what();
    }
}

QByteArray FormWithValue(std::string_view value) {
    return "object A: TA\r\n  P = " + QByteArray(value.data(), static_cast<qsizetype>(value.size())) +
           "\r\nend\r\n";
}

QByteArray StreamWithValue(const QByteArray& valueBytes) {
    return Bytes("TPF0\x02TA\x01"
                 "A\x01P") +
           valueBytes + Bytes("\0\0");
}

} // namespace streamingtest

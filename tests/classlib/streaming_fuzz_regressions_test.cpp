// Inputs the fuzz targets (fuzz/) once failed on, replayed with the same checks. One folder per
// target under data/fuzz/; a file's name says what went wrong.
#include "classlib/errors.h"
#include "classlib/streaming/floattext.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "tests/testsupport/corpus.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace classlib::streaming;

namespace {

// A missing folder lists no entries and a file that cannot be opened is passed over, so a wrong
// path shows only as an empty result. The callers assert that the result is not empty, as their
// loops would otherwise pass without checking anything.
std::vector<std::pair<QString, std::string>> Inputs(const QString& target) {
    const QDir dir(testsupport::SourceDir() + QStringLiteral("/tests/classlib/data/fuzz/") + target);
    std::vector<std::pair<QString, std::string>> inputs;
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            inputs.emplace_back(name, file.readAll());
    }
    return inputs;
}

} // namespace

TEST(StreamingFuzzRegressions, TextToBinaryReachesAFixedPoint) {
    const auto inputs = Inputs(QStringLiteral("text_to_binary"));
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, text] : inputs) {
        try {
            // The input itself is no yardstick, since valid text may be spelled in a way the
            // writer does not use, such as $FF for 255. Only the written form has to reproduce
            // itself. Refusing the input with EParserError is accepted too.
            const std::string once = ObjectBinaryToText(ObjectTextToBinary(text));
            EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(once)), once) << name.toStdString();
        } catch (const classlib::EParserError&) {
        }
    }
}

TEST(StreamingFuzzRegressions, BinaryToTextEndsCleanly) {
    const auto inputs = Inputs(QStringLiteral("binary_to_text"));
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        try {
            // The inputs are stored without the signature. The text is discarded: what counts is
            // that the call returns or throws EReadError, as another exception would fail the
            // test.
            ObjectBinaryToText("TPF0" + bytes);
        } catch (const classlib::EReadError&) {
        }
    }
}

// The two float faults behind the regressions, each on its own.
TEST(StreamingFuzzRegressions, FloatTextDoesNotDependOnEarlierCalls) {
    EXPECT_EQ(ParseFloat("40000000000.5"), 40000000000.5L);
    // The view passed on covers only "40", but the d and more text follow it in memory. A
    // string_view has no terminator, so the parser must stop at its length.
    const std::string_view followed = "40d\r\n  th = 153";
    EXPECT_EQ(ParseFloat(followed.substr(0, 2)), 40.0L);
    // In plain digits 1e4000 would need 4001 places before the point; the limit of 40 characters
    // rules that out.
    for (long double value : {40.0L, 3.99e-16L, 1e-4000L, 1e4000L, 123.456L}) {
        std::string text;
        AppendFixedFloat(text, value);
        EXPECT_LE(text.size(), 40u) << text;
    }
}

// The one wording of a load's error lines and of an exception's text.
#include "classlib/errors.h"
#include "engine/errorlines.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;

namespace {

QString S(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// The mark is the exact start "Fehler: ", blank included and case respected. "Fehler:x" lacks the
// blank, "fehler: klein" differs in case, and "TFehlerAnzeige" has the word inside a class name.
TEST(ErrorLines, AnErrorLineIsRecognisedAmongTheClasses) {
    EXPECT_EQ(ErrorLine(S("Line 4: Ungültiger Wert")), S("Fehler: Line 4: Ungültiger Wert"));
    const struct {
        const char* entry;
        bool error;
    } cases[] = {
        {"Fehler: VCLGrids.so: plug-in skipped", true},
        {"Fehler: ", true},
        {"TJvEdit", false},
        {"TFehlerAnzeige", false},
        {"Fehler:x", false},
        {"fehler: klein", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsErrorLine(S(c.entry)), c.error) << c.entry;
    // An empty message must still give a line that is told apart from a class name.
    EXPECT_TRUE(IsErrorLine(ErrorLine(QString())));
}

TEST(ErrorLines, AnExceptionGivesItsMessage) {
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(classlib::EReadError(S("Ungültiger Stream")))),
              S("Ungültiger Stream"));
    // The umlaut comes through only if the bytes of what() are read as UTF-8.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::runtime_error("Grenze überschritten"))),
              S("Grenze überschritten"));
    // An int can be thrown but carries no message, so a fixed text stands in.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), S("unknown error"));
}

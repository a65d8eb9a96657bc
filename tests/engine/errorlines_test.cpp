// The one wording of a load's error lines and of an exception's text.
#include "classlib/errors.h"
#include "engine/errorlines.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;

namespace {

using namespace Qt::Literals::StringLiterals;

} // namespace

TEST(ErrorLines, AnErrorLineIsRecognisedAmongTheClasses) {
    EXPECT_EQ(ErrorLine(u"Line 4: Ungültiger Wert"_s), u"Fehler: Line 4: Ungültiger Wert"_s);
    // The prefix counts only at the very start, in this exact case and with its blank, so
    // "Fehler:x", "fehler: klein" and a class name that merely contains the word all stay class
    // entries.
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
        EXPECT_EQ(IsErrorLine(QString::fromUtf8(c.entry)), c.error) << c.entry;
    // A line made from an empty message must still be recognised as an error.
    EXPECT_TRUE(IsErrorLine(ErrorLine(QString())));
}

TEST(ErrorLines, AnExceptionGivesItsMessage) {
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(classlib::EReadError(u"Ungültiger Stream"_s))),
              u"Ungültiger Stream"_s);
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::runtime_error("Grenze überschritten"))),
              u"Grenze überschritten"_s);
    // A thrown int carries no message, so a fixed text takes its place.
    EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), u"unknown error"_s);
}

// The title rule of the host link: which path a host window's title announces, once per title.

#include "support/hostlink.h"

#include <gtest/gtest.h>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace {

// Titles given in turn to one list of taken titles, with the path each gives.
struct TitleCase {
    const char16_t* title;
    const char16_t* path;
};

// Each step builds on the ones before it: a title seen once gives nothing again.
constexpr TitleCase kSteps[] = {
    {u"Datei: C:\\a\\b.fmx", u"C:\\a\\b.fmx"},               // the blank after the colon removed
    {u"Datei: C:\\a\\b.fmx", u""},                           // the same title again: taken
    {u"DATEI: C:\\A\\B.FMX", u""},                           // letter case does not count
    {u"Öffnen: C:\\a\\b.fmx", u"C:\\a\\b.fmx"},              // another text before the colon: shown again
    {u"C:\\a\\b.fmx", u"\\a\\b.fmx"},                        // a drive letter's colon is the first colon
    {u"  /home/u/Main.fmx \t", u"/home/u/Main.fmx"},         // no colon: the whole title, trimmed
    {u"  /HOME/U/MAIN.FMX \t", u""},                         // ... and taken
    {u":/p/Unit1.fmx", u"/p/Unit1.fmx"},                     // an empty text before the colon
    {u"Datei:\t\u0001/p/a.fmx\r\n\u007f", u"/p/a.fmx"},      // control characters at the ends
    {u"Datei: /p/mid\u0007dle.fmx", u"/p/mid\u0007dle.fmx"}, // ... but not inside
    {u"Host: /p/a: b.fmx ", u"/p/a: b.fmx"},                 // the path may hold colons
    {u"", u""},                                              // an empty title
    {u"Datei:   ", u""},                                     // a blank path
};

TEST(HostTitlesTest, EachTitleGivesItsPathOnceWithoutRegardToLetterCase) {
    support::THostTitles titles;
    for (const TitleCase& step : kSteps) {
        const QString title = QString::fromUtf16(step.title);
        EXPECT_EQ(titles.Take(title), QString::fromUtf16(step.path)) << qPrintable(title);
        EXPECT_TRUE(titles.IsTaken(title)) << qPrintable(title);
    }
    // Added only when absent: each title once (three of the steps repeat one), in the order first seen.
    EXPECT_EQ(titles.Titles().size(), qsizetype(std::size(kSteps)) - 3);
    EXPECT_EQ(titles.Titles().front(), u"Datei: C:\\a\\b.fmx"_s);
}

TEST(HostTitlesTest, ATitleIsReadUpTo254Characters) {
    support::THostTitles titles;
    const QString head = u"Datei: /"_s + QString(246, u'x');
    ASSERT_EQ(head.size(), support::kHostTitleLength);
    // What lies beyond the 254th character is never read: titles that differ only there are one.
    EXPECT_EQ(titles.Take(head + u"/one.fmx"_s), head.mid(7));
    EXPECT_EQ(titles.Take(head + u"/two.fmx"_s), QString());
    EXPECT_EQ(titles.Titles(), QStringList{head});
}

TEST(HostTitlesTest, TrimmingTakesBlanksAndControlCharactersOnly) {
    EXPECT_EQ(support::TrimBlanksAndControls(u"\u0001 \u001f\u0085 a b \u009f\u007f"), u"a b"_s);
    // Other spaces are part of the path (a no-break space may end a file name).
    EXPECT_EQ(support::TrimBlanksAndControls(u"\u00a0a\u00a0"), u"\u00a0a\u00a0"_s);
    EXPECT_EQ(support::PathOfHostTitle(u"no colon here "), u"no colon here"_s);
}

} // namespace

// A binary form whose bytes are damaged is read as far as it is intact: what each object held before
// the damage stays, the reading finds its feet at the next plausible property or object, and each
// place of damage is named with its object, its property and its offsets.
#include "classlib/errors.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/streaming/resourceheader.h"
#include "tests/classlib/streaming_support.h"

#include <functional>
#include <gtest/gtest.h>

using namespace classlib;
using namespace classlib::streaming;
using namespace streamingtest;

namespace {

// Lines joined with LF, as the salvaging reading is asked to write them here.
std::string Lines(std::initializer_list<const char*> lines) {
    // The last line gets its LF too, so the result can be compared with a whole converted form.
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + '\n';
    return text;
}

// The intact form that the tests damage. Left and Caption stand in several objects, so a search
// for them in the stream finds the root's, which comes first; TLabel, Width and TabOrder occur
// once and lead into a child. The stream has 199 bytes, with the length byte of the root's class
// name at offset 4.
const std::string kForm = Lines({
    "object Form1: TForm1",
    "  Left = 8",
    "  Caption = 'Hello world'",
    "  Font.Name = 'MS Sans Serif'",
    "  Font.Style = [fsBold]",
    "  PixelsPerInch = 96",
    "  object Label1: TLabel",
    "    Left = 8",
    "    Caption = 'First'",
    "    Width = 40",
    "  end",
    "  object Edit1: TEdit",
    "    Left = 16",
    "    Text = 'Second'",
    "    TabOrder = 1",
    "  end",
    "end",
});

// Converts anew on each call, so a test can damage its own copy while another call still gives the
// intact bytes for counting offsets.
std::string Stream() {
    return ObjectTextToBinary(kForm);
}

// Where text first stands in stream (the test's forms hold each such text once).
std::size_t At(const std::string& stream, std::string_view text) {
    // A miss is reported with EXPECT because gtest's ASSERT macros return without a value and
    // cannot stand in a function that returns one.
    const std::size_t at = stream.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    return at;
}

} // namespace

TEST(StreamingSalvage, DamagedStreamsKeepWhatIsIntactAndNameTheDamage) {
    const struct {
        const char* label;
        // Changes the stream in place. Four cases overwrite a single byte and one cuts off the
        // end, so the bytes that remain keep their offsets.
        std::function<void(std::string&)> damage;
        std::string text; // what the salvaging reading gives
        // Takes the intact stream because the damage can destroy the very text that At looks for:
        // one case overwrites part of TLabel, another cuts TabOrder away.
        std::function<std::vector<std::string>(const std::string&)> messages; // offsets in the intact one
        std::vector<int> lines;
    } cases[] = {
        {"a string length cut short in the root: the rest of its properties and its objects stay",
         [](std::string& s) { s[At(s, "MS Sans") - 1] = 10; }, // "MS Sans Se", then "rif" as a name
         Lines({"object Form1: TForm1", "  Left = 8", "  Caption = 'Hello world'",
                "  Font.Name = 'MS Sans Se'", "  Font.Style = [fsBold]", "  PixelsPerInch = 96",
                "  object Label1: TLabel", "    Left = 8", "    Caption = 'First'", "    Width = 40", "  end",
                "  object Edit1: TEdit", "    Left = 16", "    Text = 'Second'", "    TabOrder = 1", "  end",
                "end"}),
         [](const std::string& s) {
             // The length falls from 13 to 10, so the string ends early but is kept, and the
             // message says "after Font.Name". The next byte, the "r" at offset 67, stands where a
             // name's length belongs. Reading resumes at offset 70, the length byte of Font.Style;
             // the -1 steps back from the name's first letter to that byte.
             return std::vector<std::string>{
                 "The stream is damaged in Form1 after Font.Name: Invalid stream format: property name "
                 "expected at offset " +
                 std::to_string(At(s, "MS Sans") + 10) + "; read on at offset " +
                 std::to_string(At(s, "Font.Style") - 1)};
         },
         {5}},
        {"a value of unknown type in a child: that property goes, its siblings and the next object stay",
         [](std::string& s) {
             // At finds the string's length byte, so one before it is the value type byte. The
             // literal is split because "\x05F" would be read as a single hex escape.
             s[At(s, "\x05"
                     "First") -
               1] = 0x63;
         },
         Lines({"object Form1: TForm1", "  Left = 8", "  Caption = 'Hello world'",
                "  Font.Name = 'MS Sans Serif'", "  Font.Style = [fsBold]", "  PixelsPerInch = 96",
                "  object Label1: TLabel", "    Left = 8", "    Width = 40", "  end", "  object Edit1: TEdit",
                "    Left = 16", "    Text = 'Second'", "    TabOrder = 1", "  end", "end"}),
         [](const std::string& s) {
             // 0x63 is 99 in decimal, as the message shows it. The bad type byte is at offset 136
             // and reading resumes at 143, the length byte of Width, so the string's length and
             // letters are passed over. Here the value itself failed, so the property is named
             // without "after".
             return std::vector<std::string>{
                 "The stream is damaged in Label1.Caption: Invalid stream format: unknown value type 99 at "
                 "offset " +
                 std::to_string(At(s, "\x05"
                                      "First") -
                                1) +
                 "; read on at offset " + std::to_string(At(s, "Width") - 1)};
         },
         {9}},
        {"a bad value in the root's first property: it goes, the root's others and its objects stay",
         [](std::string& s) { s[At(s, "Left") + 4] = 0x30; },
         Lines({"object Form1: TForm1", "  Caption = 'Hello world'", "  Font.Name = 'MS Sans Serif'",
                "  Font.Style = [fsBold]", "  PixelsPerInch = 96", "  object Label1: TLabel", "    Left = 8",
                "    Caption = 'First'", "    Width = 40", "  end", "  object Edit1: TEdit", "    Left = 16",
                "    Text = 'Second'", "    TabOrder = 1", "  end", "end"}),
         [](const std::string& s) {
             // The type byte follows the four letters of Left, at offset 22, and 0x30 is 48. Its
             // old data byte at 23 is skipped and reading resumes at 24, the length byte of the
             // root's Caption.
             return std::vector<std::string>{"The stream is damaged in Form1.Left: Invalid stream format: "
                                             "unknown value type 48 at offset " +
                                             std::to_string(At(s, "Left") + 4) + "; read on at offset " +
                                             std::to_string(At(s, "Caption") - 1)};
         },
         {2}},
        {"a child's class name that is no name: that object goes, the next stays",
         [](std::string& s) { s[At(s, "TLabel") + 1] = '\x01'; },
         Lines({"object Form1: TForm1", "  Left = 8", "  Caption = 'Hello world'",
                "  Font.Name = 'MS Sans Serif'", "  Font.Style = [fsBold]", "  PixelsPerInch = 96",
                "  object Edit1: TEdit", "    Left = 16", "    Text = 'Second'", "    TabOrder = 1", "  end",
                "end"}),
         [](const std::string& s) {
             // The class name becomes "T", a control byte and "abel". The message names Form1, as
             // the child has no readable header of its own, and the offset is that of the class
             // name's length byte. Label1's properties must not slip into Form1: reading resumes
             // only at the length byte of TEdit.
             return std::vector<std::string>{
                 "The stream is damaged in Form1: Invalid stream format: class name "
                 "expected at offset " +
                 std::to_string(At(s, "TLabel") - 1) + "; read on at offset " +
                 std::to_string(At(s, "TEdit") - 1)};
         },
         {7}},
        {"a stream cut inside an object: what was read stays, every open object is closed",
         [](std::string& s) { s.resize(At(s, "TabOrder") - 1); },
         Lines({"object Form1: TForm1", "  Left = 8", "  Caption = 'Hello world'",
                "  Font.Name = 'MS Sans Serif'", "  Font.Style = [fsBold]", "  PixelsPerInch = 96",
                "  object Label1: TLabel", "    Left = 8", "    Caption = 'First'", "    Width = 40", "  end",
                "  object Edit1: TEdit", "    Left = 16", "    Text = 'Second'", "  end", "end"}),
         [](const std::string& s) {
             return std::vector<std::string>{
                 "The stream is damaged in Edit1 after Text: Invalid stream format: "
                 "unexpected end of stream at offset " +
                 std::to_string(At(s, "TabOrder") - 1) + "; nothing after it could be read"};
         },
         {15}},
    };
    for (const auto& c : cases) {
        std::string stream = Stream();
        c.damage(stream);
        std::vector<StreamDamage> damage;
        // LF is asked for because the expected texts come from Lines; the overload without this
        // argument is used by the tests below.
        const std::string text = ResourceFormToText(stream, damage, LineEnds::Lf);
        EXPECT_EQ(text, c.text) << c.label;
        std::vector<std::string> messages;
        std::vector<int> lines;
        // Two plain lists let gtest compare and print them whole, so one report too many or too
        // few fails as well as a wrong one.
        for (const StreamDamage& place : damage) {
            messages.push_back(place.message);
            lines.push_back(place.line);
        }
        // A fresh stream is passed here, since the local one is already damaged.
        EXPECT_EQ(messages, c.messages(Stream())) << c.label;
        EXPECT_EQ(lines, c.lines) << c.label;
        EXPECT_NO_THROW(ObjectTextToBinary(text)) << c.label << ": the text reads again";
        // The fast reading refuses the damaged stream, or passes a name that is none on to the text,
        // whose parser refuses it.
        EXPECT_ANY_THROW(ObjectTextToBinary(ResourceFormToText(stream))) << c.label;
    }
}

TEST(StreamingSalvage, OffsetsCountFromTheFileStartBehindAResourceHeader) {
    std::string stream = Stream();
    // The same damage as in the unknown value type case above: the type byte of Label1's Caption.
    stream[At(stream, "\x05"
                      "First") -
           1] = 0x63;
    // The header is built from the stream's size, which the damage leaves as it was because it
    // replaces a byte and adds none.
    const std::string header = ResourceHeaderBytes("TFORM1", static_cast<std::uint32_t>(stream.size()));
    std::vector<StreamDamage> damage;
    ResourceFormToText(header + stream, damage);
    // ASSERT stops the test here, as damage[0] below needs an element.
    ASSERT_EQ(damage.size(), 1u);
    // The closing ";" ties the match to the place of damage: it keeps a longer number with the
    // same first digits from matching, and the "read on at offset" number ends the message without
    // one.
    EXPECT_NE(damage[0].message.find("at offset " +
                                     std::to_string(header.size() +
                                                    At(stream, "\x05"
                                                               "First") -
                                                    1) +
                                     ";"),
              std::string::npos)
        << damage[0].message;
}

TEST(StreamingSalvage, IntactStreamsReadAsTheStrictReadingReadsThem) {
    // Both readings below use the default line ends, so the texts must agree byte for byte.
    std::vector<StreamDamage> damage;
    EXPECT_EQ(ResourceFormToText(Stream(), damage), ResourceFormToText(Stream()));
    EXPECT_TRUE(damage.empty());
}

TEST(StreamingSalvage, AStreamWhoseRootIsDamagedStillFailsWithTheReadersWord) {
    std::string stream = Stream();
    // 0xFF makes the length 255, more than the whole stream of 199 bytes.
    stream[At(stream, "TForm1") - 1] = '\xFF'; // the root's class name runs past the end
    std::vector<StreamDamage> damage;
    std::string strict;
    // The strict reading supplies the expected words, so the test holds the two readings together
    // without fixing the wording itself.
    try {
        ResourceFormToText(stream);
    } catch (const EReadError& e) {
        strict = e.what();
    }
    // An empty text means the strict reading did not throw, and the comparison below would then
    // prove nothing.
    ASSERT_FALSE(strict.empty());
    try {
        ResourceFormToText(stream, damage);
        // Reached only if the salvaging reading returns, which would mean it accepted a form
        // without a readable root.
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()), strict);
    }
}

TEST(StreamingSalvage, DamageEverywhereEndsWithoutEndlessSearching) {
    // Every tenth byte damaged: whatever is read, the reading ends, closes its objects, and the text
    // it gives reads again.
    std::string stream = Stream();
    // Starting at 40 leaves the root's class and name (offsets 4 to 16) intact, without which the
    // reading would throw. The first hits only change letters, turning "world" into "corld"; the
    // one at offset 70 turns the length of Font.Style from 10 into 99.
    for (std::size_t at = 40; at < stream.size(); at += 10)
        stream[at] = '\x63';
    std::vector<StreamDamage> damage;
    const std::string text = ResourceFormToText(stream, damage);
    // Guards the test itself: if no damage were noticed, the check below would say nothing about
    // salvaging.
    EXPECT_FALSE(damage.empty());
    EXPECT_NO_THROW(ObjectTextToBinary(text)) << text;
}

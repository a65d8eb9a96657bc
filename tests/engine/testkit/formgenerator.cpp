/*
 * Builds the text of a random form, line by line, from the settings in a FormShape. Run writes the
 * root header and its properties, then asks Child for further objects until enough lines are out;
 * Child rolls for the kind of object, and Object calls Child again for what lies inside. The steps
 * append to one text and share a line counter, a name counter and one seeded random engine. Equal
 * shapes therefore give equal texts, and adding, dropping or moving a single random draw changes
 * the text that a seed stands for.
 */
#include "tests/engine/testkit/formgenerator.h"

#include <array>
#include <random>

namespace testkit {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr std::array kKnownContainers = {"TPanel"_L1, "TGroupBox"_L1, "TScrollBox"_L1};
constexpr std::array kKnownLeaves = {"TButton"_L1,   "TLabel"_L1,     "TEdit"_L1,       "TCheckBox"_L1,
                                     "TMemo"_L1,     "tbutton"_L1,    "TTimer"_L1,      "TPopupMenu"_L1,
                                     "TMainMenu"_L1, "TImageList"_L1, "TOpenDialog"_L1, "TActionList"_L1};
// TSample is also the start of TSampleGrid, so a plain substring search for the one class meets
// the other as well.
constexpr std::array kUnknown = {"TSampleGrid"_L1, "TJvEdit"_L1, "TSample"_L1, "TVirtualTree"_L1,
                                 "TFrame2"_L1};

class Generator {
public:
    explicit Generator(const FormShape& shape) : shape_(shape), random_(shape.seed) {}

    QString Run() {
        const bool inheritedRoot = Chance(10);
        Line(0, (inheritedRoot ? "inherited Form1: TForm1"_L1 : "object Form1: TForm1"_L1));
        RootProperties();
        // The count is checked only between objects, so the last one is finished and the text may
        // run past shape_.lines. A limit at or below the root's own line count gives a form
        // without children.
        while (lines_ < shape_.lines)
            Child(2, 0);
        Line(0, "end"_L1);
        return text_;
    }

private:
    // Plain remainders of the engine's output keep the draws the same with every standard library,
    // which the std distributions do not promise. Chance(10) holds for the remainders 0 to 9.
    bool Chance(int percent) { return int(random_() % 100) < percent; }
    // Gives 0 to n - 1; n is the divisor and must be above zero.
    int Pick(int n) { return int(random_() % unsigned(n)); }

    // A call must add exactly one line, because lines_ steers the limit in Run and Object; content
    // therefore carries no line break of its own.
    void Line(int depth, const QString& content) {
        text_ += QString(depth, u' ');
        text_ += content;
        text_ += u'\n';
        ++lines_;
    }
    void Line(int depth, const char16_t* content) { Line(depth, QString::fromUtf16(content)); }
    void Line(int depth, QLatin1StringView content) { Line(depth, QString(content)); }

    // One counter serves all bases, so a number is not used twice: Panel1 may be followed by
    // Button2.
    QString Name(const QString& base) { return base + QString::number(++counter_); }
    QString Name(const char16_t* base) { return Name(QString::fromUtf16(base)); }

    void RootProperties() {
        Line(2, u"Left = 0");
        Line(2, u"Top = 0");
        if (Chance(70))
            Line(2, u"Caption = 'Form1'");
        Line(2, u"ClientHeight = 300");
        Line(2, u"ClientWidth = 400");
        if (Chance(50))
            Line(2, u"BorderStyle = bsDialog");
        Line(2, u"Font.Name = 'Tahoma'");
        if (Chance(50)) {
            Line(2, u"Icon.Data = {");
            // The data lines contain no '=' and no name, so a rewriting that drops Icon.Data can
            // only tell from the line that opened the value that they belong to it.
            for (int i = 0; i < 3; ++i)
                Line(4, u"0000010001001010000001000800680500001600000028000000100000002000");
            Line(4, u"0000}");
        }
        if (Chance(40))
            Line(2, u"Visible = True");
        if (Chance(20))
            Line(2, u"FormStyle = fsMDIChild");
        Line(2, u"OldCreateOrder = False");
        Line(2, u"OnCreate = FormCreate");
        Line(2, u"PixelsPerInch = 96");
        Line(2, u"TextHeight = 13");
    }

    void Properties(int depth, const QString& name, bool tiled) {
        // Tiles take their place from whole-number Left and Top lines in FMX too, so a tiled
        // object gets these whatever the dialect.
        if (shape_.fmx && !tiled) {
            Line(depth, u"Position.X = "_s + QString::number(Pick(500)) + u".000000000000000000"_s);
            Line(depth, u"Position.Y = "_s + QString::number(Pick(500)) + u".000000000000000000"_s);
        } else {
            Line(depth, u"Left = "_s + QString::number(Pick(500)));
            Line(depth, u"Top = "_s + QString::number(Pick(500)));
        }
        if (tiled)
            return;
        Line(depth, u"Width = "_s + QString::number(20 + Pick(200)));
        Line(depth, u"Height = "_s + QString::number(20 + Pick(100)));
        if (Chance(20))
            Line(depth, u"Align = alClient");
        if (Chance(30))
            Line(depth, u"Caption = '"_s + name + u"'"_s);
        if (Chance(10))
            Line(depth, u"Visible = False");
        if (Chance(10))
            Line(depth, u"Enabled = False");
        if (Chance(10))
            Line(depth, u"ParentDoubleBuffered = False");
        if (Chance(5))
            Line(depth, u"ShowCaption = False");
        if (Chance(30))
            Line(depth, u"OnClick = "_s + name + u"Click"_s);
        // Drawn independently of the caption above, so one object can have two Caption lines.
        if (Chance(5))
            Line(depth, u"Caption = 'Switch On'");
        if (Chance(10)) {
            Line(depth, u"Items.Strings = (");
            Line(depth + 2, u"'first'");
            // Has the word end inside a value, where it closes nothing.
            Line(depth + 2, u"'the end of it'");
            Line(depth + 2, u"'second')");
        }
    }

    // Writes header, properties, children and end in that order. level is used only when container
    // is true, so the 9 that some callers pass has no effect.
    void Object(int depth, QLatin1StringView keyword, const QString& name, const QString& cls, int level,
                bool container) {
        Line(depth, keyword + u' ' + name + u": "_s + cls);
        Properties(depth + 2, name, false);
        // One to five children, fewer once the line limit is reached; the end below is written in
        // either case, so the nesting stays balanced.
        if (container)
            for (int n = 1 + Pick(5); n > 0 && lines_ < shape_.lines; --n)
                Child(depth + 2, level + 1);
        Line(depth, u"end");
    }

    void ActionManager(int depth) {
        const QString name = Name(u"ActionManager");
        // Chance stands first in the condition, so the draw is used up even with oddities off. The
        // spelling without the blank is not found by a search for ': TActionManager'.
        Line(depth, u"object "_s + name +
                        (Chance(10) && shape_.oddities ? u":TActionManager"_s : u": TActionManager"_s));
        Line(depth + 2, u"ActionBars = <");
        for (int n = 1 + Pick(4); n > 0; --n) {
            Line(depth + 4, u"item");
            Line(depth + 6, u"Items = <");
            Line(depth + 8, u"item");
            Line(depth + 10, u"Caption = 'Open'");
            // The literal rewriting strips ShowCaption, and outside the runtime view Visible =
            // False, even this deep in a manager, because it tests for them before it skips the
            // manager's content.
            Line(depth + 10, u"ShowCaption = False");
            Line(depth + 10, u"Visible = False");
            Line(depth + 8, u"end>");
            Line(depth + 6, u"ActionBar = ActionMainMenuBar1");
            Line(depth + 4, u"end>");
        }
        if (Chance(40)) // objects inside an action manager are not examined
            Object(depth + 2, "object"_L1, Name(u"Inner"), kUnknown[size_t(Pick(int(kUnknown.size())))], 9,
                   false);
        Line(depth + 2, u"StyleName = 'XP Style'");
        if (Chance(30))
            Line(depth + 2, u"DrawingStyle = dsGradient");
        Line(depth, u"end");
    }

    void Oddity(int depth) {
        switch (Pick(6)) {
        case 0: // the name contains the class
            Object(depth, "object"_L1, u"TSampleX"_s + QString::number(++counter_), u"TSample"_s, 9, false);
            break;
        case 1: // the placeholder class contains the class
            Object(depth, "object"_L1, Name(shape_.fmx ? u"Label" : u"Panel"),
                   shape_.fmx ? u"Label"_s : u"Panel"_s, 9, false);
            break;
        case 2: // unnamed objects
            // Neither header has a colon, so there is no class text to read after one.
            Line(depth, Chance(50) ? u"object TPage"_s : u"object TSamplePage"_s);
            Properties(depth + 2, u"Page"_s, false);
            Line(depth, u"end");
            break;
        case 3: // empty class text
            Line(depth, u"object "_s + Name(u"Empty") + (Chance(50) ? u":"_s : u": [1]"_s));
            Line(depth, u"end");
            break;
        case 4:
            Line(depth, u"object "_s + Name(u"Caption") + u": TLabel"_s);
            // Contains ' object ' and later a colon with a class, which looks like a header to a
            // test that merely searches the line.
            Line(depth + 2, u"Caption = 'an object here: TSampleGrid'");
            Line(depth, u"end");
            break;
        default:
            Line(depth, u"object "_s + Name(u"Dialog") + u": TOpenDialog"_s);
            Line(depth + 2, u"Dialog.OnAccept = OpenAccept");
            Line(depth + 2, u"BeforeExecute = OpenBefore");
            Line(depth, u"end");
            break;
        }
    }

    // depth is the indentation and level the nesting; they grow together as depth = 2 + 2 * level.
    // From level 4 on no further Child is called, and the container rolls pass on to the next
    // branch: a roll of 10 gives a container at level 3 but an inherited button at level 4.
    void Child(int depth, int level) {
        const int roll = Pick(100);
        if (level < 4 && roll < 25) {
            const QLatin1StringView cls = Chance(15)
                                              ? kUnknown[size_t(Pick(int(kUnknown.size())))]
                                              : kKnownContainers[size_t(Pick(int(kKnownContainers.size())))];
            // mid(1) drops the leading T, so TPanel gives names such as Panel7.
            Object(depth, "object"_L1, Name(QString(cls).mid(1)), cls, level, true);
        } else if (roll < 30) {
            const QString name = Name(u"Button");
            Line(depth, u"inherited "_s + name + u": TButton ["_s + QString::number(Pick(4)) + u"]"_s);
            if (Chance(70))
                Properties(depth + 2, name, false);
            if (level < 4 && Chance(20))
                Child(depth + 2, level + 1);
            Line(depth, u"end");
        } else if (roll < 33) {
            Object(depth, "inline"_L1, Name(u"Frame"), Chance(50) ? u"TFrame2"_s : u"TFrame"_s, level, level < 4);
        } else if (roll < 36) {
            ActionManager(depth);
        } else if (roll < 40 && shape_.oddities) {
            Oddity(depth);
        } else if (roll < 50) {
            // Also takes the rolls 36 to 39 when oddities are off.
            const QLatin1StringView cls = kUnknown[size_t(Pick(int(kUnknown.size())))];
            Object(depth, "object"_L1, Name(QString(cls).mid(1)), cls, level, false);
        } else {
            const QLatin1StringView cls = kKnownLeaves[size_t(Pick(int(kKnownLeaves.size())))];
            const QString name = Name(QString(cls).mid(1));
            // TActionList is not in this list and so gets size, caption and the other properties
            // like a visible control.
            const bool tiled = cls == "TTimer"_L1 || cls == "TPopupMenu"_L1 || cls == "TMainMenu"_L1 ||
                               cls == "TImageList"_L1 || cls == "TOpenDialog"_L1;
            Line(depth, u"object "_s + name + u": "_s + cls);
            Properties(depth + 2, name, tiled);
            if (Chance(10))
                Line(depth + 2, u"DoubleBuffered = True");
            Line(depth, u"end");
        }
    }

    FormShape shape_;
    std::mt19937 random_;
    QString text_;
    int lines_ = 0;
    int counter_ = 0;
};

} // namespace

// A new Generator for each call starts the engine and both counters afresh, so earlier calls do
// not influence the text.
QString GenerateFormText(const FormShape& shape) {
    return Generator(shape).Run();
}

} // namespace testkit

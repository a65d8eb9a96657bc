#pragma once
// Highlighting of the source view: Pascal units (keywords green and bold, strings in single or
// double quotes blue, symbols red, numbers fuchsia and bold, comments navy italic or black) and INI
// files (sections black, "=" red and bold, comments blue and bold, numbers green and italic); C++
// units in the Pascal colours.

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercustom.h>

namespace viewer {

class PascalLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style {
        Default,
        Keyword,
        String,
        Symbol,
        BraceComment,
        ParenComment,
        LineComment,
        Number,
        StyleCount
    };

    explicit PascalLexer(QObject* parent = nullptr);
    const char* language() const override { return "Pascal"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
    // Blocks open with these words and close with "end".
    const char* blockStart(int* style = nullptr) const override;
    const char* blockEnd(int* style = nullptr) const override;
    bool caseSensitive() const override { return false; }

    static bool IsKeyword(const QByteArray& lowerWord);
};

class IniLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    enum Style { Default, Section, Assignment, Comment, Number, StyleCount };

    explicit IniLexer(QObject* parent = nullptr);
    const char* language() const override { return "INI"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;
};

// C++Builder units (.cpp, .h, .hpp): QScintilla's C++ lexer in the colours of the Pascal
// highlighting, preprocessor lines grey, and C++Builder's own words (__fastcall, __published,
// __property, __closure, ...) as keywords.
class CppLexer : public QsciLexerCPP {
    Q_OBJECT
public:
    explicit CppLexer(QObject* parent = nullptr);
    const char* keywords(int set) const override;
};

} // namespace viewer

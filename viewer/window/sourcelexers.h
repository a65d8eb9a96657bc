#pragma once
// Highlighting of the source view: Pascal units (keywords green and bold, strings in single or
// double quotes blue, symbols red, numbers fuchsia and bold, comments navy italic or black) and INI
// files (sections black, "=" red and bold, comments blue and bold, numbers green and italic).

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

} // namespace viewer

#pragma once
// Tokens of form text, each with the line it starts on (lines count from 1).
//
//   object Form1: TForm1        Identifier Identifier Symbol(:) Identifier
//   Caption = 'a'#39'b'         Identifier Symbol(=) String("a'b")
//   Left = -12   Tag = $FF      Integer
//   Opacity = 0.5s              Float with suffix 's'
//   Picture.Data = {0A0B}       Identifier Symbol(.) Identifier Symbol(=) Symbol({); ReadBinary...

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace classlib::streaming {

enum class TokenKind { End, Symbol, Identifier, String, Integer, Float };

struct Token {
    TokenKind kind = TokenKind::End;
    int line = 1;
    char symbol = 0;           // Symbol
    std::string_view text;     // Identifier, Integer and Float: the source text
    std::int64_t integer = 0;  // Integer
    long double number = 0;    // Float
    char suffix = 0;           // Float: 0, 's', 'c' or 'd' (lower case)
    std::u16string characters; // String: the characters after #nnn and '' are resolved
    bool wide = false;         // String: some #nnn above 255 was written
};

class FormTokenizer {
public:
    // text is UTF-8 (ASCII in files Delphi wrote).
    explicit FormTokenizer(std::string_view text);

    const Token& Current() const { return token_; }
    Token& Current() { return token_; }
    void Next();
    bool IsSymbol(char c) const { return token_.kind == TokenKind::Symbol && token_.symbol == c; }
    // Identifier equal to keyword, in any letter case (keyword given in lower case).
    bool IsKeyword(std::string_view keyword) const;

    // With the current token "{": the bytes its hex digits up to "}" hold, if they are well formed.
    std::ptrdiff_t BinarySize() const;
    // Decodes the next count bytes of those digits into to (rows may break anywhere).
    void ReadBinary(char* to, std::ptrdiff_t count);
    // After the last byte: moves past the "}".
    void EndBinary();

    // Raises EParserError "Line N: what" for the current token's line.
    [[noreturn]] void Error(const std::string& what) const;
    [[noreturn]] void ErrorAt(int line, const std::string& what) const;

private:
    void SkipBlanks();
    [[noreturn]] void BinaryError() const;
    void ReadIdentifier();
    void ReadNumber();
    void ReadHexNumber();
    void ReadString();
    void AppendCharCode();
    void AppendUtf8Sequence();

    const char* pos_;
    const char* end_;
    int line_ = 1;
    Token token_;
};

} // namespace classlib::streaming

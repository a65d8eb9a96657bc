#include "classlib/streaming/objecttexttobinary.h"

#include "classlib/streaming/binarywriter.h"
#include "classlib/streaming/formtokenizer.h"

#include <QString>
#include <cmath>
#include <limits>

namespace classlib::streaming {

namespace {

using namespace Qt::Literals::StringLiterals;

class TextToBinary {
public:
    TextToBinary(QByteArrayView text, QByteArray& out) : in_(text), out_(out) {}
    TextToBinary(QByteArrayView text, QByteArray& buffer, const StreamSink& sink)
        : in_(text), out_(buffer, sink) {}

    void Run() {
        out_.WriteRaw(kFilerSignature, 4);
        ConvertObject(); // like Delphi, text after the root's "end" is not looked at
        out_.Flush();
    }

private:
    struct Nesting { // objects, lists and collections together
        explicit Nesting(TextToBinary& c) : depth(c.depth_) {
            if (++depth > kMaxNesting)
                c.in_.Error(u"Nesting deeper than %1 levels"_s.arg(kMaxNesting));
        }
        ~Nesting() { --depth; }
        int& depth;
    };

    BinaryWriter& Out() { return out_; }
    const Token& Current() const { return in_.Current(); }

    bool AtObjectKeyword() const {
        return in_.IsKeyword("object") || in_.IsKeyword("inherited") || in_.IsKeyword("inline");
    }

    QByteArrayView ExpectIdentifier() {
        if (Current().kind != TokenKind::Identifier)
            in_.Error(u"Identifier expected"_s);
        const QByteArrayView text = Current().text;
        in_.Next();
        return text;
    }

    void Expect(char symbol) {
        if (!in_.IsSymbol(symbol))
            in_.Error(u"'%1' expected"_s.arg(QLatin1Char(symbol)));
        in_.Next();
    }

    void ExpectKeyword(QByteArrayView keyword) {
        if (!in_.IsKeyword(keyword))
            in_.Error(u"'%1' expected"_s.arg(QString::fromLatin1(keyword)));
        in_.Next();
    }

    // Names, class names and property names are short strings in the stream.
    void WriteName(QByteArrayView name, int line) {
        if (name.size() > 255)
            in_.ErrorAt(line, u"Name longer than 255 characters"_s);
        Out().WriteShortString(name);
    }

    // An identifier and ".identifier" parts: Font.Style, DataModule1.Table1. Written without blanks,
    // as always, the name is a view of the text; otherwise it is joined in a buffer of the converter.
    QByteArrayView DottedName() {
        const QByteArrayView first = ExpectIdentifier();
        if (!in_.IsSymbol('.'))
            return first;
        QByteArrayView whole = first;
        dotted_ = first.toByteArray();
        while (in_.IsSymbol('.')) {
            in_.Next();
            const QByteArrayView part = ExpectIdentifier();
            dotted_ += '.';
            dotted_ += part;
            if (!whole.isEmpty() && part.data() == whole.data() + whole.size() + 1)
                whole = QByteArrayView(whole.data(), whole.size() + 1 + part.size());
            else
                whole = {};
        }
        return whole.isEmpty() ? QByteArrayView(dotted_) : whole;
    }

    //   inherited Button1: TButton [2]
    void ConvertHeader() {
        const int line = Current().line;
        std::uint8_t flags = 0;
        if (in_.IsKeyword("inherited"))
            flags = ffInherited;
        else if (in_.IsKeyword("inline"))
            flags = ffInline;
        else if (!in_.IsKeyword("object"))
            in_.Error(u"'object' expected"_s);
        in_.Next();
        QByteArrayView objectName;
        QByteArrayView className = ExpectIdentifier();
        if (in_.IsSymbol(':')) {
            in_.Next();
            objectName = className;
            className = ExpectIdentifier();
        }
        bool hasPosition = false;
        qint64 position = 0;
        if (in_.IsSymbol('[')) {
            in_.Next();
            if (Current().kind != TokenKind::Integer)
                in_.Error(u"Integer expected"_s);
            position = Current().integer;
            hasPosition = true;
            flags |= ffChildPos;
            in_.Next();
            Expect(']');
        }
        if (flags != 0)
            Out().WriteByte(0xF0 | flags);
        if (hasPosition)
            Out().WriteInteger(position);
        // A length byte of 240 or more at the start of an object reads back as a flags byte (0xF0 | flags).
        if (className.size() >= 0xF0)
            in_.ErrorAt(line, u"Class name longer than 239 characters"_s);
        WriteName(className, line);
        WriteName(objectName, line);
    }

    void ConvertObject() {
        const Nesting nesting(*this);
        ConvertHeader();
        while (!in_.IsKeyword("end") && !AtObjectKeyword()) {
            if (Current().kind == TokenKind::End)
                in_.Error(u"'end' expected"_s);
            ConvertProperty();
        }
        Out().WriteByte(0);
        while (!in_.IsKeyword("end")) {
            if (Current().kind == TokenKind::End)
                in_.Error(u"'end' expected"_s);
            ConvertObject();
        }
        Out().WriteByte(0);
        in_.Next();
    }

    void ConvertProperty() {
        const int line = Current().line;
        WriteName(DottedName(), line);
        Expect('=');
        ConvertValue();
    }

    void ConvertValue() {
        const Token& token = Current();
        switch (token.kind) {
        case TokenKind::Integer:
            Out().WriteInteger(token.integer);
            return in_.Next();
        case TokenKind::Float:
            ConvertFloat(token);
            return in_.Next();
        case TokenKind::String:
            return ConvertString();
        case TokenKind::Identifier:
            return ConvertIdentifier();
        case TokenKind::Symbol:
            break;
        case TokenKind::End:
            in_.Error(u"Property value expected"_s);
        }
        switch (token.symbol) {
        case '[':
            return ConvertSet();
        case '(':
            return ConvertList();
        case '{':
            return Out().WriteBinaryFrom([this](QByteArray& out) { return in_.ReadBinary(out); });
        case '<':
            return ConvertCollection();
        default:
            in_.Error(u"Invalid property value"_s);
        }
    }

    void ConvertFloat(const Token& token) {
        switch (token.suffix) {
        case 's': // out of range would become infinity, which no form text can hold (text fuzzer finding)
            if (!(std::fabs(token.number) <= std::numeric_limits<float>::max()))
                in_.Error(u"Single value out of range"_s);
            return Out().WriteSingle(static_cast<float>(token.number));
        case 'c': // the text holds the currency value times 10000
            if (!(std::fabs(token.number) < 9.2e18L))
                in_.Error(u"Currency value out of range"_s);
            return Out().WriteCurrency(std::llround(token.number));
        case 'd':
            if (!(std::fabs(token.number) <= std::numeric_limits<double>::max()))
                in_.Error(u"Date value out of range"_s);
            return Out().WriteDouble(ValueType::Date, static_cast<double>(token.number));
        default:
            return Out().WriteExtended(token.number);
        }
    }

    // 'first part ' + 'second part'
    void ConvertString() {
        // Swapped, not moved: both buffers keep their capacity from one string to the next.
        joined_.clear();
        joined_.swap(in_.Current().characters);
        in_.Next();
        while (in_.IsSymbol('+')) {
            in_.Next();
            if (Current().kind != TokenKind::String)
                in_.Error(u"String expected"_s);
            joined_ += Current().characters;
            in_.Next();
        }
        Out().WriteString(joined_);
    }

    void ConvertIdentifier() {
        static constexpr struct {
            QByteArrayView keyword;
            ValueType type;
        } kConstants[] = {{"true", ValueType::True}, {"false", ValueType::False}, {"nil", ValueType::Nil}};
        for (const auto& constant : kConstants) {
            if (in_.IsKeyword(constant.keyword)) {
                Out().WriteValueType(constant.type);
                return in_.Next();
            }
        }
        const int line = Current().line;
        Out().WriteValueType(ValueType::Ident);
        WriteName(DottedName(), line);
    }

    //   [akLeft, akTop]
    void ConvertSet() {
        in_.Next();
        Out().WriteValueType(ValueType::Set);
        if (!in_.IsSymbol(']')) {
            for (;;) {
                const int line = Current().line;
                const QByteArrayView name = ExpectIdentifier();
                WriteName(name, line);
                if (in_.IsSymbol(']'))
                    break;
                Expect(',');
            }
        }
        in_.Next();
        Out().WriteByte(0);
    }

    //   ('one' 'two')
    void ConvertList() {
        const Nesting nesting(*this);
        in_.Next();
        Out().WriteValueType(ValueType::List);
        while (!in_.IsSymbol(')')) {
            if (Current().kind == TokenKind::End)
                in_.Error(u"')' expected"_s);
            ConvertValue();
        }
        in_.Next();
        Out().WriteByte(0);
    }

    //   <item [3] Width = 70 end>
    void ConvertCollection() {
        const Nesting nesting(*this);
        in_.Next();
        Out().WriteValueType(ValueType::Collection);
        while (!in_.IsSymbol('>')) {
            if (Current().kind == TokenKind::End)
                in_.Error(u"'>' expected"_s);
            ExpectKeyword("item");
            if (in_.IsSymbol('[')) {
                in_.Next();
                if (Current().kind != TokenKind::Integer)
                    in_.Error(u"Integer expected"_s);
                Out().WriteInteger(Current().integer);
                in_.Next();
                Expect(']');
            }
            Out().WriteValueType(ValueType::List);
            while (!in_.IsKeyword("end")) {
                if (Current().kind == TokenKind::End)
                    in_.Error(u"'end' expected"_s);
                ConvertProperty();
            }
            in_.Next();
            Out().WriteByte(0);
        }
        in_.Next();
        Out().WriteByte(0);
    }

    FormTokenizer in_;
    BinaryWriter out_;
    QByteArray dotted_;
    std::u16string joined_;
    int depth_ = 0;
};

} // namespace

QByteArray ObjectTextToBinary(QByteArrayView text) {
    QByteArray out;
    ObjectTextToBinary(text, out);
    return out;
}

void ObjectTextToBinary(QByteArrayView text, QByteArray& out) {
    // A stream is smaller than its text, hex rows by half; room reserved and not touched costs nothing.
    out.reserve(out.size() + text.size() + 1024);
    TextToBinary(text, out).Run();
}

void ObjectTextToBinary(QByteArrayView text, const StreamSink& sink) {
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    TextToBinary(text, buffer, sink).Run();
}

} // namespace classlib::streaming

/*
 * Converts form text into the binary component stream in one pass, by recursive descent and
 * without building a tree. The tokenizer always holds one current token, and each Convert method
 * starts on the first token of its construct, writes the matching bytes and leaves the tokenizer
 * on the token after it. Objects, properties and values call each other recursively, sharing the
 * tokenizer, the writer, a nesting counter and two scratch buffers. The public functions differ
 * only in where the bytes go and whether line marks are kept.
 */
#include "classlib/streaming/objecttexttobinary.h"

#include "classlib/streaming/binarywriter.h"
#include "classlib/streaming/formtokenizer.h"

#include <cmath>
#include <limits>

namespace classlib::streaming {

namespace {

class TextToBinary {
public:
    TextToBinary(std::string_view text, std::string& out, std::vector<StreamLineMark>* marks = nullptr)
        : in_(text), out_(out), marks_(marks), start_(std::ptrdiff_t(out.size())) {}
    TextToBinary(std::string_view text, std::string& buffer, const StreamSink& sink)
        : in_(text), out_(buffer, sink) {}

    // Signature first, flush last: in sink mode the final partial piece would otherwise stay in
    // the buffer.
    void Run() {
        out_.WriteRaw(kFilerSignature, 4);
        ConvertObject(); // like Delphi, text after the root's "end" is not looked at
        out_.Flush();
    }

private:
    // A scope guard for the recursive methods: the count goes up on entry and down on every
    // return, so siblings don't add up and only real depth counts. Text nested beyond kMaxNesting
    // thus ends in a parse error instead of exhausting the call stack.
    struct Nesting { // objects, lists and collections together
        explicit Nesting(TextToBinary& c) : depth(c.depth_) {
            if (++depth > kMaxNesting)
                c.in_.Error("Nesting deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        ~Nesting() { --depth; }
        int& depth;
    };

    BinaryWriter& Out() { return out_; }
    const Token& Current() const { return in_.Current(); }

    // Inside an object these words end the property list, because each one opens a child object.
    bool AtObjectKeyword() const {
        return in_.IsKeyword("object") || in_.IsKeyword("inherited") || in_.IsKeyword("inline");
    }

    std::string_view ExpectIdentifier() {
        if (Current().kind != TokenKind::Identifier)
            in_.Error("Identifier expected");
        // The view is taken before Next replaces the token. It points into the source text, not
        // into the token, so callers may use it afterwards.
        const std::string_view text = Current().text;
        in_.Next();
        return text;
    }

    void Expect(char symbol) {
        if (!in_.IsSymbol(symbol))
            in_.Error(std::string("'") + symbol + "' expected");
        in_.Next();
    }

    void ExpectKeyword(std::string_view keyword) {
        if (!in_.IsKeyword(keyword))
            in_.Error(std::string("'").append(keyword).append("' expected"));
        in_.Next();
    }

    // Names, class names and property names are short strings in the stream.
    void WriteName(std::string_view name, int line) {
        // A short string has a single length byte, hence 255. The line is passed in because the
        // tokenizer has already moved past the name by now.
        if (name.size() > 255)
            in_.ErrorAt(line, "Name longer than 255 characters");
        Out().WriteShortString(name);
    }

    // An identifier and ".identifier" parts: Font.Style, DataModule1.Table1. Written without blanks,
    // as always, the name is a view of the text; otherwise it is joined in a buffer of the converter.
    std::string_view DottedName() {
        const std::string_view first = ExpectIdentifier();
        if (!in_.IsSymbol('.'))
            return first;
        std::string_view whole = first;
        // The joined copy is built in any case, so it is ready if a blank turns up at a later
        // part.
        dotted_ = first;
        while (in_.IsSymbol('.')) {
            in_.Next();
            const std::string_view part = ExpectIdentifier();
            dotted_ += '.';
            dotted_ += part;
            // Extends the view while the next part starts exactly one character, the dot, after
            // its end: for Font.Style the 4 characters grow to 4 + 1 + 5 = 10. For "Font . Style"
            // the addresses don't match, the view is emptied and stays empty, and the joined copy
            // is returned. That copy is overwritten by the next dotted name, so it must be written
            // out before then.
            if (!whole.empty() && part.data() == whole.data() + whole.size() + 1)
                whole = std::string_view(whole.data(), whole.size() + 1 + part.size());
            else
                whole = {};
        }
        return whole.empty() ? std::string_view(dotted_) : whole;
    }

    // Must be called before the first byte of the header or property is written, as the offset is
    // taken from the bytes written so far. Subtracting start_ keeps offsets relative to this
    // stream when it is appended to existing output.
    void Mark(int line, bool object) {
        if (marks_)
            marks_->push_back({out_.Written() - start_, line, object});
    }

    //   inherited Button1: TButton [2]
    void ConvertHeader() {
        const int line = Current().line;
        Mark(line, true);
        std::uint8_t flags = 0;
        if (in_.IsKeyword("inherited"))
            flags = ffInherited;
        else if (in_.IsKeyword("inline"))
            flags = ffInline;
        else if (!in_.IsKeyword("object"))
            in_.Error("'object' expected");
        in_.Next();
        std::string_view objectName;
        // The first identifier counts as the class name until a colon shows that it was the object
        // name. "object TPanel" therefore gives class TPanel and an empty object name.
        std::string_view className = ExpectIdentifier();
        if (in_.IsSymbol(':')) {
            in_.Next();
            objectName = className;
            className = ExpectIdentifier();
        }
        bool hasPosition = false;
        std::int64_t position = 0;
        if (in_.IsSymbol('[')) {
            in_.Next();
            if (Current().kind != TokenKind::Integer)
                in_.Error("Integer expected");
            position = Current().integer;
            hasPosition = true;
            flags |= ffChildPos;
            in_.Next();
            Expect(']');
        }
        // A plain object without a position gets no flags byte and starts directly with its class
        // name. For "inherited Button1: TButton [2]" the order is flags byte, integer 2, TButton,
        // Button1: the class comes before the object name, the reverse of the text.
        if (flags != 0)
            Out().WriteByte(0xF0 | flags);
        if (hasPosition)
            Out().WriteInteger(position);
        // A length byte of 240 or more at the start of an object reads back as a flags byte (0xF0 | flags).
        if (className.size() >= 0xF0)
            in_.ErrorAt(line, "Class name longer than 239 characters");
        WriteName(className, line);
        WriteName(objectName, line);
    }

    void ConvertObject() {
        const Nesting nesting(*this);
        ConvertHeader();
        while (!in_.IsKeyword("end") && !AtObjectKeyword()) {
            if (Current().kind == TokenKind::End)
                in_.Error("'end' expected");
            ConvertProperty();
        }
        // A zero byte stands where the next property name's length would be and so ends the
        // properties; the one after the loop below ends the children in the same way.
        Out().WriteByte(0);
        // Once a child has been read, only further children or "end" are accepted: a property here
        // fails in ConvertHeader with "'object' expected".
        while (!in_.IsKeyword("end")) {
            if (Current().kind == TokenKind::End)
                in_.Error("'end' expected");
            ConvertObject();
        }
        Out().WriteByte(0);
        in_.Next();
    }

    void ConvertProperty() {
        const int line = Current().line;
        Mark(line, false);
        WriteName(DottedName(), line);
        Expect('=');
        ConvertValue();
    }

    void ConvertValue() {
        // This refers to the tokenizer's current token, so its value has to be written before Next
        // is called.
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
            in_.Error("Property value expected");
        }
        switch (token.symbol) {
        case '[':
            return ConvertSet();
        case '(':
            return ConvertList();
        case '{':
            // The size is determined first, then the writer pulls the bytes through the callback,
            // so the decoded data needs no buffer of its own here.
            Out().WriteBinaryFrom(in_.BinarySize(),
                                  [this](char* to, std::ptrdiff_t count) { in_.ReadBinary(to, count); });
            return in_.EndBinary();
        case '<':
            return ConvertCollection();
        default:
            in_.Error("Invalid property value");
        }
    }

    void ConvertFloat(const Token& token) {
        switch (token.suffix) {
        case 's': // out of range would become infinity, which no form text can hold (text fuzzer finding)
            // Written as a negated comparison so that NaN, for which every comparison is false, is
            // rejected too.
            if (!(std::fabs(token.number) <= std::numeric_limits<float>::max()))
                in_.Error("Single value out of range");
            return Out().WriteSingle(static_cast<float>(token.number));
        case 'c': // the text holds the currency value times 10000: any 64-bit integer
            // The upper bound lies half a unit above the largest 64-bit integer because llround
            // rounds halves away from zero: anything below it still rounds to a value that fits.
            if (!(token.number >= -9223372036854775808.0L && token.number < 9223372036854775807.5L))
                in_.Error("Currency value out of range");
            return Out().WriteCurrency(std::llround(token.number));
        case 'd':
            if (!(std::fabs(token.number) <= std::numeric_limits<double>::max()))
                in_.Error("Date value out of range");
            return Out().WriteDouble(ValueType::Date, static_cast<double>(token.number));
        default:
            return Out().WriteExtended(token.number);
        }
    }

    // 'first part ' + 'second part'
    void ConvertString() {
        // Swapped, not moved: both buffers keep their capacity from one string to the next.
        joined_.clear();
        // Goes through in_.Current() because the class's own Current() returns a const token,
        // which can't be swapped. It must happen before Next, which moves on from this token.
        joined_.swap(in_.Current().characters);
        in_.Next();
        // All parts become one value: 'ab' + 'cd' is written as a single string of 4 characters.
        while (in_.IsSymbol('+')) {
            in_.Next();
            if (Current().kind != TokenKind::String)
                in_.Error("String expected");
            joined_ += Current().characters;
            in_.Next();
        }
        Out().WriteString(joined_);
    }

    void ConvertIdentifier() {
        static constexpr struct {
            std::string_view keyword;
            ValueType type;
        } kConstants[] = {{"true", ValueType::True}, {"false", ValueType::False}, {"nil", ValueType::Nil}};
        // The constants are tried first, since they are a lone type byte with no name after it;
        // any other identifier is written as Ident followed by its name.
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
        // An empty set "[]" skips the loop and is just the type byte and the closing zero. After a
        // comma another name is required, so "[akLeft, ]" is an error.
        if (!in_.IsSymbol(']')) {
            for (;;) {
                const int line = Current().line;
                const std::string_view name = ExpectIdentifier();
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
                in_.Error("')' expected");
            // Values follow one another without separators, may be of different kinds and may be
            // lists themselves; the zero byte after the loop marks the end.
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
                in_.Error("'>' expected");
            ExpectKeyword("item");
            if (in_.IsSymbol('[')) {
                in_.Next();
                if (Current().kind != TokenKind::Integer)
                    in_.Error("Integer expected");
                // The optional index goes before the item's List byte. "<item [3] Width = 70 end>"
                // becomes Collection, 3, List, Width, 70, then one zero for the item and one for
                // the collection.
                Out().WriteInteger(Current().integer);
                in_.Next();
                Expect(']');
            }
            Out().WriteValueType(ValueType::List);
            while (!in_.IsKeyword("end")) {
                if (Current().kind == TokenKind::End)
                    in_.Error("'end' expected");
                // Item properties go through the same method as object properties, so they are
                // marked with their lines as well.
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
    // Null unless the caller asked for marks; Mark then does nothing.
    std::vector<StreamLineMark>* marks_ = nullptr;
    std::ptrdiff_t start_ = 0; // where this stream begins in the output
    std::string dotted_;
    std::u16string joined_;
    int depth_ = 0;
};

} // namespace

std::string ObjectTextToBinary(std::string_view text) {
    std::string out;
    ObjectTextToBinary(text, out);
    return out;
}

void ObjectTextToBinary(std::string_view text, std::string& out) {
    // A stream is smaller than its text, hex rows by half: no reallocation on the way.
    out.reserve(out.size() + text.size() + 1024);
    TextToBinary(text, out).Run();
}

std::string ObjectTextToBinary(std::string_view text, std::vector<StreamLineMark>& marks) {
    std::string out;
    out.reserve(text.size() + 1024);
    TextToBinary(text, out, &marks).Run();
    return out;
}

void ObjectTextToBinary(std::string_view text, const StreamSink& sink) {
    // Declared before the converter, which works in this buffer until Run has flushed the last
    // piece to the sink.
    std::string buffer(256 * 1024, '\0');
    TextToBinary(text, buffer, sink).Run();
}

} // namespace classlib::streaming

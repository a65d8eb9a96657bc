#include "classlib/streaming/objectbinarytotext.h"

#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/charsets.h"
#include "classlib/streaming/formtextwriter.h"
#include "classlib/streaming/valuetype.h"

#include <cstring>

namespace classlib::streaming {

namespace {

class BinaryToText {
public:
    BinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, std::string& out)
        : in_(stream, baseOffset), text_(out) {}
    BinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, std::string& buffer,
                 const TextSink& sink, LineEnds ends)
        : in_(stream, baseOffset), text_(buffer, sink, ends) {}

    void Run() {
        const std::ptrdiff_t start = in_.Offset();
        if (in_.Remaining() < 4 || in_.ReadBytes(4) != std::string_view(kFilerSignature, 4))
            in_.FailAt(start, "no \"TPF0\" signature");
        ConvertObject(0); // like Delphi, bytes after the root object are not looked at
        text_.Flush();
    }

private:
    struct Nesting { // counts the depth of objects, lists and collections together
        explicit Nesting(BinaryToText& c) : depth(c.depth_) {
            if (++depth > kMaxNesting)
                c.in_.Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
        }
        ~Nesting() { --depth; }
        int& depth;
    };

    //   inherited Button1: TButton [2]      object TPage (no name)
    void ConvertHeader(int level) {
        std::uint8_t flags = 0;
        std::int64_t position = 0;
        if ((in_.PeekByte() & 0xF0) == 0xF0) {
            flags = in_.ReadByte() & 0x0F;
            if (flags & ffChildPos)
                position = ReadInteger();
        }
        const std::string_view className = in_.ReadShortString();
        const std::string_view objectName = in_.ReadShortString();
        text_.Indent(level);
        text_.Append(flags & ffInherited ? "inherited " : flags & ffInline ? "inline " : "object ");
        if (!objectName.empty()) {
            text_.Append(objectName);
            text_.Append(": ");
        }
        text_.Append(className);
        if (flags & ffChildPos) {
            text_.Append(" [");
            text_.AppendNumber(position);
            text_.Append(']');
        }
        text_.EndLine();
    }

    void ConvertObject(int level) {
        const Nesting nesting(*this);
        ConvertHeader(level);
        while (!EndOfList())
            ConvertProperty(level + 1);
        in_.ReadByte();
        while (!EndOfList())
            ConvertObject(level + 1);
        in_.ReadByte();
        text_.Indent(level);
        text_.Append("end");
        text_.EndLine();
    }

    void ConvertProperty(int level) {
        text_.Indent(level);
        text_.Append(in_.ReadShortString());
        text_.Append(" = ");
        ConvertValue(level);
        text_.EndLine();
    }

    bool EndOfList() const { return in_.PeekByte() == 0; }

    std::int64_t ReadInteger() {
        const auto type = static_cast<ValueType>(in_.ReadByte());
        switch (type) {
        case ValueType::Int8:
            return in_.ReadInt8();
        case ValueType::Int16:
            return in_.ReadInt16();
        case ValueType::Int32:
            return in_.ReadInt32();
        case ValueType::Int64:
            return in_.ReadInt64();
        default:
            in_.FailAt(in_.Offset() - 1, "integer expected");
        }
    }

    template <class T> T ReadRaw(std::ptrdiff_t size) {
        T value{};
        std::memcpy(&value, in_.ReadBytes(size).data(), static_cast<std::size_t>(size));
        return value;
    }

    std::ptrdiff_t ReadLength() { return static_cast<std::ptrdiff_t>(in_.ReadUInt32()); }

    void ConvertValue(int level) {
        const std::ptrdiff_t at = in_.Offset();
        const std::uint8_t type = in_.ReadByte();
        switch (static_cast<ValueType>(type)) {
        case ValueType::List:
            return ConvertList(level);
        case ValueType::Int8:
            return text_.AppendNumber(in_.ReadInt8());
        case ValueType::Int16:
            return text_.AppendNumber(in_.ReadInt16());
        case ValueType::Int32:
            return text_.AppendNumber(in_.ReadInt32());
        case ValueType::Int64:
            return text_.AppendNumber(in_.ReadInt64());
        case ValueType::Extended:
            return text_.AppendFixedFloat(ReadRaw<long double>(10));
        case ValueType::Double:
            return text_.AppendFixedFloat(ReadRaw<double>(8));
        case ValueType::Single:
            return AppendSuffixed(ReadRaw<float>(4), 's');
        case ValueType::Currency: // the text shows the scaled integer: 1.5 is 15000c
            return AppendSuffixed(static_cast<long double>(in_.ReadInt64()), 'c');
        case ValueType::Date:
            return AppendSuffixed(ReadRaw<double>(8), 'd');
        case ValueType::String:
            return text_.WriteAnsiString(in_.ReadShortString(), level);
        case ValueType::LString:
            return text_.WriteAnsiString(in_.ReadBytes(ReadLength()), level);
        case ValueType::UTF8String:
            return WriteUtf8String(in_.ReadBytes(ReadLength()), level);
        case ValueType::WString:
            return text_.WriteString(in_.ReadWideString(), level);
        case ValueType::Ident:
            return text_.Append(in_.ReadShortString());
        case ValueType::False:
            return text_.Append("False");
        case ValueType::True:
            return text_.Append("True");
        case ValueType::Nil:
            return text_.Append("nil");
        case ValueType::Binary:
            return text_.WriteBinary(in_.ReadBytes(ReadLength()), level);
        case ValueType::Set:
            return ConvertSet();
        case ValueType::Collection:
            return ConvertCollection(level);
        case ValueType::Null:
            break;
        }
        in_.FailAt(at, "unknown value type " + std::to_string(type));
    }

    void WriteUtf8String(std::string_view utf8, int level) {
        characters_.clear();
        AppendUtf16(characters_, utf8);
        text_.WriteString(characters_, level);
    }

    void AppendSuffixed(long double value, char suffix) {
        text_.AppendGeneralFloat(value);
        text_.Append(suffix);
    }

    //   Lines.Strings = (
    //     'one'
    //     'two')
    void ConvertList(int level) {
        const Nesting nesting(*this);
        text_.Append('(');
        while (!EndOfList()) {
            text_.NewLine(level + 1);
            ConvertValue(level + 1);
        }
        in_.ReadByte();
        text_.Append(')');
    }

    //   Anchors = [akLeft, akTop]
    void ConvertSet() {
        text_.Append('[');
        for (bool first = true;; first = false) {
            const std::string_view name = in_.ReadShortString();
            if (name.empty())
                break;
            if (!first)
                text_.Append(", ");
            text_.Append(name);
        }
        text_.Append(']');
    }

    //   Columns = <
    //     item [1]
    //       Width = 70
    //     end>
    void ConvertCollection(int level) {
        const Nesting nesting(*this);
        text_.Append('<');
        while (!EndOfList()) {
            text_.NewLine(level + 1);
            text_.Append("item");
            const auto next = static_cast<ValueType>(in_.PeekByte());
            if (next == ValueType::Int8 || next == ValueType::Int16 || next == ValueType::Int32) {
                text_.Append(" [");
                text_.AppendNumber(ReadInteger());
                text_.Append(']');
            }
            if (static_cast<ValueType>(in_.ReadByte()) != ValueType::List)
                in_.FailAt(in_.Offset() - 1, "collection item expected");
            text_.EndLine();
            while (!EndOfList())
                ConvertProperty(level + 2);
            in_.ReadByte();
            text_.Indent(level + 1);
            text_.Append("end");
        }
        in_.ReadByte();
        text_.Append('>');
    }

    BinaryReader in_;
    FormTextWriter text_;
    std::u16string characters_;
    int depth_ = 0;
};

} // namespace

std::string ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset) {
    std::string out;
    out.reserve(stream.size() * 4 + 4096); // typical forms need 2 to 3 times; untouched room costs nothing
    BinaryToText(stream, baseOffset, out).Run();
    return out;
}

void ObjectBinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, const TextSink& sink,
                        LineEnds ends) {
    std::string buffer(256 * 1024, '\0');
    BinaryToText(stream, baseOffset, buffer, sink, ends).Run();
}

} // namespace classlib::streaming

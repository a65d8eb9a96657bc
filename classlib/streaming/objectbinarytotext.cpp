#include "classlib/streaming/objectbinarytotext.h"

#include "classlib/errors.h"
#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/charsets.h"
#include "classlib/streaming/formtextwriter.h"
#include "classlib/streaming/valuetype.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace classlib::streaming {

namespace {

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; // UTF-8 bytes too
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// A name as the form text's parser reads it: a letter first (or "_", or a byte of a UTF-8
// letter), then letters and digits; dotted: parts joined by dots, as in "Font.Name".
bool IsIdentifier(std::string_view name, bool dotted) {
    bool partStart = true;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (dotted && c == '.' && !partStart) {
            partStart = true;
            continue;
        }
        if (!IsLetter(c) && (partStart || !IsDigit(c)))
            return false;
        partStart = false;
    }
    return !partStart;
}

// Whether the bytes at a place of a stream read as the start of a property or an object, without
// writing anything and without raising: a damaged stream is searched for its next plausible item.
// Looking ahead ends after a few dozen values: that much reading well is plausible enough.
class Probe {
public:
    Probe(std::string_view bytes, std::size_t at)
        : p_(bytes.data() + at), end_(bytes.data() + bytes.size()) {}

    // Two properties in a row, or one that is not a string followed by the end of the list and what
    // may follow it (the end of the objects, or an object's header). A string followed by the end
    // is too weak a sign: two items of a string list read so ("Singles" = 'Doubles', then the end).
    bool PropertyThatGoesOn() {
        if (!Property())
            return false;
        if (done_ || !AtZero())
            return Property();
        if (lastType_ == ValueType::String)
            return false;
        ++p_;
        return AtZero() || Header();
    }
    // An object's header (a class name starting with a letter) and its first property; when its
    // properties end before damage does, the end of its objects or the header of its first follows.
    // Two names and no property are too weak a sign: the items of a string list read so.
    bool Object() {
        if (!Header() || AtZero() || !Property())
            return false;
        while (!done_ && !AtZero())
            if (!Property())
                return true; // damaged further on: the reading meets that there
        if (done_)
            return true;
        ++p_;
        return AtZero() || Header();
    }
    bool AtZero() const { return done_ || (p_ < end_ && *p_ == 0); }

private:
    bool Spend() { // false: enough read
        if (--budget_ <= 0)
            done_ = true;
        return !done_;
    }
    bool Byte(std::uint8_t& b) {
        if (p_ >= end_)
            return false;
        b = static_cast<std::uint8_t>(*p_++);
        return true;
    }
    bool Skip(std::uint64_t count) {
        if (count > static_cast<std::uint64_t>(end_ - p_))
            return false;
        p_ += count;
        return true;
    }
    bool Dword(std::uint64_t& value) {
        if (end_ - p_ < 4)
            return false;
        value = 0;
        for (int i = 3; i >= 0; --i)
            value = (value << 8) | static_cast<std::uint8_t>(p_[i]);
        p_ += 4;
        return true;
    }
    bool Short(std::string_view& text) {
        std::uint8_t size = 0;
        if (!Byte(size) || size > end_ - p_)
            return false;
        text = std::string_view(p_, size);
        p_ += size;
        return true;
    }
    bool Name(bool dotted) {
        std::string_view name;
        return Short(name) && IsIdentifier(name, dotted);
    }
    bool Header() {
        if (p_ < end_ && (static_cast<std::uint8_t>(*p_) & 0xF0) == 0xF0) {
            const std::uint8_t flags = static_cast<std::uint8_t>(*p_++);
            if ((flags & 0x0F & ~(ffInherited | ffChildPos | ffInline)) != 0)
                return false;
            if ((flags & ffChildPos) && !Integer())
                return false;
        }
        std::string_view className, objectName;
        if (!Short(className) || className.empty() || !IsIdentifier(className, false) ||
            !((className[0] >= 'A' && className[0] <= 'Z') || (className[0] >= 'a' && className[0] <= 'z')))
            return false;
        return Short(objectName) && (objectName.empty() || IsIdentifier(objectName, false));
    }
    bool Integer() {
        std::uint8_t type = 0;
        if (!Byte(type))
            return false;
        switch (static_cast<ValueType>(type)) {
        case ValueType::Int8:
            return Skip(1);
        case ValueType::Int16:
            return Skip(2);
        case ValueType::Int32:
            return Skip(4);
        default:
            return false;
        }
    }
    bool Property() {
        if (!Spend())
            return true;
        return Name(true) && Value(0);
    }
    bool Value(int depth) {
        if (!Spend())
            return true;
        std::uint8_t type = 0;
        std::uint64_t size = 0;
        if (depth > kMaxNesting || !Byte(type))
            return false;
        lastType_ = static_cast<ValueType>(type);
        switch (static_cast<ValueType>(type)) {
        case ValueType::List:
            while (!AtZero())
                if (!Value(depth + 1))
                    return false;
            return done_ || Skip(1);
        case ValueType::Int8:
            return Skip(1);
        case ValueType::Int16:
            return Skip(2);
        case ValueType::Int32:
        case ValueType::Single:
            return Skip(4);
        case ValueType::Int64:
        case ValueType::Double:
        case ValueType::Currency:
        case ValueType::Date:
            return Skip(8);
        case ValueType::Extended:
            return Skip(10);
        case ValueType::String: {
            std::string_view text;
            return Short(text);
        }
        case ValueType::Ident:
            return Name(true);
        case ValueType::False:
        case ValueType::True:
        case ValueType::Nil:
            return true;
        case ValueType::LString:
        case ValueType::UTF8String:
        case ValueType::Binary:
            return Dword(size) && Skip(size);
        case ValueType::WString:
            return Dword(size) && Skip(2 * size);
        case ValueType::Set:
            while (!AtZero())
                if (!Name(false))
                    return false;
            return done_ || Skip(1);
        case ValueType::Collection:
            while (!AtZero()) {
                const auto next = static_cast<ValueType>(*p_);
                if ((next == ValueType::Int8 || next == ValueType::Int16 || next == ValueType::Int32) &&
                    !Integer())
                    return false;
                std::uint8_t list = 0;
                if (!Byte(list) || list != static_cast<std::uint8_t>(ValueType::List))
                    return false;
                while (!AtZero())
                    if (!Property())
                        return false;
                if (!done_ && !Skip(1))
                    return false;
            }
            return done_ || Skip(1);
        case ValueType::Null:
            break;
        }
        return false;
    }

    const char* p_;
    const char* end_;
    int budget_ = 48;
    bool done_ = false;
    ValueType lastType_ = ValueType::Null; // of the last value read
};

// Places of damage after which a salvaging reading gives up the rest.
constexpr std::size_t kMaxDamagePlaces = 100;

class BinaryToText {
public:
    BinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, std::string& out)
        : in_(stream, baseOffset), text_(out) {}
    BinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, std::string& buffer,
                 const TextSink& sink, LineEnds ends)
        : in_(stream, baseOffset), text_(buffer, sink, ends) {}
    // Salvaging a damaged stream; the text is collected in out, so that a damaged item is taken back.
    BinaryToText(std::string_view stream, std::ptrdiff_t baseOffset, std::string& out, LineEnds ends,
                 std::vector<StreamDamage>& damage, std::ptrdiff_t textLimit, const std::string& limitMessage)
        : in_(stream, baseOffset), text_(out, ends), stream_(stream), base_(baseOffset), damage_(&damage),
          limitMessage_(&limitMessage) {
        text_.LimitTo(textLimit, limitMessage);
    }

    void Run() {
        const std::ptrdiff_t start = in_.Offset();
        if (in_.Remaining() < 4 || in_.ReadBytes(4) != std::string_view(kFilerSignature, 4))
            in_.FailAt(start, "no \"TPF0\" signature");
        ConvertObject(0); // like Delphi, bytes after the root object are not looked at (unless salvaging)
        text_.Flush();
    }

private:
    struct Nesting { // counts the depth of objects, lists and collections together
        explicit Nesting(BinaryToText& c) : depth(c.depth_) {
            if (++depth > kMaxNesting) {
                --depth; // a salvaging reading goes on
                c.in_.Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels");
            }
        }
        ~Nesting() { --depth; }
        int& depth;
    };

    //   inherited Button1: TButton [2]      object TPage (no name)
    // Returns the object's name, else its class: what messages call it.
    std::string_view ConvertHeader(int level) {
        std::uint8_t flags = 0;
        std::int64_t position = 0;
        if ((in_.PeekByte() & 0xF0) == 0xF0) {
            flags = in_.ReadByte() & 0x0F;
            if (flags & ffChildPos)
                position = ReadInteger();
        }
        const std::string_view className = ReadName(false, "class name expected");
        const std::ptrdiff_t nameAt = in_.Offset();
        const std::string_view objectName = in_.ReadShortString();
        if (damage_ && !objectName.empty() && !IsIdentifier(objectName, false))
            in_.FailAt(nameAt, "object name expected");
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
        return objectName.empty() ? className : objectName;
    }

    // Returns what messages call the object.
    std::string_view ConvertObject(int level) {
        const Nesting nesting(*this);
        const std::string_view place = ConvertHeader(level);
        if (damage_) {
            if (SalvageProperties(level, place))
                SalvageObjects(level, place);
        } else {
            while (!EndOfList())
                ConvertProperty(level + 1);
            in_.ReadByte();
            while (!EndOfList())
                ConvertObject(level + 1);
            in_.ReadByte();
        }
        text_.Indent(level);
        text_.Append("end");
        text_.EndLine();
        return place;
    }

    // A short string that names something; a salvaging reading takes only what the text's parser reads.
    std::string_view ReadName(bool dotted, const char* expected) {
        const std::ptrdiff_t at = in_.Offset();
        const std::string_view name = in_.ReadShortString();
        if (damage_ && !IsIdentifier(name, dotted))
            in_.FailAt(at, expected);
        return name;
    }

    void ConvertProperty(int level) { WriteProperty(level, ReadName(true, "property name expected")); }

    void WriteProperty(int level, std::string_view name) {
        text_.Indent(level);
        text_.Append(name);
        text_.Append(" = ");
        ConvertValue(level);
        text_.EndLine();
    }

    // What the salvaging reading found where it lost its way, and where it read on.
    enum class Found { Property, Object, EndOfObject, Nothing };

    // The properties of an object, past damaged ones. False: the object ends without reading its
    // objects (it ended where the reading found its feet, or nothing more could be read).
    bool SalvageProperties(int level, std::string_view place) {
        std::string_view last;
        while (!lost_) {
            const std::ptrdiff_t at = in_.Offset();
            const std::ptrdiff_t mark = text_.Written();
            std::string_view name;
            try {
                if (EndOfList()) {
                    in_.ReadByte();
                    return true;
                }
                name = ReadName(true, "property name expected");
                WriteProperty(level + 1, name);
                last = name;
            } catch (const EReadError& e) {
                RethrowLimit(e);
                text_.TruncateTo(mark);
                const Found found = FindFeet(at + 1, true);
                if (name.empty())
                    NoteDamage(e.what(), std::string(place), std::string(last), found);
                else
                    NoteDamage(e.what(), std::string(place) + '.' + std::string(name), {}, found);
                if (found == Found::EndOfObject && level == 0)
                    return true; // nothing follows the root: what was found is its own
                if (found != Found::Property)
                    return found == Found::Object;
            }
        }
        return false;
    }

    // The objects of an object, past damaged ones. Objects found after the root's end, once the
    // stream was damaged, are the root's: the damage put them out of their place.
    void SalvageObjects(int level, std::string_view place) {
        std::string_view last;
        while (!lost_) {
            const std::ptrdiff_t at = in_.Offset();
            const std::ptrdiff_t mark = text_.Written();
            try {
                if (EndOfList()) {
                    in_.ReadByte();
                    if (level == 0 && !damage_->empty() && !in_.AtEnd() && FindObjectAfterEnd())
                        continue;
                    return;
                }
                last = ConvertObject(level + 1);
            } catch (const EReadError& e) {
                RethrowLimit(e);
                text_.TruncateTo(mark);
                const Found found = FindFeet(at + 1, false);
                NoteDamage(e.what(), std::string(place), std::string(last), found);
                if (found != Found::Object)
                    return;
            }
        }
    }

    // The next plausible item from offset on: among properties, a property, or the end of the
    // object's lists followed by an object; anywhere an object. The reader stands at it.
    Found FindFeet(std::ptrdiff_t offset, bool amongProperties) {
        if (damage_->size() + 1 >= kMaxDamagePlaces) {
            lost_ = true;
            return Found::Nothing;
        }
        for (auto at = static_cast<std::size_t>(offset - base_); at < stream_.size(); ++at) {
            Found found = Found::Nothing;
            std::size_t from = at;
            if (amongProperties && Probe(stream_, at).PropertyThatGoesOn())
                found = Found::Property;
            else if (Probe(stream_, at).Object())
                found = Found::Object;
            else if (amongProperties && at + 2 < stream_.size() && stream_[at] == 0 && stream_[at + 1] == 0 &&
                     Probe(stream_, at + 2).Object()) {
                found = Found::EndOfObject;
                from = at + 2;
            }
            if (found != Found::Nothing) {
                in_.Seek(base_ + static_cast<std::ptrdiff_t>(from));
                return found;
            }
        }
        lost_ = true;
        return Found::Nothing;
    }

    bool FindObjectAfterEnd() {
        for (auto at = static_cast<std::size_t>(in_.Offset() - base_); at < stream_.size(); ++at)
            if (Probe(stream_, at).Object()) {
                in_.Seek(base_ + static_cast<std::ptrdiff_t>(at));
                return true;
            }
        return false;
    }

    void NoteDamage(const std::string& readerMessage, const std::string& place, const std::string& after,
                    Found found) {
        std::string message = "The stream is damaged in " + place;
        if (!after.empty())
            message += " after " + after;
        message += ": " + readerMessage;
        if (found == Found::Nothing)
            message += "; nothing after it could be read";
        else
            message += "; read on at offset " + std::to_string(in_.Offset());
        int line = 1;
        for (const char c : text_.WrittenText())
            line += c == '\n';
        damage_->push_back({std::move(message), line});
    }

    // The limit of the text's size is no damage: it ends the reading.
    void RethrowLimit(const EReadError& e) const {
        if (e.what() == *limitMessage_)
            throw;
    }

    // Only peeks: a nonzero byte is the start of the next element and must stay for its converter.
    // The caller consumes the zero itself.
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
            // The type byte is already consumed, so the offset steps back by one to point at it.
            in_.FailAt(in_.Offset() - 1, "integer expected");
        }
    }

    template <class T> T ReadRaw(std::ptrdiff_t size) {
        // Copied bytewise because the stream gives no alignment. size may be smaller than T, as
        // with the 10 bytes of an Extended, where the zeroed value fills the rest; it must never
        // be larger.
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
            return text_.AppendFixedFloat(Finite(ReadRaw<long double>(10), at));
        case ValueType::Double:
            return text_.AppendFixedFloat(Finite(ReadRaw<double>(8), at));
        case ValueType::Single:
            return AppendSuffixed(Finite(ReadRaw<float>(4), at), 's');
        case ValueType::Currency: // the text shows the scaled integer, every digit: 1.5 is 15000c
            text_.AppendNumber(in_.ReadInt64());
            return text_.Append('c');
        case ValueType::Date:
            return AppendSuffixed(Finite(ReadRaw<double>(8), at), 'd');
        case ValueType::String:
            return text_.WriteAnsiString(in_.ReadShortString(), level);
        case ValueType::LString:
            return text_.WriteAnsiString(in_.ReadBytes(ReadLength()), level);
        case ValueType::UTF8String:
            return WriteUtf8String(in_.ReadBytes(ReadLength()), level);
        case ValueType::WString:
            return text_.WriteString(in_.ReadWideString(), level);
        case ValueType::Ident:
            return text_.Append(ReadName(true, "identifier expected")); // "Frame1.Action1" too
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

    // A salvaging reading takes no float the text cannot hold (damaged bytes may make one).
    template <class Float> Float Finite(Float value, std::ptrdiff_t at) {
        if (damage_ && !std::isfinite(value))
            in_.FailAt(at, "a floating-point number that is none");
        return value;
    }

    void WriteUtf8String(std::string_view utf8, int level) {
        // Cleared because the conversion appends. The member is reused so that its capacity serves
        // the following strings.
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
        // Each value goes on its own line, one level deeper, and ")" directly follows the last
        // one. An empty list gives "()".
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
            if (in_.PeekByte() == 0) {
                in_.ReadByte();
                break;
            }
            const std::string_view name = ReadName(false, "identifier expected");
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
    // Salvaging only: the stream searched for the next plausible item, the damage found so far, and
    // whether the rest is lost.
    std::string_view stream_;
    std::ptrdiff_t base_ = 0;
    std::vector<StreamDamage>* damage_ = nullptr;
    const std::string* limitMessage_ = nullptr;
    bool lost_ = false;
};

} // namespace

std::string ObjectBinaryToTextSalvaging(std::string_view stream, std::ptrdiff_t baseOffset,
                                        std::vector<StreamDamage>& damage, LineEnds ends,
                                        std::ptrdiff_t textLimit, const std::string& textLimitMessage) {
    std::string out;
    // Less room than the limit, so that growing past it is where the limit is checked.
    out.reserve(static_cast<std::size_t>(
        std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(stream.size()) * 4 + 4096, textLimit / 2)));
    { BinaryToText(stream, baseOffset, out, ends, damage, textLimit, textLimitMessage).Run(); }
    return out;
}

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

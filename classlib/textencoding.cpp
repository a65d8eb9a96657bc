/*
 * Converts raw bytes to QString and back, and reads quoted string literals. DecodeText lets a
 * byte-order mark pick the decoder; without one it tries UTF-8 and hands the same bytes to
 * DecodeAnsi if that fails. DecodeAnsi and EncodeAnsi map one unit at a time through the character
 * tables of the streaming code. DecodeStringValue stands apart and relies on the form tokenizer.
 */
#include "classlib/textencoding.h"

#include "classlib/streaming/formtokenizer.h"

#include <QStringDecoder>

namespace classlib {

namespace {

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

QString DecodeText(const QByteArray& bytes) {
    // False skips the UTF-8 check, since the decoding pass below finds invalid bytes itself.
    switch (DetectTextEncoding(bytes, false)) {
    case TextEncoding::Utf8Bom:
        return Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    case TextEncoding::Utf16LE:
        return Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    case TextEncoding::Utf16BE:
        return Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    case TextEncoding::Utf8:
    case TextEncoding::Ansi:
        break;
    }
    // Without a byte-order mark one decoding pass both tests and converts.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() returns a lazy proxy; storing it as QString runs the conversion, which must happen
    // before hasError() is asked. With auto the error would go unseen.
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? DecodeAnsi(bytes) : text;
}

QString DecodeAnsi(QByteArrayView bytes) {
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : bytes)
        *out++ = QChar(streaming::AnsiToUnicode(static_cast<unsigned char>(c)));
    return result;
}

QByteArray EncodeAnsi(QStringView text) {
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    for (QChar ch : text) {
        // One byte per UTF-16 unit, so a surrogate pair takes two bytes of the result.
        const int b = streaming::UnicodeToAnsi(ch.unicode());
        *out++ = b < 0 ? '?' : static_cast<char>(b);
    }
    return result;
}

QString DecodeStringValue(QStringView value) {
    const QByteArray utf8 = value.toUtf8();
    QString text;
    try {
        // The tokenizer gets a view into utf8, which must therefore outlive it.
        streaming::FormTokenizer tokens(std::string_view(utf8.constData(), size_t(utf8.size())));
        for (; tokens.Current().kind == streaming::TokenKind::String || tokens.IsSymbol('+'); tokens.Next())
            if (tokens.Current().kind == streaming::TokenKind::String)
                text += QString::fromStdU16String(tokens.Current().characters);
    } catch (const std::exception&) {
        // an unfinished literal: what came before it
    }
    return text;
}

} // namespace classlib

#include "classlib/textencoding.h"

#include <QStringDecoder>
#include <array>

namespace classlib {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool StartsWith(const QByteArray& bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

QString Decode(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

TextEncoding DetectTextEncoding(const QByteArray& bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return TextEncoding::Utf8Bom;
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return TextEncoding::Utf16LE;
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return TextEncoding::Utf16BE;
    return IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

QString DecodeText(const QByteArray& bytes) {
    if (!StartsWith(bytes, {0xEF, 0xBB, 0xBF}) && !StartsWith(bytes, {0xFF, 0xFE}) &&
        !StartsWith(bytes, {0xFE, 0xFF})) {
        // Without a byte order mark: UTF-8 when it decodes without error, else ANSI. Decoding once
        // both tests and converts, instead of a test that decodes the whole text only to drop it.
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString decoded = decoder.decode(bytes);
        return decoder.hasError() ? DecodeAnsi(bytes) : decoded;
    }
    switch (DetectTextEncoding(bytes)) {
    case TextEncoding::Utf8Bom:
        return Decode(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    case TextEncoding::Utf16LE:
        return Decode(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    case TextEncoding::Utf16BE:
        return Decode(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    case TextEncoding::Utf8:
        return Decode(QStringConverter::Utf8, bytes);
    case TextEncoding::Ansi:
        break;
    }
    return DecodeAnsi(bytes);
}

QString DecodeAnsi(QByteArrayView bytes) {
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kAnsiHigh[b - 0x80] : char16_t(b));
    }
    return result;
}

QByteArray EncodeAnsi(QStringView text) {
    QByteArray result(text.size(), Qt::Uninitialized);
    char* out = result.data();
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u < 0x100)) {
            b = char(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kAnsiHigh[size_t(i)] == u) {
                    b = char(0x80 + i);
                    break;
                }
        }
        *out++ = b;
    }
    return result;
}

} // namespace classlib

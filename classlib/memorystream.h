#pragma once
// A stream of bytes in memory with a read/write position, as form texts, class lists and object
// blocks are handed between the host and its plug-in libraries.

#include <QByteArray>
#include <QByteArrayView>

namespace classlib {

class TMemoryStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(QByteArray bytes) : bytes_(std::move(bytes)) {}
    virtual ~TMemoryStream() = default;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    qint64 Size() const { return bytes_.size(); }
    qint64 Position() const { return position_; }
    // Positions outside the stream are clamped to its ends.
    void SetPosition(qint64 position);
    // Copies up to count bytes from the position on; returns how many were copied.
    qint64 Read(char* buffer, qint64 count);
    // The bytes from the position to the end; the position moves to the end.
    QByteArray ReadAll();
    // Writes at the position, overwriting and growing as needed.
    void Write(QByteArrayView bytes);
    void Clear();

    const QByteArray& Bytes() const { return bytes_; }

private:
    QByteArray bytes_;
    qint64 position_ = 0;
};

} // namespace classlib

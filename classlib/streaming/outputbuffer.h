#pragma once
// The output of both stream writers: bytes appended through a plain pointer into a buffer that
// grows in large steps (appending byte by byte through QByteArray costs a call each time), either
// collected in one array or handed to a sink in pieces.

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace classlib::streaming {

// Receives output in pieces, in order, when it is not collected in one array.
using OutputSink = std::function<void(QByteArrayView)>;

class OutputBuffer {
public:
    // Appends to out; out has its final size when the writer goes.
    explicit OutputBuffer(QByteArray& out) : out_(out), size_(out.size()), base_(out.data()) {}
    // Hands the output to sink in pieces, using buffer for one piece at a time; call Flush() at the end.
    OutputBuffer(QByteArray& buffer, OutputSink sink)
        : out_(buffer), size_(0), base_(buffer.data()), sink_(std::move(sink)) {}
    ~OutputBuffer() { out_.truncate(size_); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Flush();

protected:
    // Room for count more bytes at the end.
    char* Room(qsizetype count) {
        if (size_ + count > out_.size())
            Grow(count);
        char* at = base_ + size_;
        size_ += count;
        return at;
    }

    QByteArray& out_;
    qsizetype size_; // bytes written; out_ is larger until the end
    char* base_;
    OutputSink sink_;

private:
    void Grow(qsizetype count);
};

} // namespace classlib::streaming

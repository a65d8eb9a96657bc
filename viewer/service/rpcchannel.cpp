/*
 * Turns a byte stream into JSON-RPC items and writes replies back. A detached thread reads the
 * input and feeds the framer, which cuts out bodies by their Content-Length and parses them; the
 * results go into a queue under a mutex, from which the consumer takes them in order of arrival.
 * Framing and JSON faults travel through the same queue as Malformed items, and the end of the
 * input as a last End item. Sending bypasses the queue and writes straight from the calling
 * thread.
 */
#include "viewer/service/rpcchannel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <cerrno>
#include <thread>
#include <unistd.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr qsizetype kMaxHeader = 8 * 1024; // a header block longer than this is no header

RpcIncoming Malformed(int code, const QString& error) {
    RpcIncoming in;
    in.kind = RpcIncoming::Kind::Malformed;
    in.code = code;
    in.error = error;
    return in;
}

// The value of Content-Length in a header block; -1 when there is none or it makes no sense.
qsizetype ContentLength(const QByteArray& header) {
    // A later Content-Length line overrides an earlier one, but a value that is negative or no
    // number rejects the whole header at once.
    qsizetype length = -1;
    for (const QByteArray& line : header.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        if (line.left(colon).trimmed().toLower() != "content-length")
            continue;
        bool ok = false;
        // trimmed() also drops the CR left by splitting at LF: " 42\r" gives 42.
        const qlonglong value = line.mid(colon + 1).trimmed().toLongLong(&ok);
        if (!ok || value < 0)
            return -1;
        length = qsizetype(value);
    }
    return length;
}

RpcIncoming Parse(const QByteArray& body) {
    // Inside brackets, so that a body that is a bare value ("42") parses too and is then refused
    // as no request, not as bad JSON.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson('[' + body + ']', &error);
    // An empty body gives an empty array and "1,2" an array of two, so both are refused although
    // the bracketed text parses. The offset drops by one for the added bracket: 5 is reported as
    // byte 4.
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return Malformed(-32700, u"Parse error: "_s +
                                     (error.error != QJsonParseError::NoError ? error.errorString()
                                                                              : u"not one JSON value"_s) +
                                     u" at byte "_s + QString::number(std::max(0, error.offset - 1)));
    RpcIncoming in;
    in.kind = RpcIncoming::Kind::Message;
    in.message = document.array().first();
    return in;
}

} // namespace

// Buffer and state outlive the call, so a header or body may be split anywhere between calls, and
// one call may return several items or none. The loop returns only when it needs more bytes.
std::vector<RpcIncoming> RpcFramer::Feed(const QByteArray& bytes) {
    buffer_.append(bytes);
    std::vector<RpcIncoming> out;
    static constexpr QByteArrayView kLengthField = "Content-Length:";
    for (;;) {
        if (skipping_) {
            const qsizetype next = buffer_.indexOf(kLengthField);
            if (next < 0) {
                // Keeps the last 15 bytes, the length of the field name, because the name may be
                // cut between two reads, as in "Content-Le" and "ngth:".
                buffer_.remove(0, std::max<qsizetype>(0, buffer_.size() - kLengthField.size()));
                return out;
            }
            buffer_.remove(0, next);
            skipping_ = false;
        }
        if (bodyLength_ >= 0) {
            if (buffer_.size() < bodyLength_)
                return out;
            out.push_back(Parse(buffer_.left(bodyLength_)));
            buffer_.remove(0, bodyLength_);
            bodyLength_ = -1;
            continue;
        }
        // Blank lines between messages are no header.
        qsizetype start = 0;
        while (start < buffer_.size() && (buffer_[start] == '\r' || buffer_[start] == '\n'))
            ++start;
        buffer_.remove(0, start);
        qsizetype end = buffer_.indexOf("\r\n\r\n");
        qsizetype endLength = 4;
        const qsizetype bare = buffer_.indexOf("\n\n");
        // Whichever blank line comes first ends the header; otherwise a header with bare LF would
        // run on into a later message's CR LF one.
        if (bare >= 0 && (end < 0 || bare < end)) {
            end = bare;
            endLength = 2;
        }
        if (end < 0) {
            if (buffer_.size() <= kMaxHeader)
                return out;
            end = buffer_.size(); // too long for a header: reported, then skipped below
            endLength = 0;
        }
        const QByteArray header = buffer_.left(end);
        const qsizetype length = end <= kMaxHeader ? ContentLength(header) : -1;
        if (length >= 0 && length <= kMaxRpcBody) {
            buffer_.remove(0, end + endLength);
            bodyLength_ = length;
            continue;
        }
        out.push_back(Malformed(
            -32700, length > kMaxRpcBody
                        ? u"Parse error: Content-Length "_s + QString::number(length) +
                              u" beyond the limit of "_s + QString::number(kMaxRpcBody) + u" bytes"_s
                        : u"Parse error: a message header without a valid Content-Length"_s));
        // On to the next header that may be one: the bytes before it are lost.
        buffer_.remove(0, endLength > 0 ? end + endLength : buffer_.size());
        // The body of the refused message may still follow and must not be taken for a header.
        skipping_ = true;
    }
}

RpcChannel::RpcChannel(int input, int output) : shared_(std::make_shared<Shared>()), output_(output) {
    // The thread captures the shared state and not this, so the channel can be destroyed while a
    // read blocks; joining could wait forever.
    std::thread([shared = shared_, input] {
        RpcFramer framer;
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t n = ::read(input, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR)
                continue;
            std::vector<RpcIncoming> items;
            if (n > 0)
                items = framer.Feed(QByteArray(chunk, qsizetype(n)));
            else
                items.push_back(RpcIncoming{}); // the end of the input
            {
                // Parsing is done before the lock is taken, so a large body does not hold up Take.
                const std::lock_guard lock(shared->mutex);
                for (RpcIncoming& item : items)
                    shared->waiting.push_back(std::move(item));
            }
            shared->arrived.notify_all();
            if (n <= 0)
                return;
        }
    }).detach();
}

std::optional<RpcIncoming> RpcChannel::Take(std::chrono::milliseconds timeout) {
    std::unique_lock lock(shared_->mutex);
    // The predicate also covers the notification for a chunk that completed no message. End is
    // queued once, so calls after it has been taken just time out.
    if (!shared_->arrived.wait_for(lock, timeout, [&] { return !shared_->waiting.empty(); }))
        return std::nullopt;
    RpcIncoming in = std::move(shared_->waiting.front());
    shared_->waiting.pop_front();
    return in;
}

bool RpcChannel::AnyWaiting(const std::function<bool(const RpcIncoming&)>& test) {
    // The test runs under the lock: it must not call Take or AnyWaiting on this channel, which
    // would deadlock.
    const std::lock_guard lock(shared_->mutex);
    for (const RpcIncoming& in : shared_->waiting)
        if (test(in))
            return true;
    return false;
}

void RpcChannel::Send(const QJsonObject& message) {
    const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
    // The length counts UTF-8 bytes, not characters: "ä" adds 2.
    const QByteArray frame = "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    qsizetype written = 0;
    while (written < frame.size()) {
        const ssize_t n = ::write(output_, frame.constData() + written, size_t(frame.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the client is gone; its input's end ends the service
        // A pipe may accept only part of a frame, so the loop goes on from there.
        written += n;
    }
}

QJsonObject RpcResult(const QJsonValue& id, const QJsonValue& result) {
    return {{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, id}, {u"result"_s, result}};
}

QJsonObject RpcError(const QJsonValue& id, int code, const QString& message) {
    return {{u"jsonrpc"_s, u"2.0"_s},
            {u"id"_s, id},
            {u"error"_s, QJsonObject{{u"code"_s, code}, {u"message"_s, message}}}};
}

} // namespace viewer

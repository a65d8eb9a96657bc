#pragma once
// JSON-RPC messages framed as the Language Server Protocol frames them ("Content-Length: N", a
// blank line, N bytes of UTF-8 JSON), read from one file descriptor on a thread of their own and
// written to another. Reading ahead lets the service see a later request while it renders.

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace viewer {

// What the input gave: a JSON value, a fault of the framing or of the JSON (error says which), or
// its end.
struct RpcIncoming {
    enum class Kind { Message, Malformed, End };
    Kind kind = Kind::End;
    QJsonValue message;
    QString error;
    int code = 0; // the JSON-RPC error code of a Malformed one (-32700 parse error, -32600 invalid request)
};

// The largest message body taken: a form file at its size limit, escaped, fits.
inline constexpr qsizetype kMaxRpcBody = 160 * 1024 * 1024;

// Splits bytes into framed messages; the reader thread feeds it, the tests too.
class RpcFramer {
public:
    // Appends bytes and returns what became whole. A header without a usable Content-Length is
    // reported and skipped up to the next "Content-Length:", so that the messages after it still
    // arrive.
    std::vector<RpcIncoming> Feed(const QByteArray& bytes);

private:
    QByteArray buffer_;
    qsizetype bodyLength_ = -1; // the body being waited for, after its header
    bool skipping_ = false;     // after a bad header: the bytes up to the next "Content-Length:" go
};

class RpcChannel {
public:
    // Reads from input on a thread of its own until it ends; writes to output.
    RpcChannel(int input, int output);

    // The next incoming item, waiting at most timeout; none when nothing came in that time.
    std::optional<RpcIncoming> Take(std::chrono::milliseconds timeout);
    // Whether an item waiting to be taken satisfies test (a later request that supersedes one).
    bool AnyWaiting(const std::function<bool(const RpcIncoming&)>& test);

    void Send(const QJsonObject& message);

private:
    struct Shared {
        std::mutex mutex;
        std::condition_variable arrived;
        std::deque<RpcIncoming> waiting;
    };
    std::shared_ptr<Shared> shared_; // the reader thread keeps it while it blocks on a read
    int output_;
};

// A response or error object of JSON-RPC 2.0.
QJsonObject RpcResult(const QJsonValue& id, const QJsonValue& result);
QJsonObject RpcError(const QJsonValue& id, int code, const QString& message);

} // namespace viewer

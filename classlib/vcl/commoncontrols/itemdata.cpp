#include "classlib/vcl/commoncontrols/itemdata.h"

#include "classlib/limits.h"
#include "classlib/textencoding.h"

#include <QtEndian>
#include <array>

namespace vcl {

namespace {

struct DataError {
    QString message;
};

constexpr int kMaxDepth = classlib::kMaxTreeDepth; // deeper trees are garbage, not forms

// Reads little-endian fields from a block and refuses to step past its end.
class Cursor {
public:
    explicit Cursor(QByteArrayView data) : data_(data) {}

    qsizetype Offset() const { return pos_; }
    qsizetype Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

    QByteArrayView Take(qsizetype n) {
        if (n < 0 || n > Remaining())
            throw DataError{
                QStringLiteral("data ends at byte %1, %2 more expected").arg(data_.size()).arg(n)};
        const QByteArrayView part = data_.sliced(pos_, n);
        pos_ += n;
        return part;
    }
    quint8 Byte() { return quint8(Take(1)[0]); }
    qint32 Int() { return qFromLittleEndian<qint32>(Take(4).data()); }
    // A count of things that take at least minSize bytes each: more than the data can hold is garbage.
    int Count(qsizetype minSize) {
        const qsizetype at = pos_;
        const qint32 n = Int();
        if (n < 0 || qsizetype(n) * minSize > Remaining())
            throw DataError{QStringLiteral("impossible count %1 at byte %2").arg(n).arg(at)};
        return n;
    }
    // A text with a length byte in front: ANSI bytes, or UTF-16 units when wide.
    QString Text(bool wide) {
        const int length = Byte();
        const QByteArrayView bytes = Take(wide ? 2 * length : length);
        if (!wide)
            return classlib::DecodeAnsi(bytes);
        QString text(length, Qt::Uninitialized);
        for (int i = 0; i < length; ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
        return text;
    }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

qint32 IntAt(QByteArrayView record, qsizetype offset) {
    return qFromLittleEndian<qint32>(record.data() + offset);
}

// ---- tree nodes ----------------------------------------------------------------------------------
//
// Each node is a size field and a record of that many bytes: image, selected, state and overlay
// index, user data, child count, then the text with its length byte. Versions differ in what lies
// between the child count and the text (an Enabled byte, an 8-byte data pointer), so the text's
// place is the one where the record's size and the length byte agree.

constexpr qsizetype kNodeFixedSize = 24;
constexpr std::array<qsizetype, 3> kTextOffsets = {24, 25, 28};

TreeNodeData ReadNode(Cursor& in, bool wide, int depth) {
    if (depth > kMaxDepth)
        throw DataError{QStringLiteral("nodes nested deeper than %1 levels").arg(kMaxDepth)};
    const qsizetype at = in.Offset();
    const qint32 size = in.Int();
    if (size < kNodeFixedSize + 1 || size > in.Remaining())
        throw DataError{QStringLiteral("node record of %1 bytes at byte %2").arg(size).arg(at)};
    const QByteArrayView record = in.Take(size);
    const int unit = wide ? 2 : 1;
    qsizetype textAt = -1;
    for (const qsizetype offset : kTextOffsets)
        if (offset < size && offset + 1 + unit * quint8(record[offset]) == size) {
            textAt = offset;
            break;
        }
    if (textAt < 0)
        throw DataError{QStringLiteral("node record at byte %1 has no text that fits its size").arg(at)};
    TreeNodeData node;
    node.imageIndex = IntAt(record, 0);
    node.selectedIndex = IntAt(record, 4);
    node.stateIndex = IntAt(record, 8);
    if (textAt == 25)
        node.enabled = record[24] != 0;
    Cursor text(record.sliced(textAt));
    node.text = text.Text(wide);
    const qint32 children = IntAt(record, 20);
    if (children < 0 || qsizetype(children) * (4 + kNodeFixedSize + 1) > in.Remaining())
        throw DataError{QStringLiteral("impossible child count %1 at byte %2").arg(children).arg(at)};
    node.children.reserve(size_t(children));
    for (int i = 0; i < children; ++i)
        node.children.push_back(ReadNode(in, wide, depth + 1));
    return node;
}

// ---- list items ----------------------------------------------------------------------------------
//
// A size field and the item count, then per item: image, state and overlay index, sub-item count,
// (in newer versions a group id,) user data, the caption, then its sub-items' texts. Sub-item image
// indexes may follow all items.

std::vector<ListItemData> ReadItems(Cursor& in, bool wide, qsizetype headerSize, int& subItemTotal) {
    in.Int(); // the writer's size field is not reliable across versions; the items themselves are
    const int count = in.Count(headerSize + 1);
    std::vector<ListItemData> items;
    items.reserve(size_t(count));
    subItemTotal = 0;
    for (int i = 0; i < count; ++i) {
        ListItemData item;
        const qsizetype at = in.Offset();
        const QByteArrayView header = in.Take(headerSize);
        item.imageIndex = IntAt(header, 0);
        item.stateIndex = IntAt(header, 4);
        const qint32 subItems = IntAt(header, 12);
        if (subItems < 0 || subItems > in.Remaining())
            throw DataError{QStringLiteral("impossible sub-item count %1 at byte %2").arg(subItems).arg(at)};
        item.caption = in.Text(wide);
        for (int s = 0; s < subItems; ++s)
            item.subItems.append(in.Text(wide));
        subItemTotal += subItems;
        items.push_back(std::move(item));
    }
    return items;
}

template <typename T, typename Read> Decoded<T> Guarded(Read read) {
    Decoded<T> result;
    try {
        result.items = read();
    } catch (const DataError& e) {
        result.items.clear();
        result.error = e.message;
    }
    return result;
}

} // namespace

Decoded<TreeNodeData> DecodeTreeNodes(QByteArrayView data, bool wide) {
    return Guarded<TreeNodeData>([&] {
        Cursor in(data);
        if (wide)
            in.Byte(); // the version; the records tell their layout themselves
        const int count = in.Count(4 + kNodeFixedSize + 1);
        std::vector<TreeNodeData> nodes;
        nodes.reserve(size_t(count));
        for (int i = 0; i < count; ++i)
            nodes.push_back(ReadNode(in, wide, 0));
        if (!in.AtEnd())
            throw DataError{QStringLiteral("%1 bytes left after the last node").arg(in.Remaining())};
        return nodes;
    });
}

Decoded<ListItemData> DecodeListItems(QByteArrayView data, bool wide) {
    // Older blocks have five fields before the caption, newer wide ones six (with the group id):
    // the layout that accounts for every byte wins.
    const std::array<qsizetype, 2> headerSizes =
        wide ? std::array<qsizetype, 2>{24, 20} : std::array<qsizetype, 2>{20, 24};
    std::optional<Decoded<ListItemData>> fallback;
    for (const qsizetype headerSize : headerSizes) {
        int subItemTotal = 0;
        qsizetype left = 0;
        Decoded<ListItemData> result = Guarded<ListItemData>([&] {
            Cursor in(data);
            if (wide)
                in.Byte();
            auto items = ReadItems(in, wide, headerSize, subItemTotal);
            left = in.Remaining();
            return items;
        });
        if (result.ok() && (left == 0 || left == 4 * qsizetype(subItemTotal)))
            return result;
        if (result.ok() && left > 0)
            result.error = QStringLiteral("%1 bytes left after the last item").arg(left);
        if (!fallback)
            fallback = std::move(result);
    }
    return *fallback;
}

} // namespace vcl

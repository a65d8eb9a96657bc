#pragma once
// The binary properties in which tree and list views keep their items: a tree view's Items.Data
// (ANSI texts) or Items.NodeData (UTF-16 texts), a list view's Items.Data or Items.ItemData. Each
// decoder reads the whole block or fails with a message; it never reads past the data.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vcl {

struct TreeNodeData {
    QString text;
    int imageIndex = -1;
    int selectedIndex = -1;
    int stateIndex = -1;
    bool enabled = true;
    std::vector<TreeNodeData> children;
};

struct ListItemData {
    QString caption;
    int imageIndex = -1;
    int stateIndex = -1;
    QStringList subItems;
};

// The result of a decoder: the items, or why the data could not be read.
template <typename T> struct Decoded {
    std::vector<T> items;
    QString error; // empty when the data was read whole
    bool ok() const { return error.isEmpty(); }
};

// wide: the data is a NodeData block (leading version byte, UTF-16 texts); else a Data block.
Decoded<TreeNodeData> DecodeTreeNodes(QByteArrayView data, bool wide);

// wide: the data is an ItemData block (leading version byte, UTF-16 texts); else a Data block.
Decoded<ListItemData> DecodeListItems(QByteArrayView data, bool wide);

} // namespace vcl

// Tree and list view item data as forms store it: the blocks here are copied from real forms (the
// report block with sub-items is our own); damaged blocks fail with a message and no items.
#include "classlib/vcl/commoncontrols/itemdata.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace vcl;

namespace {

// Feeds stored blocks to the tree and list decoders and compares the texts, image indexes and
// sub-items that come out. The second argument of both decoders tells the kind of block: true for
// wide text, false for ANSI. A result carries its items and an error together, and the tests hold
// it to one rule: a block that cannot be read in full gives an error and no items, not the part
// read so far. Strings() and Texts() turn expectation and result into flat lists, so that a whole
// tree is checked in a single comparison.
QStringList Strings(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts)
        list << QString::fromUtf8(t);
    return list;
}

// fromHex skips characters that are not hex digits, so a typing error in a block shortens or
// shifts it silently.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

// A Delphi 2009+ NodeData block: three roots, two of them with children.
const char* const kNodeData = "01030000001B0000000000000000000000FFFFFFFFFFFFFFFF00000000020000"
                              "000161001B0000000000000000000000FFFFFFFFFFFFFFFF0000000000000000"
                              "0162001B0000000000000000000000FFFFFFFFFFFFFFFF000000000000000001"
                              "76001D0000000000000000000000FFFFFFFFFFFFFFFF00000000010000000276"
                              "007600250000000000000000000000FFFFFFFFFFFFFFFF000000000000000006"
                              "6100730064006100730064001F0000000000000000000000FFFFFFFFFFFFFFFF"
                              "000000000100000003760032003300250000000000000000000000FFFFFFFFFF"
                              "FFFFFF000000000000000006610073006400610073006400";

// An older Data block: one node with an ANSI text.
const char* const kNodeDataAnsi = "010000001F0000000000000000000000FFFFFFFFFFFFFFFF0000000000000000"
                                  "06CAD5B2D8BCD0";

// A list view's Data block with six items.
const char* const kListData = "BC0000000600000000000000FFFFFFFFFFFFFFFF00000000000000000448656C"
                              "7000000000FFFFFFFFFFFFFFFF000000000000000007416374696F6E73000000"
                              "00FFFFFFFFFFFFFFFF00000000000000000D4D697363656C6C616E656F757300"
                              "000000FFFFFFFFFFFFFFFF00000000000000000753616D706C657300000000FF"
                              "FFFFFFFFFFFFFF00000000000000000F47657474696E67205374617274656400"
                              "000000FFFFFFFFFFFFFFFF000000000000000008547261696E696E67";

// A list view's ItemData block: wide captions, a group id per item; the first three of sixteen items.
const char* const kListItemData = "05920200001000000000000000FFFFFFFFFFFFFFFF00000000FFFFFFFF000000"
                                  "000D44006F00630075006D0065006E0074006100740069006F006E0001000000"
                                  "FFFFFFFFFFFFFFFF00000000FFFFFFFF000000000645006400690074006F0072"
                                  "0002000000FFFFFFFFFFFFFFFF00000000FFFFFFFF0000000006440061006E00"
                                  "67006500720003000000FFFFFFFFFFFFFFFF00000000FFFFFFFF000000000D43"
                                  "006F006D006D0075006E00690063006100740069006F006E0004000000FFFFFF"
                                  "FFFFFFFFFF00000000FFFFFFFF000000000853006F0066007400770061007200"
                                  "650005000000FFFFFFFFFFFFFFFF00000000FFFFFFFF00000000065200650073"
                                  "0063007500650006000000FFFFFFFFFFFFFFFF00000000FFFFFFFF0000000006"
                                  "570069006E0064006F00770007000000FFFFFFFFFFFFFFFF00000000FFFFFFFF"
                                  "000000000743006F006E0073006F006C00650008000000FFFFFFFFFFFFFFFF00"
                                  "000000FFFFFFFF000000000F460069006C00650020004D0061006E0061006700"
                                  "65006D0065006E00740009000000FFFFFFFFFFFFFFFF00000000FFFFFFFF0000"
                                  "00000446006F006F0064000A000000FFFFFFFFFFFFFFFF00000000FFFFFFFF00"
                                  "00000005470061006D00650073000B000000FFFFFFFFFFFFFFFF00000000FFFF"
                                  "FFFF000000000746006F006C0064006500720073000C000000FFFFFFFFFFFFFF"
                                  "FF00000000FFFFFFFF00000000055000610069006E0074000D000000FFFFFFFF"
                                  "FFFFFFFF00000000FFFFFFFF00000000054300720061007A0079000E000000FF"
                                  "FFFFFFFFFFFFFF00000000FFFFFFFF00000000054D006F007600690065000F00"
                                  "0000FFFFFFFFFFFFFFFF00000000FFFFFFFF000000000A4D0075006C00740069"
                                  "006D006500640069006100";

// One report row "Row" with image 2 and the sub-items "x" and "yz".
const char* const kListDataWithSubItems =
    "250000000100000002000000FFFFFFFFFFFFFFFF020000000000000003526F77017802797A";

// Walks the tree depth first, each node before its children. Every level puts two spaces before
// the texts that come back from below, so the indent tells the depth: a child has two spaces, a
// grandchild four.
QStringList Texts(const std::vector<TreeNodeData>& nodes) {
    QStringList out;
    for (const TreeNodeData& n : nodes) {
        out << n.text;
        for (const QString& child : Texts(n.children))
            out << QStringLiteral("  ") + child;
    }
    return out;
}

} // namespace

TEST(TreeNodeDecoding, NodesWithChildrenFromBothVersions) {
    const Decoded<TreeNodeData> wide = DecodeTreeNodes(Hex(kNodeData), true);
    // Stops here on an error, since items is empty then and the lines below index into it.
    ASSERT_TRUE(wide.ok()) << wide.error.toStdString();
    // The indents show the shape: "a" owns "b" and "v", while "vv" and "v23" own one "asdasd"
    // each.
    EXPECT_EQ(Texts(wide.items), Strings({"a", "  b", "  v", "vv", "  asdasd", "v23", "  asdasd"}));
    EXPECT_EQ(wide.items[0].imageIndex, 0);
    // The index is signed: FFFFFFFF in the block must come out as -1.
    EXPECT_EQ(wide.items[0].stateIndex, -1);

    const Decoded<TreeNodeData> ansi = DecodeTreeNodes(Hex(kNodeDataAnsi), false);
    ASSERT_TRUE(ansi.ok()) << ansi.error.toStdString();
    ASSERT_EQ(ansi.items.size(), 1u);
    // Six ANSI bytes become six characters. Just the length is checked, not which characters they
    // turn into.
    EXPECT_EQ(ansi.items[0].text.size(), 6);
    EXPECT_TRUE(ansi.items[0].children.empty());
}

TEST(TreeNodeDecoding, EnabledByteOfTheSecondVersionIsRead) {
    // Version 2 keeps an Enabled byte between the child count and the text.
    QByteArray data = Hex("02010000001C000000");
    // The first piece ends with the Enabled byte, 00 for a disabled node; 014100 is the text, a
    // length of 1 character and then A in two bytes. The record size 1C is 28, one more than the
    // 27 (1B) of a one-letter node in the first version, because of that extra byte.
    data += Hex("03000000030000000000000000000000000000000000000000") + Hex("014100");
    const Decoded<TreeNodeData> d = DecodeTreeNodes(data, true);
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.items.size(), 1u);
    EXPECT_EQ(d.items[0].text, QStringLiteral("A"));
    EXPECT_EQ(d.items[0].imageIndex, 3);
    EXPECT_FALSE(d.items[0].enabled);
}

TEST(TreeNodeDecoding, DamagedDataFailsWithNoNodes) {
    const QByteArray good = Hex(kNodeData);
    // Every cut of the block is refused.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        // Cuts run from 0, the empty block, to one byte short of the whole, which would be valid.
        const Decoded<TreeNodeData> d = DecodeTreeNodes(good.left(cut), true);
        EXPECT_FALSE(d.ok()) << "cut at " << cut;
        EXPECT_TRUE(d.items.empty());
    }
    struct Case {
        const char* what;
        QByteArray data;
    };
    // The version byte and a count of one root. The loop then nests 300 nodes below one another,
    // the last of which still announces a child.
    QByteArray deep = Hex("01") + Hex("01000000");
    for (int i = 0; i < 300; ++i) // each node has one child: deeper than any form
        deep += Hex("1B000000000000000000000000000000000000000000000001000000") + Hex("016100");
    // Numbers are little-endian: FFFFFF7F is a count of 2147483647 and FFFFFFFF one of -1, both
    // with nothing behind them. In the fourth case the record size 1B leaves room for 2 bytes of
    // text, but the length byte says 5 characters. The fifth is a valid block with one byte too
    // many: leftovers are an error too and are not ignored.
    const Case cases[] = {
        {"huge count", Hex("01FFFFFF7F")},
        {"negative count", Hex("01FFFFFFFF")},
        {"record size beyond the end", Hex("0101000000FFFFFF00")},
        {"text length disagrees with the record", Hex("01010000001B00000000000000000000000000000000000000"
                                                      "0000000000000000056100")},
        {"bytes after the last node", good + Hex("00")},
        {"nesting without end", deep},
    };
    for (const Case& c : cases) {
        const Decoded<TreeNodeData> d = DecodeTreeNodes(c.data, true);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_TRUE(d.items.empty()) << c.what;
    }
    // Noise never crashes the decoder.
    QRandomGenerator random(42);
    // The fixed seed makes a failing run repeatable. Blocks of 0 to 63 bytes go to both decoders,
    // and the text kind switches with each round. The results are not looked at, since noise may
    // form a valid block by chance.
    for (int i = 0; i < 2000; ++i) {
        // Allocated without clearing, as the loop below sets each byte.
        QByteArray noise(int(random.bounded(64)), Qt::Uninitialized);
        for (char& b : noise)
            b = char(random.bounded(256));
        DecodeTreeNodes(noise, i % 2 == 0);
        DecodeListItems(noise, i % 2 == 0);
    }
}

TEST(ListItemDecoding, ItemsFromBothVersions) {
    const Decoded<ListItemData> ansi = DecodeListItems(Hex(kListData), false);
    ASSERT_TRUE(ansi.ok()) << ansi.error.toStdString();
    QStringList captions;
    for (const ListItemData& item : ansi.items)
        captions << item.caption;
    EXPECT_EQ(captions,
              Strings({"Help", "Actions", "Miscellaneous", "Samples", "Getting Started", "Training"}));

    const Decoded<ListItemData> wide = DecodeListItems(Hex(kListItemData), true);
    ASSERT_TRUE(wide.ok()) << wide.error.toStdString();
    // Sixteen items must be there before items 8 and 15 are looked at.
    ASSERT_EQ(wide.items.size(), 16u);
    EXPECT_EQ(wide.items[0].caption, QStringLiteral("Documentation"));
    EXPECT_EQ(wide.items[8].caption, QStringLiteral("File Management"));
    EXPECT_EQ(wide.items[15].caption, QStringLiteral("Multimedia"));
    // The image index equals the item's position here, so the last one shows that the decoder is
    // still in step after fifteen records of differing length.
    EXPECT_EQ(wide.items[15].imageIndex, 15);

    // Sub-items belong to their row: "x" and "yz" must end up in its subItems and not as rows of
    // their own, hence the count of 1.
    const Decoded<ListItemData> sub = DecodeListItems(Hex(kListDataWithSubItems), false);
    ASSERT_TRUE(sub.ok()) << sub.error.toStdString();
    ASSERT_EQ(sub.items.size(), 1u);
    EXPECT_EQ(sub.items[0].caption, QStringLiteral("Row"));
    EXPECT_EQ(sub.items[0].imageIndex, 2);
    EXPECT_EQ(sub.items[0].subItems, Strings({"x", "yz"}));
}

TEST(ListItemDecoding, DamagedDataFailsWithNoItems) {
    const QByteArray good = Hex(kListItemData);
    // Since 7 and 4 share no factor, the cuts reach each byte position within a group of four: 0,
    // 7, 14 and 21 leave the remainders 0, 3, 2 and 1.
    for (qsizetype cut = 0; cut < good.size(); cut += 7) {
        const Decoded<ListItemData> d = DecodeListItems(good.left(cut), true);
        EXPECT_FALSE(d.ok()) << "cut at " << cut;
        EXPECT_TRUE(d.items.empty());
    }
}

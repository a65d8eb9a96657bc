// The memory stream that carries class lists and object blocks between host and plug-ins.
#include "classlib/memorystream.h"

#include <gtest/gtest.h>

using classlib::TMemoryStream;

TEST(MemoryStream, WritesOverAndBeyondTheEndAndReadsFromThePosition) {
    TMemoryStream s;
    s.Write("abcdef");
    EXPECT_EQ(s.Position(), 6);
    s.SetPosition(4);
    s.Write("XYZ"); // overwrites two bytes and grows by one
    EXPECT_EQ(s.Bytes(), QByteArray("abcdXYZ"));
    s.SetPosition(-5);
    EXPECT_EQ(s.Position(), 0);
    char buffer[4] = {};
    EXPECT_EQ(s.Read(buffer, 3), 3);
    EXPECT_EQ(QByteArray(buffer, 3), QByteArray("abc"));
    EXPECT_EQ(s.ReadAll(), QByteArray("dXYZ"));
    EXPECT_EQ(s.Read(buffer, 3), 0); // at the end
    s.SetPosition(100);
    EXPECT_EQ(s.Position(), s.Size());
    s.Clear();
    EXPECT_EQ(s.Size(), 0);
    EXPECT_EQ(s.Position(), 0);
}

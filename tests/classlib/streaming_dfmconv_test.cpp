// Free Pascal's streaming routines as a second reference for text -> binary. The reference converter
// (tools/dfmconv beside the corpus) compiles itself with fpc; without fpc the test is skipped.
//
// Where Free Pascal is known to write other bytes, both streams must still mean the same, checked by
// reading each back to text:
//   - characters outside ASCII written as such in the text (UTF-8): Free Pascal takes their bytes
//     into a vaString; we write vaWString (UTF-16), as for character codes (#246), as Delphi does;
//   - Single, Currency and Date values (suffixes s, c, d): Free Pascal drops the suffix and writes
//     an Extended, so its text shows 360.000000000000000000 where ours shows 360s.
// Free Pascal cannot read Single, Currency, Date or QWord values at all, so there is no comparison in
// the other direction.
#include "classlib/errors.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/floattext.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "tests/testsupport/corpus.h"
#include "tests/testsupport/tempfiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace classlib;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Our text with every suffixed float written as Free Pascal stores it: an Extended without suffix.
QByteArray AsExtended(const QByteArray& text) {
    static const QRegularExpression suffixed(
        QStringLiteral("(?<=[ \\n(])(-?[0-9][0-9.E+-]*)([scd])(?=[\\r\\n)])"));
    QString s = QString::fromUtf8(text);
    QString out;
    qsizetype at = 0;
    for (auto it = suffixed.globalMatch(s); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += s.mid(at, m.capturedStart() - at);
        long double value = *streaming::ParseFloat(m.captured(1).toStdString());
        if (m.captured(2) == QLatin1String("c"))
            value /= 10000;
        std::string fixed;
        streaming::AppendFixedFloat(fixed, value);
        out += QString::fromStdString(fixed);
        at = m.capturedEnd();
    }
    return (out + s.mid(at)).toUtf8();
}

} // namespace

TEST(StreamingDfmconv, TextToBinaryMatchesFreePascal) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const QString dfmconv = testsupport::ReferenceConverter();
    if (QStandardPaths::findExecutable(QStringLiteral("fpc")).isEmpty() || !QFile::exists(dfmconv))
        GTEST_SKIP() << "fpc or the reference converter " << dfmconv.toStdString() << " is missing";
    testsupport::TempFiles temp;
    const QString out = temp.Path(QStringLiteral("out.res"));
    int identical = 0, explained = 0;
    for (const auto& f : testsupport::CorpusFiles()) {
        const QByteArray bytes = ReadFile(f.path);
        if (f.kind == QLatin1String("dfm-binary") || bytes.startsWith('\xFF'))
            continue;
        QProcess process;
        process.start(dfmconv, {QStringLiteral("tobinary"), f.path, out, QStringLiteral("-res")});
        ASSERT_TRUE(process.waitForFinished(60000)) << f.name.toStdString();
        if (process.exitCode() != 0) {
            ADD_FAILURE() << f.name.toStdString() << ": " << process.readAllStandardError().toStdString();
            continue;
        }
        const QByteArray theirs = ReadFile(out);
        const QByteArray ours = QByteArray::fromStdString(TextFileToResourceForm(StdView(bytes)));
        if (ours == theirs) {
            ++identical;
            continue;
        }
        const qsizetype header = theirs.indexOf("TPF0");
        ASSERT_GT(header, 0) << f.name.toStdString();
        // The headers differ in the size field only, as the streams differ in size.
        EXPECT_EQ(ours.left(header - 4).toHex().toStdString(), theirs.left(header - 4).toHex().toStdString())
            << f.name.toStdString() << ": resource headers differ";
        const QByteArray theirText = QByteArray::fromStdString(
            streaming::ObjectBinaryToText(StdView(QByteArrayView(theirs).sliced(header))));
        const QByteArray ourText = QByteArray::fromStdString(
            streaming::ObjectBinaryToText(StdView(QByteArrayView(ours).sliced(header))));
        EXPECT_EQ(AsExtended(ourText).toStdString(), theirText.toStdString()) << f.name.toStdString();
        ++explained;
    }
    EXPECT_GT(identical, 0);
    std::printf("%d identical to Free Pascal's stream, %d different only in string kinds or float types\n",
                identical, explained);
}

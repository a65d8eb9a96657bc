// The corpus as oracle: Delphi's own text forms come back from text -> binary -> text, and binary
// forms from binary -> text -> binary, except the files listed with a reason in
// data/roundtrip_expectations.tsv.
#include "classlib/errors.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/textencoding.h"
#include "tests/testsupport/corpus.h"

#include <QFile>
#include <QHash>
#include <gtest/gtest.h>

using namespace classlib;

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool IsResourceForm(const QByteArray& bytes) {
    return bytes.startsWith('\xFF') && !bytes.startsWith("\xFF\xFE");
}

// Corpus name -> reason.
QHash<QString, QString> Expectations() {
    QHash<QString, QString> reasons;
    QFile file(testsupport::SourceDir() + QStringLiteral("/tests/classlib/data/roundtrip_expectations.tsv"));
    if (!file.open(QIODevice::ReadOnly))
        return reasons;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList cols = line.split(QLatin1Char('\t'));
        if (!line.startsWith(QLatin1Char('#')) && cols.size() == 2)
            reasons.insert(cols[0], cols[1]);
    }
    return reasons;
}

// The text as characters, with LF line ends: a byte-order mark and CR LF versus LF do not count.
QString Normalized(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

} // namespace

TEST(StreamingCorpus, TextFormsComeBackFromTheirBinaryForm) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const QHash<QString, QString> expectations = Expectations();
    ASSERT_FALSE(expectations.isEmpty());
    int checked = 0;
    for (const auto& f : testsupport::CorpusFiles()) {
        const QByteArray bytes = ReadFile(f.path);
        if (f.kind == QLatin1String("dfm-binary") || IsResourceForm(bytes))
            continue;
        const QString original = DecodeText(bytes);
        QString back;
        try {
            back = QString::fromStdString(
                streaming::ObjectBinaryToText(streaming::ObjectTextToBinary(original.toStdString())));
        } catch (const Exception& e) {
            ADD_FAILURE() << f.name.toStdString() << ": " << e.what();
            continue;
        }
        ++checked;
        const bool same = Normalized(back) == Normalized(original);
        if (expectations.contains(f.name))
            EXPECT_FALSE(same) << f.name.toStdString() << " now round-trips; remove it from the expectations";
        else
            EXPECT_TRUE(same) << f.name.toStdString() << " does not come back identical";
    }
    EXPECT_GT(checked, 0);
}

TEST(StreamingCorpus, BinaryFormsComeBackByteForByte) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    int checked = 0;
    for (const auto& f : testsupport::CorpusFiles()) {
        const QByteArray bytes = ReadFile(f.path);
        if (!IsResourceForm(bytes))
            continue;
        ++checked;
        try {
            const std::string text = ResourceFormToText(StdView(bytes));
            EXPECT_EQ(QByteArray::fromStdString(TextFileToResourceForm(text)).toHex().toStdString(),
                      bytes.toHex().toStdString())
                << f.name.toStdString();
        } catch (const EReadError& e) {
            // One file of the corpus is damaged (Delphi and Free Pascal refuse it too): it must fail
            // cleanly, with the offset of the first byte that makes no sense.
            EXPECT_TRUE(f.name.endsWith(QLatin1String("SIMDView/JvSIMDModifyForm.dfm"))) << e.what();
            EXPECT_TRUE(e.message().contains(QLatin1String("at offset 495"))) << e.what();
        }
    }
    EXPECT_GE(checked, 15);
}

// The careful reading that loads use (it salvages damaged streams) reads every intact form, binary
// or made binary from its text, as the fast one does, and finds no damage; a damaged form it reads
// in part, naming the damage.
TEST(StreamingCorpus, TheCarefulReadingReadsIntactFormsAsTheFastOne) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    int checked = 0;
    for (const auto& f : testsupport::CorpusFiles()) {
        const QByteArray bytes = ReadFile(f.path);
        std::string stream;
        if (IsResourceForm(bytes)) {
            stream = bytes.toStdString();
        } else {
            try {
                stream = streaming::ObjectTextToBinary(DecodeText(bytes).toStdString());
            } catch (const Exception&) {
                continue; // the round trip above reports it
            }
        }
        std::vector<streaming::StreamDamage> damage;
        std::string careful;
        try {
            careful =
                IsResourceForm(bytes)
                    ? ResourceFormToText(stream, damage)
                    : streaming::ObjectBinaryToTextSalvaging(stream, 0, damage, streaming::LineEnds::CrLf,
                                                             std::int64_t(1) << 30, "too large");
        } catch (const EReadError& e) {
            ADD_FAILURE() << f.name.toStdString() << ": " << e.what();
            continue;
        }
        if (testsupport::IsDamaged(f)) {
            EXPECT_FALSE(damage.empty()) << f.name.toStdString();
            continue;
        }
        ++checked;
        EXPECT_TRUE(damage.empty()) << f.name.toStdString() << ": " << damage.front().message;
        EXPECT_EQ(careful,
                  IsResourceForm(bytes) ? ResourceFormToText(stream) : streaming::ObjectBinaryToText(stream))
            << f.name.toStdString();
    }
    EXPECT_GT(checked, 0);
}

// Every picture, glyph, icon and image list the corpus forms store decodes.
#include "classlib/graphics/imageliststream.h"
#include "classlib/graphics/picture.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/formstream.h"
#include "tests/testsupport/corpus.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What a decoder makes of one block: empty when it decoded, else why not.
using Check = std::function<QString(const QByteArray&)>;

// The image alone decides. The class name goes into the message to show which decoder was
// involved, and it is empty for data that names no class.
QString PictureProblem(const QByteArray& data) {
    const graphics::DecodedPicture picture = graphics::DecodePictureData(data);
    if (!picture.image.isNull())
        return {};
    return QStringLiteral("%1 picture not decoded").arg(picture.graphicClass);
}

QString ImageProblem(const QImage& image) {
    return image.isNull() ? QStringLiteral("not decoded") : QString();
}

QString ImageListProblem(const QByteArray& data) {
    if (!data.startsWith("IL"))
        return {}; // a Bitmap property of another kind
    const auto list = graphics::DecodeImageListStream(data);
    if (!list)
        return QStringLiteral("image list not decoded");
    // A list with no images passes if its width is 0 too; a width without images means that the
    // pictures were lost in decoding.
    return list->images.empty() && list->width > 0 ? QStringLiteral("image list without images") : QString();
}

struct BlockKind {
    const char* propertySuffix;
    Check check;
};

const BlockKind kBlockKinds[] = {
    {"Picture.Data", PictureProblem},
    {"Background.Data", PictureProblem},
    {"Image.Data", PictureProblem}, // image collection items: a bare PNG
    {"Glyph.Data", [](const QByteArray& d) { return ImageProblem(graphics::DecodeBitmapData(d)); }},
    {"Icon.Data", [](const QByteArray& d) { return ImageProblem(graphics::DecodeIconData(d)); }},
    {"Bitmap", ImageListProblem},
};

// The suffix must be the whole name or follow a dot: "Bitmap" and "Images.Bitmap" match,
// "LargeBitmap" does not. Null means that the block holds no picture known here, and the caller
// passes over it.
const BlockKind* KindOf(const QString& property) {
    for (const BlockKind& kind : kBlockKinds) {
        const QString suffix = QLatin1StringView(kind.propertySuffix);
        if (property == suffix || property.endsWith(u'.' + suffix))
            return &kind;
    }
    return nullptr;
}

// Binary forms are turned into text first, so one line parser serves both kinds. A file that
// cannot be opened gives empty text and therefore no blocks.
QString FormText(const testsupport::CorpusFile& file) {
    QFile f(file.path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    if (classlib::IsBinaryForm(classlib::StdView(bytes)))
        return QString::fromStdString(classlib::ResourceFormToText(classlib::StdView(bytes)));
    return QString::fromLatin1(bytes);
}

TEST(PictureCorpus, EveryStoredImageDecodes) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    // Matches a line that ends with the opening brace, the hex following on the lines below.
    static const QRegularExpression blockStart(QStringLiteral("^\\s*([\\w.]+) = \\{\\s*$"));
    int checked = 0;
    QStringList problems;
    for (const testsupport::CorpusFile& file : testsupport::CorpusFiles(QStringLiteral("dfm"))) {
        if (testsupport::IsDamaged(file))
            continue;
        const QStringList lines = FormText(file).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch m = blockStart.match(lines[i]);
            const BlockKind* kind = m.hasMatch() ? KindOf(m.captured(1)) : nullptr;
            if (!kind)
                continue;
            // Kept for the message, because i moves on through the block; 1 is added there since
            // editors count lines from 1.
            const qsizetype first = i;
            QByteArray hex;
            // Steps past the brace line first and stops on the closing row, which the outer loop
            // then leaves behind.
            while (++i < lines.size()) {
                const QString row = lines[i].trimmed();
                // The closing brace may share a row with the last digits: "00FF}" adds "00FF".
                hex += row.left(row.endsWith(u'}') ? row.size() - 1 : row.size()).toLatin1();
                if (row.endsWith(u'}'))
                    break;
            }
            ++checked;
            const QString problem = kind->check(QByteArray::fromHex(hex));
            // Problems are gathered instead of failing at once, so one run lists them all.
            if (!problem.isEmpty())
                problems << QStringLiteral("%1:%2 %3: %4")
                                .arg(file.name)
                                .arg(first + 1)
                                .arg(m.captured(1), problem);
        }
    }
    RecordProperty("blocks", checked);
    // Without a single block found, the empty list of problems would prove nothing.
    EXPECT_GT(checked, 0);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

} // namespace

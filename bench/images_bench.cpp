// Decoding the stored images of the corpus forms that hold the most: the largest image lists
// (46 images of 40 x 40 at 16 bits, 24 at 32 x 32, 3 of 90 x 90 at 32 bits) and the largest
// pictures (a PNG and a 24-bit bitmap). The forms are read and their hex blocks found before
// timing; only the decoding is timed.
#include "classlib/graphics/imageliststream.h"
#include "classlib/graphics/picture.h"

#include <QFile>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

struct Block {
    const char* form; // corpus path
    const char* property;
    const char* label;
};

const Block kImageLists[] = {
    {"project-jedi__jvcl/tests/archive/jvcl/examples/BmpAnim/BmpAnimMainFormU.dfm", "Bitmap",
     "46 images 16-bit"},
    {"project-jedi__jvcl/jvcl/examples/JvOutlookBar/BCB/OLBarMaonFormU.dfm", "Bitmap", "24 images"},
    {"JAM-Software__Virtual-TreeView/Demos/Advanced/HeaderCustomDrawDemo.dfm", "Bitmap", "3 images 32-bit"},
};

const Block kPictures[] = {
    {"Embarcadero__Dev-Cpp/Source/main.dfm", "Picture.Data", "TPngImage 80 KB"},
    {"Embarcadero__Dev-Cpp/Source/Tools/Packman/AboutForms.dfm", "Picture.Data", "largest TBitmap"},
};

// The largest hex block of the property in the form.
QByteArray LargestBlock(const Block& block) {
    QFile file(QStringLiteral(LOUPE_CORPUS_DIR "/") + QLatin1StringView(block.form));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpression start(QStringLiteral("^\\s*%1 = \\{\\s*$")
                                       .arg(QRegularExpression::escape(QLatin1StringView(block.property))));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QByteArray largest;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!start.match(QString::fromLatin1(lines[i])).hasMatch())
            continue;
        QByteArray hex;
        while (++i < lines.size()) {
            const QByteArray row = lines[i].trimmed();
            hex += row.endsWith('}') ? row.chopped(1) : row;
            if (row.endsWith('}'))
                break;
        }
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (bytes.size() > largest.size())
            largest = bytes;
    }
    return largest;
}

void ImageList(benchmark::State& state) {
    const Block& block = kImageLists[state.range(0)];
    state.SetLabel(block.label);
    const QByteArray data = LargestBlock(block);
    const auto once = graphics::DecodeImageListStream(data);
    if (!once || once->images.empty()) {
        state.SkipWithError("image list not found or not decoded");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(graphics::DecodeImageListStream(data));
    state.SetBytesProcessed(state.iterations() * data.size());
    state.counters["images"] = double(once->images.size());
}

void Picture(benchmark::State& state) {
    const Block& block = kPictures[state.range(0)];
    state.SetLabel(block.label);
    const QByteArray data = LargestBlock(block);
    if (graphics::DecodePictureData(data).image.isNull()) {
        state.SkipWithError("picture not found or not decoded");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(graphics::DecodePictureData(data));
    state.SetBytesProcessed(state.iterations() * data.size());
}

} // namespace

BENCHMARK(ImageList)->DenseRange(0, std::size(kImageLists) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Picture)->DenseRange(0, std::size(kPictures) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();

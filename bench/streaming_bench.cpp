// Both directions of the form streams on the largest form of the corpus and on a generated form of
// about 130,000 lines. The bytes are loaded and checked once before timing; only the conversion is
// timed. Whole programs are timed by streams_vs_dfmconv.sh, which takes the generated form from
//   streaming_bench --write-generated-form FILE
#include "bench/generatedform.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace classlib::streaming;

namespace {

// The largest text form of the corpus (4 MB, mostly hex rows of a style's images).
QByteArray LargestCorpusForm() {
    QFile file(QStringLiteral(LOUPE_CORPUS_DIR
                              "/PacktPublishing__Fearless-Cross-Platform-Development-with-"
                              "Delphi/Chapter07/07_04_CentralStyle/ufrmCentralStyleFormThree.fmx"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray& Text(int which) {
    static const QByteArray corpus = LargestCorpusForm();
    static const QByteArray generated = bench::GeneratedForm();
    return which == 0 ? corpus : generated;
}

void Setup(benchmark::State& state, const QByteArray& text) {
    state.SetLabel(state.range(0) == 0 ? "largest corpus form" : "generated form");
    if (text.isEmpty())
        state.SkipWithError("corpus not found");
}

void TextToBinary(benchmark::State& state) {
    const QByteArray& text = Text(static_cast<int>(state.range(0)));
    Setup(state, text);
    if (text.isEmpty() || ObjectBinaryToText(ObjectTextToBinary(classlib::StdView(text))).empty())
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectTextToBinary(classlib::StdView(text)));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BinaryToText(benchmark::State& state) {
    const QByteArray& text = Text(static_cast<int>(state.range(0)));
    Setup(state, text);
    if (text.isEmpty())
        return;
    const std::string binary = ObjectTextToBinary(classlib::StdView(text));
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectBinaryToText(binary));
    state.SetBytesProcessed(state.iterations() * binary.size());
}

// The careful reading that the loads use (it would salvage a damaged stream) on the same intact
// stream, to be read against BinaryToText.
void BinaryToTextCareful(benchmark::State& state) {
    const QByteArray& text = Text(static_cast<int>(state.range(0)));
    Setup(state, text);
    if (text.isEmpty())
        return;
    const std::string binary = ObjectTextToBinary(classlib::StdView(text));
    const std::string limitMessage = "too large";
    for (auto _ : state) {
        std::vector<StreamDamage> damage;
        benchmark::DoNotOptimize(ObjectBinaryToTextSalvaging(binary, 0, damage, LineEnds::CrLf,
                                                             std::ptrdiff_t(1) << 30, limitMessage));
    }
    state.SetBytesProcessed(state.iterations() * binary.size());
}

} // namespace

BENCHMARK(TextToBinary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToTextCareful)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {

bool WriteFile(const char* name, const QByteArray& bytes) {
    QFile file(QString::fromLocal8Bit(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-generated-form") == 0)
        return WriteFile(argv[2], bench::GeneratedForm()) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

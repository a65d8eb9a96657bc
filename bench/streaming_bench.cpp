// Both directions of the form streams on the largest form of the corpus and on a generated form of
// about 130,000 lines. The bytes are loaded and checked once before timing; only the conversion is
// timed. For timing whole programs against another converter (file in, file out, one process each):
//   streaming_bench --write-generated-form FILE    the generated form as a file
//   streaming_bench --to-binary IN OUT             text form -> binary form file with resource header
//   streaming_bench --to-text IN OUT               binary form file -> form text
#include "bench/generatedform.h"
#include "classlib/errors.h"
#include "classlib/stdbytes.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/objectbinarytotext.h"
#include "classlib/streaming/objecttexttobinary.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

using namespace classlib::streaming;

namespace {

// The largest text form of the shared corpus (4 MB, mostly hex rows of a style's images).
QByteArray LargestCorpusForm() {
    QFile file(QStringLiteral(LOUPE_SHARED_DIR
                              "/corpus/PacktPublishing__Fearless-Cross-Platform-Development-with-"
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

} // namespace

BENCHMARK(TextToBinary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BinaryToText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

namespace {

bool WriteFile(const char* name, const QByteArray& bytes) {
    QFile file(QString::fromLocal8Bit(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// One conversion as a whole program does it: IN mapped, converted, OUT written (text in pieces).
int Convert(const char* command, const char* in, const char* out) {
    QFile input(QString::fromLocal8Bit(in));
    QFile output(QString::fromLocal8Bit(out));
    const uchar* mapped =
        input.open(QIODevice::ReadOnly) && input.size() > 0 ? input.map(0, input.size()) : nullptr;
    if (!mapped || !output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot read %s or write %s\n", in, out);
        return 1;
    }
    const QByteArrayView bytes(reinterpret_cast<const char*>(mapped), input.size());
    bool written = true;
    try {
        if (std::strcmp(command, "--to-binary") == 0) {
            const std::string binary = classlib::TextFileToResourceForm(classlib::StdView(bytes));
            written = output.write(binary.data(), qint64(binary.size())) == qint64(binary.size());
        } else {
            classlib::ResourceFormToText(classlib::StdView(bytes), [&](std::string_view piece) {
                written = written && output.write(piece.data(), qint64(piece.size())) == qint64(piece.size());
            });
        }
    } catch (const classlib::Exception& e) {
        std::fprintf(stderr, "%s: %s\n", in, e.what());
        return 1;
    }
    if (!written) {
        std::fprintf(stderr, "cannot write %s\n", out);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-generated-form") == 0)
        return WriteFile(argv[2], bench::GeneratedForm()) ? 0 : 1;
    if (argc == 4 && (std::strcmp(argv[1], "--to-binary") == 0 || std::strcmp(argv[1], "--to-text") == 0))
        return Convert(argv[1], argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The rewriting against merely reading and splitting the same file, on the largest corpus forms and
// on generated forms of 10k, 100k and 1M lines; and against the literal rewriting (every change
// restarts the walk at line 0) where that finishes in reasonable time.
//   pipeline_bench --benchmark_filter=Rewrite [--keep_heap]
// Inputs are read and checked before timing; only the named step is timed.
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/rewrite.h"
#include "tests/engine/testkit/formgenerator.h"
#include "tests/engine/testkit/literalrewrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <malloc.h>

namespace {

using namespace engine;

struct Input {
    std::string label;
    QString path;
    const Dialect* dialect;
    bool literalToo;
};

void ReadSplit(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        classlib::TStringList text;
        ReadFormText(path, text);
        benchmark::DoNotOptimize(text.Count());
    }
}

template <typename Rewriter>
void Rewrite(benchmark::State& state, const QString& path, const Dialect* dialect, Rewriter rewrite) {
    classlib::TStringList original;
    ReadFormText(path, original);
    state.counters["lines"] = original.Count();
    for (auto _ : state) {
        state.PauseTiming();
        classlib::TStringList text = original;
        TDFMView view(*dialect);
        state.ResumeTiming();
        rewrite(view.Lists, text, RewriteOptions{true, FixedWidthText});
        benchmark::DoNotOptimize(text.Count());
    }
}

} // namespace

int main(int argc, char** argv) {
    // --keep_heap: the allocator keeps freed memory instead of handing it back to the system after
    // every iteration. Above a few tens of megabytes (the 1M-line inputs) glibc returns the heap
    // and maps large blocks afresh, so each iteration pays page faults for all its memory again;
    // with the option the figures show the steady state of a program that loads form after form.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep_heap") != 0)
            continue;
        mallopt(M_MMAP_MAX, 0); // large blocks from the heap too
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        std::copy(argv + i + 1, argv + argc, argv + i);
        --argc;
        break;
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    std::vector<Input> inputs = {
        {"corpus JvHiddenGems.dfm",
         QStringLiteral(LOUPE_CORPUS_DIR "/project-jedi__jvcl/jvcl/examples/JVCLMegaDemo/JvHiddenGems.dfm"),
         &VclDialect(), true},
        {"corpus ufrmCentralStyleFormThree.fmx",
         QStringLiteral(LOUPE_CORPUS_DIR "/PacktPublishing__Fearless-Cross-Platform-Development-with-Delphi/"
                                         "Chapter07/07_04_CentralStyle/ufrmCentralStyleFormThree.fmx"),
         &FmxDialect(), true},
    };
    for (const int lines : {10000, 100000, 1000000}) {
        testkit::FormShape shape;
        shape.lines = lines;
        shape.seed = 7;
        shape.oddities = false;
        const QString path = dir.filePath(QStringLiteral("gen%1.dfm").arg(lines));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(testkit::GenerateFormText(shape).toUtf8());
        inputs.push_back(
            {"generated " + std::to_string(lines / 1000) + "k", path, &VclDialect(), lines <= 10000});
    }
    for (const Input& in : inputs) {
        if (!QFile::exists(in.path))
            continue;
        benchmark::RegisterBenchmark(("ReadSplit/" + in.label).c_str(), ReadSplit, in.path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Rewrite/" + in.label).c_str(), Rewrite<decltype(&RewriteFormText)>,
                                     in.path, in.dialect, &RewriteFormText)
            ->Unit(benchmark::kMillisecond);
        if (in.literalToo)
            benchmark::RegisterBenchmark(("LiteralRewrite/" + in.label).c_str(),
                                         Rewrite<decltype(&testkit::LiteralRewriteFormText)>, in.path,
                                         in.dialect, &testkit::LiteralRewriteFormText)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

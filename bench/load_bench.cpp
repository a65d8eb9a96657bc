// The whole load of the largest corpus forms, step by step: reading the file into lines, the
// rewriting, text -> binary, reading the stream into plain components, reading it into the VCL
// controls with their widgets (the difference is widget creation), and GetDynaForm as a whole.
//   load_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Large buffers come from fresh pages each time unless the allocator keeps them; to time the work
// rather than the page faults of a virtual machine, run with
//   MALLOC_MMAP_THRESHOLD_=1000000000 MALLOC_TRIM_THRESHOLD_=1000000000
// Inputs are read and checked once before timing.
//
// Generated forms of 1,000 to 100,000 controls (side by side, aligned, nested) time the whole load as
// the number of controls grows; load_scaling.sh times them as whole processes and takes the forms from
//   load_bench --write-controls-form SHAPE COUNT FILE      (SHAPE: siblings, aligned, nested)
#include "bench/generatedform.h"
#include "classlib/classes.h"
#include "classlib/reader.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "engine/formcreation.h"
#include "engine/formtext.h"
#include "engine/knownclasses.h"
#include "engine/pipeline.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>

namespace {

using namespace engine;

const char* const kForms[] = {
    "project-jedi__jvcl/jvcl/examples/JVCLMegaDemo/JvHiddenGems.dfm",
    "Embarcadero__Dev-Cpp/Source/DataFrm.dfm",
    "project-jedi__jvcl/jvcl/examples/JvOutlookBar/BCB/OLBarMaonFormU.dfm",
};

QString PathOf(const char* form) {
    return QStringLiteral(LOUPE_CORPUS_DIR "/") + QString::fromLatin1(form);
}

void ReadLines(benchmark::State& state, QString path) {
    for (auto _ : state) {
        classlib::TStringList text;
        ReadFormText(path, text);
        benchmark::DoNotOptimize(text.Count());
    }
}

void Rewrite(benchmark::State& state, QString path) {
    classlib::TStringList original;
    ReadFormText(path, original);
    for (auto _ : state) {
        state.PauseTiming();
        classlib::TStringList text = original;
        TDFMView view(VclDialect());
        state.ResumeTiming();
        RewriteFormText(view.Lists, text, RewriteOptions{});
        benchmark::DoNotOptimize(text.Count());
    }
}

PreparedForm Prepared(const QString& path) {
    TDFMView view(VclDialect());
    return PrepareFormText(view.Lists, path, RewriteOptions{});
}

void TextToBinary(benchmark::State& state, QString path) {
    const PreparedForm form = Prepared(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormTextToBinary(form.text).size());
}

// The same with the line marks a load keeps, so that a reader error names its line in the file.
void TextToBinaryWithMarks(benchmark::State& state, QString path) {
    const PreparedForm form = Prepared(path);
    for (auto _ : state) {
        std::vector<classlib::streaming::StreamLineMark> marks;
        benchmark::DoNotOptimize(FormTextToBinary(form.text, marks).size());
    }
}

// Reads the stream with the given factory: plain components, or the VCL controls with widgets.
void ReadComponents(benchmark::State& state, QString path, bool widgets) {
    const PreparedForm form = Prepared(path);
    const QByteArray stream = FormTextToBinary(form.text);
    classlib::SetLibraryFactory(widgets ? vcl::CreateVclComponent : classlib::CreatePlainComponent);
    RegisterKnownClasses(VclDialect());
    for (const auto& row : KnownClassTable(VclDialect()))
        classlib::RegisterClass(QString(row.className));
    for (auto _ : state) {
        classlib::TComponent* formDyna = nullptr;
        CreateFormFromStream(stream, form.result.isFrame, VclDialect(), formDyna);
        state.PauseTiming();
        delete formDyna;
        state.ResumeTiming();
    }
    classlib::SetLibraryFactory(vcl::CreateVclComponent);
    for (const auto& row : KnownClassTable(VclDialect()))
        classlib::RegisterClass(QString(row.className));
}

void WholeLoad(benchmark::State& state, QString path) {
    TDFMView view(VclDialect());
    for (auto _ : state) {
        if (!view.GetDynaForm(path, true))
            state.SkipWithError("the form did not load");
        state.PauseTiming();
        delete view.FormDyna;
        view.FormDyna = nullptr;
        state.ResumeTiming();
    }
}

bool WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The whole load of a generated form, the form freed outside the timing.
void GeneratedLoad(benchmark::State& state, QString path) {
    WholeLoad(state, path);
    state.counters["controls"] = double(state.range(0));
}

} // namespace

int main(int argc, char** argv) {
    bench::ControlShape shape{};
    if (argc == 5 && std::strcmp(argv[1], "--write-controls-form") == 0) {
        const int count = QByteArray(argv[3]).toInt();
        if (!bench::ControlShapeFromName(QString::fromLatin1(argv[2]), shape) || count < 1)
            return 2;
        return WriteFile(QString::fromLocal8Bit(argv[4]), bench::GeneratedControls(count, shape)) ? 0 : 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vcl::InstallVclLibrary();
    QTemporaryDir generated;
    for (const char* name : {"siblings", "aligned", "nested"}) {
        bench::ControlShapeFromName(QString::fromLatin1(name), shape);
        for (const int count : {1000, 10000, 100000}) {
            const QString path =
                generated.filePath(QStringLiteral("%1-%2.dfm").arg(QLatin1String(name)).arg(count));
            if (!WriteFile(path, bench::GeneratedControls(count, shape)))
                return 1;
            benchmark::RegisterBenchmark((std::string("generated ") + name + "/whole load").c_str(),
                                         GeneratedLoad, path)
                ->Arg(count)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const char* form : kForms) {
        const QString path = PathOf(form);
        const std::string name = QString::fromLatin1(form).section(QLatin1Char('/'), -1).toStdString();
        benchmark::RegisterBenchmark((name + "/1 read lines").c_str(), ReadLines, path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/2 rewrite").c_str(), Rewrite, path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/3 text to binary").c_str(), TextToBinary, path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/3 text to binary, line marks").c_str(), TextToBinaryWithMarks,
                                     path)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/4 read into components").c_str(), ReadComponents, path, false)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/5 read into VCL controls").c_str(), ReadComponents, path, true)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/6 whole load").c_str(), WholeLoad, path)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

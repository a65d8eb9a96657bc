// The whole load of the largest corpus forms, step by step: reading the file into lines, the
// rewriting, text -> binary, reading the stream into plain components, reading it into the VCL
// controls with their widgets (the difference is widget creation), and GetDynaForm as a whole.
//   load_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Large buffers come from fresh pages each time unless the allocator keeps them; to time the work
// rather than the page faults of a virtual machine, run with
//   MALLOC_MMAP_THRESHOLD_=1000000000 MALLOC_TRIM_THRESHOLD_=1000000000
// Inputs are read and checked once before timing.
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
#include <benchmark/benchmark.h>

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
        RewriteFormText(view, text, RewriteOptions{});
        benchmark::DoNotOptimize(text.Count());
    }
}

PreparedForm Prepared(const QString& path) {
    TDFMView view(VclDialect());
    return PrepareFormText(view, path, RewriteOptions{});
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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vcl::InstallVclLibrary();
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

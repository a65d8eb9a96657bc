// The FMX examples: the gallery and the example project (with its platform view) load through the
// engine's FMX pipeline without an error or a missing class, and the gallery holds every class of
// the FMX table. The objects are plain components of the FMX schema, as without the controls.
#include "classlib/classes.h"
#include "classlib/fmx/fmxschema.h"
#include "engine/dfmview.h"
#include "engine/dialect.h"
#include "engine/knownclasses.h"
#include "tests/testsupport/corpus.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::Literals::StringLiterals;

// The FMX schema and the form class the engine reads every FMX form into.
void InstallFmxSchema() {
    static const bool installed = [] {
        fmx::AddFmxSchema(classlib::Schema());
        const QString formClass(engine::FmxDialect().formClass);
        if (!classlib::Schema().FindClass(formClass)) {
            classlib::Schema().Add(u"fmxgallery_test"_s, u"class %1 : TForm"_s.arg(formClass));
            classlib::Schema().Resolve();
        }
        classlib::RegisterClass(formClass, classlib::CreatePlainComponent);
        return true;
    }();
    Q_UNUSED(installed);
}

struct Loaded {
    std::unique_ptr<engine::TDFMView> view;
    std::unique_ptr<classlib::TComponent> form;
};

Loaded Load(const char* example) {
    InstallFmxSchema();
    Loaded loaded{std::make_unique<engine::TDFMView>(engine::FmxDialect()), nullptr};
    const bool read = loaded.view->GetDynaForm(
        testsupport::SourceDir() + u"/examples/fmx/"_s + QString::fromUtf8(example), true);
    loaded.form.reset(loaded.view->FormDyna);
    EXPECT_TRUE(read) << example << ": " << loaded.view->Lists.slMissing.Text().toStdString();
    EXPECT_EQ(loaded.view->Lists.slMissing.Count(), 0)
        << example << ": " << loaded.view->Lists.slMissing.Text().toStdString();
    return loaded;
}

} // namespace

TEST(FmxGallery, LoadsCleanlyWithEveryClassOfTheTable) {
    const Loaded gallery = Load("Gallery.fmx");
    ASSERT_NE(gallery.form, nullptr);
    QSet<QString> present;
    for (int i = 0; i < gallery.form->ComponentCount(); ++i)
        present.insert(gallery.form->Components(i)->ClassName().toLower());
    for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::FmxDialect())) {
        const QString name(row.className);
        if (name != u"TForm"_s && name != u"TFrame"_s) {
            EXPECT_TRUE(present.contains(name.toLower())) << "no " << row.className.data();
        }
    }
    EXPECT_GT(gallery.view->Lists.slEventHandlers.Count(), 5);
    const classlib::TComponent* price = gallery.form->FindComponent(u"NumberBoxPrice"_s);
    ASSERT_NE(price, nullptr);
    EXPECT_DOUBLE_EQ(price->Value(u"Value"_s)->number, 19.99);
}

// The project's main form, and its macOS view merged into it: the view's values win, the rest stays.
TEST(FmxGallery, ProjectAndItsPlatformViewLoadCleanly) {
    const struct {
        const char* file;
        const char* platform;
        double toolBarHeight;
        bool sizeGrip;
    } cases[] = {
        {"Project/MainForm.fmx", "Windows", 40, true},
        {"Project/MainForm.Macintosh.fmx", "Mac", 44, false},
    };
    for (const auto& c : cases) {
        const Loaded loaded = Load(c.file);
        ASSERT_NE(loaded.form, nullptr) << c.file;
        EXPECT_EQ(loaded.view->Lists.APlatform, QString::fromUtf8(c.platform)) << c.file;
        classlib::TComponent* toolBar = loaded.form->FindComponent(u"ToolBarTop"_s);
        const classlib::TComponent* statusBar = loaded.form->FindComponent(u"StatusBarInfo"_s);
        ASSERT_NE(toolBar, nullptr) << c.file;
        ASSERT_NE(statusBar, nullptr) << c.file;
        EXPECT_DOUBLE_EQ(toolBar->SubObject(u"Size"_s)->Value(u"Height"_s)->number, c.toolBarHeight)
            << c.file;
        EXPECT_EQ(statusBar->BoolValue(u"ShowSizeGrip"_s), c.sizeGrip) << c.file;
        EXPECT_NE(loaded.form->FindComponent(u"ActionDelete"_s), nullptr) << c.file;
    }
}

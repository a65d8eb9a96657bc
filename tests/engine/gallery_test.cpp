// The gallery example: it loads cleanly and holds every visual class of the VCL table.
#include "classlib/classes.h"
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "engine/knownclasses.h"
#include "tests/testsupport/corpus.h"

#include <QImage>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

TEST(Gallery, LoadsCleanlyWithEveryVisualClass) {
    vcl::InstallVclLibrary();
    engine::TDFMView view(engine::VclDialect());
    // An ASSERT, because the lines below use FormDyna, which needs a load that succeeded.
    ASSERT_TRUE(
        view.GetDynaForm(testsupport::SourceDir() + QStringLiteral("/examples/vcl/Gallery.dfm"), true));
    // The test takes over the form. Declared after the view, it is destroyed before it.
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    EXPECT_EQ(view.Lists.slMissing.Count(), 0) << view.Lists.slMissing.Text().toStdString();

    QSet<QString> present;
    for (int i = 0; i < form->ComponentCount(); ++i)
        present.insert(form->Components(i)->ClassName());
    // The table also lists classes that are not controls. They must be known to the schema but
    // need not stand in the gallery; TForm and TFrame are exempt because neither is placed as a
    // component there.
    for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::VclDialect())) {
        const classlib::TClassInfo* cls = classlib::Schema().FindClass(QString(row.className));
        ASSERT_NE(cls, nullptr) << row.className.data();
        if (cls->InheritsFrom(QStringLiteral("TControl")) && row.className != QLatin1String("TForm") &&
            row.className != QLatin1String("TFrame")) {
            EXPECT_TRUE(present.contains(QString(row.className))) << "no " << row.className.data();
        }
    }
}

TEST(Gallery, ABitButtonTurnedCustomKeepsItsKindsLook) {
    vcl::InstallVclLibrary();
    engine::TDFMView view(engine::VclDialect());
    ASSERT_TRUE(
        view.GetDynaForm(testsupport::SourceDir() + QStringLiteral("/examples/vcl/Gallery.dfm"), true));
    const std::unique_ptr<classlib::TComponent> form(view.FormDyna);
    auto* ok = dynamic_cast<vcl::TControl*>(form->FindComponent(QStringLiteral("BitBtn1")));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->IdentValue(QStringLiteral("Kind")), QStringLiteral("bkCustom"))
        << "the load makes every kind custom";
    EXPECT_EQ(ok->StrValue(QStringLiteral("Caption")), QStringLiteral("OK"));
    // Grabbing renders the widget into an image without showing a window, so the look can be
    // judged by its pixels.
    const QImage image = ok->Widget()->grab().toImage();
    // Counts clearly green pixels: (0, 128, 0) counts, while white, grey and black fail one of the
    // three limits. The threshold of 10 leaves room for differences in rendering.
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb p = image.pixel(x, y); qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60)
                ++green;
    EXPECT_GT(green, 10) << "the OK tick shows";
}

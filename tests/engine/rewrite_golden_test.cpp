// Each form in the data folder is rewritten in both looks and compared with its expected text,
// "<form>.RT.expected" and "<form>.DT.expected". On a mismatch the actual text is written into the
// build folder as "<form>.RT.actual" (the message names it), to be compared with a diff tool; the
// source tree is never written.
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/rewrite.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace engine;

namespace {

QString Render(const TDFMView& view, const classlib::TStringList& text) {
    QString out = text.Text();
    out += QLatin1String("-- slMissing\n") + view.Lists.slMissing.Text();
    out += QLatin1String("-- slUnknownClassesOffset\n");
    for (int i = 0; i < view.Lists.slUnknownClassesOffset.Count(); ++i)
        out += view.Lists.slUnknownClassesOffset[i] + u' ' +
               QString::number(view.Lists.slUnknownClassesOffset.Objects(i)) + u'\n';
    out += QLatin1String("-- slEventHandlers\n") + view.Lists.slEventHandlers.Text();
    return out;
}

QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(RewriteGolden, FormsMatchTheirExpectedText) {
    const QDir data(QStringLiteral(LOUPE_REWRITE_DATA));
    const QDir actualDir(QStringLiteral(LOUPE_REWRITE_ACTUAL));
    ASSERT_TRUE(actualDir.mkpath(QStringLiteral(".")));
    const QStringList forms = data.entryList({QStringLiteral("*.dfm"), QStringLiteral("*.fmx")}, QDir::Files);
    ASSERT_FALSE(forms.isEmpty());
    for (const QString& form : forms) {
        const Dialect& dialect = form.endsWith(QLatin1String(".fmx")) ? FmxDialect() : VclDialect();
        for (const bool runtimeView : {true, false}) {
            TDFMView view(dialect);
            classlib::TStringList text;
            ReadFormText(data.filePath(form), text);
            RewriteFormText(view.Lists, text, RewriteOptions{runtimeView, FixedWidthText});
            const QString name = form + (runtimeView ? QLatin1String(".RT") : QLatin1String(".DT"));
            const QString actual = Render(view, text);
            const QString expected = ReadAll(data.filePath(name + QLatin1String(".expected")));
            const QString actualPath = actualDir.filePath(name + QLatin1String(".actual"));
            QFile::remove(actualPath);
            if (actual != expected) {
                QFile out(actualPath);
                if (out.open(QIODevice::WriteOnly))
                    out.write(actual.toUtf8());
            }
            EXPECT_EQ(actual.toStdString(), expected.toStdString()) << actualPath.toStdString();
        }
    }
}

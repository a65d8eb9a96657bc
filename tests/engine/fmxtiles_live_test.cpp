// The FMX designtime tiles as the form shows them: for every row of the FMX tile table, a component
// of that class gets its coloured 32 x 32 rectangle at its stored place, with the abbreviation and
// the name-and-class text inside, and its name label 34 below. A row whose class the FMX table does
// not know (TOpenTextFileDialog, a VCL class) never meets its class: the object is a placeholder.
#include "classlib/fmx/control.h"
#include "engine/dialect.h"
#include "tests/testsupport/formfixture.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using classlib::TComponent;

namespace {

class FmxTiles : public testsupport::FormFixture {
protected:
    FmxTiles() : FormFixture(testsupport::FmxLibrary()) {}

    // The component of the form of class className whose name begins with prefix; null when none.
    TComponent* Named(const QString& prefix, const char* className) const {
        for (int i = 0; i < view.FormDyna->ComponentCount(); ++i)
            if (TComponent* c = view.FormDyna->Components(i);
                c->Name().startsWith(prefix) && c->ClassName() == QLatin1StringView(className))
                return c;
        return nullptr;
    }
    QRect InForm(TComponent* c) const {
        QWidget* w = WidgetOf(c);
        return w ? QRect(w->mapTo(FormWidget(), QPoint(0, 0)), w->size()) : QRect();
    }
};

bool Known(const QString& className) {
    for (const engine::KnownClassRow& row : engine::FmxDialect().knownClasses)
        if (className.compare(row.nameText, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The colours of the table's identifiers.
QColor ColourOf(QLatin1StringView identifier) {
    const struct {
        const char* name;
        QRgb rgb;
    } colours[] = {
        {"clSilver", 0xC0C0C0}, {"clGray", 0x808080},   {"clSkyBlue", 0xA6CAF0},
        {"clGreen", 0x008000},  {"clYellow", 0xFFFF00},
    };
    for (const auto& c : colours)
        if (identifier == QLatin1StringView(c.name))
            return QColor(QRgb(c.rgb));
    return {};
}

} // namespace

TEST_F(FmxTiles, EveryRowOfTheTableGetsItsTileInTheDesigntimeLook) {
    for (const engine::TileRow& row : engine::FmxDialect().tileRows) {
        SCOPED_TRACE(row.className.data());
        const QString className = row.className;
        const QString text =
            QStringLiteral("object Form1: TForm1\n  ClientHeight = 300\n  ClientWidth = 400\n"
                           "  object Thing1: ") +
            className + QStringLiteral("\n    Left = 100\n    Top = 50\n  end\nend\n");
        ASSERT_TRUE(LoadForm(text.toUtf8(), false)) << Missing();
        FormWidget()->show();
        if (!Known(className)) {
            EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{className});
            EXPECT_EQ(Named(QStringLiteral("Du_"), "TRectangle"), nullptr);
            EXPECT_EQ(Find("Thing1")->StrValue(QStringLiteral("Text")), u'@' + className);
            continue;
        }
        EXPECT_EQ(view.Lists.slMissing.Count(), 0) << Missing();

        const QString tileName = QStringLiteral("Du_") + className + u'_';
        TComponent* tile = Named(tileName, "TRectangle");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(InForm(tile), QRect(100, 50, 32, 32));
        TComponent* inner = Named(tileName, "TLabel");
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->StrValue(QStringLiteral("Text")), u' ' + QString(row.abbreviation));
        EXPECT_EQ(inner->StrValue(QStringLiteral("HelpKeyword")), QStringLiteral("Thing1: ") + className);
        TComponent* label = Named(QStringLiteral("HL_Label"), "TLabel");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->StrValue(QStringLiteral("Text")), QStringLiteral("Thing1"));
        EXPECT_EQ(InForm(label).top(), 84);

        // The tile's fill, beside the abbreviation and inside its frame.
        const QImage image = FormWidget()->grab().toImage();
        EXPECT_EQ(image.pixelColor(100 + 27, 50 + 4), ColourOf(row.colour));
    }
}

// The class-supply step with the sample plug-in: what a plug-in supplies is fitted into the
// placeholder, reports clicks and leaves the missing list; its failures become "Fehler: " lines.
#include "classlib/vcl/control.h"
#include "classlib/vcl/vcllibrary.h"
#include "engine/dfmview.h"
#include "tests/testsupport/formfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace engine;
using classlib::TComponent;
using classlib::TObject;

namespace {

// The sample plug-in, copied into a folder of its own and loaded from there.
class ClassSupply : public testsupport::FormFixture {
protected:
    static void SetUpTestSuite() {
        testsupport::VclLibrary().install(); // before the plug-in registers its classes
        folder = new testsupport::TempFiles;
        QFile sample(QString::fromLocal8Bit(LOUPE_SAMPLE_PLUGIN));
        ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
        folder->Write(QFileInfo(sample.fileName()).fileName(), sample.readAll());
        plugIns = new plugins::TPlugInList;
        plugIns->Load(folder->Path(QString()), QStringLiteral("VCL"));
    }
    static void TearDownTestSuite() {
        delete plugIns; // after every form: the plug-in's classes live in its code
        delete folder;
    }
    void SetUp() override {
        ASSERT_EQ(plugIns->Records().size(), 1u);
        view.Lists.PlugIns = plugIns;
        view.SetClickHandler([this](TObject* sender) { senders.push_back(sender); });
    }

    // Loads a form holding body, shows it and runs the missing-class walk as the viewer does.
    void Load(const QString& body, bool runtime = true) {
        const QString text =
            QStringLiteral("object Form1: TForm1\n  Caption = 'x'\n  Width = 500\n  Height = 400\n") + body +
            QStringLiteral("end\n");
        ASSERT_TRUE(LoadForm(text.toUtf8(), runtime)) << Missing();
        FormWidget()->show();
        view.SetMissingClasses(view.FormDyna, runtime);
        QCoreApplication::processEvents();
    }
    static vcl::TControl* Supplied(TComponent* placeholder) {
        return reinterpret_cast<vcl::TControl*>(placeholder->Tag());
    }

    static inline testsupport::TempFiles* folder = nullptr;
    static inline plugins::TPlugInList* plugIns = nullptr;
    std::vector<TObject*> senders;
};

} // namespace

TEST_F(ClassSupply, SuppliedControlSitsInThePlaceholderInFrontAndReportsClicks) {
    // The form text spells the class in other letters than the plug-in lists it; its Tag 7
    // refers to nothing, so the control itself reports its clicks.
    Load(QStringLiteral(
        "  object Panel1: TPanel\n    Left = 8\n    Top = 8\n    Width = 300\n    Height = 200\n"
        "    object Button1: TButton\n      Left = 0\n      Top = 0\n    end\n"
        "    object Gauge1: TSAMPLEGAUGE\n      Left = 20\n      Top = 30\n      Width = 150\n"
        "      Height = 24\n      Progress = 40\n      OnClick = Gauge1Click\n      Tag = 7\n    end\n"
        "    object Gauge2: TSampleGauge\n      Width = 150\n      Height = 24\n      Align = alBottom\n"
        "    end\n  end\n"));
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty())
        << view.Lists.slMissing.Text().toStdString(); // TSAMPLEGAUGE left
    EXPECT_FALSE(Find("Gauge1") && Find("Gauge1")->ClassName() == QLatin1String("TPanel"));
    TComponent* placeholder = Find("Gauge12");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->StrValue(QStringLiteral("Caption")), QString());
    vcl::TControl* gauge = Supplied(placeholder);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->ClassName(), QStringLiteral("TSampleGauge"));
    EXPECT_EQ(gauge->Parent(), placeholder);
    EXPECT_EQ(gauge->IntValue(QStringLiteral("Progress")), 40);
    EXPECT_EQ(gauge->Widget()->pos(), QPoint(0, 0));
    QWidget* holder = static_cast<vcl::TControl*>(placeholder)->Widget();
    EXPECT_EQ(holder->children().last(), gauge->Widget()); // in front of its siblings

    // The placeholder takes the supplied control's alignment.
    ASSERT_NE(Find("Gauge22"), nullptr);
    EXPECT_EQ(Find("Gauge22")->IdentValue(QStringLiteral("Align")), QStringLiteral("alBottom"));

    QTest::mouseClick(gauge->Widget(), Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(static_cast<vcl::TControl*>(Find("Button1"))->Widget(), Qt::LeftButton, {},
                      QPoint(3, 3));
    EXPECT_EQ(senders, (std::vector<TObject*>{gauge, Find("Button1")}));
}

TEST_F(ClassSupply, FailuresInsideThePlugInBecomeErrorLines) {
    const struct {
        const char* object;
        const char* error;
    } cases[] = {
        // the plug-in writes its own error text
        {"  object Gauge1: TSampleGauge\n    MinValue = 10\n    MaxValue = 5\n  end\n",
         "Fehler: TSampleGauge: MaxValue must exceed MinValue"},
        // a C++ exception inside the plug-in
        {"  object Grid1: TSampleGrid\n    RowCount = -1\n  end\n", "Fehler: TSampleGrid: negative RowCount"},
        // the class library's reader fails inside the plug-in
        {"  object Gauge1: TSampleGauge\n    Kind = gkPie\n  end\n",
         "Fehler: Error reading Gauge1.Kind: Invalid property value"},
    };
    for (const auto& c : cases) {
        delete view.FormDyna;
        view.FormDyna = nullptr;
        Load(QString::fromLatin1(c.object));
        EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QString::fromLatin1(c.error)}) << c.object;
        // the placeholder keeps its mark; the class still counts as supplied
        EXPECT_TRUE(view.FormDyna->Components(0)->StrValue(QStringLiteral("Caption")).startsWith(u'@'));
    }
}

TEST_F(ClassSupply, NestedUnknownClassBecomesAListedPlaceholderWithItsLine) {
    Load(QStringLiteral("  object Gauge1: TSampleGauge\n    Width = 100\n    Height = 40\n"
                        "    object Inner: TWhatever\n      Left = 2\n      OnClick = InnerClick\n    end\n"
                        "    object Cell: TSampleGrid\n    end\n  end\n"));
    EXPECT_EQ(view.Lists.slMissing.ToStringList(), QStringList{QStringLiteral("TWhatever")});
    vcl::TControl* gauge = Supplied(Find("Gauge12"));
    ASSERT_NE(gauge, nullptr);
    TComponent* inner = gauge->FindComponent(QStringLiteral("Inner"));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->StrValue(QStringLiteral("Caption")), QStringLiteral("@TWhatever"));
    ASSERT_GT(inner->Tag(), 0);
    EXPECT_EQ(view.Lists.slOrgDFM[int(inner->Tag())].trimmed(), QStringLiteral("object Inner: TWhatever"));
    EXPECT_EQ(gauge->FindComponent(QStringLiteral("Cell"))->ClassName(), QStringLiteral("TSampleGrid"));
}

TEST_F(ClassSupply, InvisibleResultIsATileAtDesignTimeAndHiddenAtRunTime) {
    const QString gauge = QStringLiteral("  object Gauge1: TSampleGauge\n    Left = 40\n    Top = 50\n"
                                         "    Width = 150\n    Height = 24\n    Visible = False\n  end\n");
    Load(gauge, false);
    TComponent* tile = Find("Gauge12");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->StrValue(QStringLiteral("Caption")), QStringLiteral("@TSampleGauge"));
    const auto* control = static_cast<vcl::TControl*>(tile);
    EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
              QRect(40, 50, 32, 32));
    EXPECT_TRUE(control->Visible());

    delete view.FormDyna;
    view.FormDyna = nullptr;
    Load(gauge, true);
    EXPECT_FALSE(static_cast<vcl::TControl*>(Find("Gauge12"))->Visible());
    EXPECT_TRUE(view.Lists.slMissing.IsEmpty());
}

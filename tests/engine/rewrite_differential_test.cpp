// The engine's rewriting against the literal one (every change restarts the walk at line 0): same
// text, same values, same records, on every text form of the corpus and on generated forms, in both
// looks and both dialects. Binary corpus forms are left out: they are read by the converter, not here.
#include "classlib/errors.h"
#include "engine/dfmview.h"
#include "engine/formtext.h"
#include "engine/pipeline.h"
#include "engine/rewrite.h"
#include "tests/engine/testkit/formgenerator.h"
#include "tests/engine/testkit/literalrewrite.h"
#include "tests/testsupport/corpus.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Plain copies of what one run leaves behind, so two runs can be compared after their views are
// gone. After an exception only error is filled, so a run that fails matches another only if that
// one fails with the same message.
struct Outcome {
    QStringList text;
    QList<qintptr> values;
    QStringList missing, unknown, events, org;
    // The values attached to the entries of unknown, in the same order; a string list alone would
    // lose them.
    QList<qintptr> unknownLines;
    bool isFrame = false;
    QString rootClass, error;
};

Outcome Capture(const TDFMView& view, const classlib::TStringList& text, const RewriteResult& result) {
    Outcome o;
    o.text = text.ToStringList();
    for (int i = 0; i < text.Count(); ++i)
        o.values.append(text.Objects(i));
    o.missing = view.Lists.slMissing.ToStringList();
    o.unknown = view.Lists.slUnknownClassesOffset.ToStringList();
    for (int i = 0; i < view.Lists.slUnknownClassesOffset.Count(); ++i)
        o.unknownLines.append(view.Lists.slUnknownClassesOffset.Objects(i));
    o.events = view.Lists.slEventHandlers.ToStringList();
    o.org = view.Lists.slOrgDFM.ToStringList();
    o.isFrame = result.isFrame;
    o.rootClass = result.rootClass;
    return o;
}

// Takes the rewriter as a parameter so that both go through the same steps. Each call builds its
// own view, so nothing recorded by one run can show up in the lists of the next.
template <typename Rewriter>
Outcome RunRewrite(Rewriter rewrite, const Dialect& dialect, const classlib::TStringList& input,
                   bool runtimeView) {
    TDFMView view(dialect);
    // The rewriter changes its text in place, and the caller passes the same input to four runs,
    // so each works on a copy.
    classlib::TStringList text = input;
    try {
        const RewriteResult result = rewrite(view.Lists, text, RewriteOptions{runtimeView, FixedWidthText});
        return Capture(view, text, result);
    } catch (const classlib::Exception& e) {
        // A fresh outcome drops the half-rewritten text and lists: how far each rewriter got
        // before it threw is not compared, only the message.
        Outcome o;
        o.error = e.message();
        return o;
    }
}

// Runs both rewriters on the input in each look and compares field by field. The checks are
// EXPECT, so one difference doesn't hide the others, and the label ends in RT or DT to tell which
// look differed.
void ExpectSameRewriting(const Dialect& dialect, const classlib::TStringList& input,
                         const std::string& label) {
    for (const bool runtimeView : {true, false}) {
        const Outcome fast = RunRewrite(RewriteFormText, dialect, input, runtimeView);
        const Outcome literal = RunRewrite(testkit::LiteralRewriteFormText, dialect, input, runtimeView);
        const std::string where = label + (runtimeView ? " RT" : " DT");
        EXPECT_EQ(fast.error, literal.error) << where;
        EXPECT_EQ(fast.text, literal.text) << where;
        EXPECT_EQ(fast.values, literal.values) << where;
        EXPECT_EQ(fast.missing, literal.missing) << where;
        EXPECT_EQ(fast.unknown, literal.unknown) << where;
        EXPECT_EQ(fast.unknownLines, literal.unknownLines) << where;
        EXPECT_EQ(fast.events, literal.events) << where;
        EXPECT_EQ(fast.org, literal.org) << where;
        EXPECT_EQ(fast.isFrame, literal.isFrame) << where;
        EXPECT_EQ(fast.rootClass, literal.rootClass) << where;
    }
}

} // namespace

TEST(RewriteDifferential, GeneratedForms) {
    int seeds = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        for (const Dialect* dialect : {&VclDialect(), &FmxDialect()}) {
            testkit::FormShape shape;
            shape.seed = seed;
            // Spreads the sizes asked for between 67 and 1530 without a second random source: seed
            // 1 gives 50 + 37 = 87, seed 40 gives 50 + 1480 = 1530, and seed 41 wraps to 50 + 17 =
            // 67.
            shape.lines = 50 + int(seed * 37 % 1500);
            // Compares addresses, so it relies on FmxDialect() returning the same object at every
            // call.
            shape.fmx = dialect == &FmxDialect();
            classlib::TStringList text;
            text.SetText(testkit::GenerateFormText(shape));
            ExpectSameRewriting(*dialect, text, "seed " + std::to_string(seed));
            ++seeds;
        }
    }
    // 60 seeds in two dialects; fails if a change to the loops makes them cover fewer forms.
    EXPECT_EQ(seeds, 120);
}

TEST(RewriteDifferential, CorpusTextForms) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const std::vector<testsupport::CorpusFile> files = testsupport::CorpusFiles();
    // With no files the loop below would pass without having compared anything.
    ASSERT_FALSE(files.empty());
    for (const testsupport::CorpusFile& file : files) {
        const Dialect& dialect = file.kind.startsWith(QLatin1String("fmx")) ? FmxDialect() : VclDialect();
        // Reading gets a view of its own; the compared runs start from new ones and receive only
        // the text.
        TDFMView reader(dialect);
        classlib::TStringList text;
        try {
            ReadDialectFormText(reader.Lists, file.path, text);
        } catch (const classlib::Exception& e) {
            // A form that can't be read is a failure unless the corpus marks it as damaged. In
            // both cases there is no text to compare, so the loop goes on to the next file.
            if (!testsupport::IsDamaged(file))
                ADD_FAILURE() << file.name.toStdString() << ": " << e.what();
            continue;
        }
        ExpectSameRewriting(dialect, text, file.name.toStdString());
    }
}

TEST(RewriteDifferential, ReplayExaminesAnObjectSkippedBefore) {
    // The first walk takes H for an action manager at depth 0 and skips everything below it; the
    // inherited V sets the depth to 6, so the next walk examines U, which lies before the change.
    classlib::TStringList text;
    text.SetText(QStringLiteral(
        "object F: TF\n  Caption = 'x'\n  object H:TActionManager\n    object U: TSampleGrid\n"
        "    end\n  end\n  object P: TPanel\n    object Q: TPanel\n      inherited V: TButton\n"
        "      end\n    end\n  end\nend\n"));
    ExpectSameRewriting(VclDialect(), text, "replay");
    // Agreement alone would also hold if both rewriters passed over U, so the result itself is
    // checked: U has become a panel and its class is recorded as missing.
    const Outcome fast = RunRewrite(RewriteFormText, VclDialect(), text, true);
    EXPECT_TRUE(fast.text.contains(QStringLiteral("    object U: TPanel")));
    EXPECT_EQ(fast.missing, QStringList{QStringLiteral("TSampleGrid")});
}

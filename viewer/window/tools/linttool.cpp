/*
 * Checks the form after each load and hands the findings, less those the form's lint configuration
 * drops, to the missing pane. Activating a finding there shows its line through the structure
 * tool.
 */
#include "viewer/window/tools/linttool.h"

#include "engine/lint.h"
#include "viewer/window/missingpane.h"
#include "viewer/window/tools/structuretool.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"

#include <QFileInfo>

namespace viewer {

TLintTool::TLintTool(TToolSite& site, TStructureTool& structure)
    : QObject(&site), site_(site), structure_(structure) {
    setObjectName(QStringLiteral("LintTool"));
    connect(&site, &TToolSite::formLoaded, this, &TLintTool::FormLoaded);
    connect(&site.MissingPane(), &TMissingPane::findingActivated, this,
            [this](const QString& file, int line) { structure_.ShowFileText(file, std::max(0, line - 1)); });
}

void TLintTool::FormLoaded() {
    const QString form = site_.Session().LoadedForm();
    std::vector<engine::LintFinding> findings;
    try {
        findings =
            engine::LintForm(engine::LintSubjectOf(form, u'.' + QFileInfo(form).suffix().toLower(), {}));
        const engine::LintConfig config = engine::ReadLintConfig(engine::LintConfigFileFor(form));
        std::erase_if(findings, [&](const engine::LintFinding& f) { return config.Drops(f); });
    } catch (...) {
        findings.clear(); // the load itself has said what could not be read
    }
    // Reached after a failure too, then with an empty list.
    site_.MissingPane().ShowFindings(findings);
}

} // namespace viewer

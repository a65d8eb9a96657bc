/*
 * Checks forms by the lint rules and reports the findings. LintFiles passes the command line's
 * paths to LintPaths, which has LintFormFiles expand folders and projects into a list of form
 * files, checks them one by one and filters the findings by configuration. Problems with projects
 * and forms gather in the run's unreadable list instead of stopping it, and that list decides the
 * exit code before the findings do.
 */
#include "viewer/cli/lintcommand.h"

#include "engine/errorlines.h"
#include "engine/formtext.h"
#include "engine/project.h"

#include <QFileInfo>
#include <QHash>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// Adds the forms of member projects before the project's own. The depth limit ends the recursion
// when projects name each other in a circle: the first project has depth 0, and one at depth 4
// still adds its own forms but its members are not followed.
void AddProjectForms(const QString& projectFile, const engine::Dialect& dialect, QStringList& files,
                     QStringList& unreadable, int depth) {
    const engine::Project project = engine::ReadProject(projectFile);
    for (const QString& problem : project.problems)
        unreadable.append(problem);
    for (const QString& member : project.memberProjects)
        if (depth < 4)
            AddProjectForms(member, dialect, files, unreadable, depth + 1);
    for (const engine::ProjectUnit& unit : project.units)
        if (!unit.formFile.isEmpty() && unit.formFile.endsWith(dialect.formExtension, Qt::CaseInsensitive))
            files.append(unit.formFile);
}

} // namespace

QStringList LintFormFiles(const QStringList& paths, const engine::Dialect& dialect, QStringList& unreadable) {
    QStringList files;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            files += engine::FormFilesBelow(path, dialect.formExtension);
        } else if (engine::IsProjectFile(path) && info.isFile()) {
            AddProjectForms(info.absoluteFilePath(), dialect, files, unreadable, 0);
        } else {
            // A path that does not exist lands here too, so that the failed reading reports it
            // later.
            files.append(path);
        }
    }
    // Keeps the first of equal paths, so the order stays as collected.
    files.removeDuplicates();
    return files;
}

engine::LintRun LintPaths(const QStringList& paths, const QString& target, const engine::Dialect& dialect) {
    engine::LintRun run;
    QHash<QString, engine::LintConfig> configs; // by the .loupelint's path
    for (const QString& file : LintFormFiles(paths, dialect, run.unreadable)) {
        std::vector<engine::LintFinding> findings;
        // One failing form is noted and the loop goes on; it is not counted in run.forms.
        try {
            findings = engine::LintForm(engine::LintSubjectOf(file, dialect.formExtension, target));
        } catch (...) {
            run.unreadable.append(file + u": "_s + engine::ExceptionText(std::current_exception()));
            continue;
        }
        ++run.forms;
        const QString configFile = engine::LintConfigFileFor(file);
        // Forms that share a configuration file have it read once per run.
        if (!configs.contains(configFile))
            configs.insert(configFile, engine::ReadLintConfig(configFile));
        const engine::LintConfig& config = configs[configFile];
        for (engine::LintFinding& finding : findings)
            if (!config.Drops(finding))
                run.findings.push_back(std::move(finding));
    }
    return run;
}

int LintFiles(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out) {
    const engine::LintRun run = LintPaths(commandLine.files, commandLine.target, dialect);
    // A format other than json or sarif, an empty one included, gives text.
    const engine::LintFormat format = commandLine.format == u"json"_s    ? engine::LintFormat::Json
                                      : commandLine.format == u"sarif"_s ? engine::LintFormat::Sarif
                                                                         : engine::LintFormat::Text;
    out << engine::LintReport(run, format, dialect.programName, QStringLiteral(LOUPE_VERSION));
    out.flush();
    // Unreadable entries outweigh findings: three findings and one unreadable form return 2, after
    // the report has shown both.
    if (!run.unreadable.isEmpty())
        return 2;
    return run.findings.empty() ? 0 : 1;
}

} // namespace viewer

/*
 * Turns the outcome of a check run into one string: plain text, JSON or SARIF 2.1.0. LintReport
 * picks the format. Text is built from LintLine for each finding and closes with LintSummary,
 * which the JSON carries as well, while SARIF is assembled as a whole document from the run and
 * the table in LintChecks(). Nothing here changes the run or writes to disk, and findings keep the
 * order they have in it.
 */
#include "engine/lintreport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

int Count(const LintRun& run, LintSeverity severity) {
    return int(std::count_if(run.findings.begin(), run.findings.end(),
                             [&](const LintFinding& f) { return f.severity == severity; }));
}

// Only exactly 1 takes the singular, so zero reads "0 hints".
QString Plural(int n, const QString& one, const QString& many) {
    return QString::number(n) + u' ' + (n == 1 ? one : many);
}

// The severity comes from SeverityText, not SeverityName, so the value does not follow the
// installed language. A line of 0, meaning the whole file, is passed on as 0.
QJsonObject FindingJson(const LintFinding& f) {
    return {{u"file"_s, f.file},
            {u"line"_s, f.line},
            {u"object"_s, f.object},
            {u"code"_s, f.code},
            {u"severity"_s, SeverityText(f.severity)},
            {u"text"_s, f.text}};
}

QString SarifLevel(LintSeverity severity) {
    switch (severity) {
    case LintSeverity::Error:
        return u"error"_s;
    case LintSeverity::Warning:
        return u"warning"_s;
    case LintSeverity::Hint:
        return u"note"_s;
    }
    // Reached only by a value outside the enumerators. Without a default label, compilers can warn
    // here when a new severity is not handled.
    return u"none"_s;
}

// A file's URI relative to the folder the check ran in, as code-scanning services match files of the
// repository; an absolute file URI for a file outside it.
QString ArtifactUri(const QString& file) {
    const QString relative = QDir::current().relativeFilePath(file);
    // With /src as the current folder, /src/forms/My Form.dfm becomes forms/My%20Form.dfm, while
    // /other/A.dfm gives ../other/A.dfm and takes the absolute branch below. The second test is
    // for Windows, where a file on another drive has no relative path and comes back absolute.
    if (!relative.startsWith(u"../"_s) && !QDir::isAbsolutePath(relative))
        return QString::fromUtf8(QUrl(relative).toEncoded());
    return QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

QJsonDocument Sarif(const LintRun& run, const QString& programName, const QString& version) {
    QJsonArray rules;
    // The rules are listed in the order of LintChecks(), and ruleIndex below counts through the
    // same table. Filtering or sorting only one of the two would tie results to the wrong rule.
    for (const LintCheck& check : LintChecks())
        rules.append(
            QJsonObject{{u"id"_s, QString(check.code)},
                        {u"shortDescription"_s, QJsonObject{{u"text"_s, LintTitle(check)}}},
                        {u"defaultConfiguration"_s, QJsonObject{{u"level"_s, SarifLevel(check.severity)}}}});
    QJsonArray results;
    for (const LintFinding& f : run.findings) {
        QJsonObject region{{u"startLine"_s, std::max(1, f.line)}};
        int ruleIndex = 0;
        for (const LintCheck& check : LintChecks()) {
            if (f.code == check.code)
                break;
            ++ruleIndex;
        }
        results.append(QJsonObject{
            {u"ruleId"_s, f.code},
            {u"ruleIndex"_s, ruleIndex},
            {u"level"_s, SarifLevel(f.severity)},
            {u"message"_s,
             QJsonObject{{u"text"_s, f.object.isEmpty() ? f.text : f.object + u": "_s + f.text}}},
            {u"locations"_s,
             QJsonArray{QJsonObject{
                 {u"physicalLocation"_s,
                  QJsonObject{{u"artifactLocation"_s, QJsonObject{{u"uri"_s, ArtifactUri(f.file)}}},
                              {u"region"_s, region}}},
                 {u"logicalLocations"_s,
                  QJsonArray{QJsonObject{{u"name"_s, f.object}, {u"kind"_s, u"member"_s}}}}}}}});
    }
    QJsonArray notifications;
    for (const QString& unreadable : run.unreadable)
        notifications.append(
            QJsonObject{{u"level"_s, u"error"_s}, {u"message"_s, QJsonObject{{u"text"_s, unreadable}}}});
    // Success means that each file could be read. Findings, even errors, leave it true; a single
    // unreadable entry makes it false and is reported as a notification, not as a result.
    QJsonObject invocation{{u"executionSuccessful"_s, run.unreadable.isEmpty()}};
    if (!notifications.isEmpty())
        invocation.insert(u"toolExecutionNotifications"_s, notifications);
    const QJsonObject driver{{u"name"_s, programName}, {u"version"_s, version}, {u"rules"_s, rules}};
    return QJsonDocument(
        QJsonObject{{u"$schema"_s, u"https://json.schemastore.org/sarif-2.1.0.json"_s},
                    {u"version"_s, u"2.1.0"_s},
                    {u"runs"_s, QJsonArray{QJsonObject{{u"tool"_s, QJsonObject{{u"driver"_s, driver}}},
                                                       {u"invocations"_s, QJsonArray{invocation}},
                                                       {u"results"_s, results}}}}});
}

} // namespace

// For example "Main.dfm:12: ", the severity's name, then " F101 Edit1: " and the text. Without an
// object its leading space goes too, so the code is followed directly by the colon.
QString LintLine(const LintFinding& f) {
    return f.file + u':' + QString::number(f.line) + u": "_s + SeverityName(f.severity) + u' ' + f.code +
           (f.object.isEmpty() ? QString() : u' ' + f.object) + u": "_s + f.text;
}

// One form with an error and a warning gives "1 form, 2 findings (1 error, 1 warning, 0 hints), 0
// unreadable". These words are fixed English, unlike the severity names in LintLine.
QString LintSummary(const LintRun& run) {
    return Plural(run.forms, u"form"_s, u"forms"_s) + u", "_s +
           Plural(int(run.findings.size()), u"finding"_s, u"findings"_s) + u" ("_s +
           Plural(Count(run, LintSeverity::Error), u"error"_s, u"errors"_s) + u", "_s +
           Plural(Count(run, LintSeverity::Warning), u"warning"_s, u"warnings"_s) + u", "_s +
           Plural(Count(run, LintSeverity::Hint), u"hint"_s, u"hints"_s) + u"), "_s +
           QString::number(run.unreadable.size()) + u" unreadable"_s;
}

// The program's name and version appear only in SARIF, as its tool driver; the other formats
// ignore them.
QString LintReport(const LintRun& run, LintFormat format, const QString& programName,
                   const QString& version) {
    switch (format) {
    case LintFormat::Text: {
        QString text;
        for (const LintFinding& f : run.findings)
            text += LintLine(f) + u'\n';
        for (const QString& unreadable : run.unreadable)
            text += unreadable + u'\n';
        return text + LintSummary(run) + u'\n';
    }
    case LintFormat::Json: {
        QJsonArray findings;
        for (const LintFinding& f : run.findings)
            findings.append(FindingJson(f));
        QJsonArray unreadable;
        for (const QString& u : run.unreadable)
            unreadable.append(u);
        return QString::fromUtf8(QJsonDocument(QJsonObject{{u"forms"_s, run.forms},
                                                           {u"findings"_s, findings},
                                                           {u"unreadable"_s, unreadable},
                                                           {u"summary"_s, LintSummary(run)}})
                                     .toJson(QJsonDocument::Indented));
    }
    case LintFormat::Sarif:
        return QString::fromUtf8(Sarif(run, programName, version).toJson(QJsonDocument::Indented));
    }
    return {};
}

} // namespace engine

#include "viewer/cli/checkworkers.h"

#include "engine/formtext.h"
#include "support/platform.h"
#include "support/settings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The settings' number of worker processes: section and key.
const QString kWorkerSection = u"Befehle"_s;
const QString kWorkerKey = u"Prozesse"_s;
constexpr int kMaxWorkers = 1024;
// A record: its kind, its length as hexadecimal digits, its text.
constexpr qsizetype kLengthDigits = 8;

struct Answer {
    CheckOutcome outcome;
    QString line;
    QString project;
};

// Hands the forms to the workers one at a time, each the next form as soon as it answered the last,
// and prints the answers in the order of the forms.
class TWorkerPool {
public:
    TWorkerPool(const CommandLine& commandLine, const QList<FormToCheck>& forms, QTextStream& out,
                QTextStream& progress)
        : forms_(forms), answers_(forms.size()), out_(out), progress_(progress) {
        arguments_ = {u"--check-worker"_s};
        if (commandLine.designtime)
            arguments_.append(u"--designtime"_s);
        if (commandLine.lenient)
            arguments_.append(u"--lenient"_s);
        if (!commandLine.inherit)
            arguments_.append(u"--no-inherit"_s);
        if (!commandLine.language.isEmpty()) // the lines in the language asked for
            arguments_ << u"--lang"_s << commandLine.language;
        workers_.resize(size_t(std::min<qsizetype>(CheckWorkerCount(commandLine), forms.size())));
        // The largest forms are handed out first: a large one taken last would keep one worker busy
        // while the others wait at the end. The lines still come in the order of the forms.
        order_.resize(size_t(forms.size()));
        std::vector<qint64> sizes(order_.size());
        for (qsizetype i = 0; i < forms.size(); ++i) {
            order_[size_t(i)] = i;
            sizes[size_t(i)] = QFileInfo(forms[i].file).size();
        }
        std::stable_sort(order_.begin(), order_.end(),
                         [&sizes](qsizetype a, qsizetype b) { return sizes[size_t(a)] > sizes[size_t(b)]; });
    }

    FormCheckSummary Run() {
        // The first worker speaks for all of them about the plug-ins: they load the same ones.
        workers_.front().showNotes = true;
        running_ = int(workers_.size());
        for (Worker& worker : workers_)
            Start(worker);
        if (running_ > 0) // a worker may have failed to start already
            loop_.exec();
        std::vector<CheckedLine> lines;
        for (const std::optional<Answer>& answer : answers_)
            if (answer)
                lines.push_back({answer->project, answer->line});
        PrintByProject(lines, out_);
        return summary_;
    }

private:
    struct Worker {
        std::unique_ptr<QProcess> process;
        qsizetype form = -1; // the form it checks, -1 while it waits
        QByteArray received;
        QString project; // of the form whose line comes next
        bool showNotes = false;
    };

    // A new process for worker, with the next form.
    void Start(Worker& worker) {
        if (worker.process) {
            worker.process->disconnect();
            worker.process.release()->deleteLater(); // it may be in the middle of its own signal
        }
        worker.process = std::make_unique<QProcess>();
        worker.received.clear();
        QProcess& process = *worker.process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&process, &QProcess::readyReadStandardOutput,
                         [this, &worker] { Receive(worker, true); });
        QObject::connect(
            &process, &QProcess::finished, [this, &worker](int code, QProcess::ExitStatus status) {
                Ended(worker, status == QProcess::CrashExit
                                  ? u"crashed (signal "_s + QString::number(code) + u", "_s +
                                        QString::fromStdString(support::platform::SignalName(code)) + u')'
                                  : u"ended its process (exit code "_s + QString::number(code) + u')');
            });
        QObject::connect(&process, &QProcess::errorOccurred, [this, &worker](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                Ended(worker, u"could not start a process: "_s + worker.process->errorString());
        });
        Take(worker);
        process.start(QCoreApplication::applicationFilePath(), arguments_);
        if (process.state() != QProcess::NotRunning)
            Send(worker);
    }

    void Take(Worker& worker) {
        worker.form = order_[size_t(next_++)];
        if (const QString line = ProgressLine(forms_[worker.form]); !line.isEmpty())
            progress_ << line << '\n' << Qt::flush;
    }

    void Send(Worker& worker) { worker.process->write(QFile::encodeName(forms_[worker.form].file) + '\0'); }

    // The worker's answers so far; handOn: each answer brings it the next form, or the end of its
    // input when none is left.
    void Receive(Worker& worker, bool handOn) {
        worker.received += worker.process->readAllStandardOutput();
        QByteArray& buffer = worker.received;
        qsizetype at = 0;
        while (buffer.size() - at >= 1 + kLengthDigits) {
            bool ok = false;
            const qsizetype length = buffer.mid(at + 1, kLengthDigits).toLongLong(&ok, 16);
            if (!ok || buffer.size() - at - 1 - kLengthDigits < length)
                break;
            const char kind = buffer[at];
            const QString text = QString::fromUtf8(buffer.mid(at + 1 + kLengthDigits, length));
            at += 1 + kLengthDigits + length;
            if (kind == kProjectRecord) {
                worker.project = text;
                continue;
            }
            if (kind == kNoteRecord) {
                if (worker.showNotes)
                    progress_ << text << '\n' << Qt::flush;
                continue;
            }
            if (worker.form < 0)
                continue;
            answers_[worker.form] = Answer{CheckOutcome(kind - '0'), text, worker.project};
            worker.project.clear();
            worker.form = -1;
            PrintAnswered();
            if (!handOn)
                continue;
            if (next_ < forms_.size()) {
                Take(worker);
                Send(worker);
            } else {
                worker.process->closeWriteChannel();
            }
        }
        buffer.remove(0, at);
    }

    // The worker's process ended: at the end of its input, or while it checked a form, which is then
    // FAILED with why. A new process takes the forms still to check.
    void Ended(Worker& worker, const QString& why) {
        Receive(worker, false);
        if (worker.form >= 0) {
            const FormToCheck& form = forms_[worker.form];
            answers_[worker.form] =
                Answer{CheckOutcome::Failed,
                       u"FAILED  "_s + form.file + u": Fehler: the check of this form "_s + why + u'\n',
                       {}};
            worker.form = -1;
            worker.project.clear();
            PrintAnswered();
        }
        worker.showNotes = false;
        if (next_ < forms_.size()) // from the event loop: this may run inside the process's start
            QMetaObject::invokeMethod(
                &loop_, [this, &worker] { Start(worker); }, Qt::QueuedConnection);
        else if (--running_ == 0)
            loop_.quit();
    }

    // Counts the answers in the order of the forms; their lines are printed by project at the end.
    void PrintAnswered() {
        for (; printed_ < answers_.size() && answers_[printed_]; ++printed_)
            summary_.Count(answers_[printed_]->outcome);
    }

    const QList<FormToCheck>& forms_;
    QList<std::optional<Answer>> answers_;
    QTextStream& out_;
    QTextStream& progress_;
    QStringList arguments_;
    std::vector<Worker> workers_;      // sized once: the signals hold on to its elements
    std::vector<qsizetype> order_;     // the forms in the order they are handed out
    qsizetype next_ = 0, printed_ = 0; // next_ counts in order_
    int running_ = 0;
    FormCheckSummary summary_;
    QEventLoop loop_;
};

} // namespace

void FormCheckSummary::Count(CheckOutcome outcome) {
    ++forms;
    switch (outcome) {
    case CheckOutcome::Clean:
        ++clean;
        break;
    case CheckOutcome::Missing:
        ++missing;
        break;
    case CheckOutcome::Failed:
        ++failed;
        break;
    case CheckOutcome::Skipped:
        ++skipped;
        break;
    case CheckOutcome::Inherited:
        ++inherited;
        break;
    case CheckOutcome::Damaged:
        ++damaged;
        break;
    }
}

void PrintCheckSummary(const FormCheckSummary& summary, bool lenient, QTextStream& out) {
    out << summary.forms << " forms, " << summary.clean << " loaded cleanly, " << summary.missing
        << " with missing classes, " << summary.inherited << " with inherited parts as placeholders, ";
    if (lenient)
        out << summary.skipped << " with items left out, ";
    out << summary.damaged << " damaged and read in part, " << summary.failed << " failed\n";
}

QList<FormToCheck> FormsToCheck(const QStringList& paths, const engine::Dialect& dialect) {
    QList<FormToCheck> forms;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir()) {
            forms.append({path, 0, 0});
            continue;
        }
        const QStringList files = engine::FormFilesBelow(path, dialect.formExtension);
        for (qsizetype i = 0; i < files.size(); ++i)
            forms.append({files[i], i + 1, files.size()});
    }
    return forms;
}

QString ProgressLine(const FormToCheck& form) {
    if (form.count == 0)
        return {};
    return u'[' + QString::number(form.index) + u'/' + QString::number(form.count) + u"] "_s + form.file;
}

int CheckWorkerCount(const CommandLine& commandLine) {
    if (commandLine.jobs > 0)
        return commandLine.jobs;
    bool ok = false;
    const int set =
        support::ReadSetting(support::ProgramSettingsPath(), kWorkerSection, kWorkerKey, {}).toInt(&ok);
    if (ok && set > 0)
        return std::min(set, kMaxWorkers);
    return std::max(1, QThread::idealThreadCount());
}

FormCheckSummary CheckFormsInWorkers(const CommandLine& commandLine, const QList<FormToCheck>& forms,
                                     QTextStream& out, QTextStream& progress) {
    if (forms.isEmpty())
        return {};
    return TWorkerPool(commandLine, forms, out, progress).Run();
}

void PrintByProject(const std::vector<CheckedLine>& lines, QTextStream& out) {
    QStringList projects;
    for (const CheckedLine& checked : lines)
        if (!projects.contains(checked.project))
            projects.append(checked.project);
    if (projects.contains(QString())) { // the forms of no project last
        projects.removeAll(QString());
        projects.append(QString());
    }
    for (const QString& project : projects) {
        if (!project.isEmpty())
            out << "PROJECT " << project << '\n';
        else if (projects.size() > 1)
            out << "PROJECT (none)\n";
        for (const CheckedLine& checked : lines)
            if (checked.project == project)
                out << checked.line;
    }
    out.flush();
}

QByteArray WorkerRecord(char kind, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return kind + QByteArray::number(bytes.size(), 16).rightJustified(kLengthDigits, '0') + bytes;
}

} // namespace viewer

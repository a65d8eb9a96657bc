#include "viewer/gallery/gallery.h"

#include "classlib/errors.h"
#include "engine/formtext.h"
#include "engine/project.h"
#include "engine/sourceunit.h"
#include "viewer/cli/console.h"
#include "viewer/gallery/galleryfiles.h"
#include "viewer/gallery/galleryworker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <deque>
#include <memory>
#include <unistd.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

struct Form {
    QString file;   // absolute
    QString group;  // the project's title, or the folder given
    QString folder; // the form's folder relative to the project's or the given folder
    QString name;   // GalleryName(file)
};

// Where the forms come from: each input's folder, which the gallery never writes into.
struct Inputs {
    std::vector<Form> forms;
    QStringList roots;
    QStringList problems;
};

QString Clean(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void AddForm(Inputs& inputs, const QString& file, const QString& group, const QString& root) {
    const QString clean = Clean(file);
    for (const Form& form : inputs.forms)
        if (form.file == clean)
            return;
    QString folder = QDir(root).relativeFilePath(QFileInfo(clean).path());
    if (folder == u"."_s)
        folder.clear();
    inputs.forms.push_back({clean, group, folder, GalleryName(clean)});
}

void AddProject(Inputs& inputs, const QString& file, const engine::Dialect& dialect, int depth = 0) {
    const engine::Project project = engine::ReadProject(file);
    const QString root = QFileInfo(project.file.isEmpty() ? file : project.file).path();
    inputs.roots.append(Clean(root));
    inputs.problems += project.problems;
    for (const QString& member : project.memberProjects)
        if (depth < 8)
            AddProject(inputs, member, dialect, depth + 1);
    for (const engine::ProjectUnit& unit : project.units) {
        // A unit outside the project's folder belongs to the project as well: never written into.
        for (const QString& part : {unit.source, unit.formFile})
            if (!part.isEmpty() && !inputs.roots.contains(Clean(QFileInfo(part).path())))
                inputs.roots.append(Clean(QFileInfo(part).path()));
        if (!unit.formFile.isEmpty() && unit.formFile.endsWith(dialect.formExtension, Qt::CaseInsensitive))
            AddForm(inputs, unit.formFile, project.Title(), root);
    }
}

Inputs FindForms(const QStringList& paths, const engine::Dialect& dialect) {
    Inputs inputs;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QString root = Clean(path);
            inputs.roots.append(root);
            for (const QString& file : engine::FormFilesBelow(root, dialect.formExtension))
                AddForm(inputs, file, QDir(root).dirName(), root);
        } else if (engine::IsProjectFile(path) && info.isFile()) {
            AddProject(inputs, path, dialect);
        } else if (info.isFile()) {
            inputs.roots.append(Clean(info.path()));
            AddForm(inputs, path, info.dir().dirName(), info.path());
        } else {
            inputs.problems.append(
                QCoreApplication::translate("Messages", "%1: no such project, folder or form file")
                    .arg(path));
        }
    }
    return inputs;
}

// What a form's pictures were made of, each file with its size and time: when one differs, the
// form is rendered again.
QJsonArray Stamps(const QStringList& files) {
    QJsonArray stamps;
    for (const QString& file : files) {
        const QFileInfo info(file);
        stamps.append(QJsonArray{file, info.exists() ? info.size() : -1,
                                 info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0});
    }
    return stamps;
}

QStringList StampedFiles(const QJsonArray& stamps) {
    QStringList files;
    for (const QJsonValue& stamp : stamps)
        files.append(stamp[0].toString());
    return files;
}

// The files a rendered form depends on: the form, its unit, the ancestors and frames merged in.
QStringList FilesOfRecord(const QJsonObject& record, const QString& file) {
    QStringList files{file};
    for (const QString& key : {u"unit"_s, u"header"_s})
        if (const QString unit = record[key].toString(); !unit.isEmpty())
            files.append(unit);
    for (const QJsonValue& source : record[u"sources"_s].toArray())
        if (const QString merged = source[u"file"_s].toString(); !files.contains(merged))
            files.append(merged);
    return files;
}

QString Duration(qint64 ms) {
    const qint64 s = (ms + 500) / 1000;
    return s >= 60 ? QString::number(s / 60) + u" min "_s + QString::number(s % 60) + u" s"_s
                   : QString::number(s) + u" s"_s;
}

// One worker process and the batch it renders.
struct Worker {
    std::unique_ptr<QProcess> process;
    QStringList batch; // the forms' names, in order
    QStringList done;
    QString current;     // started, not yet done
    QElapsedTimer since; // since the worker last said something
    QByteArray pending;  // output not yet a whole line
    QByteArray said;     // the end of what it wrote to stderr
};

class Scheduler {
public:
    Scheduler(const QString& outDir, const CommandLine& commandLine, const QString& program,
              const GalleryFolder& folder, const std::map<QString, Form>& forms)
        : outDir_(outDir), commandLine_(commandLine), program_(program), folder_(folder), forms_(forms) {}

    // Renders every form named; says which could not be rendered at all.
    QStringList Run(const QStringList& names, QTextStream& progress) {
        total_ = int(names.size());
        const int jobs = std::max(1, commandLine_.jobs > 0 ? commandLine_.jobs : QThread::idealThreadCount());
        // Batches small enough that every core has work till the end, large enough that a
        // process start counts little.
        const qsizetype size = std::clamp<qsizetype>(names.size() / (jobs * 4), 1, 16);
        for (qsizetype i = 0; i < names.size(); i += size)
            queue_.push_back(names.mid(i, size));
        timer_.start();
        const bool terminal = ::isatty(STDERR_FILENO);
        while (!queue_.empty() || !workers_.empty()) {
            while (!queue_.empty() && int(workers_.size()) < jobs) {
                Start(queue_.front());
                queue_.pop_front();
            }
            for (auto& worker : workers_)
                Read(*worker);
            for (auto it = workers_.begin(); it != workers_.end();) {
                Worker& worker = **it;
                if (worker.since.elapsed() > TimeoutMs()) {
                    worker.process->kill();
                    worker.process->waitForFinished(2000);
                }
                if (worker.process->state() == QProcess::NotRunning) {
                    Read(worker);
                    Finish(worker);
                    it = workers_.erase(it);
                } else {
                    ++it;
                }
            }
            // On a terminal the line is redrawn when a form is done, and each second for the time;
            // into a file or pipe, a line every ten seconds and the last.
            const qint64 every = terminal ? 1'000 : 10'000;
            if ((terminal && done_ != shown_) || (!terminal && done_ == total_ && shown_ != total_) ||
                timer_.elapsed() - lastLine_ > every)
                ShowProgress(progress, terminal);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        if (terminal)
            progress << '\n' << Qt::flush;
        return failed_;
    }

private:
    // A worker silent for longer than this is taken for hanging on its form and ended.
    qint64 TimeoutMs() const { return qint64(commandLine_.timeout) * 1000; }

    void Start(const QStringList& batch) {
        auto worker = std::make_unique<Worker>();
        worker->batch = batch;
        worker->process = std::make_unique<QProcess>();
        QStringList args{u"--gallery-worker"_s, u"-o"_s, outDir_};
        if (!commandLine_.inherit)
            args.append(u"--no-inherit"_s);
        if (!commandLine_.look.isEmpty())
            args += {u"--look"_s, commandLine_.look};
        if (!commandLine_.language.isEmpty()) // the errors and findings it records in the site's language
            args += {u"--lang"_s, commandLine_.language};
        worker->process->start(QCoreApplication::applicationFilePath(), args);
        QByteArray input;
        for (const QString& name : batch)
            input += (name + u'\t' + forms_.at(name).file + u'\n').toUtf8();
        worker->process->write(input);
        worker->process->waitForBytesWritten(5000);
        worker->process->closeWriteChannel();
        worker->since.start();
        workers_.push_back(std::move(worker));
    }

    void Read(Worker& worker) {
        worker.pending += worker.process->readAllStandardOutput();
        // What the worker says besides is the widgets' chatter, unless it ends on a form.
        worker.said = (worker.said + worker.process->readAllStandardError()).right(2000);
        qsizetype end;
        while ((end = worker.pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(worker.pending.left(end));
            worker.pending.remove(0, end + 1);
            if (line.startsWith(u"START "_s)) {
                worker.current = line.mid(6);
                worker.since.start();
            } else if (line.startsWith(u"DONE "_s)) {
                worker.done.append(line.mid(5));
                worker.current.clear();
                worker.since.start();
                ++done_;
            }
        }
    }

    // A worker that ended before its batch was done: the form it was on gets a record naming why,
    // the rest of the batch goes to a new worker.
    void Finish(Worker& worker) {
        QStringList rest;
        for (const QString& name : worker.batch)
            if (!worker.done.contains(name) && name != worker.current)
                rest.append(name);
        QString culprit = worker.current;
        if (culprit.isEmpty() && !rest.isEmpty() && worker.done.isEmpty())
            culprit = rest.takeFirst(); // it ended before it began: the first form is blamed
        if (!culprit.isEmpty()) {
            const QProcess& p = *worker.process;
            QString why;
            if (worker.since.isValid() && worker.since.elapsed() > TimeoutMs())
                why = QCoreApplication::translate(
                          "Messages", "the form took longer than %1 to render; its worker was ended")
                          .arg(Duration(TimeoutMs()));
            else if (p.error() == QProcess::FailedToStart)
                why = QCoreApplication::translate("Messages", "the worker process could not start: %1")
                          .arg(p.errorString());
            else if (p.exitStatus() == QProcess::CrashExit)
                why = QCoreApplication::translate("Messages", "the worker process crashed on this form");
            else
                why = QCoreApplication::translate("Messages",
                                                  "the worker process ended with exit code %1 on this form")
                          .arg(p.exitCode());
            const QStringList said = QString::fromUtf8(worker.said).split(u'\n', Qt::SkipEmptyParts);
            if (!said.isEmpty())
                why += u": "_s + said.last().trimmed();
            const Form& form = forms_.at(culprit);
            const QJsonObject record{
                {u"file"_s, form.file}, {u"program"_s, program_}, {u"errors"_s, QJsonArray{why}}};
            folder_.Write(u"forms/"_s + culprit + u".json"_s,
                          QJsonDocument(record).toJson(QJsonDocument::Compact));
            failed_.append(culprit);
            ++done_;
        }
        if (!rest.isEmpty())
            queue_.push_front(rest);
    }

    void ShowProgress(QTextStream& progress, bool terminal) {
        lastLine_ = timer_.elapsed();
        shown_ = done_;
        const qint64 elapsed = timer_.elapsed();
        QString line = u"["_s + QString::number(done_) + u'/' + QString::number(total_) + u"] "_s +
                       Duration(elapsed) + u" elapsed"_s;
        if (done_ > 0 && done_ < total_)
            line += u", about "_s + Duration(elapsed * (total_ - done_) / done_) + u" remaining"_s;
        if (terminal)
            progress << "\r\033[K" << line << Qt::flush;
        else
            progress << line << '\n' << Qt::flush;
    }

    QString outDir_;
    const CommandLine& commandLine_;
    QString program_;
    const GalleryFolder& folder_;
    const std::map<QString, Form>& forms_;
    std::deque<QStringList> queue_;
    std::vector<std::unique_ptr<Worker>> workers_;
    QStringList failed_;
    int done_ = 0, total_ = 0;
    int shown_ = -1; // done_ when the progress line was last shown
    QElapsedTimer timer_;
    qint64 lastLine_ = -1'000'000;
};

// The files of forms that left the gallery: only names the gallery gives its forms' files.
void RemoveStaleFiles(const QString& outDir, const QJsonObject& entries) {
    static const QRegularExpression kOwn(
        u"^([A-Za-z0-9_]+-[0-9a-f]{8})\\.(rt\\.png|dt\\.png|thumb\\.png|json|html)$"_s);
    const QDir forms(outDir + u"/forms"_s);
    if (QFileInfo(forms.path()).isSymLink())
        return;
    for (const QString& name : forms.entryList(QDir::Files | QDir::System)) {
        const QRegularExpressionMatch m = kOwn.match(name);
        if (m.hasMatch() && !entries.contains(m.captured(1)))
            QFile::remove(forms.filePath(name));
    }
}

bool Inside(const QString& path, const QString& folder) {
    return path == folder || path.startsWith(folder.endsWith(u'/') ? folder : folder + u'/');
}

int BuildGallery(const CommandLine& commandLine, const engine::Dialect& dialect, QTextStream& out,
                 QTextStream& err) {
    const QString program = dialect.programName;
    const Inputs inputs = FindForms(commandLine.files, dialect);
    for (const QString& problem : inputs.problems)
        err << program << ": " << problem << '\n';
    if (inputs.forms.empty() && !inputs.problems.isEmpty())
        return 1;
    // OUTDIR as it will be once made: the folders that exist, canonical, with the rest after them.
    QString target = Clean(commandLine.output);
    {
        QString existing = target, rest;
        while (!QFileInfo::exists(existing) && existing != u"/"_s) {
            rest = QFileInfo(existing).fileName() + (rest.isEmpty() ? QString() : u'/' + rest);
            existing = QFileInfo(existing).path();
        }
        const QString canonical = QFileInfo(existing).canonicalFilePath();
        target = rest.isEmpty() ? canonical : QDir::cleanPath(canonical + u'/' + rest);
    }
    for (const QString& root : inputs.roots) {
        const QString canonical = QFileInfo(root).canonicalFilePath();
        if (canonical.isEmpty())
            continue; // a folder that is gone holds nothing to protect
        // The gallery's own folders are written whatever --force says: a project there is refused.
        if (Inside(canonical, target) && (canonical == target || Inside(canonical, target + u"/forms"_s) ||
                                          Inside(canonical, target + u"/units"_s))) {
            err << program << ": " << commandLine.output
                << ": the gallery would write into the project folder " << root << '\n';
            return 2;
        }
        if (Inside(target, canonical) && !commandLine.force) {
            err << program << ": " << commandLine.output
                << ": the output folder is inside the project folder " << root
                << " (--force writes there all the same)\n";
            return 2;
        }
    }
    if (QFileInfo(target).exists() && !QFileInfo(target).isDir()) {
        err << program << ": " << commandLine.output << ": not a folder\n";
        return 2;
    }
    // A folder of the user's own is not filled with the gallery's files by mistake.
    const QString manifestName = QString::fromLatin1(kGalleryManifest);
    if (QFileInfo(target).isDir() && !QFileInfo::exists(target + u'/' + manifestName) && !commandLine.force &&
        !QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        err << program << ": " << commandLine.output
            << ": the folder holds files and no gallery (--force writes the gallery there all the same)\n";
        return 2;
    }
    if (!QDir().mkpath(target)) {
        err << program << ": " << commandLine.output << ": cannot create the folder\n";
        return 1;
    }
    const GalleryFolder folder(target);
    QJsonObject manifest = QJsonDocument::fromJson(folder.Read(manifestName)).object();
    QJsonObject entries = manifest[u"forms"_s].toObject();
    // This program's forms that this run does not name leave the gallery; the other program's stay.
    std::map<QString, Form> forms;
    for (const Form& form : inputs.forms)
        forms.emplace(form.name, form);
    for (const QString& key : entries.keys())
        if (entries[key].toObject()[u"program"_s].toString() == program && !forms.count(key))
            entries.remove(key);
    QStringList changed;
    for (const Form& form : inputs.forms) {
        const QJsonObject old = entries[form.name].toObject();
        const QJsonArray stamps = old[u"stamps"_s].toArray();
        const bool same = old[u"program"_s].toString() == program &&
                          old[u"version"_s].toString() == QStringLiteral(LOUPE_VERSION) &&
                          old[u"inherit"_s].toBool() == commandLine.inherit &&
                          old[u"look"_s].toString() == commandLine.look && !stamps.isEmpty() &&
                          Stamps(StampedFiles(stamps)) == stamps &&
                          folder.Exists(u"forms/"_s + form.name + u".json"_s);
        if (!same)
            changed.append(form.name);
    }
    const QString formCount =
        QString::number(inputs.forms.size()) + (inputs.forms.size() == 1 ? u" form"_s : u" forms"_s);
    out << program << ": " << formCount << ", " << changed.size() << " to render, "
        << (inputs.forms.size() - changed.size()) << " unchanged\n"
        << Qt::flush;
    QElapsedTimer timer;
    timer.start();
    const QStringList failed = Scheduler(target, commandLine, program, folder, forms).Run(changed, err);
    int withErrors = 0;
    for (const Form& form : inputs.forms) {
        const QJsonObject record =
            QJsonDocument::fromJson(folder.Read(u"forms/"_s + form.name + u".json"_s)).object();
        if (!record[u"errors"_s].toArray().isEmpty())
            ++withErrors;
        QJsonObject entry{{u"file"_s, form.file},
                          {u"program"_s, program},
                          {u"group"_s, form.group},
                          {u"folder"_s, form.folder},
                          {u"version"_s, QStringLiteral(LOUPE_VERSION)},
                          {u"inherit"_s, commandLine.inherit},
                          {u"look"_s, commandLine.look}};
        // A form whose worker ended on it is rendered again next time.
        if (!failed.contains(form.name))
            entry[u"stamps"_s] = changed.contains(form.name)
                                     ? Stamps(FilesOfRecord(record, form.file))
                                     : entries[form.name].toObject()[u"stamps"_s].toArray();
        entries[form.name] = entry;
    }
    manifest[u"forms"_s] = entries;
    folder.Write(manifestName, QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    RemoveStaleFiles(target, entries);
    WriteGallerySite(target, program);
    out << program << ": gallery of " << formCount << " in " << Duration(timer.elapsed()) << ": "
        << changed.size() << " rendered, " << (inputs.forms.size() - changed.size()) << " unchanged, "
        << withErrors << " with errors, " << failed.size() << " that ended their worker; " << target
        << "/index.html\n";
    return failed.isEmpty() ? 0 : 1;
}

} // namespace

int RunGallery(const CommandLine& commandLine, const engine::Dialect& dialect) {
    return RunGuarded(commandLine, dialect, [&](QTextStream& out, QTextStream& err) {
        if (commandLine.command == Command::GalleryWorker) {
            QTextStream in(stdin);
            in.setEncoding(QStringConverter::Utf8);
            return RunGalleryWorker(commandLine.output, commandLine.inherit, dialect, in, out);
        }
        return BuildGallery(commandLine, dialect, out, err);
    });
}

} // namespace viewer

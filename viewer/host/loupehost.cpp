// loupehost: hands files to a running fmxloupe. It shows a small top-level window whose X11 class is
// "TF_OPENNEWFORMFILE" and whose title is "Datei: " and the file's absolute path; fmxloupe shows the
// file of each title it has not seen before. Each line of standard input is another path, which
// retitles the window; a line "--prefix TEXT" changes the text before the colon (announcing the same
// file under a new title), an empty prefix leaves the bare path as the title.

#include "support/hostlink.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLabel>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;

class THostWindow : public QWidget {
public:
    THostWindow(const QString& file, const QString& prefix) : prefix_(prefix) {
        setObjectName(QString::fromLatin1(support::kHostWindowClass));
        auto* layout = new QVBoxLayout(this);
        auto* hint = new QLabel(u"Übergibt die Datei an ein laufendes fmxloupe:"_s, this);
        path_ = new QLabel(this);
        path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(hint);
        layout->addWidget(path_);
        resize(420, 70);
        Announce(file);
    }

    // One line of standard input: a path, or "--prefix TEXT".
    void TakeLine(const QString& line) {
        if (line.startsWith(u"--prefix"_s) && (line.size() == 8 || line[8] == u' ')) {
            prefix_ = line.mid(9);
            Announce(file_);
        } else if (!line.isEmpty()) {
            Announce(line);
        }
    }

private:
    void Announce(const QString& file) {
        file_ = QFileInfo(file).absoluteFilePath();
        const QString title = prefix_.isEmpty() ? file_ : prefix_ + u": "_s + file_;
        setWindowTitle(title);
        path_->setText(file_);
        std::printf("%s\n", title.toUtf8().constData()); // scripts wait for the line
        std::fflush(stdout);
    }

    QString prefix_;
    QString file_;
    QLabel* path_;
};

} // namespace

int main(int argc, char** argv) {
    // Hosts are found among X11 windows: on a Wayland session the window goes to XWayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // Qt gives every window the application name as the class part of WM_CLASS, fixed when the first
    // window is made.
    QCoreApplication::setApplicationName(QString::fromLatin1(support::kHostWindowClass));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Shows a window that hands FILE to a running fmxloupe; further "
                                     u"paths, one a line, on standard input."_s);
    parser.addHelpOption();
    const QCommandLineOption prefix(u"prefix"_s, u"The text before the colon of the title (\"Datei\")."_s,
                                    u"TEXT"_s, u"Datei"_s);
    parser.addOption(prefix);
    parser.addPositionalArgument(u"FILE"_s, u"The file to hand over."_s);
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: loupehost FILE [--prefix TEXT]\n");
        return 2;
    }

    THostWindow window(parser.positionalArguments().front(), parser.value(prefix));
    window.show();

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) { // the end of the input: the window stays until it is closed
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, n);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            window.TakeLine(QString::fromUtf8(pending.left(end)).remove(u'\r'));
    });
    return app.exec();
}

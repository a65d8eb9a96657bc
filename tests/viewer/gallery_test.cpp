// --gallery as a user runs it: the real program on a small project written here, the site it makes
// read back (files, image map against the controls' rectangles, every link), and the same site
// opened in a real browser (headless Chromium), whose script must find every thumbnail loaded and
// the filter working.
#include "tests/testsupport/tempfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using namespace Qt::Literals::StringLiterals;

const char kBasePas[] = R"(unit Base;
interface
uses Forms, StdCtrls;
type
  TFormBase = class(TForm)
    ButtonHelp: TButton;
    procedure ButtonHelpClick(Sender: TObject);
  end;
implementation
{$R *.dfm}
procedure TFormBase.ButtonHelpClick(Sender: TObject);
begin
  { the help }
end;
end.
)";

const char kBaseDfm[] = R"(object FormBase: TFormBase
  Left = 0
  Top = 0
  Caption = 'Base form'
  ClientHeight = 200
  ClientWidth = 300
  Color = clBtnFace
  TextHeight = 15
  object ButtonHelp: TButton
    Left = 200
    Top = 160
    Width = 80
    Height = 25
    Caption = 'Help'
    TabOrder = 0
    OnClick = ButtonHelpClick
  end
end
)";

const char kMainPas[] = R"(unit Main;
interface
uses Forms, StdCtrls, ExtCtrls, Base;
type
  TFormMain = class(TFormBase)
    ButtonOK: TButton;
    PanelTop: TPanel;
    EditName: TEdit;
    procedure ButtonOKClick(Sender: TObject);
    procedure EditNameChange(Sender: TObject);
  end;
implementation
{$R *.dfm}
// 'a string', and a comment
procedure TFormMain.ButtonOKClick(Sender: TObject);
begin
  Close;
end;

procedure TFormMain.EditNameChange(Sender: TObject);
begin
end;
end.
)";

const char kMainDfm[] = R"(inherited FormMain: TFormMain
  Caption = 'Main <form> & more'
  ClientHeight = 240
  ClientWidth = 320
  object ButtonOK: TButton
    Left = 16
    Top = 200
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 1
    OnClick = ButtonOKClick
  end
  object Timer1: TTimer
    Left = 240
    Top = 120
  end
  object PanelTop: TPanel
    Left = 8
    Top = 8
    Width = 300
    Height = 100
    TabOrder = 2
    object EditName: TEdit
      Left = 10
      Top = 20
      Width = 120
      Height = 23
      TabOrder = 0
      OnChange = EditNameChange
    end
    object Gauge1: TFooGauge
      Left = 150
      Top = 20
      Width = 60
      Height = 40
    end
  end
end
)";

const char kBrokenDfm[] = "object FormBroken: TFormBroken\n  Caption = 'Broken\n  object Button1: TButton\n";

const char kAboutDfm[] = R"(object FormAbout: TFormAbout
  Caption = 'About'
  ClientHeight = 80
  ClientWidth = 160
end
)";

const char kProjectDpr[] = R"(program Demo;
uses
  Forms,
  About in 'About.pas' {FormAbout},
  Base in 'Base.pas' {FormBase},
  Main in 'forms\Main.pas' {FormMain},
  Broken in 'Broken.pas' {FormBroken};
begin
  Application.Initialize;
  Application.CreateForm(TFormMain, FormMain);
  Application.Run;
end.
)";

QString Program() {
    return qEnvironmentVariable("LOUPE_BIN_DIR") + u"/bin/vclloupe"_s;
}

struct Result {
    int exitCode = -1;
    QString out, err;
};

Result Gallery(const QStringList& args) {
    QProcess process;
    process.start(Program(), QStringList{u"--gallery"_s} + args);
    process.waitForFinished(300'000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The gallery's page name of a form, as it appears in the index.
QString PageOf(const QString& index, const QString& stem) {
    const QRegularExpressionMatch m =
        QRegularExpression(u"href=\"(forms/[^\"]*_"_s + stem + u"-[0-9a-f]{8}\\.html)\""_s).match(index);
    return m.hasMatch() ? m.captured(1) : QString();
}

class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo(Program()).isExecutable())
            GTEST_SKIP() << "no vclloupe at " << Program().toStdString();
        project_.Write(u"Demo.dpr"_s, kProjectDpr);
        project_.Write(u"Base.pas"_s, kBasePas);
        project_.Write(u"Base.dfm"_s, kBaseDfm);
        QDir(project_.Path(QString())).mkdir(u"forms"_s);
        project_.Write(u"forms/Main.pas"_s, kMainPas);
        project_.Write(u"forms/Main.dfm"_s, kMainDfm);
        project_.Write(u"Broken.dfm"_s, kBrokenDfm);
        project_.Write(u"About.dfm"_s, kAboutDfm);
        // The project finds a unit's form beside its source.
        project_.Write(u"About.pas"_s, "unit About;\ninterface\nimplementation\nend.\n");
        project_.Write(u"Broken.pas"_s, "unit Broken;\ninterface\nimplementation\nend.\n");
        out_ = output_.path() + u"/site"_s;
    }
    QString Dpr() const { return project_.Path(u"Demo.dpr"_s); }

    testsupport::TempFiles project_;
    QTemporaryDir output_;
    QString out_;
};

TEST_F(GalleryTest, BuildsTheSiteWithMapsAndLinksAndWritesNothingElse) {
    const auto before = testsupport::Snapshot(project_.Path(QString()));
    const Result run = Gallery({Dpr(), u"-o"_s, out_, u"--jobs"_s, u"2"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(u"4 forms, 4 to render"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(u"[4/4]"_s)) << run.err.toStdString(); // the progress line
    EXPECT_EQ(testsupport::Snapshot(project_.Path(QString())), before) << "the project was written";

    const QString index = ReadText(out_ + u"/index.html"_s);
    ASSERT_FALSE(index.isEmpty());
    EXPECT_TRUE(index.contains(u"Demo"_s)); // grouped by the project's title
    EXPECT_TRUE(index.contains(u"Main &lt;form&gt; &amp; more"_s)) << "the caption, escaped";
    const QString mainPage = PageOf(index, u"Main"_s), basePage = PageOf(index, u"Base"_s),
                  brokenPage = PageOf(index, u"Broken"_s);
    ASSERT_FALSE(mainPage.isEmpty());
    ASSERT_FALSE(basePage.isEmpty());
    ASSERT_FALSE(brokenPage.isEmpty());
    const QString mainStem = mainPage.chopped(5);
    for (const QString& suffix : {u".rt.png"_s, u".dt.png"_s, u".thumb.png"_s, u".json"_s})
        EXPECT_TRUE(QFileInfo::exists(out_ + u'/' + mainStem + suffix)) << suffix.toStdString();
    const QImage picture(out_ + u'/' + mainStem + u".rt.png"_s);
    EXPECT_EQ(picture.size(), QSize(320, 240)) << "the client size the form text gives";
    EXPECT_LE(std::max(QImage(out_ + u'/' + mainStem + u".thumb.png"_s).width(), 1), 240);

    // Each control's area is the rectangle its text gives, within the panel for EditName.
    const QString page = ReadText(out_ + u'/' + mainPage);
    struct Expected {
        const char* tip;
        const char* coords;
    };
    for (const Expected& e :
         {Expected{"ButtonOK: TButton", "16,200,91,225"}, Expected{"PanelTop: TPanel", "8,8,308,108"},
          Expected{"EditName: TEdit", "18,28,138,51"}, Expected{"ButtonHelp: TButton", "200,160,280,185"}}) {
        const QRegularExpression area(
            u"<area shape=\"rect\" coords=\"([0-9,]+)\" href=\"#o[0-9]+\" title=\""_s +
            QRegularExpression::escape(QString::fromLatin1(e.tip)) + u'"');
        const QRegularExpressionMatch m = area.match(page);
        ASSERT_TRUE(m.hasMatch()) << e.tip;
        EXPECT_EQ(m.captured(1).toStdString(), e.coords) << e.tip;
    }
    // A non-visual component has an area in the designtime picture only: its tile.
    const qsizetype designtime = page.indexOf(u"<map name=\"map-dt\">"_s);
    ASSERT_GT(designtime, 0);
    EXPECT_GT(page.indexOf(u"title=\"Timer1: TTimer\""_s), designtime);
    EXPECT_LT(page.indexOf(u"title=\"ButtonOK: TButton\""_s), designtime);
    EXPECT_GT(page.indexOf(u"title=\"ButtonOK: TButton\""_s, designtime), designtime);
    // The inner control's area comes before its parent's: a map takes the first under the pointer.
    EXPECT_LT(page.indexOf(u"EditName: TEdit"_s), page.indexOf(u"PanelTop: TPanel"_s));
    EXPECT_TRUE(page.contains(u"TFooGauge"_s)) << "the missing class is listed";
    EXPECT_TRUE(index.contains(u"1 geerbter Teil"_s)) << "ButtonHelp, which the ancestor gives";
    // The project check's findings: the unit declares no field for the timer.
    const QString findings = page.section(u"<h2>Befunde</h2>"_s, 1).section(u"</ul>"_s, 0, 0);
    EXPECT_TRUE(findings.contains(u"(Timer1)"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"aus Base.dfm"_s));
    EXPECT_TRUE(page.contains(u"href=\""_s + QFileInfo(basePage).fileName() + u'"')) << "the ancestor linked";
    EXPECT_TRUE(page.contains(u"OnClick = ButtonOKClick</a>"_s));
    EXPECT_TRUE(ReadText(out_ + u'/' + brokenPage).contains(u"Fehler"_s))
        << "the broken form names its error";

    // Every link and picture of every page leads to a file of the site, and its anchor exists;
    // an event's link leads to its handler's line.
    int links = 0, handlerLinks = 0;
    QDirIterator pages(out_, {u"*.html"_s}, QDir::Files, QDirIterator::Subdirectories);
    const QRegularExpression reference(u"(?:href|src)=\"([^\"#]*)(?:#([^\"]*))?\""_s);
    while (pages.hasNext()) {
        const QString from = pages.next();
        const QString text = ReadText(from);
        for (const QRegularExpressionMatch& m : reference.globalMatch(text)) {
            const QString file = m.captured(1), anchor = m.captured(2);
            const QString target = file.isEmpty() ? from : QFileInfo(from).dir().filePath(file);
            const QString canonical = QFileInfo(target).canonicalFilePath();
            ASSERT_TRUE(canonical.startsWith(QFileInfo(out_).canonicalFilePath() + u'/'))
                << from.toStdString() << " -> " << file.toStdString();
            ++links;
            if (anchor.isEmpty())
                continue;
            const QString targetText = ReadText(canonical);
            EXPECT_TRUE(targetText.contains(u"id=\""_s + anchor + u'"'))
                << from.toStdString() << " -> " << file.toStdString() << '#' << anchor.toStdString();
            if (file.startsWith(u"../units/"_s) && anchor.startsWith(u'L')) {
                const int line = anchor.mid(1).toInt();
                const QStringList unit =
                    ReadText(project_.Path(file.contains(u"Main"_s) ? u"forms/Main.pas"_s : u"Base.pas"_s))
                        .split(u'\n');
                ASSERT_GE(line, 1);
                ASSERT_LE(line, unit.size());
                EXPECT_TRUE(unit[line - 1].startsWith(u"procedure "_s)) << unit[line - 1].toStdString();
                ++handlerLinks;
            }
        }
    }
    EXPECT_GT(links, 20);
    EXPECT_GE(handlerLinks, 3); // ButtonOKClick, EditNameChange, ButtonHelpClick (twice: Base and Main)
    const QString unitPage =
        ReadText(out_ + u"/units/"_s +
                 QRegularExpression(u"units/([^\"#]*Main[^\"#]*\\.html)"_s).match(page).captured(1));
    EXPECT_TRUE(unitPage.contains(u"<span class=\"kw\">procedure</span> TFormMain.ButtonOKClick"_s));
    EXPECT_TRUE(unitPage.contains(u"<span class=\"st\">&#39;a string&#39;</span>"_s) ||
                unitPage.contains(u"<span class=\"cm\">// &#39;a string&#39;, and a comment</span>"_s));
}

// With --lang en the site speaks English: the page's language, the index's headings, counts and
// sorting, the form page's sections; German is the default (the test above).
TEST_F(GalleryTest, TheSiteInTheLanguageOfTheCommand) {
    const Result run = Gallery({Dpr(), u"-o"_s, out_, u"--lang"_s, u"en"_s});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString index = ReadText(out_ + u"/index.html"_s);
    for (const QString& text : {u"<html lang=\"en\">"_s, u"<h1>Forms</h1>"_s, u"1 inherited part"_s,
                                u"data-of=\"%1 of %2 forms\""_s, u">Missing classes</option>"_s})
        EXPECT_TRUE(index.contains(text)) << text.toStdString();
    const QString page = ReadText(out_ + u'/' + PageOf(index, u"Main"_s));
    for (const QString& text :
         {u">All forms</a>"_s, u"<h2>Findings</h2>"_s, u"from Base.dfm"_s, u"<h3>Events</h3>"_s})
        EXPECT_TRUE(page.contains(text)) << text.toStdString();
    for (const QString& german : {u"Formulare"_s, u"geerbt"_s, u"Sortieren"_s, u"Befunde"_s, u"Zeile"_s})
        EXPECT_FALSE(index.contains(german) || page.contains(german)) << german.toStdString();
}

TEST_F(GalleryTest, SecondRunRendersOnlyWhatChanged) {
    ASSERT_EQ(Gallery({Dpr(), u"-o"_s, out_}).exitCode, 0);
    struct Case {
        const char* touch; // the file changed before the run; null: none
        const char* expected;
    };
    for (const Case& c : {Case{nullptr, "4 forms, 0 to render, 4 unchanged"},
                          // The ancestor's file changes the descendant too.
                          Case{"Base.dfm", "4 forms, 2 to render, 2 unchanged"},
                          Case{"forms/Main.pas", "4 forms, 1 to render, 3 unchanged"}}) {
        if (c.touch) {
            const QString file = project_.Path(QString::fromLatin1(c.touch));
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("\n");
        }
        const Result run = Gallery({Dpr(), u"-o"_s, out_});
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(c.expected)))
            << (c.touch ? c.touch : "nothing") << ": " << run.out.toStdString();
    }
    // Another look of the controls makes every picture anew.
    const Result classic = Gallery({Dpr(), u"-o"_s, out_, u"--look"_s, u"Classic"_s});
    EXPECT_TRUE(classic.out.contains(u"4 forms, 4 to render, 0 unchanged"_s)) << classic.out.toStdString();
    // A form that left the project leaves the gallery with its files.
    ASSERT_TRUE(QFile::remove(project_.Path(u"About.pas"_s)));
    const Result fewer = Gallery({Dpr(), u"-o"_s, out_, u"--look"_s, u"Classic"_s});
    EXPECT_TRUE(fewer.out.contains(u"3 forms, 0 to render, 3 unchanged"_s)) << fewer.out.toStdString();
    EXPECT_TRUE(QDir(out_ + u"/forms"_s).entryList({u"*About*"_s}).isEmpty());
    EXPECT_FALSE(QDir(out_ + u"/forms"_s).entryList({u"*Main*"_s}).isEmpty());
    EXPECT_FALSE(ReadText(out_ + u"/index.html"_s).contains(u"About.dfm"_s));
}

TEST_F(GalleryTest, NeverWritesIntoTheProjectNorThroughALink) {
    const QString inside = project_.Path(u"site"_s);
    const auto before = testsupport::Snapshot(project_.Path(QString()));
    const Result refused = Gallery({Dpr(), u"-o"_s, inside});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(u"inside the project folder"_s)) << refused.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(inside));
    // The project's own folder as OUTDIR is refused even with --force.
    EXPECT_EQ(Gallery({Dpr(), u"-o"_s, project_.Path(QString()), u"--force"_s}).exitCode, 2);
    EXPECT_EQ(testsupport::Snapshot(project_.Path(QString())), before);
    EXPECT_EQ(Gallery({Dpr(), u"-o"_s, inside, u"--force"_s}).exitCode, 0);
    EXPECT_TRUE(QFileInfo::exists(inside + u"/index.html"_s));

    // A folder of other files is no gallery: refused unless forced.
    QDir().mkpath(out_);
    {
        QFile own(out_ + u"/notes.txt"_s);
        ASSERT_TRUE(own.open(QIODevice::WriteOnly));
        own.write("mine");
    }
    const Result foreign = Gallery({Dpr(), u"-o"_s, out_});
    EXPECT_EQ(foreign.exitCode, 2);
    EXPECT_TRUE(foreign.err.contains(u"no gallery"_s)) << foreign.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out_ + u"/index.html"_s));
    QFile::remove(out_ + u"/notes.txt"_s);

    // A link planted where the index goes is replaced, and what it pointed to stays.
    ASSERT_EQ(Gallery({Dpr(), u"-o"_s, out_}).exitCode, 0);
    QFile::remove(out_ + u"/index.html"_s);
    const QString victim = output_.path() + u"/victim.txt"_s;
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("untouched");
    }
    ASSERT_TRUE(QFile::link(victim, out_ + u"/index.html"_s));
    EXPECT_EQ(Gallery({Dpr(), u"-o"_s, out_}).exitCode, 0);
    EXPECT_EQ(ReadText(victim), u"untouched"_s);
    EXPECT_FALSE(QFileInfo(out_ + u"/index.html"_s).isSymLink());
}

TEST_F(GalleryTest, BothProgramsShareTheFolderEachRenderingItsOwn) {
    const QString fmxloupe = qEnvironmentVariable("LOUPE_BIN_DIR") + u"/bin/fmxloupe"_s;
    if (!QFileInfo(fmxloupe).isExecutable())
        GTEST_SKIP() << "no fmxloupe";
    project_.Write(u"Notes.fmx"_s,
                   "object FormNotes: TFormNotes\n  Caption = 'Notes'\n  ClientHeight = 120\n"
                   "  ClientWidth = 200\n  object Button1: TButton\n    Position.X = 8.000000000000000000\n"
                   "    Position.Y = 8.000000000000000000\n    Text = 'Save'\n  end\nend\n");
    ASSERT_EQ(Gallery({project_.Path(QString()), u"-o"_s, out_}).exitCode, 0);
    QProcess fmx;
    fmx.start(fmxloupe, {u"--gallery"_s, project_.Path(QString()), u"-o"_s, out_});
    ASSERT_TRUE(fmx.waitForFinished(120'000));
    EXPECT_TRUE(QString::fromUtf8(fmx.readAllStandardOutput()).contains(u"1 form, 1 to render"_s));
    const QString index = ReadText(out_ + u"/index.html"_s);
    for (const QString& stem : {u"Main"_s, u"Base"_s, u"Notes"_s}) {
        const QString page = PageOf(index, stem);
        ASSERT_FALSE(page.isEmpty()) << stem.toStdString();
        EXPECT_TRUE(QFileInfo::exists(out_ + u'/' + page)) << page.toStdString();
    }
    // vclloupe again: its own forms are unchanged, fmxloupe's stay in the index.
    const Result again = Gallery({project_.Path(QString()), u"-o"_s, out_});
    EXPECT_TRUE(again.out.contains(u"0 to render"_s)) << again.out.toStdString();
    EXPECT_FALSE(PageOf(ReadText(out_ + u"/index.html"_s), u"Notes"_s).isEmpty());
}

// A form that keeps its worker too long (here a form of 30,000 buttons against a timeout of one
// second) ends that worker: its page names why, and the rest of the batch goes on in a new one.
TEST_F(GalleryTest, AFormThatKeepsItsWorkerTooLongGetsAPageNamingItAndTheRestGoOn) {
    QByteArray big = "object FormBig: TFormBig\n  ClientHeight = 400\n  ClientWidth = 600\n";
    for (int i = 0; i < 30000; ++i)
        big += "  object B" + QByteArray::number(i) +
               ": TButton\n    Left = " + QByteArray::number(i % 50 * 10) +
               "\n    Top = " + QByteArray::number(i / 50 % 40 * 10) +
               "\n    Width = 10\n    Height = 10\n  end\n";
    project_.Write(u"Big.dfm"_s, big + "end\n");
    const QStringList args{project_.Path(QString()), u"-o"_s, out_, u"--jobs"_s, u"1"_s,
                           u"--timeout"_s,           u"1"_s};
    const Result run = Gallery(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(u"5 forms, 5 to render"_s)) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(u"1 that ended their worker"_s)) << run.out.toStdString();
    const QString index = ReadText(out_ + u"/index.html"_s);
    // In the programs' language, as the page around it.
    EXPECT_TRUE(ReadText(out_ + u'/' + PageOf(index, u"Big"_s)).contains(u"brauchte länger als 1 s"_s));
    // The forms after it in the batch were rendered all the same.
    for (const QString& stem : {u"Broken"_s, u"Main"_s, u"About"_s})
        EXPECT_TRUE(QFileInfo::exists(out_ + u'/' + PageOf(index, stem))) << stem.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out_ + u'/' + PageOf(index, u"Main"_s).chopped(5) + u".rt.png"_s));
    // Next time the form that ended its worker is tried again, and only it.
    EXPECT_TRUE(Gallery(args).out.contains(u"5 forms, 1 to render, 4 unchanged"_s));
}

// Headless Chromium on the site: screenshots of the index and of a form page, and a script run in
// a copy of the index that reports whether every thumbnail loaded and what the filter leaves.
QString Chromium() {
    for (const char* name : {"chromium", "chromium-browser"})
        if (const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name)); !path.isEmpty())
            return path;
    return {};
}

Result Browser(const QStringList& args) {
    QTemporaryDir profile;
    QStringList all{u"--headless"_s,
                    u"--disable-gpu"_s,
                    u"--no-first-run"_s,
                    u"--disable-background-networking"_s,
                    u"--disable-component-update"_s,
                    u"--disable-sync"_s,
                    u"--user-data-dir="_s + profile.path(),
                    u"--window-size=1280,900"_s};
    if (::geteuid() == 0)
        all.append(u"--no-sandbox"_s); // Chromium refuses to run as root inside its sandbox
    QProcess process;
    process.start(Chromium(), all + args);
    process.waitForFinished(120'000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST_F(GalleryTest, OpensInABrowser) {
    if (Chromium().isEmpty())
        GTEST_SKIP() << "no chromium installed (scripts/setup installs it)";
    ASSERT_EQ(Gallery({Dpr(), u"-o"_s, out_}).exitCode, 0);
    const QString index = ReadText(out_ + u"/index.html"_s);
    const QString mainPage = PageOf(index, u"Main"_s);
    // Screenshots beside the site, or where LOUPE_GALLERY_SHOTS says (to look at them).
    const QString shots = qEnvironmentVariableIsEmpty("LOUPE_GALLERY_SHOTS")
                              ? out_
                              : qEnvironmentVariable("LOUPE_GALLERY_SHOTS");
    for (const auto& [page, shot] : {std::pair{u"index.html"_s, u"/gallery-index.png"_s},
                                     std::pair{mainPage + u"#o1"_s, u"/gallery-form.png"_s}}) {
        const Result run = Browser({u"--screenshot="_s + shots + shot, u"file://"_s + out_ + u'/' + page});
        const QImage image(shots + shot);
        EXPECT_EQ(image.size(), QSize(1280, 900)) << run.err.toStdString();
    }
    // The check runs in the index itself: a copy with a script after the page's own.
    const QString check = uR"(<script>
window.addEventListener('load', function () {
  var images = Array.prototype.slice.call(document.querySelectorAll('.card img'));
  var loaded = images.filter(function (i) { return i.complete && i.naturalWidth > 0; }).length;
  var filter = document.getElementById('filter');
  filter.value = 'tformmain';
  filter.dispatchEvent(new Event('input'));
  var shown = document.querySelectorAll('.card:not(.hidden)').length;
  var sort = document.getElementById('sort');
  sort.value = 'controls';
  sort.dispatchEvent(new Event('change'));
  var first = document.querySelector('.cards .card').getAttribute('data-name');
  var out = document.createElement('pre');
  out.id = 'result';
  out.textContent = 'thumbnails ' + loaded + '/' + images.length + ' cards ' +
      document.querySelectorAll('.card').length + ' filtered ' + shown + ' first ' + first +
      ' count ' + document.getElementById('count').textContent;
  document.body.appendChild(out);
});
</script>
)"_s;
    const auto dumpWith = [&](const QString& page, const QString& copyName, const QString& script) {
        QFile copy(out_ + u'/' + copyName);
        EXPECT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(ReadText(out_ + u'/' + page).replace(u"</body>"_s, script + u"</body>"_s).toUtf8());
        copy.close();
        return Browser(
            {u"--virtual-time-budget=10000"_s, u"--dump-dom"_s, u"file://"_s + out_ + u'/' + copyName});
    };
    // On the form page: the pointer over an area names its control, a click shows its properties.
    const Result form = dumpWith(mainPage, u"forms/check.html"_s, uR"(<script>
window.addEventListener('load', function () {
  var area = document.querySelector('area[title="ButtonOK: TButton"]');
  area.dispatchEvent(new MouseEvent('mouseenter'));
  var tip = document.getElementById('tip');
  location.hash = area.getAttribute('href');
  var shown = document.querySelector(area.getAttribute('href'));
  var out = document.createElement('pre');
  out.id = 'result';
  out.textContent = 'tip ' + tip.textContent + ' ' + getComputedStyle(tip).display + ' details ' +
      getComputedStyle(shown).display + ' ' + shown.querySelector('h2').textContent;
  document.body.appendChild(out);
});
</script>
)"_s);
    const QRegularExpressionMatch formResult =
        QRegularExpression(u"<pre id=\"result\">([^<]*)</pre>"_s).match(form.out);
    ASSERT_TRUE(formResult.hasMatch()) << form.err.toStdString();
    EXPECT_EQ(formResult.captured(1).toStdString(),
              "tip ButtonOK: TButton block details block ButtonOK: TButton");
    {
        QFile copy(out_ + u"/check.html"_s);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(QString(index).replace(u"</body>"_s, check + u"</body>"_s).toUtf8());
    }
    const Result dom =
        Browser({u"--virtual-time-budget=10000"_s, u"--dump-dom"_s, u"file://"_s + out_ + u"/check.html"_s});
    const QRegularExpressionMatch result =
        QRegularExpression(u"<pre id=\"result\">([^<]*)</pre>"_s).match(dom.out);
    ASSERT_TRUE(result.hasMatch()) << dom.err.toStdString();
    // Three thumbnails (the broken form has none), the filter leaves TFormMain, sorting by the
    // number of controls puts base.dfm before about.dfm in the project's folder.
    EXPECT_EQ(result.captured(1).toStdString(),
              "thumbnails 3/3 cards 4 filtered 1 first base.dfm count 1 von 4 Formularen");
}

} // namespace

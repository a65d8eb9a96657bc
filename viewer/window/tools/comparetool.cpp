/*
 * Compares the loaded form with another version, read from a file or from Git, and shows the
 * result as frames over the form and as a text diff under it. CompareWith diffs the two texts,
 * builds the old version offscreen to learn where its controls lay, and fills diff_, frames_ and
 * firstLines_; entry i of firstLines_ is where object i of diff_ starts in the pane. A click on a
 * component then leads to ShowChangesOf, which selects that object's lines. EndComparison drops
 * all of it, and runs before a new comparison and on formLoaded.
 */
#include "viewer/window/tools/comparetool.h"

#include "classlib/component.h"
#include "classlib/errors.h"
#include "engine/errorlines.h"
#include "viewer/cli/formdiffcommand.h"
#include "viewer/window/formhost.h"
#include "viewer/window/formzoom.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"
#include "viewer/window/windowtraits.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kRevisions = 10;
// How wide a commit's subject is drawn in the menu, in pixels.
constexpr int kSubjectWidth = 420;
constexpr int kPaneHeight = 150;

// The frames over the form, letting every click through to the controls beneath.
class TDiffOverlay : public QWidget {
public:
    TDiffOverlay(QWidget* form, const std::vector<TCompareTool::ShownFrame>& frames)
        : QWidget(form), frames_(frames) {
        setObjectName(u"DiffOverlay"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        // A child of the form, so it takes the form's rect in the form's own coordinates; raise
        // puts it above the controls.
        setGeometry(form->rect());
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const TCompareTool::ShownFrame& shown : frames_) {
            QPen pen(FrameColor(shown.frame.kind), 3);
            pen.setJoinStyle(Qt::MiterJoin);
            pen.setStyle(shown.old ? Qt::DashLine : Qt::SolidLine);
            painter.setPen(pen);
            // The frame runs just outside the control: for one at 10 with width 50, pixels 10 to
            // 59, the pen is centred on 9 and 60.
            painter.drawRect(shown.frame.rect.adjusted(-1, -1, 0, 0));
        }
    }

private:
    const std::vector<TCompareTool::ShownFrame>& frames_;
};

} // namespace

TCompareTool::TCompareTool(TToolSite& site, TFormZoom& zoom) : QObject(&site), site_(site), zoom_(zoom) {
    bnCompare = HeaderButton(&site.Header(), u"bnCompare"_s, tr("Vergleichen"),
                             tr("Das Formular mit einer anderen Fassung vergleichen: einer Datei oder einer "
                                "Git-Version seiner Datei"));
    bnCompare->setPopupMode(QToolButton::InstantPopup);
    PopupCompare = new QMenu(bnCompare);
    PopupCompare->setObjectName(u"PopupCompare"_s);
    bnCompare->setMenu(PopupCompare);
    // Refilled on each opening, as the loaded form and its Git history may have changed.
    connect(PopupCompare, &QMenu::aboutToShow, this, &TCompareTool::FillMenu);
    QHBoxLayout& row = site.HeaderRow();
    const int before = row.indexOf(&site.HeaderLooks());
    row.insertWidget(before, bnCompare);
    row.insertSpacing(before + 1, 6);

    // Under the form (and the structure pane beside it), above the missing list.
    QWidget& page = site.FormPage();
    // indexOf knows only the page layout's own widgets, so the search climbs from the form area to
    // the ancestor that is a direct child of the page.
    QWidget* holder = &site.FormArea();
    while (holder->parentWidget() && holder->parentWidget() != &page)
        holder = holder->parentWidget();
    pnCompare = new QPlainTextEdit(&page);
    pnCompare->setObjectName(u"pnCompare"_s);
    pnCompare->setReadOnly(true);
    pnCompare->setLineWrapMode(QPlainTextEdit::NoWrap);
    pnCompare->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    pnCompare->setMaximumHeight(kPaneHeight);
    pnCompare->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(page.layout()))
        layout->insertWidget(layout->indexOf(holder) + 1, pnCompare);

    // The frames belong to the form widget that was compared; a newly loaded form starts without
    // them.
    connect(&site, &TToolSite::formLoaded, this, &TCompareTool::EndComparison);
    connect(&site, &TToolSite::componentClicked, this, [this](classlib::TComponent* component) {
        if (comparing_ && component)
            ShowChangesOf(component->Name());
    });
}

TCompareTool::~TCompareTool() {
    delete overlay_; // with the form it frames, if that goes later
}

QWidget* TCompareTool::FormWidget() const {
    return zoom_.FormWidget();
}

void TCompareTool::FillMenu() {
    PopupCompare->clear();
    const QString form = site_.Session().LoadedForm();
    QAction* file =
        PopupCompare->addAction(tr("Mit Datei vergleichen …"), this, &TCompareTool::CompareWithFile);
    file->setEnabled(!form.isEmpty());
    PopupCompare->addSeparator();
    const std::vector<FileRevision> revisions =
        form.isEmpty() ? std::vector<FileRevision>{} : RecentRevisions(form, kRevisions);
    if (revisions.empty())
        PopupCompare->addAction(tr("Keine Git-Versionen dieser Datei"))->setEnabled(false);
    // A commit's subject may be a long sentence: shortened in the menu, whole in its tip.
    PopupCompare->setToolTipsVisible(true);
    for (const FileRevision& revision : revisions) {
        // A Git version is named "revision:path" for CompareWith, a file by its bare path.
        const QString version = revision.revision + u':' + form;
        QAction* action = PopupCompare->addAction(
            revision.revision + u"  "_s + revision.date + u"  "_s +
                PopupCompare->fontMetrics().elidedText(revision.subject, Qt::ElideRight, kSubjectWidth),
            this, [this, version] { CompareWith(version); });
        action->setToolTip(revision.subject);
    }
    if (comparing_) {
        PopupCompare->addSeparator();
        PopupCompare->addAction(tr("Vergleich beenden"), this, &TCompareTool::EndComparison);
    }
}

void TCompareTool::CompareWithFile() {
    const QString form = site_.Session().LoadedForm();
    const QString extension = site_.Traits().formExtension.toString();
    QFileDialog dialog(&site_.Window(), tr("Vergleichen mit"), QFileInfo(form).absolutePath());
    dialog.setObjectName(u"CompareDialog"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Formulare (%1)").arg(u'*' + extension), tr("Alle Dateien (*)")});
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        CompareWith(dialog.selectedFiles().front());
}

// False without a comparison: silently when no form is there, with the reason in the pane when a
// classlib exception was thrown.
bool TCompareTool::CompareWith(const QString& version) {
    EndComparison();
    TViewerSession& shown = site_.Session();
    const QString form = shown.LoadedForm();
    QWidget* formWidget = FormWidget();
    if (form.isEmpty() || !shown.DFMView.FormDyna || !formWidget)
        return false;
    const engine::Dialect& dialect = shown.DFMView.dialect();
    try {
        // Both texts are read the same way, with the same dialect and the same setting of Inherit,
        // so that the diff shows differences of the forms and not of the reading.
        const ComparedVersion before = ReadComparedVersion(version, dialect, shown.Inherit());
        const ComparedVersion after = ReadComparedVersion(form, dialect, shown.Inherit());
        diff_ = engine::DiffFormTexts(before.text, after.text);
        // The old version made as the shown one was, offscreen, for the places of its controls:
        // embedded by the window's host as the shown form is, so that its controls lie where they
        // would lie in the window.
        QScrollArea area;
        // Shown as far as Qt is concerned, so it is laid out, but no window appears. It gets the
        // size of the real form area, on which the places of aligned controls can depend.
        area.setAttribute(Qt::WA_DontShowOnScreen);
        area.resize(site_.FormArea().size());
        // Declared after area and so destroyed before it: the callbacks below hold area by
        // reference.
        TViewerSession old(SessionTraits{site_.Traits().formExtension, site_.Traits().platformViews},
                           dialect);
        old.PlaceForm = [this, &area](classlib::TComponent* created) {
            site_.Host().EmbedForm(created, &area);
        };
        old.FreeForm = [this, &area](classlib::TComponent* created) {
            site_.Host().FreeForm(created, &area);
        };
        old.SetInherit(shown.Inherit());
        old.DFMView.Lists.AncestorFolders = shown.DFMView.Lists.AncestorFolders;
        old.DFMView.Lenient = true;
        // A Git version's bytes are handed over before Open and Load, since the file on disk need
        // not hold them.
        if (before.fromGit)
            old.DFMView.Lists.FormBytes = before.bytes;
        area.show();
        old.Open(before.file);
        old.Load(shown.Look());
        // If the old form could not be made, the comparison goes on with the frames of the shown
        // form alone.
        if (old.DFMView.FormDyna && area.widget())
            for (const DiffFrame& frame : ControlFrames(old.DFMView.FormDyna, area.widget(), diff_, true))
                if (FrameKindOf(diff_.objects[size_t(frame.change)], false) != FrameKind::Changed)
                    frames_.push_back({frame, true}); // a changed control is framed where it is
        for (const DiffFrame& frame : ControlFrames(shown.DFMView.FormDyna, formWidget, diff_, false))
            frames_.push_back({frame, false});
        // The old form was needed only for ControlFrames above; it is released while area still
        // exists.
        old.ReleaseForm();

        QStringList lines;
        firstLines_.clear();
        if (diff_.Equal())
            lines.append(tr("Keine Änderungen gegenüber %1").arg(version));
        else
            lines = QStringList{u"--- "_s + version, u"+++ "_s + form};
        // Each object is formatted by itself, so that its first line is known: after the two
        // header lines, a first object of five lines gives firstLines_ 2 and 7.
        for (const engine::ObjectChange& change : diff_.objects) {
            firstLines_.push_back(int(lines.size()));
            engine::FormDiff one;
            one.objects.push_back(change);
            lines += engine::FormatFormDiff(one);
        }
        pnCompare->setPlainText(lines.join(u'\n'));
    } catch (const classlib::Exception&) {
        // comparing_ stays false, so the menu offers nothing to end; the message stays until the
        // next comparison or form load.
        pnCompare->setPlainText(
            tr("Vergleich nicht möglich: %1").arg(engine::ExceptionText(std::current_exception())));
        pnCompare->show();
        return false;
    }
    comparing_ = true;
    overlay_ = new TDiffOverlay(formWidget, frames_);
    formWidget->installEventFilter(this);
    pnCompare->show();
    return true;
}

void TCompareTool::EndComparison() {
    // The filter is removed while overlay_ still leads to the form, and the overlay goes before
    // frames_ is cleared, as it holds that list by reference.
    if (QWidget* form = overlay_ ? overlay_->parentWidget() : nullptr)
        form->removeEventFilter(this);
    delete overlay_;
    comparing_ = false;
    frames_.clear();
    firstLines_.clear();
    diff_ = {};
    pnCompare->clear();
    pnCompare->hide();
}

bool TCompareTool::ShowChangesOf(const QString& name) {
    // The second bound matters after a failed comparison, which can leave diff_ filled and
    // firstLines_ empty.
    for (size_t i = 0; i < diff_.objects.size() && i < firstLines_.size(); ++i) {
        if (diff_.objects[i].Name().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int first = firstLines_[i];
        const int last = i + 1 < firstLines_.size() ? firstLines_[i + 1] : pnCompare->blockCount();
        // Selected backwards, so the caret lands on the object's first line, not its last.
        QTextCursor cursor(pnCompare->document()->findBlockByNumber(last - 1));
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.setPosition(pnCompare->document()->findBlockByNumber(first).position(),
                           QTextCursor::KeepAnchor);
        pnCompare->setTextCursor(cursor);
        pnCompare->verticalScrollBar()->setValue(first); // the object's first line on top
        return true;
    }
    return false;
}

bool TCompareTool::eventFilter(QObject* watched, QEvent* event) {
    // No layout manages the overlay, so it follows the form's size here; the event itself goes on
    // to the form.
    if (overlay_ && watched == overlay_->parentWidget() && event->type() == QEvent::Resize)
        overlay_->setGeometry(overlay_->parentWidget()->rect());
    return QObject::eventFilter(watched, event);
}

} // namespace viewer

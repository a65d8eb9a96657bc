/*
 * Puts the structure pane beside the form and links the two: an object selected in the pane is
 * framed on the form, and a component clicked on the form is selected in the pane. The outline
 * comes from the form's text and is rebuilt lazily; a load marks it stale, and it is read again at
 * once or when the pane is next shown. The tool also shows form texts and units in the source pane
 * with one line selected, which the lint tool uses as well.
 */
#include "viewer/window/tools/structuretool.h"

#include "classlib/errors.h"
#include "engine/clicktarget.h"
#include "engine/formoutline.h"
#include "engine/formtext.h"
#include "engine/formwalk.h"
#include "engine/sourceunit.h"
#include "support/settings.h"
#include "viewer/window/formhost.h"
#include "viewer/window/formzoom.h"
#include "viewer/window/recentfiles.h"
#include "viewer/window/sourcepane.h"
#include "viewer/window/structurepane.h"
#include "viewer/window/tools/toolsite.h"
#include "viewer/window/viewersession.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kStructureWidth = 300;

} // namespace

TStructureTool::TStructureTool(TToolSite& site) : QObject(&site), site_(site) {
    bnStructure = HeaderButton(&site.Header(), u"bnStructure"_s, tr("Struktur"),
                               tr("Struktur und Eigenschaften des Formulars zeigen"));
    bnStructure->setCheckable(true);
    QHBoxLayout& row = site.HeaderRow();
    // Looked up now, because every widget inserted earlier in the row shifts the position.
    const int before = row.indexOf(&site.HeaderLooks());
    row.insertWidget(before, bnStructure);
    row.insertSpacing(before + 1, 6);

    // The form and, beside it, the structure pane.
    QWidget& page = site.FormPage();
    QScrollArea* area = &site.FormArea();
    spForm = new QSplitter(Qt::Horizontal, &page);
    spForm->setObjectName(u"spForm"_s);
    // Done while the page's layout still holds the area; adding the area to the splitter first
    // would take it out of the layout.
    delete page.layout()->replaceWidget(area, spForm); // the item that held the area is ours
    spForm->addWidget(area);
    pnStructure = new TStructurePane(spForm);
    spForm->addWidget(pnStructure);
    spForm->setStretchFactor(0, 1);
    spForm->setStretchFactor(1, 1);
    spForm->setSizes({700, 700, kStructureWidth});
    connect(pnStructure, &TStructurePane::objectSelected, this, &TStructureTool::SelectOnForm);
    connect(pnStructure, &TStructurePane::propertyActivated, this, &TStructureTool::ShowFormText);
    connect(bnStructure, &QToolButton::toggled, this, [this](bool shown) {
        ShowStructure(shown);
        WriteStructureShown(support::SettingsFilePath(), shown);
    });
    // The saved state is applied to the pane directly, before the button follows it.
    ShowStructure(ReadStructureShown(support::SettingsFilePath()));
    {
        // Without the block, checking the button would run the toggled handler and write the
        // setting just read.
        const QSignalBlocker block(bnStructure);
        // isVisibleTo tells whether the pane would show if the page did; isVisible would be false
        // as long as the window is not yet on screen.
        bnStructure->setChecked(pnStructure->isVisibleTo(&page));
    }
    connect(&site, &TToolSite::formLoaded, this, &TStructureTool::FormLoaded);
    connect(&site, &TToolSite::componentClicked, this, [this](classlib::TComponent* component) {
        if (pnStructure->isVisibleTo(&site_.FormPage()))
            pnStructure->SelectObject(component->Name());
    });
}

void TStructureTool::ShowStructure(bool shown) {
    pnStructure->setVisible(shown);
    // A pane hidden when the splitter was sized would come back with no width.
    if (QList<int> sizes = spForm->sizes(); shown && sizes.size() == 3 && sizes[2] < 50) {
        // The first two panes get the same width, and the third gets kStructureWidth. Sizes of
        // 900, 0 and 0 give a whole of 900 and become 600, 600 and 300. The lower limit of 600
        // leaves at least 300 for the form when the splitter has hardly any width yet.
        const int form = std::max(sizes[0], sizes[1]);
        const int whole = std::max(form + sizes[2], 600);
        sizes[0] = sizes[1] = whole - kStructureWidth;
        sizes[2] = kStructureWidth;
        spForm->setSizes(sizes);
    }
    // Catches up on a load that happened while the pane was hidden.
    if (shown && outlineStale_)
        RefreshStructure();
    if (!shown && frame_)
        frame_->hide();
}

void TStructureTool::FormLoaded() {
    outlineStale_ = true;
    if (pnStructure->isVisibleTo(&site_.FormPage()))
        RefreshStructure();
}

void TStructureTool::RefreshStructure() {
    outlineStale_ = false;
    const engine::TDFMView& view = site_.Session().DFMView;
    const QString path = site_.Session().LoadedForm();
    classlib::TStringList text;
    // With no form loaded, or one that cannot be read, the text stays empty and the pane gets the
    // outline of an empty text instead of keeping the previous form's.
    if (!path.isEmpty()) {
        try {
            engine::ReadFormText(path, text);
        } catch (const classlib::Exception&) {
            text.Clear(); // the load has reported it
        }
    }
    QStringList missing;
    for (const QString& entry : view.Lists.slMissing.ToStringList())
        if (!entry.startsWith(u"Fehler"_s))
            missing.append(entry);
    pnStructure->SetOutline(engine::BuildFormOutline(text), missing,
                            view.Lists.slFoundClasses.ToStringList());
}

QWidget* TStructureTool::WidgetOfName(const QString& name) const {
    const engine::TDFMView& view = site_.Session().DFMView;
    classlib::TComponent* form = view.FormDyna;
    if (!form || name.isEmpty())
        return nullptr;
    // A component that is found but has no widget falls through to the search for its tile.
    if (classlib::TComponent* component = engine::FindFormComponent(form, name))
        if (QWidget* widget = site_.Host().ControlWidget(component))
            return widget;
    // A non-visual component: its tile in the designtime look.
    QWidget* tile = nullptr;
    engine::ForEachFormMember(form, [&](classlib::TComponent* c, classlib::TComponent*, engine::FormMember) {
        if (engine::TileComponentName(view.dialect(), c) != name)
            return true;
        tile = site_.Host().ControlWidget(c);
        // The walk goes on if the component of that name has no widget, and ends with the first
        // that has one.
        return tile == nullptr;
    });
    return tile;
}

void TStructureTool::SelectOnForm(int index) {
    QWidget* formWidget = zoom_ ? zoom_->FormWidget() : nullptr;
    const auto& outline = pnStructure->Outline();
    // Index 0 and anything outside the outline give no target, which hides the frame.
    QWidget* target =
        index > 0 && index < int(outline.size()) ? WidgetOfName(outline[size_t(index)].name) : nullptr;
    // The target can lie outside the form widget or be hidden, for instance on a page that is not
    // in front; a frame drawn there would surround nothing visible.
    if (!target || !formWidget || !formWidget->isAncestorOf(target) || !target->isVisible()) {
        if (frame_)
            frame_->hide();
        return;
    }
    // The frame is a child of the form widget and uses its coordinates, so another form widget
    // needs a new frame.
    if (!frame_ || frame_->parentWidget() != formWidget) {
        delete frame_;
        frame_ = NewSelectionFrame(formWidget);
    }
    const QRect r(target->mapTo(formWidget, QPoint(0, 0)), target->size());
    // The frame stands two pixels out on each side: a target at (40, 30) of 75 by 25 gets a frame
    // at (38, 28) of 79 by 29.
    frame_->setGeometry(r.adjusted(-2, -2, 2, 2));
    frame_->raise();
    frame_->show();
    // zoom_ cannot be null here, since formWidget came from it. At other zoom levels the scroll
    // area is left alone.
    if (zoom_->Percent() == 100)
        site_.FormArea().ensureWidgetVisible(target);
}

void TStructureTool::Reframe() {
    // Places the frame anew for the selected object after the form's layout has changed; a hidden
    // frame stays hidden.
    if (frame_ && frame_->isVisible())
        SelectOnForm(pnStructure->SelectedObject());
}

void TStructureTool::ShowFormText(int line) {
    ShowFileText(site_.Session().LoadedForm(), line);
}

void TStructureTool::ShowFileText(const QString& path, int line) {
    QString shownText;
    // Both branches return before the source pane is touched, so a file that is empty or cannot be
    // read leaves the shown text in place. Carriage returns are removed from units, so that both
    // kinds of text reach the view with plain line feeds.
    if (engine::IsUnitFile(path)) {
        shownText = engine::ReadUnitText(path);
        shownText.remove(u'\r');
        if (shownText.isEmpty())
            return;
    } else {
        classlib::TStringList text;
        try {
            engine::ReadFormText(path, text);
        } catch (const classlib::Exception&) {
            return;
        }
        shownText = text.ToStringList().join(u'\n');
    }
    TSourcePane& pane = site_.SourcePane();
    QsciScintilla* view = pane.AdvMemo1;
    pane.Clear(); // an edit of the unit is kept for it
    view->setText(shownText);
    // Setting the text counts as a change in the editor; the mark is taken back so that text
    // merely shown does not pass for an edit.
    view->setModified(false);
    pane.ClearProcList();
    site_.ShowSourcePage(path);
    view->setFocus();
    view->setCursorPosition(line, 0);
    view->ensureLineVisible(line);
    // The view returns the line with its line end, which is cut off to keep the selection on this
    // line: "abc" and a line feed select columns 0 to 3.
    QString shown = view->text(line);
    while (shown.endsWith(u'\n') || shown.endsWith(u'\r'))
        shown.chop(1);
    view->setSelection(line, 0, line, int(shown.size()));
}

} // namespace viewer

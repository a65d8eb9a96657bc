/*
 * Turns the stored properties of page controls, notebooks, tab controls and tab sets into Qt
 * widgets, and writes the user's tab choice back into those properties. The stored properties are
 * the state: the page order and the active page are worked out from them on each call, and the tab
 * rows are refilled to match. For paged controls a choice goes from the tab bar to SetActivePage,
 * which stores it and then shows the result. The flag syncing_ is up while code refills a QTabBar,
 * so that the bar's own signals are not taken for a choice. Geometry comes from TabLayout and must
 * be applied before children are placed in it.
 */
#include "classlib/vcl/commoncontrols/tabs.h"

#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace vcl {

// ---- pages ---------------------------------------------------------------------------------------

TPagesControl* TPageSheet::Pages() const {
    return dynamic_cast<TPagesControl*>(Parent());
}

void TPageSheet::SetBoundsQuietly(const QRect& r) {
    Store(QStringLiteral("Left"), TValue::Int(r.left()));
    Store(QStringLiteral("Top"), TValue::Int(r.top()));
    Store(QStringLiteral("Width"), TValue::Int(r.width()));
    Store(QStringLiteral("Height"), TValue::Int(r.height()));
}

// A page is visible only if its parent shows it, so this decision comes after the base update and
// overrides what that set. A page whose parent is no TPagesControl keeps the base result.
void TPageSheet::UpdateWidget() {
    TControl::UpdateWidget();
    if (TPagesControl* pages = Pages())
        Widget()->setVisible(pages->ShowsPage(this));
}

std::vector<TPageSheet*> TPagesControl::PageList() const {
    // Pages come in creation order; a stored PageIndex moves its page as it is read.
    std::vector<TPageSheet*> pages;
    for (TControl* c : Controls())
        if (auto* page = dynamic_cast<TPageSheet*>(c)) {
            pages.push_back(page);
            if (page->HasStoredValue(QStringLiteral("PageIndex"))) {
                const qint64 index = page->IntValue(QStringLiteral("PageIndex"));
                // The index counts among the pages read so far. With A and B listed, C with
                // PageIndex 0 is appended and rotated to the front: C, A, B. An index at or past
                // the page's own place leaves it last, and pages read later may still move in
                // before it.
                if (index >= 0 && index < qint64(pages.size()) - 1)
                    std::rotate(pages.begin() + index, pages.end() - 1, pages.end());
            }
        }
    return pages;
}

// The stored choice wins even when that page's tab is hidden. Without a usable one, the first page
// with a visible tab is taken, or simply the first page when the control has no tabs. Null means
// there are no pages, or every tab is hidden.
TPageSheet* TPagesControl::ActivePage() const {
    const std::vector<TPageSheet*> pages = PageList();
    const int index = ActiveIndexFromProperties(pages);
    if (index >= 0 && index < int(pages.size()))
        return pages[size_t(index)];
    for (TPageSheet* page : pages)
        if (page->TabVisible() || !HasTabs())
            return page;
    return nullptr;
}

// A page that is not in this control is ignored. The choice must be stored before ShowActive runs,
// because that asks ActivePage, which reads the properties again.
void TPagesControl::SetActivePage(TPageSheet* page) {
    const std::vector<TPageSheet*> pages = PageList();
    const auto at = std::find(pages.begin(), pages.end(), page);
    if (at == pages.end())
        return;
    StoreActive(page, int(at - pages.begin()));
    ShowActive();
}

bool TPagesControl::ShowsPage(const TPageSheet* page) const {
    return page == ActivePage() && page->Visible();
}

// Pages are children of the page area, so the rectangle starts at (0, 0) rather than at the area's
// place in the control. It is empty until the widget exists.
QRect TPagesControl::PageAreaRect() const {
    return view_ && view_->PageArea() ? QRect(QPoint(), view_->PageArea()->size()) : QRect();
}

QWidget* TPagesControl::CreateWidget() {
    view_ = new TabFrameWidget(HasTabs(), true);
    view_->onResize = [this] { Relayout(); };
    RefreshWhenShown(view_, [this] { SyncTabs(); });
    if (VclTabBar* tabs = view_->Tabs())
        QObject::connect(tabs, &QTabBar::currentChanged, view_, [this](int index) {
            // QTabBar makes the first tab added to an empty bar current and signals it. Without
            // this check, filling the bar would overwrite the stored active page.
            if (syncing_)
                return;
            const std::vector<TPageSheet*> pages = PageList();
            if (index >= 0 && index < int(pages.size()))
                SetActivePage(pages[size_t(index)]);
        });
    return view_;
}

QWidget* TPagesControl::ClientWidget() const {
    return view_ ? view_->PageArea() : nullptr;
}

// Without tabs there is no row and no frame, and the pages get the whole control.
TabGeometry TPagesControl::Geometry(QSize size) const {
    if (!HasTabs())
        return {QRect(), QRect(), QRect(QPoint(), size)};
    return TabLayout(size, Position(), Style(), TabRowHeight(TabFont(), TabHeight()));
}

void TPagesControl::Loaded() {
    // Pages take the page area of the designed size, so their children anchor against it.
    const QRect area = Geometry(QSize(Width(), Height())).display;
    // Only the size of the display area is used, since the page area itself carries the offset. A
    // display of 281 x 165 at (4, 24) gives each page the bounds (0, 0, 281, 165).
    for (TPageSheet* page : PageList())
        page->StorePageBounds(QRect(QPoint(), area.size()));
    TControl::Loaded();
}

void TPagesControl::Relayout() {
    if (view_)
        view_->SetGeometryOfParts(Geometry(view_->size()));
}

// Brings the tab bar in line with the pages, reusing the tabs it has and adding or removing at the
// end. Does nothing for a control without tabs or before its widget exists.
void TPagesControl::SyncTabs() {
    VclTabBar* tabs = view_ ? view_->Tabs() : nullptr;
    if (!tabs)
        return;
    syncing_ = true;
    tabs->setFont(TabFont());
    tabs->SetLook(Position(), Style(), TabRowHeight(TabFont(), TabHeight()), TabWidth());
    const std::vector<TPageSheet*> pages = PageList();
    while (tabs->count() > int(pages.size()))
        tabs->removeTab(tabs->count() - 1);
    for (size_t i = 0; i < pages.size(); ++i) {
        const int index = int(i);
        if (index >= tabs->count())
            tabs->addTab(QString());
        tabs->setTabText(index, pages[i]->TabCaption()); // "&" marks the accelerator, as in VCL
        tabs->setTabIcon(index, TabIcon(pages[i]));
        // A hidden page keeps its tab, made invisible, so that tab i stays page i. The
        // currentChanged handler relies on this when it uses the tab index to pick a page.
        tabs->setTabVisible(index, pages[i]->TabVisible());
    }
    // The current tab is set last because adding, removing or hiding tabs can make QTabBar pick
    // another one by itself.
    const auto active = std::find(pages.begin(), pages.end(), ActivePage());
    tabs->setCurrentIndex(active == pages.end() ? -1 : int(active - pages.begin()));
    syncing_ = false;
}

// Visibility is set on every page, not just the old and new one, so it needs no record of which
// page was shown before. Pages that have no widget yet are skipped.
void TPagesControl::ShowActive() {
    SyncTabs();
    for (TPageSheet* page : PageList())
        if (page->Widget())
            page->Widget()->setVisible(ShowsPage(page));
    if (view_)
        view_->update();
}

void TPagesControl::UpdateWidget() {
    TControl::UpdateWidget();
    Relayout();
    ShowActive();
}

void TPagesControl::AlignControls() {
    // The page area follows the size just set: Qt tells a hidden widget of its new size only when
    // it is shown, and a parent laid out after this control's loading sizes it while hidden.
    Relayout();
    TControl::AlignControls();
    // The area is read after Relayout has sized it, and pages are placed after the base alignment
    // so that filling the area has the last word.
    const QRect area = PageAreaRect();
    for (TPageSheet* page : PageList())
        PlaceChild(page, area);
}

void TPagesControl::RealignChild(TControl* child) {
    if (dynamic_cast<TPageSheet*>(child))
        PlaceChild(child, PageAreaRect()); // a page fills the page area, whatever its bounds say
    else
        TControl::RealignChild(child);
}

TabPosition TPageControl::Position() const {
    return TabPositionFromIdent(IdentValue(QStringLiteral("TabPosition")));
}

TabStyle TPageControl::Style() const {
    return TabStyleFromIdent(IdentValue(QStringLiteral("Style")));
}

// Returns -1 when nothing matches, which leaves the choice to ActivePage. The test for an empty
// name keeps an unset property from matching a page without a name.
int TPageControl::ActiveIndexFromProperties(const std::vector<TPageSheet*>& pages) const {
    const QString active = IdentValue(QStringLiteral("ActivePage"));
    for (size_t i = 0; i < pages.size(); ++i)
        if (!active.isEmpty() && pages[i]->Name().compare(active, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TPageControl::StoreActive(TPageSheet* page, int) {
    Store(QStringLiteral("ActivePage"), TValue::Id(page->Name()));
}

QIcon TPageControl::TabIcon(const TPageSheet* page) const {
    return ImageIcon(ReferencedImages(*this, QStringLiteral("Images")),
                     int(page->IntValue(QStringLiteral("ImageIndex"), -1)));
}

// A stored caption goes first, and PageIndex counts only when no page has that caption. The index
// is not checked here; ActivePage does that.
int TNotebook::ActiveIndexFromProperties(const std::vector<TPageSheet*>& pages) const {
    // ActivePage names the page by its caption; PageIndex counts from 0.
    if (HasStoredValue(QStringLiteral("ActivePage"))) {
        const QString active = StrValue(QStringLiteral("ActivePage"));
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->TabCaption().compare(active, Qt::CaseInsensitive) == 0)
                return int(i);
    }
    return int(IntValue(QStringLiteral("PageIndex")));
}

// Both properties are written because the caption wins when they are read back: with PageIndex
// alone, an older caption would bring the previous page back.
void TNotebook::StoreActive(TPageSheet* page, int index) {
    Store(QStringLiteral("PageIndex"), TValue::Int(index));
    Store(QStringLiteral("ActivePage"), TValue::Str(page->TabCaption()));
}

QFont TTabbedNotebook::TabFont() const {
    // SubObject cannot be called on a const object, hence the cast. Without a TabFont the tabs use
    // the control's own font.
    auto* font = const_cast<TTabbedNotebook*>(this)->SubObject(QStringLiteral("TabFont"));
    return font ? FontFromProperties(*font).font : Font().font;
}

// ---- tab control ---------------------------------------------------------------------------------

namespace {

TabGeometry TabControlGeometry(const TControl& c, QSize size, const QFont& font) {
    return TabLayout(size, TabPositionFromIdent(c.IdentValue(QStringLiteral("TabPosition"))),
                     TabStyleFromIdent(c.IdentValue(QStringLiteral("Style"))),
                     TabRowHeight(font, int(c.IntValue(QStringLiteral("TabHeight")))));
}

} // namespace

TabGeometry TTabControl::Geometry(QSize size) const {
    return TabControlGeometry(*this, size, Font().font);
}

QWidget* TTabControl::CreateWidget() {
    // There is no page area here: children lie in the same widget as the tab row, and
    // ClientMargins keeps them off it.
    view_ = new TabFrameWidget(true, false);
    view_->onResize = [this] { view_->SetGeometryOfParts(Geometry(view_->size())); };
    RefreshWhenShown(view_, [this] { UpdateWidget(); });
    QObject::connect(view_->Tabs(), &QTabBar::currentChanged, view_, [this](int index) {
        // Only the index is stored, as there are no pages to switch. Changes made while
        // UpdateWidget refills the bar are not stored.
        if (!syncing_)
            Store(QStringLiteral("TabIndex"), TValue::Int(index));
    });
    return view_;
}

// Turns the display rectangle into distances from the four edges. In a view of 289 x 193, a
// display of 281 x 165 at (4, 24) ends at x 284 and y 188, while the view ends at 288 and 192, so
// the margins are 4, 24, 4 and 4.
QMargins TTabControl::ClientMargins() const {
    if (!view_)
        return {};
    const QRect whole(QPoint(), view_->size());
    const QRect display = Geometry(view_->size()).display;
    return QMargins(display.left(), display.top(), whole.right() - display.right(),
                    whole.bottom() - display.bottom());
}

void TTabControl::UpdateWidget() {
    TControl::UpdateWidget();
    VclTabBar* tabs = view_->Tabs();
    syncing_ = true;
    const QFont font = Font().font;
    tabs->setFont(font);
    tabs->SetLook(TabPositionFromIdent(IdentValue(QStringLiteral("TabPosition"))),
                  TabStyleFromIdent(IdentValue(QStringLiteral("Style"))),
                  TabRowHeight(font, int(IntValue(QStringLiteral("TabHeight")))),
                  int(IntValue(QStringLiteral("TabWidth"))));
    const QStringList captions = StringsOf(*this, QStringLiteral("Tabs"));
    while (tabs->count() > captions.size())
        tabs->removeTab(tabs->count() - 1);
    const TImageList* images = ReferencedImages(*this, QStringLiteral("Images"));
    for (int i = 0; i < captions.size(); ++i) {
        if (i >= tabs->count())
            tabs->addTab(QString());
        tabs->setTabText(i, captions[i]);
        tabs->setTabIcon(i, ImageIcon(images, i)); // a tab control's tab i shows image i
    }
    // With no TabIndex given, the first tab is chosen if there is one. An index past the last
    // caption becomes -1 on the next line.
    const int index = int(IntValue(QStringLiteral("TabIndex"), captions.isEmpty() ? -1 : 0));
    tabs->setCurrentIndex(index < captions.size() ? index : -1);
    syncing_ = false;
    // The font, TabHeight, Style or TabPosition may have changed without a resize, so onResize
    // alone would leave the parts at their old places.
    view_->SetGeometryOfParts(Geometry(view_->size()));
}

void TTabControl::AlignControls() {
    TControl::AlignControls();
    // Aligned children are siblings of the tab row, and raising it keeps them from covering it.
    if (view_ && view_->Tabs())
        view_->Tabs()->raise();
}

// ---- tab set -------------------------------------------------------------------------------------

namespace {

// Tabs drawn as trapezoids hanging from the edge next to the pages (below for tpBottom, the default).
class TabSetWidget : public QWidget {
public:
    QStringList tabs;
    int index = -1;
    int startMargin = 5;
    bool top = false;
    QColor selected, unselected, background;
    std::function<void(int)> onSelect;

    // Drawing and mouse handling both take the tabs' places from here. With a start margin of 5
    // and captions 30 and 40 wide, the first tab is 48 wide at x 5, and the second is 58 wide at x
    // 49, overlapping it by 4. The accelerator mark is stripped because it takes no room when
    // drawn.
    QVector<QRect> TabRects() const {
        QVector<QRect> rects;
        const QFontMetrics fm(font());
        int x = startMargin;
        for (const QString& tab : tabs) {
            const int w = fm.horizontalAdvance(StripAccelerator(tab)) + 2 * 9;
            rects.append(QRect(x, 0, w, height() - 1));
            x += w - 4; // neighbours share their slanted edges
        }
        return rects;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), background);
        const QVector<QRect> rects = TabRects();
        const auto draw = [&](int i) {
            const QRect r = rects[i];
            const bool isSelected = i == index;
            QPolygon shape;
            // The selected tab reaches two pixels further from the pages than the others.
            const int far = r.bottom() - (isSelected ? 0 : 2);
            shape << QPoint(r.left(), 0) << QPoint(r.left() + 5, far) << QPoint(r.right() - 5, far)
                  << QPoint(r.right(), 0);
            // The shape is built hanging from y 0 and mirrored for tabs above the pages. In a
            // widget 20 high, y 0 becomes 19 and the selected tab's far edge moves from 18 to 1.
            if (top)
                for (QPoint& pt : shape)
                    pt.setY(height() - 1 - pt.y());
            p.setPen(QPen(Qt::black));
            p.setBrush(isSelected ? selected : unselected);
            p.drawPolygon(shape);
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r, Qt::AlignCenter | widgets::MnemonicFlag(), tabs[i]);
        };
        for (int i = 0; i < rects.size(); ++i)
            if (i != index)
                draw(i);
        if (index >= 0 && index < rects.size())
            draw(index); // the selected tab lies on top of its neighbours
        // The edge toward the pages, broken where the selected tab joins them.
        const int y = top ? height() - 1 : 0;
        p.setPen(Qt::black);
        if (index >= 0 && index < rects.size()) {
            p.drawLine(0, y, rects[index].left(), y);
            p.drawLine(rects[index].right(), y, width(), y);
        } else {
            p.drawLine(0, y, width(), y);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QVector<QRect> rects = TabRects();
        // The test uses the whole rectangle, including the corners outside the slanted edges.
        // Where two tabs overlap, the left one gets the click because it is found first. A press
        // beside the tabs goes on to QWidget.
        for (int i = 0; i < rects.size(); ++i)
            if (rects[i].contains(event->position().toPoint()) && onSelect) {
                onSelect(i);
                return;
            }
        QWidget::mousePressEvent(event);
    }
};

// A property that is absent or does not hold an integer gives the fallback colour.
QColor ColorProperty(const TControl& c, const char* name, TColor fallback) {
    const TValue* v = c.Value(QString::fromLatin1(name));
    return ToQColor(v && v->type == TValue::Type::Integer ? v->integer : fallback, ToQColor(fallback));
}

} // namespace

QWidget* TTabSet::CreateWidget() {
    auto* w = new TabSetWidget;
    // The widget does not change its own index: the click is stored, and UpdateWidget reads it
    // back and repaints. No guard like syncing_ is needed, since setting the index sends no
    // signal.
    w->onSelect = [this](int i) {
        Store(QStringLiteral("TabIndex"), TValue::Int(i));
        UpdateWidget();
    };
    return w;
}

void TTabSet::UpdateWidget() {
    TControl::UpdateWidget();
    // The cast relies on CreateWidget having made a TabSetWidget.
    auto* w = static_cast<TabSetWidget*>(Widget());
    w->tabs = StringsOf(*this, QStringLiteral("Tabs"));
    // Without a TabIndex no tab is selected, and the edge toward the pages is drawn unbroken.
    w->index = int(IntValue(QStringLiteral("TabIndex"), -1));
    w->startMargin = int(IntValue(QStringLiteral("StartMargin"), 5));
    w->top = IdentValue(QStringLiteral("TabPosition")) == QLatin1String("tpTop");
    w->selected = ColorProperty(*this, "SelectedColor", clBtnFace);
    w->unselected = ColorProperty(*this, "UnselectedColor", clWindow);
    w->background = ColorProperty(*this, "BackgroundColor", clBtnFace);
    w->update();
}

} // namespace vcl

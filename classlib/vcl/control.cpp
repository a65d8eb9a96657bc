#include "classlib/vcl/control.h"

#include "classlib/vcl/actions.h"
#include "classlib/vcl/commoncontrols/common.h"
#include "classlib/vcl/controlkinds.h"
#include "classlib/vcl/fonts.h"
#include "classlib/vcl/menus.h"
#include "classlib/vcl/windowslook.h"
#include "classlib/widgets/formframe.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <climits>
#include <cmath>

namespace vcl {

namespace {

// Property names compare without regard to case, as Pascal identifiers do.
bool Is(const TPropInfo& prop, const char* name) {
    return prop.name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString Str(const char* s) {
    return QString::fromLatin1(s);
}

// In the order of the TAlign enumeration.
constexpr const char* kAlignNames[] = {"alNone",  "alTop",    "alBottom", "alLeft",
                                       "alRight", "alClient", "alCustom"};
// The order VCL aligns in; alCustom controls are left where they are.
constexpr TAlign kAlignOrder[] = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                  TAlign::alClient};

// The order in which the controls of one alignment (in creation order) take their places: by
// position along the align direction; a tie keeps creation order for top and left, and puts the
// later one first (further out) for bottom and right. Client controls keep creation order.
void SortForAlign(std::vector<TControl*>& list, TAlign align) {
    // A smaller key is placed earlier, nearer its edge. The far sides negate the outer edge:
    // bottom controls ending at 120 and 150 get -120 and -150, so the one at 150 takes the bottom
    // edge first. The sums are made in 64 bits because Top + Height of two large ints would
    // overflow.
    const auto key = [align](const TControl* c) -> qint64 {
        switch (align) {
        case TAlign::alTop:
            return c->Top();
        case TAlign::alBottom:
            return -(qint64(c->Top()) + c->Height());
        case TAlign::alLeft:
            return c->Left();
        case TAlign::alRight:
            return -(qint64(c->Left()) + c->Width());
        default:
            return 0;
        }
    };
    // The sort below is stable, so reversing first is what puts the later created control ahead on
    // equal keys.
    if (align == TAlign::alBottom || align == TAlign::alRight)
        std::reverse(list.begin(), list.end());
    // Each key is worked out once, before sorting, so the comparisons read no properties.
    std::vector<std::pair<qint64, TControl*>> keyed;
    keyed.reserve(list.size());
    for (TControl* c : list)
        keyed.emplace_back(key(c), c);
    // Only the key is compared: comparing whole pairs would settle ties by pointer value and lose
    // the creation order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        list[i] = keyed[i].second;
}

// Sub-objects are made on first use; reading one that was never set makes none.
classlib::TPersistent* Sub(TControl* c, const char* name) {
    return c->SubObject(Str(name));
}

const classlib::TPersistent* Sub(const TControl* c, const char* name) {
    return c->SubObjectForReading(Str(name));
}

// A null sub-object counts as zero on all four sides.
QMargins MarginsOf(const classlib::TPersistent* p) {
    if (!p)
        return {};
    const auto v = [&](const char* side) { return int(p->IntValue(Str(side))); };
    return QMargins(v("Left"), v("Top"), v("Right"), v("Bottom"));
}

// The product is formed in double, so it cannot wrap as an int would, and halves round away from
// zero: 5 * 96 / 192 = 2.5 gives 3, and -5 gives -3. The divider must not be zero.
int MulDiv(qint64 value, int multiplier, int divider) {
    const double result = std::round(double(value) * multiplier / divider);
    return int(std::clamp(result, double(INT_MIN), double(INT_MAX)));
}

// Sizes a widget can take; form text may hold anything.
constexpr int kMaxExtent = 32767;

// A widget's place from positions and sizes added up in 64 bits, so that no sum overflows: the far
// positions and the sizes no widget can take are cut to those it can.
QRect WidgetRect(qint64 left, qint64 top, qint64 width, qint64 height) {
    // The cut comes before the narrowing to int, so a far value stops at the limit and does not
    // wrap: a left of 40000 becomes 32767, and a width of -5 becomes 0.
    const auto cut = [](qint64 v, qint64 lo) { return int(std::clamp<qint64>(v, lo, kMaxExtent)); };
    return QRect(cut(left, -kMaxExtent), cut(top, -kMaxExtent), cut(width, 0), cut(height, 0));
}

constexpr const char* kFontMembers[] = {"Name", "Height", "Size", "Style", "Color", "Charset"};

// One stored member is enough to make the font the control's own; Font() relies on this when
// ParentFont is not stored.
bool HasOwnFontValues(const classlib::TPersistent* font) {
    return font && std::any_of(std::begin(kFontMembers), std::end(kFontMembers),
                               [&](const char* m) { return font->HasStoredValue(Str(m)); });
}

} // namespace

// A parent that is not a TControl is ignored, and the present parent stays.
void TControl::SetParentComponent(TComponent* parent) {
    if (auto* control = dynamic_cast<TControl*>(parent))
        SetParent(control);
}

// A name the class does not have is skipped without an error, so callers need not check for it
// first. Use this and not SetValue from within UpdateWidget, as the form's AutoSize does: SetValue
// would call UpdateWidget again.
void TControl::Store(const QString& name, const TValue& value) {
    if (const TPropInfo* prop = ClassInfo()->FindProp(name))
        TComponent::SetValue(*prop, value); // qualified: stores without updating the widget
}

// The four values are stored first and the widget is updated once, so no layout sees a mix of old
// and new bounds.
void TControl::SetBounds(int left, int top, int width, int height) {
    Store(QStringLiteral("Left"), TValue::Int(left));
    Store(QStringLiteral("Top"), TValue::Int(top));
    Store(QStringLiteral("Width"), TValue::Int(width));
    Store(QStringLiteral("Height"), TValue::Int(height));
    if (!IsLoading())
        UpdateWidget();
}

void TControl::SetValue(const TPropInfo& prop, const TValue& value) {
    TWidgetControl::SetValue(prop, value);
    // This runs while loading too. A ParentColor set after the Color still replaces the false
    // stored here.
    if (Is(prop, "Color") && ClassInfo()->FindProp(QStringLiteral("ParentColor")))
        Store(QStringLiteral("ParentColor"), TValue::Bool(false)); // a colour of its own, as VCL does
    // While loading, values are only stored; an update now would work from half-read properties.
    if (IsLoading())
        return;
    UpdateWidget();
    // Children read colour, font and hint through the parent chain, but their widgets hold copies,
    // which go stale here until they are applied again.
    if (Is(prop, "Color") || Is(prop, "Font") || Is(prop, "ParentColor") || Is(prop, "ParentFont") ||
        Is(prop, "ShowHint") || Is(prop, "ParentShowHint") || Is(prop, "ParentBackground"))
        UpdateChildrenLook();
}

// Goes through the whole subtree, whether or not a child inherits the changed value. A child still
// loading is left out together with its own children.
void TControl::UpdateChildrenLook() {
    for (TControl* child : Controls())
        if (!child->IsLoading()) {
            child->UpdateWidget();
            child->UpdateChildrenLook();
        }
}

void TControl::ResolveReferences() {
    TakeFromAction(*this);
}

void TControl::Loaded() {
    // Anchors measure growth against this size, so it is fixed before the base class goes on.
    // Without a DesignSize, DesignClientSize follows Width: when a designed width of 400 is later
    // set to 500, a fresh answer would also be 500 and the anchors would see no growth.
    designedClient_ = DesignClientSize();
    TWidgetControl::Loaded();
}

QMenu* TControl::CreatePopupMenu() {
    // A null result means there is no menu to show: the class has no such property, or the
    // reference does not lead to a TPopupMenu.
    if (!ClassInfo()->FindProp(QStringLiteral("PopupMenu")))
        return nullptr;
    auto* popup = dynamic_cast<TPopupMenu*>(ReferencedComponent(*this, QStringLiteral("PopupMenu")));
    // A popup menu without AutoPopup leaves the right click to the control, as VCL does.
    if (!popup || !popup->BoolValue(QStringLiteral("AutoPopup"), true))
        return nullptr;
    return popup->CreateMenu(Widget());
}

// ---- layout --------------------------------------------------------------------------------------

TAlign TControl::Align() const {
    const TValue* v = Value(QStringLiteral("Align"));
    if (!v || v->type != TValue::Type::Ident)
        return TAlign::alNone;
    for (size_t i = 0; i < std::size(kAlignNames); ++i)
        if (v->text.compare(QLatin1String(kAlignNames[i]), Qt::CaseInsensitive) == 0)
            return TAlign(i);
    return TAlign::alNone;
}

TAnchors TControl::Anchors() const {
    const TValue* v = Value(QStringLiteral("Anchors"));
    if (!v || v->type != TValue::Type::Set)
        return {};
    const auto has = [&](const char* kind) {
        return v->set.contains(QLatin1StringView(kind), Qt::CaseInsensitive);
    };
    return {has("akLeft"), has("akTop"), has("akRight"), has("akBottom")};
}

// Margins count only with AlignWithMargins set, and only the alignment pass uses them;
// AnchoredRect does not.
QMargins TControl::Margins() const {
    if (!BoolValue(QStringLiteral("AlignWithMargins")))
        return {};
    return MarginsOf(Sub(this, "Margins"));
}

QMargins TControl::Padding() const {
    return MarginsOf(Sub(this, "Padding"));
}

QSize TControl::ApplyConstraints(QSize size) const {
    // Names as literals: this runs for every control each time its parent places it.
    const classlib::TPersistent* c = SubObjectForReading(QStringLiteral("Constraints"));
    if (!c)
        return size;
    const auto limit = [&](int v, const QString& minName, const QString& maxName) {
        const int lo = int(c->IntValue(minName));
        const int hi = int(c->IntValue(maxName));
        if (hi > 0)
            v = std::min(v, hi);
        return std::max(v, lo);
    };
    return {limit(size.width(), QStringLiteral("MinWidth"), QStringLiteral("MaxWidth")),
            limit(size.height(), QStringLiteral("MinHeight"), QStringLiteral("MaxHeight"))};
}

// A DesignSize counts only as a list of exactly two entries. Otherwise the frame is taken off the
// outer size: a sizeable form of 416 by 339 gives 400 by 300.
QSize TControl::DesignClientSize() const {
    if (const TValue* v = Value(QStringLiteral("DesignSize"));
        v && v->type == TValue::Type::List && v->list.size() == 2)
        return QSize(int(v->list[0].integer), int(v->list[1].integer));
    return QSize(Width(), Height()) - NonClientSize();
}

QRect TControl::AnchoredRect(const TControl* child) const {
    const QSize size = child->ApplyConstraints(QSize(child->Width(), child->Height()));
    const QWidget* client = ClientWidget();
    if (!client)
        return WidgetRect(child->Left(), child->Top(), size.width(), size.height());
    const QSize designed = designedClient_.isValid() ? designedClient_ : DesignClientSize();
    const QSize now = client->size();
    const TAnchors a = child->Anchors();
    // Both anchors stretch; the far one alone keeps the distance to the far edge; neither keeps the
    // centre at the same share of the parent.
    const auto shift = [](bool nearSide, bool farSide, qint64 pos, int& extent, qint64 designedSize,
                          qint64 nowSize) -> qint64 {
        const qint64 delta = nowSize - designedSize;
        if (nearSide && farSide) {
            extent = int(std::clamp<qint64>(extent + delta, 0, kMaxExtent));
            return pos;
        }
        if (farSide)
            return pos + delta;
        if (!nearSide && designedSize > 0)
            return qint64(std::round(double(pos * 2 + extent) * double(nowSize) / double(designedSize * 2))) -
                   extent / 2;
        return pos;
    };
    int w = size.width(), h = size.height();
    const qint64 x = shift(a.left, a.right, child->Left(), w, designed.width(), now.width());
    const qint64 y = shift(a.top, a.bottom, child->Top(), h, designed.height(), now.height());
    // Constrained again only when the anchors stretched it: constraining a second time changes nothing.
    const QSize constrained = QSize(w, h) == size ? size : child->ApplyConstraints(QSize(w, h));
    return WidgetRect(x, y, constrained.width(), constrained.height());
}

void TControl::AlignControls() {
    QWidget* client = ClientWidget();
    // A call that comes in while this control's pass is running is dropped, since the pass keeps a
    // running account of the space left. Every way out after the flag is set must clear it.
    if (aligning_ || !client)
        return;
    aligning_ = true;
    const QRect whole =
        QRect(QPoint(0, 0), client->size()).marginsRemoved(ClientMargins()).marginsRemoved(Padding());
    qint64 left = whole.left(), top = whole.top();                      // summed over many controls: 64 bits
    // QRect::right() is left + width - 1, so the exclusive edges are summed here, and right - left
    // is the free width.
    qint64 right = left + whole.width(), bottom = top + whole.height(); // exclusive
    const widgets::TChildList<TControl> controls = Controls();
    std::vector<TAlign> aligns;
    aligns.reserve(controls.size());
    // A hidden control counts as alNone: it takes no space from its siblings and is placed by its
    // anchors in the last loop.
    for (const TControl* c : controls)
        aligns.push_back(c->Visible() ? c->Align() : TAlign::alNone);
    std::vector<TControl*> list;
    // Each alignment takes its share of what the earlier ones left. In a client area of 400 by 300
    // with a top control 30 high, a bottom one 20 high and a left one 100 wide, the left one gets
    // 100 by 250 at (0, 30) and a client control 300 by 250 at (100, 30).
    for (const TAlign align : kAlignOrder) {
        list.clear();
        for (size_t i = 0; i < controls.size(); ++i)
            if (aligns[i] == align)
                list.push_back(controls[i]);
        SortForAlign(list, align);
        for (TControl* c : list) {
            const QMargins m = c->Margins();
            // Controls may claim more than there is, so the edges can cross and the difference
            // turn negative; later controls then get 0, unless a minimum raises it.
            const int spaceW = int(std::clamp<qint64>(right - left - m.left() - m.right(), 0, kMaxExtent));
            const int spaceH = int(std::clamp<qint64>(bottom - top - m.top() - m.bottom(), 0, kMaxExtent));
            QSize size;
            switch (align) {
            case TAlign::alTop:
            case TAlign::alBottom:
                // The thickness comes from the stored Height, not from the widget, so repeating
                // the pass gives the same result.
                size = c->ApplyConstraints(QSize(spaceW, c->Height()));
                break;
            case TAlign::alLeft:
            case TAlign::alRight:
                size = c->ApplyConstraints(QSize(c->Width(), spaceH));
                break;
            default:
                size = c->ApplyConstraints(QSize(spaceW, spaceH));
                break;
            }
            qint64 x = left + m.left(), y = top + m.top();
            switch (align) {
            case TAlign::alTop:
                top += qint64(size.height()) + m.top() + m.bottom();
                break;
            case TAlign::alBottom:
                // The position is taken from the old edge before that edge moves. With bottom at
                // 300, a height of 20 and margins of 3, y is 277 and the next control finds its
                // edge at 274.
                y = bottom - m.bottom() - size.height();
                bottom -= qint64(size.height()) + m.top() + m.bottom();
                break;
            case TAlign::alLeft:
                left += qint64(size.width()) + m.left() + m.right();
                break;
            case TAlign::alRight:
                x = right - m.right() - size.width();
                right -= qint64(size.width()) + m.left() + m.right();
                break;
            // A client control takes nothing off the free space, so several of them get the same
            // rectangle, less their own margins.
            default:
                break;
            }
            c->PlaceWidget(WidgetRect(x, y, size.width(), size.height()));
        }
    }
    // These are placed against the whole client area, not against the space left over by the
    // aligned controls.
    for (size_t i = 0; i < controls.size() && i < aligns.size(); ++i)
        if (aligns[i] == TAlign::alNone || aligns[i] == TAlign::alCustom)
            controls[i]->PlaceWidget(AnchoredRect(controls[i]));
    aligning_ = false;
}

void TControl::PlaceWidget(const QRect& wanted) {
    const QRect r = WidgetRect(wanted.left(), wanted.top(), wanted.width(), wanted.height());
    bounds_ = r;
    QWidget* widget = Widget();
    if (!widget)
        return;
    // The bevel of BevelKind lies in the non-client area: the widget is the client area inside it.
    const NonClientBevel bevel = Bevel();
    QRect client = r.marginsRemoved(bevel.edges);
    client.setSize(client.size().expandedTo(QSize(0, 0)));
    const bool resized = widget->size() != client.size();
    widget->setGeometry(client);
    ShowNonClientBevel(widget, bevel, bevelRing_);
    if (resized)
        AlignControls();
    BoundsChanged();
}

NonClientBevel TControl::Bevel() const {
    return NonClientBevelOf(*this, {[this] { return Ctl3D(); }, [this] { return BackgroundColor(); }});
}

QSize TControl::NonClientSize() const {
    const QMargins edges = Bevel().edges;
    return QSize(edges.left() + edges.right(), edges.top() + edges.bottom());
}

void TControl::ScaleBy(int multiplier, int divider) {
    const auto scale = [&](const char* name, qint64 value) {
        Store(Str(name), TValue::Int(MulDiv(value, multiplier, divider)));
    };
    if (Parent()) {
        // Right and bottom edges are scaled too, so neighbours keep touching.
        const int left = Left(), top = Top(), width = Width(), height = Height();
        const int newLeft = MulDiv(left, multiplier, divider), newTop = MulDiv(top, multiplier, divider);
        Store(QStringLiteral("Left"), TValue::Int(newLeft));
        Store(QStringLiteral("Top"), TValue::Int(newTop));
        Store(QStringLiteral("Width"),
              TValue::Int(MulDiv(qint64(left) + width, multiplier, divider) - newLeft));
        Store(QStringLiteral("Height"),
              TValue::Int(MulDiv(qint64(top) + height, multiplier, divider) - newTop));
    } else {
        scale("Width", Width());
        scale("Height", Height());
    }
    if (const TValue* v = Value(QStringLiteral("DesignSize")); v && v->type == TValue::Type::List &&
                                                               v->list.size() == 2 &&
                                                               HasStoredValue(QStringLiteral("DesignSize"))) {
        TValue scaled = *v;
        for (TValue& item : scaled.list)
            item.integer = MulDiv(item.integer, multiplier, divider);
        Store(QStringLiteral("DesignSize"), scaled);
    }
    for (const char* objectName : {"Margins", "Padding", "Constraints"})
        if (classlib::TPersistent* p = Sub(this, objectName))
            for (const char* member :
                 {"Left", "Top", "Right", "Bottom", "MinWidth", "MaxWidth", "MinHeight", "MaxHeight"})
                if (p->HasStoredValue(Str(member)))
                    p->SetValue(Str(member),
                                TValue::Int(MulDiv(p->IntValue(Str(member)), multiplier, divider)));
    // As Delphi's ChangeScale: the font's Height, else its Size; a font the text leaves at its
    // default (Tahoma's 11 pixels) as well where it is not the parent's.
    if (classlib::TPersistent* font = Sub(this, "Font")) {
        const QString stored = font->HasStoredValue(QStringLiteral("Height")) ? QStringLiteral("Height")
                               : font->HasStoredValue(QStringLiteral("Size")) ? QStringLiteral("Size")
                                                                              : QString();
        if (!stored.isEmpty())
            font->SetValue(stored, TValue::Int(MulDiv(font->IntValue(stored), multiplier, divider)));
        else if (!Parent() || !BoolValue(QStringLiteral("ParentFont"), true))
            font->SetValue(QStringLiteral("Height"),
                           TValue::Int(MulDiv(kDefaultFontHeight, multiplier, divider)));
    }
    for (TControl* child : Controls())
        child->ScaleBy(multiplier, divider);
}

// ---- look ----------------------------------------------------------------------------------------

bool TControl::ParentColorOn() const {
    return HasStoredValue(QStringLiteral("ParentColor")) ? BoolValue(QStringLiteral("ParentColor"))
                                                         : DefaultParentColor();
}

bool TControl::ParentFontOn(const classlib::TPersistent* font) const {
    return HasStoredValue(QStringLiteral("ParentFont")) ? BoolValue(QStringLiteral("ParentFont"))
                                                        : !HasOwnFontValues(font);
}

TColor TControl::Color() const {
    if (!ClassInfo()->FindProp(QStringLiteral("Color")))
        return DefaultColor();
    if (ParentColorOn() && Parent())
        return Parent()->Color();
    const TValue* v = Value(QStringLiteral("Color"));
    if (!v || v->type != TValue::Type::Integer || v->integer == clDefault)
        return DefaultColor();
    return v->integer;
}

bool TControl::PaintsBackground() const {
    if (!Parent())
        return true;
    if (ParentColorOn() || !ClassInfo()->FindProp(QStringLiteral("Color")))
        return false;
    // Themed VCL lets a control with ParentBackground show what lies behind it, whatever its Color.
    return !(ClassInfo()->FindProp(QStringLiteral("ParentBackground")) &&
             BoolValue(QStringLiteral("ParentBackground"), true));
}

VclFont TControl::Font() const {
    const classlib::TPersistent* font = Sub(this, "Font");
    if ((!font || ParentFontOn(font)) && Parent())
        return Parent()->Font();
    return font ? FontFromProperties(*font) : DefaultVclFont();
}

bool TControl::Ctl3D() const {
    if (!ClassInfo()->FindProp(QStringLiteral("Ctl3D")))
        return true;
    if (HasStoredValue(QStringLiteral("Ctl3D")) || !Parent() ||
        !BoolValue(QStringLiteral("ParentCtl3D"), true))
        return BoolValue(QStringLiteral("Ctl3D"), true);
    return Parent()->Ctl3D();
}

bool TControl::ShowHint() const {
    // A stored ShowHint wins even when ParentShowHint is true as well.
    if (HasStoredValue(QStringLiteral("ShowHint")) || !Parent() ||
        !BoolValue(QStringLiteral("ParentShowHint"), true))
        return BoolValue(QStringLiteral("ShowHint"));
    return Parent()->ShowHint();
}

bool TControl::FollowsParentLook() const {
    const TControl* parent = Parent();
    if (!parent || !ClassInfo()->FindProp(QStringLiteral("Color")) || !ParentColorOn())
        return false;
    const classlib::TPersistent* font = Sub(this, "Font");
    return !font || ParentFontOn(font);
}

void TControl::ApplyLook(QWidget* w, const VclFont& font) const {
    QPalette pal = w->palette();
    const QColor background = BackgroundColor();
    const QColor text = ToQColor(font.color, Qt::black);
    pal.setColor(QPalette::Window, background);
    if (DefaultColor() != clBtnFace)
        pal.setColor(QPalette::Base, background); // edits and lists fill their text area with Color
    pal.setColor(QPalette::Highlight, QColor(ColoursOf(CurrentWindowsLook()).selection));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Active, role, text), pal.setColor(QPalette::Inactive, role, text);
    // A control whose colour and font are its parent's, as Qt already hands them down to the
    // widget, keeps taking them from its parent: set on each of thousands of labels, the same
    // palette and font cost more than the labels themselves.
    if (!w->testAttribute(Qt::WA_SetPalette) && !w->testAttribute(Qt::WA_SetFont) && FollowsParentLook() &&
        pal == w->palette() && font.font == w->font()) {
        w->setAutoFillBackground(false);
    } else {
        w->setFont(font.font);
        w->setPalette(pal);
        w->setAutoFillBackground(PaintsBackground());
    }
    SetFlatBorder(w, !Ctl3D());
    // The short part of a hint shows as the tooltip; the part after "|" is for status bars.
    const QString hint =
        ShowHint() ? StrValue(QStringLiteral("Hint")).section(QLatin1Char('|'), 0, 0) : QString();
    if (hint != w->toolTip()) // each change sends the widget an event
        w->setToolTip(hint);
}

namespace {

void AlignLater(TComponent* control) {
    static_cast<TControl*>(control)->AlignControls();
}

} // namespace

void TControl::UpdateWidget() {
    UpdateWidgetWith(Font());
}

void TControl::UpdateWidgetWith(const VclFont& font) {
    EnsureWidget();
    QWidget* widget = Widget();
    ApplyLook(widget, font);
    widget->setEnabled(Enabled());
    TControl* parent = Parent();
    if (!parent) {
        const QSize nonClient = NonClientSize();
        bounds_ = WidgetRect(Left(), Top(), qint64(Width()) - nonClient.width(),
                             qint64(Height()) - nonClient.height());
        widget->setGeometry(bounds_);
        // A form whose settings change one by one in a batch places its controls once, at its end.
        if (!classlib::TLoadedBatch::DeferRoot(this, AlignLater))
            AlignControls();
        return;
    }
    widget->setVisible(Visible());
    // While the parent loads it lays out all its children once it is loaded; while the form's
    // components complete one by one, once after the last one.
    if (!parent->IsLoading() && !classlib::TLoadedBatch::Defer(parent, AlignLater))
        parent->RealignChild(this);
}

// An unaligned child takes no space from its siblings and is placed by itself; an aligned one
// changes what is left for the others, so the whole pass runs. Visible is not asked, because
// hiding an aligned child must run the pass too, to hand its space to the rest.
void TControl::RealignChild(TControl* child) {
    const TAlign align = child->Align();
    if (align == TAlign::alNone || align == TAlign::alCustom)
        child->PlaceWidget(AnchoredRect(child));
    else
        AlignControls();
}

// ---- forms ---------------------------------------------------------------------------------------

namespace {

// What a border style adds to the client size, both sides together: a sizing frame is 8 + 8 = 16
// wide and 8 + 8 + 23 = 39 high, a fixed one 14 and 37.
struct NonClientRow {
    const char* borderStyle;
    int width, height;
};

// Frame and caption of a window on Windows 10 at 96 dpi (AdjustWindowRectEx plus the padded border
// of captioned windows): a sizing frame is 4 + 4 pixels a side, a fixed one 3 + 4; the caption
// (SM_CYCAPTION, and SM_CYSMCAPTION of tool windows) is 23 high.
constexpr NonClientRow kNonClient[] = {
    {"bsSizeable", 16, 39}, {"bsSizeToolWin", 16, 39}, {"bsSingle", 14, 37},
    {"bsDialog", 14, 37},   {"bsToolWindow", 14, 37},  {"bsNone", 0, 0},
};

} // namespace

QSize TCustomForm::NonClientSize() const {
    if (ClassInfo()->InheritsFrom(QStringLiteral("TCustomFrame")))
        return QSize(0, 0); // a frame is a control: no window around it
    const QString style = ClassInfo()->FindProp(QStringLiteral("BorderStyle"))
                              ? IdentValue(QStringLiteral("BorderStyle"))
                              : QString();
    for (const NonClientRow& row : kNonClient)
        if (style.compare(QLatin1String(row.borderStyle), Qt::CaseInsensitive) == 0)
            return QSize(row.width, row.height);
    // A missing or unknown style counts as sizeable, so that row must stay first in the table.
    return QSize(kNonClient[0].width, kNonClient[0].height);
}

void TCustomForm::SetValue(const TPropInfo& prop, const TValue& value) {
    // A client size sizes the window around it; Loaded applies it again once the BorderStyle that
    // decides the frame is read too.
    if (value.type == TValue::Type::Integer) {
        // With a sizeable frame, a ClientWidth of 400 sets Width to 416.
        if (Is(prop, "ClientWidth"))
            TControl::SetValue(QStringLiteral("Width"), TValue::Int(value.integer + NonClientSize().width()));
        else if (Is(prop, "ClientHeight"))
            TControl::SetValue(QStringLiteral("Height"),
                               TValue::Int(value.integer + NonClientSize().height()));
    }
    // The client size is also stored under its own name, which is how Loaded can tell that one was
    // given.
    TControl::SetValue(prop, value);
}

namespace {
int& ScreenPpi() {
    static int ppi = TCustomForm::kScreenPixelsPerInch;
    return ppi;
}
} // namespace

int TCustomForm::ScreenPixelsPerInch() {
    return ScreenPpi();
}

void TCustomForm::SetScreenPixelsPerInch(int ppi) {
    ScreenPpi() = std::clamp(ppi, kMinPixelsPerInch, kMaxPixelsPerInch);
}

void TCustomForm::Loaded() {
    // A frame's constructor gives it 320 by 240; a text that inherits its size names none.
    if (ClassInfo()->InheritsFrom(QStringLiteral("TCustomFrame"))) {
        if (!HasStoredValue(QStringLiteral("Width")))
            Store(QStringLiteral("Width"), TValue::Int(kFrameWidth));
        if (!HasStoredValue(QStringLiteral("Height")))
            Store(QStringLiteral("Height"), TValue::Int(kFrameHeight));
    }
    // The client size the text gives wins over its outer size, as VCL applies it after reading.
    const QSize nonClient = NonClientSize();
    QSize client = QSize(Width(), Height()) - nonClient;
    if (HasStoredValue(QStringLiteral("ClientWidth")))
        client.setWidth(int(IntValue(QStringLiteral("ClientWidth"))));
    if (HasStoredValue(QStringLiteral("ClientHeight")))
        client.setHeight(int(IntValue(QStringLiteral("ClientHeight"))));
    // A form designed at another resolution is scaled to the screen's, as a Scaled form is in VCL:
    // its client area scales, the frame around it stays. Once: the form then states the screen's
    // resolution, and a frame placed in it is scaled with it, to the form's own resolution.
    const int designed = int(IntValue(QStringLiteral("PixelsPerInch")));
    const int screen = ParentControl() ? kScreenPixelsPerInch : ScreenPixelsPerInch();
    if (HasStoredValue(QStringLiteral("PixelsPerInch")) && designed >= kMinPixelsPerInch &&
        designed <= kMaxPixelsPerInch && designed != screen && BoolValue(QStringLiteral("Scaled"), true)) {
        ScaleBy(screen, designed);
        Store(QStringLiteral("PixelsPerInch"), TValue::Int(screen));
        client = QSize(MulDiv(client.width(), screen, designed), MulDiv(client.height(), screen, designed));
    }
    Store(QStringLiteral("Width"), TValue::Int(qint64(client.width()) + nonClient.width()));
    Store(QStringLiteral("Height"), TValue::Int(qint64(client.height()) + nonClient.height()));
    TControl::Loaded();
    // Once the widget reports clicks, as the menu bar's items do.
    if (qApp && Widget())
        ShowMainMenu();
}

QWidget* TCustomForm::CreateWidget() {
    auto* widget = new widgets::FormFrame();
    MarkWindowsLookRoot(widget);
    client_ = widget->Client();
    return widget;
}

void TCustomForm::SetMenuBarHeight(int height) {
    // Remembered even when there is no frame widget yet; a later UpdateWidget takes it into
    // account.
    menuBarHeight_ = std::max(0, height);
    if (auto* widget = dynamic_cast<widgets::FormFrame*>(Widget())) {
        widget->SetMenuBarHeight(menuBarHeight_);
        UpdateWidget();
        widget->Arrange();
    }
}

void TCustomForm::UpdateWidget() {
    // The size comes from the stored bounds of the visible controls: with edges at 200 and 150 the
    // client area is 200 wide. A form without controls keeps its size.
    if (BoolValue(QStringLiteral("AutoSize")) && !Controls().empty()) {
        int right = 0, bottom = 0;
        for (const TControl* c : Controls())
            if (c->Visible()) {
                right = std::max(right, c->Left() + c->Width());
                bottom = std::max(bottom, c->Top() + c->Height());
            }
        Store(QStringLiteral("Width"), TValue::Int(right + NonClientSize().width()));
        Store(QStringLiteral("Height"), TValue::Int(bottom + NonClientSize().height()));
    }
    // The client area first: aligning the controls reads its size, and a hidden widget is not told
    // of its own resizing until it shows.
    const QSize client = QSize(Width(), Height()) - NonClientSize();
    if (client_)
        client_->setGeometry(0, menuBarHeight_, std::max(client.width(), 0), std::max(client.height(), 0));
    TControl::UpdateWidget();
    // The base class sized the window for the client area alone. The bar's height is added on top,
    // so the controls lose no room: a client height of 300 and a bar of 22 make a window of 322.
    if (QWidget* widget = Widget(); widget && menuBarHeight_ > 0)
        widget->resize(widget->width(), std::max(client.height(), 0) + menuBarHeight_);
}

void TCustomForm::ShowModal() {
    if (QWidget* w = Widget())
        widgets::ShowModalWindow(w, StrValue(QStringLiteral("Caption")));
}

void TCustomForm::ShowMainMenu() {
    const QString name =
        ClassInfo()->FindProp(QStringLiteral("Menu")) ? IdentValue(QStringLiteral("Menu")) : QString();
    auto* menu = dynamic_cast<TMainMenu*>(name.isEmpty() ? nullptr : FindComponent(name));
    QWidget* widget = Widget();
    if (!menu || !widget)
        return;
    // A bar from an earlier call is filled again, so a second one does not pile up. Only direct
    // children count, so a bar deeper in the tree is not taken for this form's own.
    auto* bar = widget->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!bar)
        bar = new QMenuBar(widget);
    menu->FillMenuBar(bar);
    // Measured after filling, because the size hint depends on the items. The bar may be wider
    // than the form when its items need it.
    bar->setGeometry(0, 0, std::max(Width(), bar->sizeHint().width()), bar->sizeHint().height());
    bar->raise();
    // Moves the client area down below the bar and makes the window taller by the same amount.
    SetMenuBarHeight(bar->height());
}

std::span<const ControlKind> BaseControlKinds() {
    // Static because the returned span only points at the table. Frames share the form class;
    // NonClientSize and Loaded tell them apart by their class info.
    static const ControlKind kinds[] = {
        {"TControl", Create<TControl>},
        {"TCustomForm", Create<TCustomForm>},
        {"TCustomFrame", Create<TCustomForm>},
    };
    return kinds;
}

TComponent* CreateVclComponent(const TClassInfo* classInfo, TComponent* owner) {
    if (ControlCreator create = FindControlCreator(classInfo))
        return create(classInfo, owner);
    // A class without a creator of its own still becomes a component that carries its class info,
    // but it has no widget.
    return new TComponent(classInfo, owner);
}

} // namespace vcl

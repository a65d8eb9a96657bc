#include "classlib/vcl/nonclientbevel.h"

#include "classlib/persistent.h"
#include "classlib/vcl/colors.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace vcl {

namespace {

using namespace Qt::Literals::StringLiterals;

// The colours of a cut's line, as Windows' DrawEdge draws the edge kinds: a tile (no flag) and
// soft edges (BF_SOFT) in the 3D colours by cut and place, a flat one (BF_FLAT) in the shadow
// colour outside and the face colour inside, whatever the cut; a control without Ctl3D (BF_MONO)
// in the window frame colour outside and the window colour inside.
struct CutColours {
    const char* kind; // "mono": without Ctl3D, any kind
    const char* cut;  // null: any cut
    TColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
};
constexpr CutColours kCutColours[] = {
    {"bkTile", "bvRaised", cl3DLight, cl3DDkShadow, clBtnHighlight, clBtnShadow},
    {"bkTile", "bvLowered", clBtnShadow, clBtnHighlight, cl3DDkShadow, cl3DLight},
    {"bkSoft", "bvRaised", clBtnHighlight, cl3DDkShadow, cl3DLight, clBtnShadow},
    {"bkSoft", "bvLowered", cl3DDkShadow, clBtnHighlight, clBtnShadow, cl3DLight},
    {"bkFlat", nullptr, clBtnShadow, clBtnShadow, clBtnFace, clBtnFace},
    {"mono", nullptr, clWindowFrame, clWindowFrame, clWindow, clWindow},
};

// Classes whose BevelInner, BevelOuter and BevelWidth draw their own client area.
constexpr const char* kOwnBevelClasses[] = {"TCustomPanel"};

bool OwnsBevelCuts(const classlib::TPersistent& control) {
    for (const char* cls : kOwnBevelClasses)
        if (control.ClassInfo()->InheritsFrom(QString::fromLatin1(cls)))
            return true;
    return false;
}

QString IdentOr(const classlib::TPersistent& object, const QString& name, const QString& fallback) {
    const QString ident = object.IdentValue(name);
    return ident.isEmpty() ? fallback : ident;
}

QRgb Rgb(TColor colour) {
    return ToQColor(colour).rgba();
}

// Draws the bevel on its control's parent, around the control's widget, which it follows.
class BevelRing : public QWidget {
public:
    BevelRing(QWidget* target, const NonClientBevel& bevel)
        : QWidget(target->parentWidget()), target_(target), bevel_(bevel) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        target->installEventFilter(this);
        Follow();
    }
    void SetBevel(const NonClientBevel& bevel) {
        bevel_ = bevel;
        Follow();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_)
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                Follow();
                break;
            default:
                break;
            }
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintNonClientBevel(p, rect(), bevel_);
    }

private:
    void Follow() {
        if (!target_)
            return;
        if (parentWidget() != target_->parentWidget())
            setParent(target_->parentWidget());
        setGeometry(target_->geometry().marginsAdded(bevel_.edges));
        setVisible(target_->parentWidget() && !target_->isHidden());
        stackUnder(target_);
    }

    QPointer<QWidget> target_;
    NonClientBevel bevel_;
};

} // namespace

NonClientBevel NonClientBevelOf(const classlib::TPersistent& control, const BevelSurroundings& around) {
    NonClientBevel bevel;
    if (!control.ClassInfo()->FindProp(u"BevelKind"_s))
        return bevel;
    const QString kind = IdentOr(control, u"BevelKind"_s, u"bkNone"_s);
    if (kind == "bkNone"_L1)
        return bevel;
    const bool own = OwnsBevelCuts(control);
    const QString outer = own ? u"bvLowered"_s : IdentOr(control, u"BevelOuter"_s, u"bvLowered"_s);
    const QString inner = own ? u"bvRaised"_s : IdentOr(control, u"BevelInner"_s, u"bvRaised"_s);
    const int width = own ? 1 : int(std::clamp<qint64>(control.IntValue(u"BevelWidth"_s, 1), 1, 1000));
    const QString look = around.ctl3D() ? kind : u"mono"_s;
    int size = 0;
    const auto addCut = [&](const QString& cut, bool isOuter) {
        if (cut == "bvNone"_L1)
            return;
        size += width;
        if (cut == "bvSpace"_L1)
            return;
        for (const CutColours& row : kCutColours)
            if (look == QLatin1String(row.kind) && (!row.cut || cut == QLatin1String(row.cut))) {
                bevel.topLeft[bevel.lines] = Rgb(isOuter ? row.outerTopLeft : row.innerTopLeft);
                bevel.bottomRight[bevel.lines] = Rgb(isOuter ? row.outerBottomRight : row.innerBottomRight);
                ++bevel.lines;
                return;
            }
    };
    addCut(outer, true);
    addCut(inner, false);
    const classlib::TValue* stored = control.Value(u"BevelEdges"_s);
    const QStringList edges = stored && stored->type == classlib::TValue::Type::Set
                                  ? stored->set
                                  : QStringList{u"beLeft"_s, u"beTop"_s, u"beRight"_s, u"beBottom"_s};
    const auto edge = [&](QLatin1StringView name) { return edges.contains(name) ? size : 0; };
    bevel.edges = QMargins(edge("beLeft"_L1), edge("beTop"_L1), edge("beRight"_L1), edge("beBottom"_L1));
    bevel.fill = around.colour();
    return bevel;
}

void PaintNonClientBevel(QPainter& p, const QRect& whole, const NonClientBevel& bevel) {
    const QMargins& e = bevel.edges;
    if (e.isNull())
        return;
    // Only the ring: the control's own widget, which may let its parent show through, lies inside.
    QPainterPath ring;
    ring.addRect(whole);
    ring.addRect(whole.marginsRemoved(e));
    p.save();
    p.setClipPath(ring);
    p.fillRect(whole, bevel.fill);
    // Each line shrinks the rectangle on the sides it is drawn on.
    QRect r = whole;
    for (int i = 0; i < bevel.lines && r.isValid(); ++i) {
        const QColor topLeft(bevel.topLeft[i]), bottomRight(bevel.bottomRight[i]);
        if (e.top())
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        if (e.left())
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        if (e.bottom())
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        if (e.right())
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
        r.adjust(e.left() ? 1 : 0, e.top() ? 1 : 0, e.right() ? -1 : 0, e.bottom() ? -1 : 0);
    }
    p.restore();
}

void ShowNonClientBevel(QWidget* w, const NonClientBevel& bevel, QPointer<QWidget>& ring) {
    if (bevel.edges.isNull() || !w || !w->parentWidget()) {
        delete ring.data();
        return;
    }
    if (auto* existing = static_cast<BevelRing*>(ring.data())) {
        existing->SetBevel(bevel);
        return;
    }
    auto* made = new BevelRing(w, bevel);
    QObject::connect(w, &QObject::destroyed, made, &QObject::deleteLater);
    ring = made;
}

} // namespace vcl

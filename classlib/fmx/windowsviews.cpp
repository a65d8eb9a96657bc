// The Windows set's stand-ins of live views: bind navigators, web browsers (a white page), maps,
// banner ads and drop targets, and the selection with its grips.

#include "classlib/fmx/windowslook.h"

#include <QLocale>
#include <algorithm>

namespace fmx::windows {

// An advertisement banner before its ad has loaded.
void PaintBannerAd(QPainter& p, const StyledView& v, const StyleSet& set) {
    FrameRect(p, v.rect, kBar, kLine);
    TextLook look = TextLookOf(Obj(v), set);
    look.color = kPrompt;
    DrawText(p, v.rect, QStringLiteral("Ad"), look, Qt::AlignCenter);
}

void PaintDropTarget(QPainter& p, const StyledView& v, const StyleSet& set) {
    p.setPen(QPen(kFaceBorder, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(v.rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    DrawText(p, v.rect.adjusted(4, 4, -4, -4), TextOf(v), TextLookOf(Obj(v), set), Qt::AlignCenter);
}

namespace {

void PaintGrip(QPainter& p, QPointF centre, qreal radius, const StyleSet& set) {
    p.setPen(QPen(set.accent, 1));
    p.setBrush(QColor(0xE5, 0xF1, 0xFB));
    p.drawEllipse(centre, radius, radius);
}

} // namespace

// A selection: a thin accent frame with round grips at its corners.
void PaintSelection(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal grip = std::max<qreal>(NumberOf(Obj(v), u"GripSize"_s, 3), 1);
    p.setPen(QPen(set.accent, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(v.rect.adjusted(0.5, 0.5, -0.5, -0.5));
    for (const QPointF& corner :
         {v.rect.topLeft(), v.rect.topRight(), v.rect.bottomLeft(), v.rect.bottomRight()})
        PaintGrip(p, corner, grip, set);
}

void PaintSelectionPoint(QPainter& p, const StyledView& v, const StyleSet& set) {
    const qreal grip = std::max<qreal>(NumberOf(Obj(v), u"GripSize"_s, 3), 1);
    PaintGrip(p, v.rect.center(), std::min(grip, std::min(v.rect.width(), v.rect.height()) / 2), set);
}

namespace {

// The navigator's buttons in their order, with the set member that shows each.
enum class NavGlyph { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh, Apply, Undo };

struct NavButton {
    QLatin1StringView member;
    NavGlyph glyph;
    bool shownByDefault;
};

constexpr NavButton kNavButtons[] = {
    {"nbFirst"_L1, NavGlyph::First, true},         {"nbPrior"_L1, NavGlyph::Prior, true},
    {"nbNext"_L1, NavGlyph::Next, true},           {"nbLast"_L1, NavGlyph::Last, true},
    {"nbInsert"_L1, NavGlyph::Insert, true},       {"nbDelete"_L1, NavGlyph::Delete, true},
    {"nbEdit"_L1, NavGlyph::Edit, true},           {"nbPost"_L1, NavGlyph::Post, true},
    {"nbCancel"_L1, NavGlyph::Cancel, true},       {"nbRefresh"_L1, NavGlyph::Refresh, true},
    {"nbApplyUpdates"_L1, NavGlyph::Apply, false}, {"nbCancelUpdates"_L1, NavGlyph::Undo, false},
};

void DrawNavGlyph(QPainter& p, NavGlyph glyph, QPointF c, qreal s, const QColor& color) {
    const qreal h = s / 2;
    p.save();
    p.setPen(QPen(color, 1.5));
    p.setBrush(color);
    const auto triangle = [&](qreal dir, qreal dx) {
        p.drawPolygon(QPolygonF{c + QPointF(dx - dir * h / 2, -h), c + QPointF(dx + dir * h / 2, 0),
                                c + QPointF(dx - dir * h / 2, h)});
    };
    switch (glyph) {
    case NavGlyph::First:
        triangle(-1, h / 3);
        p.drawLine(c + QPointF(-h * 0.6, -h), c + QPointF(-h * 0.6, h));
        break;
    case NavGlyph::Prior:
        triangle(-1, 0);
        break;
    case NavGlyph::Next:
        triangle(1, 0);
        break;
    case NavGlyph::Last:
        triangle(1, -h / 3);
        p.drawLine(c + QPointF(h * 0.6, -h), c + QPointF(h * 0.6, h));
        break;
    case NavGlyph::Insert:
        p.drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
        p.drawLine(c + QPointF(0, -h), c + QPointF(0, h));
        break;
    case NavGlyph::Delete:
        p.drawLine(c + QPointF(-h, 0), c + QPointF(h, 0));
        break;
    case NavGlyph::Edit:
        p.drawPolygon(QPolygonF{c + QPointF(-h, h / 2), c + QPointF(0, -h / 2), c + QPointF(h, h / 2)});
        break;
    case NavGlyph::Post:
        p.setBrush(Qt::NoBrush);
        DrawCheckMark(p, QRectF(c.x() - h, c.y() - h, s, s), color, 1.5);
        break;
    case NavGlyph::Cancel:
    case NavGlyph::Undo:
        p.drawLine(c + QPointF(-h, -h), c + QPointF(h, h));
        p.drawLine(c + QPointF(-h, h), c + QPointF(h, -h));
        break;
    case NavGlyph::Refresh:
    case NavGlyph::Apply:
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - h, c.y() - h, s, s), 90 * 16, 300 * 16);
        break;
    }
    p.restore();
}

} // namespace

// A bind navigator: its visible buttons side by side (or one below the other), each a button face
// with its glyph.
void PaintBindNavigator(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TValue* stored =
        Obj(v).HasStoredValue(u"VisibleButtons"_s) ? Obj(v).Value(u"VisibleButtons"_s) : nullptr;
    std::vector<NavGlyph> glyphs;
    for (const NavButton& button : kNavButtons)
        if (stored && stored->type == classlib::TValue::Type::Set
                ? stored->set.contains(QString(button.member))
                : button.shownByDefault)
            glyphs.push_back(button.glyph);
    if (glyphs.empty())
        return;
    const bool vertical = IsVertical(Obj(v));
    const qreal step = (vertical ? v.rect.height() : v.rect.width()) / qreal(glyphs.size());
    const TextLook look = TextLookOf(Obj(v), set);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const QRectF button =
            vertical ? QRectF(v.rect.left(), v.rect.top() + step * qreal(i), v.rect.width(), step)
                     : QRectF(v.rect.left() + step * qreal(i), v.rect.top(), step, v.rect.height());
        const Face face = ButtonFace(v, set, false);
        FrameRect(p, button, face.fill, face.border);
        const qreal size = std::clamp(std::min(button.width(), button.height()) * 0.4, 4.0, 12.0);
        DrawNavGlyph(p, glyphs[i], button.center(), size, look.color);
    }
}

namespace {

// A live view that shows nothing here: a framed field with a band saying what it would show.
void PaintStandIn(QPainter& p, const StyledView& v, const StyleSet& set, const QColor& ground,
                  const QString& band, const QString& middle) {
    FrameRect(p, v.rect, ground, kListBorder);
    TextLook look = TextLookOf(Obj(v), set);
    const qreal bandHeight = std::min<qreal>(24, v.rect.height() / 3);
    const QRectF top(v.rect.left() + 1, v.rect.top() + 1, v.rect.width() - 2, bandHeight);
    p.fillRect(top, kBar);
    p.setPen(QPen(kLine, 1));
    p.drawLine(QPointF(top.left(), top.bottom() - 0.5), QPointF(top.right(), top.bottom() - 0.5));
    look.ellipsis = true;
    DrawText(p, top.adjusted(6, 0, -6, 0), band, look, Qt::AlignLeft | Qt::AlignVCenter);
    look.color = kPrompt;
    DrawText(p, v.rect.adjusted(6, bandHeight + 4, -6, -4), middle, look, Qt::AlignCenter);
}

} // namespace

// A web browser: the platform's own view, without frame, white before a page has loaded (which it
// only does at run time, from its URL).
void PaintWebBrowser(QPainter& p, const StyledView& v, const StyleSet&) {
    p.fillRect(v.rect, kField);
}

// A map view: what its stored values say of the map, on a map's pale ground with a pin.
void PaintMapView(QPainter& p, const StyledView& v, const StyleSet& set) {
    const classlib::TComponent& o = Obj(v);
    QString mapType = o.IdentValue(u"MapType"_s);
    QStringList facts{u"Zoom %1"_s.arg(QLocale().toString(NumberOf(o, u"Zoom"_s, 0), 'g', 4))};
    for (const QString& angle : {u"Bearing"_s, u"Tilt"_s})
        if (o.HasStoredValue(angle))
            facts << u"%1 %2°"_s.arg(angle, QLocale().toString(NumberOf(o, angle, 0), 'g', 4));
    PaintStandIn(p, v, set, QColor(0xE8, 0xF0, 0xE0), facts.join(u", "_s),
                 u"Karte"_s + (mapType.isEmpty() ? QString() : u" ("_s + mapType + u")"_s));
    const QPointF pin(v.rect.center().x(), v.rect.center().y() - 14);
    if (v.rect.height() > 60)
        DrawDot(p, pin, 5, QColor(0xD0, 0x30, 0x30));
}

} // namespace fmx::windows

/*
 * Builds Qt paths from a command text or from a binary list of points; PathOf picks the text
 * unless it is blank. PathTextReader moves one cursor through the text, and Segment reads the
 * numbers of a command before it draws. The current point, the subpath's start and the last
 * control point carry over between segments, so relative, closing and smooth commands depend on
 * what was read before them. Malformed input ends the reading, and the path built up to there is
 * returned.
 */
#include "classlib/fmx/pathdata.h"

#include "classlib/fmx/fmxvalues.h"

#include <QDataStream>
#include <QtMath>
#include <cmath>

namespace fmx {

namespace {

class PathTextReader {
public:
    explicit PathTextReader(const QString& text) : s_(text) {}

    // The command stays in force until the next letter, so "L1,1 2,2" draws two lines. Separators
    // are skipped before the end is tested, so trailing blanks do not start another segment.
    QPainterPath Read(QString* error) {
        QChar command;
        while (SkipSeparators(), pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c.isLetter()) {
                command = c;
                ++pos_;
                if (command.toUpper() == QLatin1Char('Z')) {
                    // Z takes no numbers, so it never reaches Segment. The current point goes back
                    // to the subpath's start, where a relative command that follows begins.
                    path_.closeSubpath();
                    current_ = start_;
                    lastControl_ = current_;
                    continue;
                }
            } else if (command.isNull() || command.toUpper() == QLatin1Char('Z')) {
                return Fail(error, QStringLiteral("a number without a command"));
            }
            if (!Segment(command))
                return Fail(error, QStringLiteral("command %1 lacks its numbers").arg(command));
            // Numbers after a move continue as lines.
            if (command == QLatin1Char('M'))
                command = QLatin1Char('L');
            else if (command == QLatin1Char('m'))
                command = QLatin1Char('l');
        }
        return path_;
    }

private:
    QPainterPath Fail(QString* error, const QString& what) {
        // The cursor counts from 0, the message from 1.
        if (error)
            *error = QStringLiteral("path data, character %1: %2").arg(pos_ + 1).arg(what);
        return path_;
    }

    void SkipSeparators() {
        while (pos_ < s_.size() && (s_[pos_].isSpace() || s_[pos_] == QLatin1Char(',')))
            ++pos_;
    }

    // Takes the longest run that forms a number, so separators are optional: "10-5" gives 10 and
    // -5, and ".5.5" gives 0.5 twice, as the second dot ends the first number.
    bool Number(qreal& out) {
        SkipSeparators();
        const qsizetype begin = pos_;
        if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('-') || s_[pos_] == QLatin1Char('+')))
            ++pos_;
        bool digits = false, dot = false;
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c.isDigit())
                digits = true;
            else if (c == QLatin1Char('.') && !dot)
                dot = true;
            else
                break;
            ++pos_;
        }
        if (digits && pos_ < s_.size() && (s_[pos_] == QLatin1Char('e') || s_[pos_] == QLatin1Char('E'))) {
            qsizetype e = pos_ + 1;
            if (e < s_.size() && (s_[e] == QLatin1Char('-') || s_[e] == QLatin1Char('+')))
                ++e;
            // An "e" belongs to the number only when digits follow; otherwise the cursor stays in
            // front of it.
            if (e < s_.size() && s_[e].isDigit()) {
                pos_ = e;
                while (pos_ < s_.size() && s_[pos_].isDigit())
                    ++pos_;
            }
        }
        // Going back to the start makes the error message point at the place where the number was
        // expected.
        if (!digits) {
            pos_ = begin;
            return false;
        }
        bool ok = false;
        out = s_.mid(begin, pos_ - begin).toDouble(&ok);
        return ok && std::isfinite(out);
    }

    // Arc flags may stand without separators ("a5,5 0 01 10,0").
    bool Flag(bool& out) {
        // Takes a single character, where Number would read "01" as one value.
        SkipSeparators();
        if (pos_ < s_.size() && (s_[pos_] == QLatin1Char('0') || s_[pos_] == QLatin1Char('1'))) {
            out = s_[pos_++] == QLatin1Char('1');
            return true;
        }
        return false;
    }

    // On failure out may be partly filled, so the values count only when this returns true.
    bool Numbers(qreal* out, int n) {
        for (int i = 0; i < n; ++i)
            if (!Number(out[i]))
                return false;
        return true;
    }

    // Draws nothing until all numbers of the segment are read, so a failure leaves the path at the
    // last whole segment.
    bool Segment(QChar command) {
        const bool rel = command.isLower();
        // The origin for absolute commands, so the same sums serve both kinds. All points of a
        // relative curve count from the point where the segment starts, not from each other.
        const QPointF base = rel ? current_ : QPointF();
        qreal v[7];
        switch (command.toUpper().unicode()) {
        case 'M':
            if (!Numbers(v, 2))
                return false;
            current_ = start_ = base + QPointF(v[0], v[1]);
            path_.moveTo(current_);
            break;
        case 'L':
            if (!Numbers(v, 2))
                return false;
            LineTo(base + QPointF(v[0], v[1]));
            break;
        case 'H':
            if (!Numbers(v, 1))
                return false;
            // The other coordinate is kept: from (3,4), "h5" leads to (8,4) and "H5" to (5,4).
            LineTo(QPointF(rel ? current_.x() + v[0] : v[0], current_.y()));
            break;
        case 'V':
            if (!Numbers(v, 1))
                return false;
            LineTo(QPointF(current_.x(), rel ? current_.y() + v[0] : v[0]));
            break;
        case 'C':
            if (!Numbers(v, 6))
                return false;
            CubicTo(base + QPointF(v[0], v[1]), base + QPointF(v[2], v[3]), base + QPointF(v[4], v[5]));
            break;
        case 'S':
            if (!Numbers(v, 4))
                return false;
            // The first control point is the last one mirrored at the current point: at (10,0)
            // with the last control at (8,3) it is (12,-3).
            CubicTo(current_ * 2 - lastControl_, base + QPointF(v[0], v[1]), base + QPointF(v[2], v[3]));
            break;
        case 'Q':
            if (!Numbers(v, 4))
                return false;
            QuadTo(base + QPointF(v[0], v[1]), base + QPointF(v[2], v[3]));
            break;
        case 'T':
            if (!Numbers(v, 2))
                return false;
            QuadTo(current_ * 2 - lastControl_, base + QPointF(v[0], v[1]));
            break;
        case 'A': {
            bool large = false, sweep = false;
            // The order is fixed: two radii and the angle go to v[0] to v[2], then come the flags,
            // then the end point in v[3] and v[4].
            if (!Numbers(v, 3) || !Flag(large) || !Flag(sweep) || !Numbers(v + 3, 2))
                return false;
            ArcTo(v[0], v[1], v[2], large, sweep, base + QPointF(v[3], v[4]));
            break;
        }
        default:
            return false;
        }
        return true;
    }

    void LineTo(QPointF p) {
        Begin();
        path_.lineTo(p);
        // With the last control point on the current point, a smooth curve after a line mirrors it
        // onto itself and starts without a bend taken from earlier curves.
        current_ = lastControl_ = p;
    }
    void CubicTo(QPointF c1, QPointF c2, QPointF p) {
        Begin();
        path_.cubicTo(c1, c2, p);
        lastControl_ = c2;
        current_ = p;
    }
    void QuadTo(QPointF c, QPointF p) {
        Begin();
        path_.quadTo(c, p);
        lastControl_ = c;
        current_ = p;
    }
    // A drawing command before any move starts at the origin.
    void Begin() {
        if (path_.elementCount() == 0)
            path_.moveTo(current_);
    }

    // SVG's endpoint arc, turned into the centre form that Qt draws.
    void ArcTo(qreal rx, qreal ry, qreal angle, bool large, bool sweep, QPointF p) {
        rx = std::abs(rx);
        ry = std::abs(ry);
        // Radii near zero would be divided by below, so such an arc becomes a straight line.
        if (rx < 1e-9 || ry < 1e-9 || p == current_) {
            LineTo(p);
            return;
        }
        const qreal phi = qDegreesToRadians(angle);
        const qreal cosPhi = std::cos(phi), sinPhi = std::sin(phi);
        // Half the chord, turned into the ellipse's own axes: (x1, y1) is the start point seen
        // from the chord's middle.
        const QPointF d = (current_ - p) / 2;
        const qreal x1 = cosPhi * d.x() + sinPhi * d.y();
        const qreal y1 = -sinPhi * d.x() + cosPhi * d.y();
        // Above 1 the ellipse is too small to reach both ends, and both radii grow by the root.
        // Radii of 5 over a chord of 20 give 100 / 25 = 4, so they become 10.
        const qreal lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Rounding can take num just below zero after the radii have grown; the clamp keeps the
        // root from giving NaN.
        qreal coef = den > 0 ? std::sqrt(qMax<qreal>(0, num / den)) : 0;
        // Two ellipses pass through both ends, and the flags choose one. From (0,0) to (6,0) with
        // radii of 5, coef is 4/3: the centre is (3,4) when the flags differ and (3,-4) when they
        // are equal.
        if (large == sweep)
            coef = -coef;
        const qreal cx1 = coef * rx * y1 / ry;
        const qreal cy1 = -coef * ry * x1 / rx;
        const QPointF mid = (current_ + p) / 2;
        const QPointF centre(cosPhi * cx1 - sinPhi * cy1 + mid.x(), sinPhi * cx1 + cosPhi * cy1 + mid.y());
        const auto angleOf = [](qreal ux, qreal uy) { return qRadiansToDegrees(std::atan2(uy, ux)); };
        const qreal start = angleOf((x1 - cx1) / rx, (y1 - cy1) / ry);
        qreal span = angleOf((-x1 - cx1) / rx, (-y1 - cy1) / ry) - start;
        // The difference of two angles may go the wrong way round. From 170 to -170 degrees it is
        // -340, which a sweep turns into 20.
        if (sweep && span < 0)
            span += 360;
        else if (!sweep && span > 0)
            span -= 360;
        // Drawn unrotated around the origin, then turned and moved into place; Qt's angles turn the
        // other way round than the y-down ones here.
        QPainterPath arc;
        const QRectF box(-rx, -ry, 2 * rx, 2 * ry);
        arc.arcMoveTo(box, -start);
        arc.arcTo(box, -start, -span);
        QTransform t;
        // QTransform applies the later call to the points first, so they are rotated around the
        // origin and then moved.
        t.translate(centre.x(), centre.y());
        t.rotate(angle);
        Begin();
        const QPainterPath placed = t.map(arc);
        // Element 0 is the arc's own move; leaving it out joins the arc to the current subpath.
        for (int i = 1; i < placed.elementCount(); ++i) {
            const QPainterPath::Element e = placed.elementAt(i);
            if (e.type == QPainterPath::CurveToElement && i + 2 < placed.elementCount()) {
                path_.cubicTo(e, placed.elementAt(i + 1), placed.elementAt(i + 2));
                // A curve takes three elements: these two and the loop's own step.
                i += 2;
            } else {
                path_.lineTo(e);
            }
        }
        // The given end point is used, not the computed one, so rounding does not carry into later
        // relative segments.
        current_ = lastControl_ = p;
    }

    // Held by reference, so the text must outlive the reader.
    const QString& s_;
    qsizetype pos_ = 0;
    QPainterPath path_;
    QPointF current_, start_, lastControl_;
};

} // namespace

// error is written only on failure, so a caller that tests it should pass an empty string.
QPainterPath PathFromText(const QString& data, QString* error) {
    return PathTextReader(data).Read(error);
}

// Checks the count against the size before reading any point: 22 bytes admit two at most (4 + 2 *
// 9). The product is taken in 64 bits, so a huge count cannot overflow it.
QPainterPath PathFromPoints(const QByteArray& stream, QString* error) {
    QDataStream in(stream);
    in.setByteOrder(QDataStream::LittleEndian);
    // At the stream's default precision, reading a float would take eight bytes instead of four.
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    qint32 count = 0;
    in >> count;
    QPainterPath path;
    // Each point takes nine bytes: a count beyond what the stream holds is damage.
    if (in.status() != QDataStream::Ok || count < 0 || qint64(count) * 9 > stream.size() - 4) {
        if (error)
            *error = QStringLiteral("path points: a count of %1 in %2 bytes").arg(count).arg(stream.size());
        return path;
    }
    // Collects curve points until there are three; an incomplete group at the end adds no curve.
    std::vector<QPointF> curve;
    for (qint32 i = 0; i < count; ++i) {
        quint8 kind = 0;
        float x = 0, y = 0;
        in >> kind >> x >> y;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            if (error)
                *error = QStringLiteral("path points: point %1 is not a number").arg(i);
            return path;
        }
        const QPointF p(x, y);
        switch (kind) {
        case 0:
            path.moveTo(p);
            break;
        case 1:
            path.lineTo(p);
            break;
        case 2:
            curve.push_back(p);
            if (curve.size() == 3) {
                path.cubicTo(curve[0], curve[1], curve[2]);
                curve.clear();
            }
            break;
        case 3:
            // A closing point carries coordinates too; they are read to keep the stream in step
            // but not used.
            path.closeSubpath();
            break;
        default:
            if (error)
                *error = QStringLiteral("path points: point %1 has kind %2").arg(i).arg(kind);
            return path;
        }
    }
    return path;
}

QPainterPath PathOf(const classlib::TPersistent* pathData, QString* error) {
    // No path data gives an empty path and no error.
    if (!pathData)
        return {};
    const QString text = pathData->StrValue(QStringLiteral("Data"));
    if (!text.trimmed().isEmpty())
        return PathFromText(text, error);
    const QByteArray points = values::BinaryValue(pathData, QStringLiteral("Path"));
    return points.isEmpty() ? QPainterPath() : PathFromPoints(points, error);
}

} // namespace fmx

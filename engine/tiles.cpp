#include "engine/tiles.h"

#include "engine/formtext.h"

#include <cmath>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

const TileRow* FindTileRow(const Dialect& dialect, const QString& classText) {
    for (const TileRow& row : dialect.tileRows)
        if (classText == row.className)
            return &row;
    return nullptr;
}

QString ReplaceFirst(QString text, const QString& sought, const QString& replacement) {
    const qsizetype at = sought.isEmpty() ? -1 : text.indexOf(sought);
    if (at >= 0)
        text.replace(at, sought.size(), replacement);
    return text;
}

// "    Top = 50" with shift +34 -> "    Top = 84"; an empty line stays empty.
QString ShiftedPosition(const QString& line, const std::function<int(int)>& shift) {
    if (line.isEmpty())
        return line;
    const QString value = line.mid(line.indexOf(u'=') + 1).trimmed();
    return ReplaceFirst(line, value, QString::number(shift(StrToInt(value))));
}

struct TileValues {
    const TileRow& row;
    QString className, name, left, top, labelLeft, labelTop, labelWidth;
};

// One template line with its tokens filled in; count is the number of lines before it goes in.
QString FillTileLine(QLatin1StringView pattern, const TileValues& v, qsizetype count) {
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        if (pattern[i] != u'{') {
            out += QChar(pattern[i++]);
            continue;
        }
        const qsizetype close = pattern.indexOf(u'}', i);
        const QLatin1StringView token = pattern.sliced(i + 1, close - i - 1);
        i = close + 1;
        if (token == "C"_L1)
            out += v.className;
        else if (token == "A"_L1)
            out += v.row.abbreviation;
        else if (token == "K"_L1)
            out += v.row.colour;
        else if (token == "N"_L1)
            out += v.name;
        else if (token == "#"_L1)
            out += QString::number(count);
        else if (token == "W"_L1)
            out += v.labelWidth;
        else if (token == "L"_L1)
            out += v.left;
        else if (token == "T"_L1)
            out += v.top;
        else if (token == "LL"_L1)
            out += v.labelLeft;
        else if (token == "LT"_L1)
            out += v.labelTop;
    }
    return out;
}

// The values of a tile at the position lines left and top, its name label centred beneath it.
TileValues Values(const TileRow& row, const QString& className, const QString& name, const QString& left,
                  const QString& top, const TextWidthFn& textWidth) {
    const int width = int(std::nearbyint(textWidth(name))); // halves to the even number
    const QString labelTop = ShiftedPosition(top, [](int v) { return v + 34; });
    const QString labelLeft = ShiftedPosition(left, [&](int v) { return v + 17 - (width + 12) / 2; });
    return {row, className, name, left, top, labelLeft, labelTop, QString::number(width + 12)};
}

void AddTile(Lines& lines, int header, const TileRow& row, const Dialect& dialect,
             const TextWidthFn& textWidth) {
    const QString name = ObjectLineName(lines[size_t(header)].text);
    QString left = FindPropertyLine(lines, " Left "_L1, header + 1);
    QString top = FindPropertyLine(lines, " Top "_L1, header + 1);
    left = ReplaceFirst(left, u" Left "_s, QString(dialect.positionXKey));
    top = ReplaceFirst(top, u" Top "_s, QString(dialect.positionYKey));
    const TileValues values = Values(row, QString(row.className), name, left, top, textWidth);
    const bool popupMenu = row.className == "TPopupMenu"_L1;
    // Before the root's end line; a text that ends with this header gets the tile after it, so the
    // walk cannot meet the header again.
    const bool append = size_t(header) + 1 == lines.size();
    for (QLatin1StringView pattern : dialect.tileLines) {
        if (pattern.startsWith("{PM}"_L1)) {
            if (!popupMenu)
                continue;
            pattern = pattern.sliced(4);
        }
        const auto at = append ? lines.end() : lines.end() - 1;
        lines.insert(at, {FillTileLine(pattern, values, qsizetype(lines.size())), 0});
    }
}

} // namespace

QString TileNameLabelText(const Dialect& dialect, const QString& name, int left, int top,
                          const TextWidthFn& textWidth) {
    static constexpr TileRow kNoRow{};
    const auto line = [](QLatin1StringView key, int value) {
        return u"    "_s + QString(key).trimmed() + u" = "_s + QString::number(value);
    };
    const TileValues values = Values(kNoRow, QString(), name, line(dialect.positionXKey, left),
                                     line(dialect.positionYKey, top), textWidth);
    // The label is the last object the tile lines declare at the tile's own depth.
    qsizetype first = 0;
    for (qsizetype i = 0; i < qsizetype(dialect.tileLines.size()); ++i)
        if (dialect.tileLines[size_t(i)].startsWith("  Object "_L1))
            first = i;
    QStringList lines;
    for (qsizetype i = first; i < qsizetype(dialect.tileLines.size()); ++i)
        if (const QLatin1StringView pattern = dialect.tileLines[size_t(i)]; !pattern.startsWith("{PM}"_L1))
            lines.append(FillTileLine(pattern, values, 0));
    // Named after its component, so that it cannot meet the label of a tile the tile step made.
    if (!lines.isEmpty()) {
        const qsizetype colon = lines[0].indexOf(u':');
        lines[0] = u"  object HL_Label_"_s + name + lines[0].mid(colon);
    }
    return lines.join(u'\n');
}

double FixedWidthText(const QString& text) {
    return 6.0 * double(text.size());
}

QString TileClassText(const QString& header) {
    if (!header.contains(u':'))
        return header.trimmed();
    return HeaderClassText(header);
}

int StrToInt(const QString& text) {
    bool ok = false;
    int value = 0;
    QString digits = text.trimmed();
    const bool negative = digits.startsWith(u'-');
    if (negative || digits.startsWith(u'+'))
        digits.remove(0, 1);
    if (digits.startsWith(u'$'))
        value = digits.mid(1).toInt(&ok, 16);
    else if (digits.startsWith("0x"_L1, Qt::CaseInsensitive))
        value = digits.mid(2).toInt(&ok, 16);
    else if (!digits.isEmpty() && digits[0].isDigit())
        value = digits.toInt(&ok, 10);
    if (!ok)
        throw EConvertError(u"'"_s + text + u"' is not a valid integer value"_s);
    return negative ? -value : value;
}

void AddDesigntimeTiles(Lines& lines, const Dialect& dialect, const TextWidthFn& textWidth) {
    // Each new walk starts after the last tiled header, so one forward pass is the whole step.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!IsObjectLine(lines[i].text))
            continue;
        if (const TileRow* row = FindTileRow(dialect, TileClassText(lines[i].text))) {
            try {
                AddTile(lines, int(i), *row, dialect, textWidth);
            } catch (const EConvertError& e) { // named by the component's line in the file
                throw EConvertError(u"Line "_s + QString::number(lines[i].value + 1) + u": "_s + e.message());
            }
        }
    }
}

} // namespace engine

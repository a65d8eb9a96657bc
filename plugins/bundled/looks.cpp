#include "plugins/bundled/looks.h"

#include "classlib/textencoding.h"
#include "plugins/bundled/animation.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace bundled {

namespace {

using namespace Qt::Literals::StringLiterals;

// The bases a suffix row may change: a class that derives straight from one of them draws nothing
// of its own, so its name is the best hint of what it looks like.
const QStringList kGenericBases{u"TControl"_s,        u"TWinControl"_s,          u"TCustomControl"_s,
                                u"TGraphicControl"_s, u"TStyledControl"_s,       u"TPresentedControl"_s,
                                u"TTextControl"_s,    u"TPresentedTextControl"_s};

std::vector<QStringList> Rows(const std::vector<classlib::EmbeddedText>& tables) {
    std::vector<QStringList> rows;
    for (const classlib::EmbeddedText& table : tables) {
        const QStringList lines = QString::fromUtf8(table.text).split(u'\n');
        for (qsizetype i = 1; i < lines.size(); ++i)
            if (!lines[i].trimmed().isEmpty() && !lines[i].startsWith(u'#'))
                rows.push_back(lines[i].split(u'\t'));
    }
    return rows;
}

int Indent(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return n;
}

// One object of the text: its header, its own property lines (each with the lines its value
// continues on) and its nested objects.
struct Prop {
    QString key;
    QStringList lines;
};

struct Object {
    QString keyword, name, cls, rest; // "object", "Button1", "TButton", " [0]"
    int indent = 0;
    std::vector<Prop> props;
    std::vector<Object> children;
    QString end;

    QString Header() const {
        return QString(indent, u' ') + keyword + u' ' + (name.isEmpty() ? QString() : name + u": "_s) + cls +
               rest;
    }
    Prop* Find(const QString& key) {
        for (Prop& p : props)
            if (p.key.compare(key, Qt::CaseInsensitive) == 0)
                return &p;
        return nullptr;
    }
    // The value of a one-line property as written ("'Name'", "[hoVisible]", "12"); empty when absent.
    QString Value(const QString& key) {
        const Prop* p = Find(key);
        if (!p)
            return {};
        QString text = p->lines.join(u' ');
        const qsizetype eq = text.indexOf(u'=');
        return eq < 0 ? QString() : text.mid(eq + 1).trimmed();
    }
    void Set(const QString& key, const QString& value) {
        const QString line = QString(indent + 2, u' ') + key + u" = "_s + value;
        if (Prop* p = Find(key))
            p->lines = QStringList{line};
        else
            props.push_back({key, {line}});
    }
};

const QRegularExpression& HeaderPattern() {
    static const QRegularExpression header(
        u"^(object|inherited|inline) (?:([A-Za-z0-9_]+) *: *)?([A-Za-z0-9_.]+)(.*)$"_s);
    return header;
}

Object Parse(const QStringList& lines, qsizetype& i) {
    Object o;
    const QString& first = lines[i];
    o.indent = Indent(first);
    const auto m = HeaderPattern().match(QStringView(first).mid(o.indent));
    o.keyword = m.captured(1);
    o.name = m.captured(2);
    o.cls = m.captured(3);
    o.rest = m.captured(4);
    for (++i; i < lines.size();) {
        const QString& line = lines[i];
        const int ind = Indent(line);
        const QStringView body = QStringView(line).mid(ind);
        if (ind <= o.indent && body.startsWith(u"end"_s)) {
            o.end = line;
            ++i;
            return o;
        }
        if (ind == o.indent + 2 && HeaderPattern().match(body).hasMatch()) {
            o.children.push_back(Parse(lines, i));
            continue;
        }
        if (ind == o.indent + 2 || o.props.empty()) {
            const qsizetype eq = body.indexOf(u'=');
            o.props.push_back({eq < 0 ? QString() : body.left(eq).trimmed().toString(), {line}});
        } else {
            o.props.back().lines.append(line);
        }
        ++i;
    }
    o.end = QString(o.indent, u' ') + u"end"_s;
    return o;
}

void Write(const Object& o, QStringList& out) {
    out.append(o.Header());
    for (const Prop& p : o.props)
        out.append(p.lines);
    for (const Object& c : o.children)
        Write(c, out);
    out.append(o.end);
}

QString EncodeLiteral(const QString& text) {
    QString out;
    bool open = false;
    for (const QChar c : text) {
        if (c.unicode() >= 32 && c.unicode() < 127) {
            if (!open)
                out += u'\'';
            open = true;
            out += c == u'\'' ? u"''"_s : QString(c);
        } else {
            if (open)
                out += u'\'';
            open = false;
            out += u'#' + QString::number(c.unicode());
        }
    }
    if (open)
        out += u'\'';
    return out.isEmpty() ? u"''"_s : out;
}

// The value a property gives after its "=", all its lines joined.
QString WholeValue(const Prop& p) {
    QStringList parts;
    for (const QString& line : p.lines)
        parts.append(line.trimmed());
    QString text = parts.join(u' ');
    const qsizetype eq = text.indexOf(u'=');
    return eq < 0 ? QString() : text.mid(eq + 1).trimmed();
}

// The items of a collection property: each the value of key inside one item ("Caption = 'a'").
QStringList ItemValues(const Prop& p, const QString& key) {
    QStringList values;
    const QString lead = key + u" = "_s;
    for (const QString& line : p.lines.mid(1))
        if (const QString t = line.trimmed(); t.startsWith(lead, Qt::CaseInsensitive))
            values.append(t.mid(lead.size()));
    return values;
}

// An alpha colour ($AARRGGBB as FMX and Skia write it, "xFFA0A0A1") as a VCL colour ($00BBGGRR).
QString VclColor(const QString& alpha) {
    QString hex = alpha;
    if (hex.startsWith(u'x') || hex.startsWith(u'$'))
        hex = hex.mid(1);
    bool ok = false;
    const uint argb = hex.toUInt(&ok, 16);
    if (!ok || hex.size() != 8)
        return {};
    const uint r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return QString::number(r | (g << 8) | (b << 16));
}

// A number of the FMX and Skia style ("11.000000000000000000") as a whole one.
QString WholeNumber(const QString& value) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? QString::number(qRound(v)) : value;
}

QString Hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray Png(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The lines of a binary property as the form text writes them, 32 bytes a line.
QStringList BinaryLines(const QString& key, const QByteArray& bytes, int indent) {
    const QString hex = Hex(bytes);
    QStringList lines{QString(indent, u' ') + key + u" = {"_s};
    for (qsizetype at = 0; at < hex.size(); at += 64)
        lines.append(QString(indent + 2, u' ') + hex.mid(at, 64));
    lines.last() += u'}';
    return lines;
}

} // namespace

QImage SvgPicture(const QString& svg, int w, int h) {
    // A damaged size asks for no gigabytes: larger pictures are drawn at 4096 a side.
    constexpr int kMaxSide = 4096;
    w = std::min(w, kMaxSide);
    h = std::min(h, kMaxSide);
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid() || w <= 0 || h <= 0)
        return {};
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSizeF size = renderer.viewBoxF().size();
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        size = QSizeF(w, h);
    const QSizeF fitted = size.scaled(QSizeF(w, h), Qt::KeepAspectRatio);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF((w - fitted.width()) / 2, (h - fitted.height()) / 2), fitted));
    return image;
}

Looks::Looks(const std::vector<classlib::EmbeddedText>& looks, QLatin1StringView framework,
             const std::vector<classlib::EmbeddedText>& catalogue) {
    for (const QStringList& f : Rows(catalogue))
        if (f.size() >= 3) {
            const QString key = f[0].toLower();
            ancestor_.insert(key, f[1].trimmed());
            base_.insert(key, f[2].trimmed());
        }
    // class, frameworks, rule, key, value
    for (const QStringList& f : Rows(looks)) {
        if (f.size() < 3 || !f[1].split(u' ', Qt::SkipEmptyParts).contains(framework))
            continue;
        const QString pattern = f[0].trimmed();
        const QString key = pattern.toLower();
        // is: a link of the ancestry the catalogue lacks (an ancestor declared by a type alias)
        if (f[2].trimmed() == "is"_L1) {
            ancestor_.insert(key, f.value(4).trimmed());
            continue;
        }
        int at = exact_.value(key, -1);
        if (at < 0) {
            at = int(looks_.size());
            looks_.push_back({pattern, QString(), {}});
            exact_.insert(key, at);
            if (pattern.startsWith(u'*'))
                suffixes_.push_back(at);
        }
        const QString op = f[2].trimmed();
        if (op == "as"_L1)
            looks_[size_t(at)].standard = f.value(4).trimmed();
        else
            looks_[size_t(at)].rules.push_back({op, f.value(3).trimmed(), f.value(4).trimmed()});
    }
}

bool Looks::Inherits(const QString& className, const QString& ancestor) const {
    QString c = className;
    for (int depth = 0; depth < 64 && !c.isEmpty(); ++depth) {
        if (c.compare(ancestor, Qt::CaseInsensitive) == 0)
            return true;
        c = ancestor_.value(c.toLower());
    }
    return false;
}

const Looks::Look* Looks::For(const QString& className) const {
    QString c = className;
    for (int depth = 0; depth < 64 && !c.isEmpty(); ++depth) {
        const QString key = c.toLower();
        if (const auto it = exact_.constFind(key); it != exact_.constEnd())
            return &looks_[size_t(*it)];
        c = ancestor_.value(key);
    }
    // Only a class on a generic base goes by its name; one on a standard class is drawn as that.
    const QString base = base_.value(className.toLower());
    if (!kGenericBases.contains(base, Qt::CaseInsensitive))
        return nullptr;
    // The names of the class and its ancestors first, the row for any other ("*") last.
    const Look* any = nullptr;
    c = className;
    for (int depth = 0; depth < 64 && !c.isEmpty(); ++depth) {
        for (const int at : suffixes_) {
            const Look& look = looks_[size_t(at)];
            if (look.pattern.size() == 1)
                any = &look;
            else if (c.endsWith(QStringView(look.pattern).mid(1), Qt::CaseInsensitive))
                return &look;
        }
        c = ancestor_.value(c.toLower());
    }
    return any;
}

QString Looks::StandardOf(const QString& className) const {
    const Look* look = For(className);
    return look ? look->standard : QString();
}

namespace {

struct Applier {
    const Looks& looks;

    // Whether o's class is ancestor or derives from it.
    bool Is(const Object& o, const QString& ancestor) const { return looks.Inherits(o.cls, ancestor); }

    void Map(Object& o) const {
        if (const Looks::Look* look = looks.For(o.cls))
            for (const Looks::Rule& rule : look->rules)
                Apply(o, rule);
        for (Object& c : o.children)
            Map(c);
    }

    void Apply(Object& o, const Looks::Rule& r) const {
        using Op = void (Applier::*)(Object&, const Looks::Rule&) const;
        static const QHash<QString, Op> ops{
            {u"set"_s, &Applier::SetDefault},
            {u"force"_s, &Applier::Force},
            {u"rename"_s, &Applier::Rename},
            {u"itemkey"_s, &Applier::ItemKey},
            {u"lacks"_s, &Applier::Lacks},
            {u"item"_s, &Applier::Item},
            {u"page"_s, &Applier::Page},
            {u"drop"_s, &Applier::Drop},
            {u"collect"_s, &Applier::Collect},
            {u"activepage"_s, &Applier::ActivePage},
            {u"pagecaption"_s, &Applier::PageCaption},
            {u"join"_s, &Applier::Join},
            {u"copy"_s, &Applier::Copy},
            {u"pixelsize"_s, &Applier::PixelSize},
            {u"color"_s, &Applier::Color},
            {u"svg"_s, &Applier::Svg},
            {u"animated"_s, &Applier::Animated},
            {u"faint"_s, &Applier::Faint},
            {u"faintlabel"_s, &Applier::FaintLabel},
            {u"menu"_s, &Applier::Menu},
            {u"enum"_s, &Applier::Enum},
        };
        if (const Op op = ops.value(r.op))
            (this->*op)(o, r);
    }

    // set KEY VALUE: what the class shows without being told, unless the object says otherwise.
    void SetDefault(Object& o, const Looks::Rule& r) const {
        if (!o.Find(r.key))
            o.Set(r.key, r.value);
    }
    // force KEY VALUE: what the class shows whatever the object says (a panel that draws no caption).
    void Force(Object& o, const Looks::Rule& r) const { o.Set(r.key, r.value); }
    // rename KEY NEW: the object's own property under the standard class's name.
    void Rename(Object& o, const Looks::Rule& r) const {
        if (o.Find(r.value))
            return;
        if (Prop* p = o.Find(r.key)) {
            QString& first = p->lines[0];
            const int ind = Indent(first);
            first = first.left(ind) + r.value + first.mid(ind + r.key.size());
            p->key = r.value;
        }
    }
    // itemkey KEY NEW: inside the collections of the object, each item's property renamed.
    void ItemKey(Object& o, const Looks::Rule& r) const {
        const QString lead = r.key + u" = "_s;
        for (Prop& p : o.props)
            for (qsizetype k = 1; k < p.lines.size(); ++k)
                if (QString& line = p.lines[k]; QStringView(line).mid(Indent(line)).startsWith(lead)) {
                    const int ind = Indent(line);
                    line = line.left(ind) + r.value + line.mid(ind + r.key.size());
                }
    }
    // lacks KEY "FLAG LINE": the line set when the set property KEY does not hold FLAG.
    void Lacks(Object& o, const Looks::Rule& r) const {
        const QString flag = r.value.section(u' ', 0, 0);
        const QString line = r.value.section(u' ', 1);
        const Prop* p = o.Find(r.key);
        const QString value = p ? WholeValue(*p) : QString();
        if (value.contains(QRegularExpression(u"\\b"_s + QRegularExpression::escape(flag) + u"\\b"_s)))
            return;
        const qsizetype eq = line.indexOf(u'=');
        o.Set(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    // item ANCESTOR "CLASS; KEY = VALUE; ...": such nested objects become buttons of a bar (their
    // own nested objects, a sub-menu's items, go).
    void Item(Object& o, const Looks::Rule& r) const { Rebase(o, r, false); }
    // page ANCESTOR CLASS: such nested objects become pages, keeping what they hold.
    void Page(Object& o, const Looks::Rule& r) const { Rebase(o, r, true); }
    void Rebase(Object& o, const Looks::Rule& r, bool keepChildren) const {
        const QStringList parts = r.value.split(u';', Qt::SkipEmptyParts);
        for (Object& c : o.children) {
            if (!Is(c, r.key))
                continue;
            c.cls = parts.value(0).trimmed();
            for (const QString& extra : parts.mid(1)) {
                const qsizetype eq = extra.indexOf(u'=');
                c.Set(extra.left(eq).trimmed(), extra.mid(eq + 1).trimmed());
            }
            if (!keepChildren)
                c.children.clear();
        }
    }
    // menu ANCESTOR CLASS: such nested objects, and theirs in turn, become menu items (a sub-menu
    // keeps its items).
    void Menu(Object& o, const Looks::Rule& r) const {
        for (Object& c : o.children)
            if (Is(c, r.key)) {
                c.cls = r.value;
                Menu(c, r);
            }
    }
    // drop ANCESTOR: nested objects the standard class has no place for (a tab control's tab items).
    void Drop(Object& o, const Looks::Rule& r) const {
        std::erase_if(o.children, [&](const Object& c) { return Is(c, r.key); });
    }
    // collect ANCESTOR "COLLECTION KEY=FROM ...": such nested objects become the collection's items
    // (a status bar's panels from its label items).
    void Collect(Object& o, const Looks::Rule& r) const {
        const QStringList parts = r.value.split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return;
        QStringList lines{QString(o.indent + 2, u' ') + parts[0] + u" = <"_s};
        const QString in(o.indent + 4, u' ');
        int count = 0;
        for (Object& c : o.children) {
            if (!Is(c, r.key))
                continue;
            lines.append(in + u"item"_s);
            for (const QString& map : parts.mid(1)) {
                const QString to = map.section(u'=', 0, 0), from = map.section(u'=', 1);
                if (const QString v = c.Value(from); !v.isEmpty())
                    lines.append(in + u"  "_s + to + u" = "_s + v);
            }
            lines.append(in + u"end"_s);
            ++count;
        }
        Drop(o, r);
        if (count == 0)
            return;
        lines.last() += u'>';
        if (Prop* p = o.Find(parts[0]))
            p->lines = lines;
        else
            o.props.push_back({parts[0], lines});
    }
    // activepage KEY "ITEMS LINK": the page shown is the one whose LINK names the KEY-th nested
    // object of class ITEMS (a tab control's active tab item), else the KEY-th page.
    void ActivePage(Object& o, const Looks::Rule& r) const {
        bool ok = false;
        const int index = o.Value(r.key).toInt(&ok);
        if (!ok || index < 0)
            return;
        const QString items = r.value.section(u' ', 0, 0), link = r.value.section(u' ', 1, 1);
        int n = 0;
        for (Object& item : o.children) {
            if (!Is(item, items) || n++ != index)
                continue;
            for (Object& page : o.children)
                if (classlib::DecodeStringValue(page.Value(link)).compare(item.name, Qt::CaseInsensitive) ==
                        0 &&
                    !page.name.isEmpty()) {
                    o.Set(u"ActivePage"_s, page.name);
                    return;
                }
        }
    }
    // pagecaption LINK: a page without a caption takes that of the object its LINK names.
    void PageCaption(Object& o, const Looks::Rule& r) const {
        for (Object& page : o.children) {
            const QString linked = classlib::DecodeStringValue(page.Value(r.key));
            if (linked.isEmpty() || page.Find(u"Caption"_s))
                continue;
            for (Object& item : o.children)
                if (item.name.compare(linked, Qt::CaseInsensitive) == 0 && item.Find(u"Caption"_s))
                    page.Set(u"Caption"_s, item.Value(u"Caption"_s));
        }
    }
    // join COLLECTION "KEY TARGET": the items' KEY texts one after the other as TARGET (a Skia label's
    // words as its caption); KEY may name alternatives, "Text|Caption".
    void Join(Object& o, const Looks::Rule& r) const {
        const Prop* p = o.Find(r.key);
        if (!p)
            return;
        QString text;
        for (const QString& key : r.value.section(u' ', 0, 0).split(u'|'))
            for (const QString& v : ItemValues(*p, key))
                text += classlib::DecodeStringValue(v);
        if (!text.isEmpty())
            o.Set(r.value.section(u' ', 1, 1), EncodeLiteral(text));
    }
    // copy KEY TARGET: the value under the standard class's name, as a whole number.
    void Copy(Object& o, const Looks::Rule& r) const {
        if (const QString v = o.Value(r.key); !v.isEmpty() && !o.Find(r.value))
            o.Set(r.value, WholeNumber(v));
    }
    // pixelsize KEY DEFAULT: a font size in pixels (Skia's; DEFAULT when the object gives none) as
    // the VCL font's Height, whose negative value is the size of the letters in pixels.
    void PixelSize(Object& o, const Looks::Rule& r) const {
        if (o.Find(u"Font.Height"_s) || o.Find(u"Font.Size"_s))
            return;
        const QString v = o.Value(r.key);
        const double pixels = (v.isEmpty() ? r.value : v).toDouble();
        if (pixels >= 1 && pixels <= 1000)
            o.Set(u"Font.Height"_s, QString::number(-qRound(pixels)));
    }
    // color KEY TARGET: an alpha colour as a VCL colour.
    void Color(Object& o, const Looks::Rule& r) const {
        if (const QString v = VclColor(o.Value(r.key)); !v.isEmpty() && !o.Find(r.value))
            o.Set(r.value, v);
    }
    // faintlabel COLOR: the same for a class library whose containers have no caption (FMX): a label
    // in that colour across the control names its class.
    void FaintLabel(Object& o, const Looks::Rule& r) const {
        if (!o.children.empty() || !o.Find(u"Size.Width"_s))
            return;
        Object label;
        label.keyword = u"object"_s;
        label.cls = u"TLabel"_s;
        label.indent = o.indent + 2;
        label.end = QString(label.indent, u' ') + u"end"_s;
        label.Set(u"Align"_s, u"Client"_s);
        label.Set(u"StyledSettings"_s, u"[Family, Size, Style]"_s);
        label.Set(u"TextSettings.FontColor"_s, r.value);
        label.Set(u"TextSettings.HorzAlign"_s, u"Center"_s);
        label.Set(u"Text"_s, EncodeLiteral(o.cls));
        o.children.push_back(std::move(label));
    }
    // enum KEY "TARGET FROM=TO ...": an enumeration's value under the standard class's name and
    // values (a Skia label's alignment as a label's).
    void Enum(Object& o, const Looks::Rule& r) const {
        const QStringList parts = r.value.split(u' ', Qt::SkipEmptyParts);
        const QString v = o.Value(r.key);
        for (const QString& map : parts.mid(1))
            if (!v.isEmpty() && map.section(u'=', 0, 0).compare(v, Qt::CaseInsensitive) == 0 &&
                !parts.isEmpty() && !o.Find(parts[0]))
                o.Set(parts[0], map.section(u'=', 1));
    }
    // svg KEY TARGET: the SVG text drawn at the object's size into the standard image's picture
    // (VCL "Picture.Data", FMX "MultiResBitmap").
    void Svg(Object& o, const Looks::Rule& r) const {
        if (const Prop* p = o.Find(r.key)) {
            const QSize size = PictureSize(o, r.value);
            Picture(o, r.value,
                    SvgPicture(classlib::DecodeStringValue(WholeValue(*p)), size.width(), size.height()));
        }
    }
    // animated KEY TARGET: the first frame of the animation the binary property holds (Lottie,
    // GIF, WebP, ...), as an animated image shows it before it plays, into the picture as svg does.
    void Animated(Object& o, const Looks::Rule& r) const {
        if (const Prop* p = o.Find(r.key); p && !o.Find(r.value)) {
            QString hex = WholeValue(*p);
            hex.remove(u'{').remove(u'}').remove(u' ');
            Picture(o, r.value, FirstFrame(QByteArray::fromHex(hex.toLatin1()), PictureSize(o, r.value)));
        }
    }
    // The object's size, 50 x 50 when it gives none.
    static QSize PictureSize(Object& o, const QString& target) {
        const bool fmx = target == "MultiResBitmap"_L1;
        const int w = WholeNumber(o.Value(fmx ? u"Size.Width"_s : u"Width"_s)).toInt();
        const int h = WholeNumber(o.Value(fmx ? u"Size.Height"_s : u"Height"_s)).toInt();
        return {w > 0 ? w : 50, h > 0 ? h : 50};
    }
    // The picture as the standard image's property target holds it: VCL's Picture.Data with its
    // class name, FMX's MultiResBitmap item.
    static void Picture(Object& o, const QString& target, const QImage& picture) {
        if (picture.isNull())
            return;
        const QByteArray png = Png(picture);
        if (target == "MultiResBitmap"_L1) {
            const QString in(o.indent + 4, u' ');
            QStringList lines{QString(o.indent + 2, u' ') + u"MultiResBitmap = <"_s, in + u"item"_s,
                              in + u"  Width = "_s + QString::number(picture.width()),
                              in + u"  Height = "_s + QString::number(picture.height())};
            lines += BinaryLines(u"PNG"_s, png, o.indent + 6);
            lines.append(in + u"end>"_s);
            o.props.push_back({target, lines});
        } else {
            const QByteArray data = QByteArray(1, char(9)) + "TPngImage" + png;
            o.props.push_back({target, BinaryLines(target, data, o.indent + 2)});
        }
    }
    // faint COLOR: a control with nothing of its own to show (no caption, no nested objects) names
    // its class in that colour, as a designer shows such a control.
    void Faint(Object& o, const Looks::Rule& r) const {
        if (!o.children.empty() || o.Find(u"Caption"_s) || !o.Find(u"Width"_s))
            return;
        o.Set(u"Caption"_s, EncodeLiteral(o.cls));
        if (!r.value.isEmpty())
            o.Set(u"Font.Color"_s, r.value);
    }
};

} // namespace

QByteArray Looks::Apply(const QByteArray& text) const {
    QStringList lines = classlib::DecodeAnsi(text).split(u"\r\n"_s);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A block of a deeply nested object keeps some indentation: its header's is the object's.
    if (lines.isEmpty() || !HeaderPattern().match(QStringView(lines[0]).mid(Indent(lines[0]))).hasMatch())
        return text;
    qsizetype i = 0;
    Object root = Parse(lines, i);
    Applier{*this}.Map(root);
    QStringList out;
    Write(root, out);
    return classlib::EncodeAnsi(out.join(u"\r\n"_s) + u"\r\n"_s);
}

} // namespace bundled

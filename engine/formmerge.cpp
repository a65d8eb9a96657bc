#include "engine/formmerge.h"

#include "engine/formtext.h"
#include "engine/valuelines.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// Deeper than any real chain of ancestors and frames; a longer one is taken for a cycle.
constexpr int kMaxLevels = 32;
// Nesting beyond this is read as lines of the object around it, so that no text runs the stack dry.
constexpr int kMaxDepth = 1000;

// One object of a form text: the merge needs the objects by name, so it reads them as a tree; the
// text pipeline after it works on lines again.
struct Node {
    TextLine header;               // the line as read (its value says where it came from)
    QString keyword;               // "object", "inherited" or "inline"
    QString name, cls;             // "Button1", "TButton"; an unnamed object has no name
    int position = -1;             // "[2]" behind the class: the child's place among its siblings
    bool composed = false;         // the header is written anew from keyword, name and class
    std::vector<Lines> properties; // each with the lines its value continues on, indentation relative
    std::vector<Node> children;
    TextLine end{u"end"_s, 0};
};

const QString& TextAt(const Lines& lines, int index) {
    return lines[size_t(index)].text;
}

bool IsEnd(const QString& line) {
    return line.trimmed() == "end"_L1;
}

void ReadHeader(Node& node) {
    const QString line = node.header.text.trimmed();
    node.keyword = line.section(u' ', 0, 0);
    node.name = HeaderName(node.header.text);
    if (!node.header.text.contains(u':'))
        node.name.clear();
    node.cls = HeaderClassText(node.header.text);
    const qsizetype open = line.indexOf(u'[', line.indexOf(u':'));
    const qsizetype close = open < 0 ? -1 : line.indexOf(u']', open);
    if (close > open + 1) {
        bool ok = false;
        const int position = line.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
        if (ok && position >= 0)
            node.position = position;
    }
}

// Reads the object whose header is lines[i]; returns the index after its end line.
int Parse(const Lines& lines, int i, Node& node, int depth) {
    const int count = int(lines.size());
    node.header = lines[size_t(i)];
    ReadHeader(node);
    const int relative = LeadingBlanks(node.header.text) + 2;
    for (++i; i < count;) {
        const QString& text = lines[size_t(i)].text;
        if (IsEnd(text)) {
            node.end = lines[size_t(i)];
            return i + 1;
        }
        if (IsComponentHeader(text) && depth < kMaxDepth) {
            node.children.emplace_back();
            i = Parse(lines, i, node.children.back(), depth + 1);
            continue;
        }
        const int end = ValueEnd(lines, count, i, TextAt);
        Lines property;
        for (; i < end; ++i) {
            const TextLine& line = lines[size_t(i)];
            property.push_back({line.text.mid(std::min(relative, LeadingBlanks(line.text))), line.value});
        }
        node.properties.push_back(std::move(property));
    }
    return count;
}

void Write(const Node& node, int depth, Lines& out) {
    const QString indent(depth * 2, u' ');
    if (node.composed)
        out.push_back(
            {indent + node.keyword + u' ' + (node.name.isEmpty() ? node.cls : node.name + u": "_s + node.cls),
             node.header.value});
    else
        out.push_back({indent + node.header.text.trimmed(), node.header.value});
    const QString inner(depth * 2 + 2, u' ');
    for (const Lines& property : node.properties)
        for (const TextLine& line : property)
            out.push_back({line.text.isEmpty() ? QString() : inner + line.text, line.value});
    for (const Node& child : node.children)
        Write(child, depth + 1, out);
    out.push_back({indent + u"end"_s, node.end.value});
}

QString Key(const Lines& property) {
    return property.empty() ? QString() : PropertyKey(property.front().text);
}

int FindChild(const std::vector<Node>& children, const QString& name) {
    for (size_t i = 0; i < children.size(); ++i)
        if (!name.isEmpty() && children[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void PlaceChild(std::vector<Node>& children, Node child, int position) {
    if (position < 0 || position >= int(children.size()))
        children.push_back(std::move(child));
    else
        children.insert(children.begin() + position, std::move(child));
}

class Merger {
public:
    Merger(const PartLookup& lookup, std::vector<UnresolvedPart>& unresolved)
        : lookup_(lookup), unresolved_(unresolved) {}

    // A whole form text: its root with its ancestor's text under it, its frames taken whole.
    Node Root(const Lines& text) {
        Node root;
        Parse(text, 0, root, 0);
        if (root.keyword != "inherited"_L1) {
            ResolveFrames(root);
            return root;
        }
        PartQuery query{PartKind::Ancestor, root.cls, root.header.value, {}, {}};
        query.namesChanged = DeclaredNames(text, true);
        query.namesAll = DeclaredNames(text, false);
        std::optional<Node> ancestor = Take(query, root.name);
        if (!ancestor) {
            ResolveFrames(root);
            return root;
        }
        Node merged = std::move(*ancestor);
        merged.header = root.header; // the descendant's root line stays as it is
        merged.composed = false;
        Apply(merged, root);
        return merged;
    }

private:
    // The text the lookup finds for query, merged itself; nothing when it is not found or would
    // include itself.
    std::optional<Node> Take(const PartQuery& query, const QString& objectName) {
        const QString key =
            (query.kind == PartKind::Ancestor ? u"a:"_s : u"f:"_s) + query.className.toLower();
        const bool cycle = stack_.contains(key) || stack_.size() >= kMaxLevels;
        std::optional<FoundPart> found = cycle ? std::nullopt : lookup_(query);
        if (!found || found->text.empty()) {
            unresolved_.push_back({query.kind, query.className, objectName, query.origin, cycle});
            return std::nullopt;
        }
        stack_.append(key);
        Node node = Root(found->text);
        stack_.removeLast();
        return node;
    }

    // An "inline" object: the frame's own text, as an object of the frame class, with the changes
    // the inline object makes. Nothing when the frame's text is not found.
    std::optional<Node> Frame(const Node& placed) {
        std::optional<Node> frame =
            Take({PartKind::Frame, placed.cls, placed.header.value, {}, {}}, placed.name);
        if (!frame)
            return std::nullopt;
        frame->header = placed.header;
        frame->keyword = u"object"_s;
        frame->name = placed.name;
        frame->cls = QString(kMergedFrameClass);
        frame->composed = true;
        Apply(*frame, placed);
        return frame;
    }

    // The frames placed anywhere inside node, taken whole.
    void ResolveFrames(Node& node) {
        for (Node& child : node.children) {
            if (child.keyword == "inline"_L1) {
                if (std::optional<Node> frame = Frame(child))
                    child = std::move(*frame);
                continue;
            }
            ResolveFrames(child);
        }
    }

    // The descendant's object changes base, the ancestor's object of the same name.
    void Apply(Node& base, const Node& changes) {
        base.end = changes.end;
        for (const Lines& property : changes.properties) {
            const QString key = Key(property);
            auto same = std::find_if(base.properties.begin(), base.properties.end(),
                                     [&](const Lines& p) { return !key.isEmpty() && Key(p) == key; });
            if (same != base.properties.end())
                *same = property; // a list, a collection or binary data goes whole
            else
                base.properties.push_back(property);
        }
        for (const Node& child : changes.children) {
            if (child.keyword == "inherited"_L1) {
                const int at = FindChild(base.children, child.name);
                if (at < 0) { // the ancestor lacks it: it stays a placeholder
                    PlaceChild(base.children, child, child.position);
                    continue;
                }
                Node merged = std::move(base.children[size_t(at)]);
                base.children.erase(base.children.begin() + at);
                Apply(merged, child);
                merged.header = child.header;
                merged.keyword = u"object"_s;
                if (!merged.composed || merged.cls != kMergedFrameClass)
                    merged.cls = child.cls;
                merged.composed = true;
                PlaceChild(base.children, std::move(merged), child.position >= 0 ? child.position : at);
                continue;
            }
            Node added = child;
            if (added.keyword == "inline"_L1) {
                if (std::optional<Node> frame = Frame(added))
                    added = std::move(*frame);
            } else {
                ResolveFrames(added);
            }
            if (added.position >= 0 && added.keyword == "object"_L1)
                added.composed = true; // the position goes from the header
            PlaceChild(base.children, std::move(added), child.position);
        }
    }

    const PartLookup& lookup_;
    std::vector<UnresolvedPart>& unresolved_;
    QStringList stack_; // the parts being merged, outermost first: "a:tform2", "f:tframe1"
};

bool IsMergedFrame(const Node& node) {
    return node.composed && node.cls == kMergedFrameClass;
}

// The names of the objects below node, frames' insides excepted, folded.
void CollectOwnNames(const Node& node, QSet<QString>& names) {
    for (const Node& child : node.children) {
        if (!child.name.isEmpty())
            names.insert(child.name.toLower());
        if (!IsMergedFrame(child))
            CollectOwnNames(child, names);
    }
}

// Renames inside one frame what the names taken already hold: "LblCaption" -> "Frame1_LblCaption".
void RenameInside(Node& node, const QString& prefix, QSet<QString>& taken, QHash<QString, QString>& renamed) {
    for (Node& child : node.children) {
        if (!child.name.isEmpty()) {
            if (taken.contains(child.name.toLower())) {
                QString name = prefix + u'_' + child.name;
                for (int n = 2; taken.contains(name.toLower()); ++n)
                    name = prefix + u'_' + child.name + QString::number(n);
                renamed.insert(child.name.toLower(), name);
                child.name = name;
                child.composed = true;
            }
            taken.insert(child.name.toLower());
        }
        RenameInside(child, prefix, taken, renamed);
    }
}

// References inside a frame ("FocusControl = LblCaption") follow its renamed objects.
void FollowRenames(Node& node, const QHash<QString, QString>& renamed) {
    for (Lines& property : node.properties) {
        QString& line = property.front().text;
        const qsizetype equals = line.indexOf(u'=');
        if (property.size() != 1 || equals < 0)
            continue;
        const auto it = renamed.find(line.mid(equals + 1).trimmed().toLower());
        if (it != renamed.end())
            line = line.left(equals + 1) + u' ' + *it;
    }
    for (Node& child : node.children)
        FollowRenames(child, renamed);
}

// The created form owns a frame's objects as its own, so names must be unique across the form: an
// object of a frame that shares a name with one outside it (two frames of one class, a frame's
// label and the form's) is renamed after its frame.
void SeparateFrameNames(Node& node, QSet<QString>& taken) {
    for (Node& child : node.children) {
        if (!IsMergedFrame(child)) {
            SeparateFrameNames(child, taken);
            continue;
        }
        QHash<QString, QString> renamed;
        RenameInside(child, child.name, taken, renamed);
        if (!renamed.isEmpty())
            FollowRenames(child, renamed);
    }
}

// The objects below the root, as (keyword, name, class), without those inside inline frames.
template <typename Visit> void ForEachDeclared(const Lines& text, Visit visit) {
    int insideInline = -1; // the indentation of the inline object being passed over
    for (size_t i = 1; i < text.size(); ++i) {
        const QString& line = text[i].text;
        const int indent = LeadingBlanks(line);
        if (insideInline >= 0) {
            if (indent <= insideInline && IsEnd(line))
                insideInline = -1;
            continue;
        }
        if (!IsComponentHeader(line))
            continue;
        visit(line);
        if (IsInlineLine(line))
            insideInline = indent;
    }
}

} // namespace

Lines MergeInheritance(const Lines& text, const PartLookup& lookup, std::vector<UnresolvedPart>& unresolved) {
    if (text.empty() || !HasInheritedParts(text))
        return text;
    Merger merger(lookup, unresolved);
    Node root = merger.Root(text);
    QSet<QString> taken;
    CollectOwnNames(root, taken);
    SeparateFrameNames(root, taken);
    Lines out;
    out.reserve(text.size());
    Write(root, 0, out);
    return out;
}

bool HasInheritedParts(const Lines& text) {
    if (!text.empty() && text.front().text.startsWith("inherited "_L1))
        return true;
    return std::any_of(text.begin(), text.end(),
                       [](const TextLine& l) { return IsInheritedLine(l.text) || IsInlineLine(l.text); });
}

QStringList RemainingInheritedParts(const Lines& text) {
    QStringList parts;
    const QString rootClass = text.empty() ? QString() : HeaderClassText(u' ' + text.front().text.trimmed());
    ForEachDeclared(text, [&](const QString& line) {
        QString part;
        if (IsInlineLine(line))
            part = HeaderClassText(line);
        else if (IsInheritedLine(line))
            part = u"Vorfahr von "_s + rootClass; // an inherited child is its form's ancestor's
        if (!part.isEmpty() && !parts.contains(part))
            parts.append(part);
    });
    return parts;
}

QStringList DeclaredNames(const Lines& text, bool changedOnly) {
    QStringList names;
    ForEachDeclared(text, [&](const QString& line) {
        if ((!changedOnly || IsInheritedLine(line)) && line.contains(u':'))
            names.append(HeaderName(line));
    });
    return names;
}

QHash<QString, QString> DeclaredClasses(const Lines& text, bool changedOnly) {
    QHash<QString, QString> classes;
    ForEachDeclared(text, [&](const QString& line) {
        if ((!changedOnly || IsInheritedLine(line)) && line.contains(u':'))
            classes.insert(HeaderName(line).toLower(), HeaderClassText(line));
    });
    return classes;
}

} // namespace engine

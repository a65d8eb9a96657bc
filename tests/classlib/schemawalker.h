#pragma once
// A walk over the text of a form that resolves every property line of an object of a known class (or
// of the root) against a schema, and reports what does not resolve: unknown properties, identifiers
// that are no value of the property's type, values of several lines that are no collection.

#include "classlib/schema.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <vector>

namespace schematest {

using namespace classlib;

// The classes a walk checks: the known class of a name (null for a class it does not check) and the
// classes the root object may be.
struct WalkedClasses {
    std::function<const TClassInfo*(const QString&)> known;
    std::vector<const TClassInfo*> roots;
};

// A property name, possibly dotted (Font.Style, Title.Font.Color), resolved from a class: every step
// but the last must lead to a sub-object.
inline const TPropInfo* ResolveProp(const TClassInfo* cls, const QString& dotted) {
    const QStringList steps = dotted.split(QLatin1Char('.'));
    const TPropInfo* prop = nullptr;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        if (!cls)
            return nullptr;
        prop = cls->FindProp(steps[i]);
        if (!prop)
            return nullptr;
        if (i + 1 == steps.size())
            break;
        cls = prop->type->classInfo;
        if (!cls || !(cls->role == TClassRole::Persistent || cls->role == TClassRole::Strings ||
                      cls->role == TClassRole::Collection || prop->subComponent))
            return nullptr;
    }
    return prop;
}

inline bool IsIdentifier(const QString& text) {
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(text).hasMatch();
}

// What is wrong with a one-line value of a resolved property; empty when nothing is.
inline QString CheckValue(const TTypeInfo* type, const QString& value) {
    switch (type->kind) {
    case TTypeKind::Enumeration:
        return type->IdentOrdinal(value) >= 0 ? QString()
                                              : QStringLiteral("not an identifier of ") + type->name;
    case TTypeKind::Set: {
        if (!value.startsWith(QLatin1Char('[')) || !value.endsWith(QLatin1Char(']')))
            return QStringLiteral("not a set");
        for (const QString& element :
             value.mid(1, value.size() - 2).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (type->elementType->IdentOrdinal(element.trimmed()) < 0)
                return QStringLiteral("%1 is not an identifier of %2")
                    .arg(element.trimmed(), type->elementType->name);
        return {};
    }
    case TTypeKind::Integer:
    case TTypeKind::Int64: {
        qint64 constant = 0;
        if (IsIdentifier(value) && !type->ConstantValue(value, constant))
            return QStringLiteral("not a constant of ") + type->name;
        return {};
    }
    case TTypeKind::Boolean:
        return value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                       value.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0
                   ? QString()
                   : QStringLiteral("not a Boolean");
    default:
        return {};
    }
}

// Change of nesting depth of round brackets in one line of a list value, outside quoted strings.
inline int BracketBalance(const QString& line) {
    int depth = 0;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('('))
            ++depth;
        else if (!quoted && c == QLatin1Char(')'))
            --depth;
    }
    return depth;
}

inline bool EndsOutsideQuotesWith(const QString& line, QChar last) {
    bool quoted = false;
    for (const QChar c : line)
        if (c == QLatin1Char('\''))
            quoted = !quoted;
    return !quoted && line.endsWith(last);
}

// Walks the text of one form: tracks the objects and collection items, resolves every property line
// of an object of a known class (or of the root) and reports what does not resolve.
class FormWalker {
public:
    FormWalker(const WalkedClasses& classes, QString name, QStringList* problems)
        : classes_(classes), name_(std::move(name)), problems_(problems) {}

    // Property lines that resolved against a checked class so far.
    int Resolved() const { return resolved_; }

    void Walk(const QStringList& lines) {
        static const QRegularExpression header(QStringLiteral("^(object|inherited|inline)\\s+([^=]+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression property(QStringLiteral("^([A-Za-z_][A-Za-z0-9_.]*)\\s*=\\s*(.*)$"));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString line = lines[i].trimmed();
            const int lineNo = int(i) + 1;
            if (line.isEmpty())
                continue;
            const bool inCollection = !stack_.empty() && stack_.back().kind == Frame::Collection;
            if (inCollection && line.compare(QLatin1String("item"), Qt::CaseInsensitive) == 0) {
                stack_.push_back({Frame::Item, stack_.back().classes, false});
                continue;
            }
            if (line.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0) {
                if (!stack_.empty())
                    stack_.pop_back();
                continue;
            }
            if (line.compare(QLatin1String("end>"), Qt::CaseInsensitive) == 0 ||
                (inCollection && line == QLatin1String(">"))) {
                if (!stack_.empty() && stack_.back().kind == Frame::Item)
                    stack_.pop_back();
                if (!stack_.empty())
                    stack_.pop_back();
                continue;
            }
            if (const auto m = header.match(line); m.hasMatch()) {
                OpenObject(m.captured(2));
                continue;
            }
            const auto m = property.match(line);
            if (!m.hasMatch()) {
                problems_->append(
                    QStringLiteral("unreadable line '%1' (%2:%3)").arg(line, name_).arg(lineNo));
                continue;
            }
            QString value = m.captured(2).trimmed();
            const qsizetype start = i;
            i = SkipMultiLineValue(lines, i, value);
            Property(m.captured(1), value, i == start, lineNo);
        }
    }

private:
    struct Frame {
        enum Kind { Object, Collection, Item } kind;
        std::vector<const TClassInfo*> classes; // candidates a property may belong to; none: not checked
        bool root;
    };

    void OpenObject(QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\[\\d*\\]\\s*$")));
        const QString className = text.section(QLatin1Char(':'), -1).trimmed();
        Frame frame{Frame::Object, {}, stack_.empty()};
        if (frame.root) {
            frame.classes = classes_.roots;
        } else if (stack_.back().kind == Frame::Object && !stack_.back().classes.empty()) {
            if (const TClassInfo* cls = classes_.known(className))
                frame.classes.push_back(cls);
        }
        stack_.push_back(std::move(frame));
    }

    // Moves past the further lines of a list, binary data, set or string continued with "+"; value
    // becomes the whole text of a set. Returns the index of the value's last line.
    static qsizetype SkipMultiLineValue(const QStringList& lines, qsizetype i, QString& value) {
        if (value.startsWith(QLatin1Char('('))) {
            for (int depth = BracketBalance(value); depth > 0 && i + 1 < lines.size();)
                depth += BracketBalance(lines[++i]);
        } else if (value.startsWith(QLatin1Char('{'))) {
            while (!lines[i].trimmed().endsWith(QLatin1Char('}')) && i + 1 < lines.size())
                ++i;
        } else if (value.startsWith(QLatin1Char('['))) {
            while (!lines[i].trimmed().endsWith(QLatin1Char(']')) && i + 1 < lines.size())
                value += QLatin1Char(' ') + lines[++i].trimmed();
        } else if (value.isEmpty() || EndsOutsideQuotesWith(value, QLatin1Char('+'))) {
            ++i;
            while (i + 1 < lines.size() && EndsOutsideQuotesWith(lines[i].trimmed(), QLatin1Char('+')))
                ++i;
        }
        return i;
    }

    void Property(const QString& name, const QString& value, bool oneLine, int lineNo) {
        const Frame* frame = stack_.empty() ? nullptr : &stack_.back();
        const TPropInfo* prop = nullptr;
        const TClassInfo* owner = nullptr;
        if (frame)
            for (const TClassInfo* cls : frame->classes)
                if ((prop = ResolveProp(cls, name))) {
                    owner = cls;
                    break;
                }
        const bool checked = frame && !frame->classes.empty();
        if (checked && prop)
            ++resolved_;
        if (checked && !prop) {
            problems_->append(
                QStringLiteral("%1.%2 (%3:%4)")
                    .arg(frame->root ? QStringLiteral("<root>") : frame->classes.front()->name, name, name_)
                    .arg(lineNo));
        } else if (prop && oneLine && !value.startsWith(QLatin1Char('<'))) {
            const QString wrong = CheckValue(prop->type, value);
            if (!wrong.isEmpty())
                problems_->append(QStringLiteral("%1.%2 = %3: %4 (%5:%6)")
                                      .arg(owner->name, name, value, wrong, name_)
                                      .arg(lineNo));
        }
        if (value == QLatin1String("<")) {
            std::vector<const TClassInfo*> items;
            if (prop && prop->type->classInfo && prop->type->classInfo->itemClass)
                items.push_back(prop->type->classInfo->itemClass);
            else if (checked && prop)
                problems_->append(QStringLiteral("%1.%2 is no collection (%3:%4)")
                                      .arg(owner->name, name, name_)
                                      .arg(lineNo));
            stack_.push_back({Frame::Collection, items, false});
        }
    }

    const WalkedClasses& classes_;
    QString name_;
    QStringList* problems_;
    int resolved_ = 0;
    std::vector<Frame> stack_;
};

} // namespace schematest

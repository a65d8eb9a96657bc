// The VCL schema: it loads, declares every known class, and knows every property and identifier that
// the text forms of the corpus use on objects of those classes.

#include "classlib/schema.h"
#include "classlib/vcl/vclschema.h"
#include "engine/knownclasses.h"
#include "support/texthelpers.h"
#include "tests/testsupport/corpus.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace classlib;

namespace {

// The root of a form text is a form, a frame or a module of its own class.
const char* const kRootClasses[] = {"TForm",    "TFrame",     "TDataModule",
                                    "TService", "TWebModule", "TAndroidService"};

const TSchema& VclSchema() {
    static const TSchema* schema = [] {
        auto* s = new TSchema;
        vcl::AddVclSchema(*s);
        return s;
    }();
    return *schema;
}

// The classes a VCL form may create by name: the engine's known-class table.
const TClassInfo* KnownClass(const QString& name) {
    static const QSet<QString> known = [] {
        QSet<QString> names;
        for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::VclDialect()))
            names.insert(support::AsciiLower(row.className));
        return names;
    }();
    return known.contains(support::AsciiLower(name)) ? VclSchema().FindClass(name) : nullptr;
}

// A property name, possibly dotted (Font.Style, Title.Font.Color), resolved from a class: every step
// but the last must lead to a sub-object.
const TPropInfo* ResolveProp(const TClassInfo* cls, const QString& dotted) {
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

bool IsIdentifier(const QString& text) {
    static const QRegularExpression ident(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return ident.match(text).hasMatch();
}

// What is wrong with a one-line value of a resolved property; empty when nothing is.
QString CheckValue(const TTypeInfo* type, const QString& value) {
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
int BracketBalance(const QString& line) {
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

bool EndsOutsideQuotesWith(const QString& line, QChar last) {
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
    FormWalker(QString name, QStringList* problems) : name_(std::move(name)), problems_(problems) {}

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
            for (const char* root : kRootClasses)
                frame.classes.push_back(VclSchema().FindClass(QString::fromLatin1(root)));
        } else if (stack_.back().kind == Frame::Object && !stack_.back().classes.empty()) {
            if (const TClassInfo* cls = KnownClass(className))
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

    QString name_;
    QStringList* problems_;
    std::vector<Frame> stack_;
};

// Findings the corpus is known to contain, one per line: the finding up to " (file:line)", a tab, the
// reason. "#" starts a comment line.
QHash<QString, QString> Expectations() {
    QHash<QString, QString> expected;
    QFile file(testsupport::SourceDir() + QStringLiteral("/tests/classlib/vcl/vclschema_expected.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return expected;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        expected.insert(line.section(QLatin1Char('\t'), 0, 0).trimmed(), line.section(QLatin1Char('\t'), 1));
    }
    return expected;
}

} // namespace

TEST(VclSchema, DeclaresEveryKnownClassAsAComponent) {
    const TSchema& schema = VclSchema();
    for (const engine::KnownClassRow& row : engine::KnownClassTable(engine::VclDialect())) {
        const TClassInfo* cls = schema.FindClass(row.className);
        ASSERT_NE(cls, nullptr) << row.className.data();
        EXPECT_EQ(cls->role, TClassRole::Component) << row.className.data();
    }
    EXPECT_TRUE(schema.FindClass(QStringLiteral("TButton"))->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_FALSE(schema.FindClass(QStringLiteral("TTimer"))->PublishesEvent(QStringLiteral("OnClick")));
    EXPECT_TRUE(schema.FindClass(QStringLiteral("TTimer"))->PublishesEvent(QStringLiteral("OnTimer")));
    EXPECT_FALSE(schema.FindClass(QStringLiteral("TShape"))->PublishesEvent(QStringLiteral("OnClick")));

    // Sub-objects, collections, streamed-only values and subcomponents of a few classes.
    const TClassInfo* listView = schema.FindClass(QStringLiteral("TListView"));
    EXPECT_EQ(ResolveProp(listView, QStringLiteral("Columns"))->type->classInfo->itemClass->name,
              QStringLiteral("TListColumn"));
    EXPECT_TRUE(ResolveProp(listView, QStringLiteral("Items.ItemData"))->streamedOnly);
    EXPECT_EQ(
        ResolveProp(schema.FindClass(QStringLiteral("TMemo")), QStringLiteral("Lines.Strings"))->type->kind,
        TTypeKind::Any);
    EXPECT_NE(
        ResolveProp(schema.FindClass(QStringLiteral("TLabeledEdit")), QStringLiteral("EditLabel.Caption")),
        nullptr);
    EXPECT_NE(ResolveProp(schema.FindClass(QStringLiteral("TFileOpen")), QStringLiteral("Dialog.Options")),
              nullptr);
    EXPECT_EQ(ResolveProp(schema.FindClass(QStringLiteral("TButton")), QStringLiteral("PopupMenu.Items")),
              nullptr);
    EXPECT_TRUE(
        ResolveProp(schema.FindClass(QStringLiteral("TForm")), QStringLiteral("TextHeight"))->streamedOnly);

    // Identifier maps.
    qint64 value = 0;
    const TTypeInfo* color = schema.FindType(QStringLiteral("TColor"));
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("clBtnFace"), value));
    EXPECT_EQ(value, qint64(-16777201)); // system colour 15
    EXPECT_TRUE(color->ConstantValue(QStringLiteral("clWebCornflowerBlue"), value));
    EXPECT_EQ(value, 0xED9564);
    EXPECT_TRUE(
        schema.FindType(QStringLiteral("TCursor"))->ConstantValue(QStringLiteral("crHandPoint"), value));
    EXPECT_EQ(value, -21);
    EXPECT_TRUE(schema.FindType(QStringLiteral("TFontCharset"))
                    ->ConstantValue(QStringLiteral("RUSSIAN_CHARSET"), value));
    EXPECT_EQ(value, 204);
}

TEST(VclSchema, CorpusWalkerReportsWhatDoesNotResolve) {
    const char* const form = R"(object Form1: TForm1
  Left = 0
  Colour = clRed
  TextHeight = 13
  object Button1: TButton
    Caption = 'one' +
      'two'
    Frobs = 3
    Align = alMiddle
    Anchors = [akLeft, akSide]
    Font.Colour = clRed
    Font.Color = clWebCrimson
    Cursor = crPointy
    Hint =
      'long hint'
  end
  object View: TListView
    Columns = <
      item
        Caption = 'a'
        Wide = 3
      end>
    Items.ItemData = {
      0102}
  end
  object Other: TThirdPartyPanel
    Whatever = 1
    object Inner: TButton
      Nope = 1
    end
  end
  object List: TListBox
    Items.Strings = (
      'a)'
      'b(')
    Bogus = 1
  end
  object Bar: TStatusBar
    Panels = <>
    Panels.Nope = 1
  end
end
)";
    QStringList problems;
    FormWalker(QStringLiteral("sample"), &problems).Walk(QString::fromLatin1(form).split(QLatin1Char('\n')));
    EXPECT_EQ(problems,
              (QStringList{
                  QStringLiteral("<root>.Colour (sample:3)"),
                  QStringLiteral("TButton.Frobs (sample:8)"),
                  QStringLiteral("TButton.Align = alMiddle: not an identifier of TAlign (sample:9)"),
                  QStringLiteral("TButton.Anchors = [akLeft, akSide]: akSide is not an identifier of "
                                 "TAnchorKind (sample:10)"),
                  QStringLiteral("TButton.Font.Colour (sample:11)"),
                  QStringLiteral("TButton.Cursor = crPointy: not a constant of TCursor (sample:13)"),
                  QStringLiteral("TListColumn.Wide (sample:21)"),
                  QStringLiteral("TListBox.Bogus (sample:36)"),
                  QStringLiteral("TStatusBar.Panels.Nope (sample:40)"),
              }))
        << problems.join(QLatin1Char('\n')).toStdString();
}

TEST(VclSchema, ResolvesEveryPropertyTheCorpusFormsUse) {
    LOUPE_SKIP_WITHOUT_CORPUS();
    const auto files = testsupport::CorpusFiles(QStringLiteral("dfm-text"));
    QStringList problems;
    for (const testsupport::CorpusFile& file : files) {
        QFile f(file.path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.path.toStdString();
        QByteArray bytes = f.readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        QStringList lines = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
        FormWalker(file.name, &problems).Walk(lines);
    }

    const QHash<QString, QString> expected = Expectations();
    QSet<QString> seen;
    QStringList unexpected;
    for (const QString& problem : problems) {
        const QString key = problem.section(QStringLiteral(" ("), 0, 0);
        if (expected.contains(key))
            seen.insert(key);
        else
            unexpected.append(problem);
    }
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " findings:\n"
                                      << unexpected.join(QLatin1Char('\n')).toStdString();
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_TRUE(seen.contains(it.key()))
            << "expected finding no longer occurs: " << it.key().toStdString();
}

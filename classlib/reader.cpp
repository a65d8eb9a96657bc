#include "classlib/reader.h"

#include "classlib/classes.h"
#include "classlib/errors.h"
#include "classlib/limits.h"
#include "classlib/streaming/binaryreader.h"
#include "classlib/streaming/valuetype.h"
#include "classlib/textencoding.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace classlib {

namespace {

using streaming::BinaryReader;
using streaming::ValueType;
using namespace Qt::Literals::StringLiterals;

QString InvalidValue() {
    return QStringLiteral("Invalid property value");
}

// Properties that hold a position or a size (FireMonkey's Position.X and Y, Size, Margins and Padding
// among them): values beyond kMaxCoordinate are cut to it.
constexpr const char* kCoordinateProperties[] = {
    "Left",         "Top",       "Width",      "Height",   "ClientWidth",
    "ClientHeight", "Right",     "Bottom",     "MinWidth", "MaxWidth",
    "MinHeight",    "MaxHeight", "DesignSize", "X",        "Y",
};

bool IsCoordinate(const QString& name) {
    return std::any_of(
        std::begin(kCoordinateProperties), std::end(kCoordinateProperties),
        [&](const char* c) { return name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0; });
}

// An error inside one property; the reader adds which component and property it was reading.
struct PropertyError {
    QString message;
    bool valueRead = true; // the value was taken from the stream, so reading can go on after it
    bool broken = false;   // the stream stopped making sense inside the value: nothing can be skipped
};

class ComponentReader {
public:
    ComponentReader(QByteArrayView stream, TComponent* root, qsizetype& itemOffset,
                    std::vector<TSkippedItem>& notices, std::vector<TSkippedItem>* skipped,
                    QStringList& standIns, TComponentFactory factory)
        : in_(std::string_view(stream.data(), static_cast<std::size_t>(stream.size()))), root_(root),
          itemOffset_(itemOffset), notices_(notices), skipped_(skipped), standIns_(standIns),
          factory_(factory) {}

    void Run() {
        if (in_.Remaining() < 4 || in_.ReadBytes(4) != std::string_view(streaming::kFilerSignature, 4))
            in_.FailAt(0, "no \"TPF0\" signature");
        try {
            ReadObject(nullptr, 0);
        } catch (...) {
            LoadedAll(); // what was read before the error still shows as read
            throw;
        }
        itemOffset_ = -1; // an error now belongs to no single item
        LoadedAll();
    }

private:
    struct Header {
        std::uint8_t flags = 0;
        QString className, name;
    };

    Header ReadHeader() {
        Header h;
        if ((in_.PeekByte() & 0xF0) == 0xF0) {
            h.flags = in_.ReadByte() & 0x0F;
            if (h.flags & streaming::ffChildPos)
                ReadValue(0); // the child position orders inherited children; a new form has none
        }
        h.className = QString::fromLatin1(in_.ReadShortString());
        h.name = QString::fromLatin1(in_.ReadShortString());
        return h;
    }

    void ReadObject(TComponent* parent, int depth) {
        if (depth > streaming::kMaxNesting)
            in_.Fail("nesting deeper than " + std::to_string(streaming::kMaxNesting) + " levels");
        itemOffset_ = in_.Offset();
        const Header h = ReadHeader();
        if (parent && !(h.flags & streaming::ffInherited) && created_ == kMaxComponents) {
            notices_.push_back({QStringLiteral("The form has more than %1 components, the limit: the first "
                                               "%1 are created")
                                    .arg(kMaxComponents),
                                itemOffset_});
            ++created_;
        }
        if (created_ > kMaxComponents) { // what lies beyond is read, not created
            SkipObject(depth);
            return;
        }
        TComponent* component = root_;
        if (parent) {
            if (h.flags & streaming::ffInherited) {
                component = root_->FindComponent(h.name);
                if (!component)
                    throw Exception(QStringLiteral("Ancestor for '%1' not found").arg(h.name));
            } else {
                const qsizetype header = itemOffset_;
                try {
                    component = Create(ClassToCreate(h.className, parent));
                    ++created_;
                    if (!h.name.isEmpty()) {
                        if (root_->FindComponent(h.name)) {
                            if (skipped_)
                                delete component; // the object is left out as a whole
                            throw Exception(
                                QStringLiteral("A component named %1 already exists").arg(h.name));
                        }
                        component->SetName(h.name);
                    }
                } catch (const Exception& e) {
                    if (!skipped_)
                        throw;
                    // The object goes with its children; the form around it is read on.
                    skipped_->push_back(
                        {h.name.isEmpty() ? e.message() : h.name + u": "_s + e.message(), header});
                    SkipObject(depth);
                    return;
                }
            }
            if (component->HasParent())
                component->SetParentComponent(parent);
        } else if (!h.name.isEmpty()) {
            component->SetName(h.name);
        }
        while (!EndOfList())
            ReadProperty(component, component->Name());
        in_.ReadByte();
        while (!EndOfList())
            ReadObject(component, depth + 1);
        in_.ReadByte();
    }

    // The objects of an action list or manager are actions; one of a class this library lacks (an
    // action of another component library) is read as a plain action.
    QString ClassToCreate(const QString& className, const TComponent* parent) {
        static const QString kAction = QStringLiteral("TAction");
        if (FindRegisteredClass(className) ||
            !parent->ClassInfo()->InheritsFrom(QStringLiteral("TCustomActionList")) ||
            !FindRegisteredClass(kAction))
            return className;
        if (!standIns_.contains(className, Qt::CaseInsensitive))
            standIns_.append(className);
        return kAction;
    }

    void SkipObject(int depth) {
        while (!EndOfList()) {
            property_ = QString::fromLatin1(in_.ReadShortString());
            ReadValue(0);
        }
        in_.ReadByte();
        while (!EndOfList()) {
            if (depth + 1 > streaming::kMaxNesting)
                in_.Fail("nesting deeper than " + std::to_string(streaming::kMaxNesting) + " levels");
            ReadHeader();
            SkipObject(depth + 1);
        }
        in_.ReadByte();
    }

    // Components are complete once every one is read: first every reference is followed, then each
    // is loaded; the root first, then in creation order. What each would redo for its siblings (a
    // parent's layout, the root's as well) runs once, after the last one.
    void LoadedAll() {
        root_->ResolveReferences();
        for (int i = 0; i < root_->ComponentCount(); ++i)
            root_->Components(i)->ResolveReferences();
        TLoadedBatch batch(true);
        root_->Loaded();
        for (int i = 0; i < root_->ComponentCount(); ++i)
            root_->Components(i)->Loaded();
        batch.Run();
    }

    bool EndOfList() { return in_.PeekByte() == std::uint8_t(ValueType::Null); }

    // "Font.Name" walks through the sub-object Font to its property Name.
    void ReadProperty(TPersistent* instance, const QString& instanceName) {
        itemOffset_ = in_.Offset();
        const qsizetype at = itemOffset_;
        const QString path = QString::fromLatin1(in_.ReadShortString());
        try {
            TPersistent* target = instance;
            // Most properties are plain names, read without a list of steps.
            const qsizetype lastDot = path.lastIndexOf(QLatin1Char('.'));
            const QString name = lastDot < 0 ? path : path.mid(lastDot + 1);
            const QStringList steps =
                lastDot < 0 ? QStringList() : path.left(lastDot).split(QLatin1Char('.'));
            for (const QString& step : steps) {
                const TPropInfo* prop = target->ClassInfo()->FindProp(step);
                TPersistent* sub = prop ? target->SubObject(*prop) : nullptr;
                if (!sub && PassOver(instance, target, step))
                    return;
                if (!sub)
                    throw PropertyError{QStringLiteral("Property %1 does not exist").arg(step), false};
                target = sub;
            }
            const TPropInfo* prop = target->ClassInfo()->FindProp(name);
            if (!prop && PassOver(instance, target, name))
                return;
            if (!prop)
                throw PropertyError{QStringLiteral("Property %1 does not exist").arg(name), false};
            property_ = instanceName.isEmpty() ? path : instanceName + u'.' + path;
            ReadPropValue(target, *prop, property_);
        } catch (const PropertyError& e) {
            const QString message =
                QStringLiteral("Error reading %1%2%3: %4")
                    .arg(instanceName, instanceName.isEmpty() ? QString() : QStringLiteral("."), path,
                         e.message);
            if (!skipped_ || e.broken)
                throw Exception(message);
            if (!e.valueRead)
                ReadValue(0); // over the value the property would have taken
            skipped_->push_back({message, at});
        }
    }

    // A name that an open sub-object does not know (an object of a list view appearance of the
    // project's own) is read past; the class that would know it is named among the stand-ins, by the
    // instance's property that names it, else by the name itself.
    bool PassOver(const TPersistent* instance, const TPersistent* target, const QString& name) {
        const QString& namer = target->ClassInfo()->openNamedBy;
        if (namer.isEmpty())
            return false;
        ReadValue(0);
        QString cls = instance->ClassInfo()->FindProp(namer) ? instance->StrValue(namer) : QString();
        if (cls.isEmpty())
            cls = name;
        if (!standIns_.contains(cls, Qt::CaseInsensitive))
            standIns_.append(cls);
        return true;
    }

    // qualifiedName ("Button1.Columns") names the items of a collection in messages.
    void ReadPropValue(TPersistent* target, const TPropInfo& prop, const QString& qualifiedName) {
        const TTypeInfo* type = prop.type;
        if (type->kind == TTypeKind::Class && type->classInfo->role == TClassRole::Collection &&
            ValueType(in_.PeekByte()) == ValueType::Collection) {
            in_.ReadByte();
            ReadCollection(static_cast<TCollection*>(target->SubObject(prop)), qualifiedName);
            return;
        }
        const TValue value = ReadValue(0);
        if (type->kind == TTypeKind::Method) {
            // The root has no methods to bind an event to, as a form without its unit has none.
            if (value.type == TValue::Type::Nil)
                return;
            throw PropertyError{InvalidValue()};
        }
        std::optional<TValue> fitted = Fit(*type, value);
        if (!fitted)
            throw PropertyError{InvalidValue()};
        if (IsCoordinate(prop.name))
            CutCoordinate(*fitted, qualifiedName);
        target->SetValue(prop, *fitted);
    }

    // A position or size beyond the limit (DesignSize: each of its integers) is cut to the limit; a
    // floating-point one (FireMonkey's) too, and one that is no number becomes 0.
    void CutCoordinate(TValue& value, const QString& name) {
        const auto notice = [&](const QString& was, const QString& used) {
            if (cutCoordinates_ < kCoordinateNotices)
                notices_.push_back(
                    {QStringLiteral("%1 = %2 lies beyond %3, the limit for positions and sizes: %4 is used")
                         .arg(name, was)
                         .arg(kMaxCoordinate)
                         .arg(used),
                     itemOffset_});
            else if (cutCoordinates_ == kCoordinateNotices)
                notices_.push_back(
                    {QStringLiteral("Further positions and sizes beyond %1 are cut to it as well")
                         .arg(kMaxCoordinate),
                     -1});
            ++cutCoordinates_;
        };
        const auto cut = [&](TValue& v) {
            if (v.type == TValue::Type::Integer &&
                (v.integer < -kMaxCoordinate || v.integer > kMaxCoordinate)) {
                const qint64 limited = std::clamp<qint64>(v.integer, -kMaxCoordinate, kMaxCoordinate);
                notice(QString::number(v.integer), QString::number(limited));
                v.integer = limited;
            } else if (v.type == TValue::Type::Float &&
                       !(v.number >= -kMaxCoordinate && v.number <= kMaxCoordinate)) {
                const double limited =
                    std::isnan(v.number) ? 0 : std::clamp<double>(v.number, -kMaxCoordinate, kMaxCoordinate);
                notice(QString::number(v.number, 'g', 15), QString::number(limited, 'g', 15));
                v.number = limited;
            }
        };
        cut(value);
        for (TValue& item : value.list)
            cut(item);
    }

    // Counts one item of a list, set or collection; false once the form holds more than the limit.
    bool KeepItem() {
        if (items_ < kMaxListItems) {
            ++items_;
            return true;
        }
        if (items_ == kMaxListItems) {
            notices_.push_back({QStringLiteral("%1: the form has more than %2 items in its lists, the "
                                               "limit: the items beyond are left out")
                                    .arg(property_)
                                    .arg(kMaxListItems),
                                itemOffset_});
            ++items_;
        }
        return false;
    }

    // The value as the property's type takes it, or nothing when it does not fit.
    static std::optional<TValue> Fit(const TTypeInfo& type, const TValue& value) {
        using T = TValue::Type;
        switch (type.kind) {
        case TTypeKind::Integer:
        case TTypeKind::Int64: {
            qint64 n = 0;
            if (value.type == T::Integer)
                n = value.integer;
            else if (value.type != T::Ident || !type.ConstantValue(value.text, n))
                return std::nullopt;
            if (type.kind == TTypeKind::Integer && (n < type.minValue || n > type.maxValue) &&
                !(type.minValue == 0 && n < 0 && n >= -2147483648LL)) // unsigned values stream as negative
                return std::nullopt;
            return TValue::Int(n);
        }
        case TTypeKind::Char:
            if (value.type == T::String && value.text.size() == 1)
                return value;
            if (value.type == T::Integer && value.integer >= 0 && value.integer <= 0xFFFF)
                return TValue::Str(QString(QChar(char16_t(value.integer))));
            return std::nullopt;
        case TTypeKind::Enumeration: {
            if (value.type != T::Ident)
                return std::nullopt;
            const int ordinal = type.IdentOrdinal(value.text);
            return ordinal < 0 ? std::nullopt : std::optional(TValue::Id(type.idents[ordinal]));
        }
        case TTypeKind::Boolean:
            return value.type == T::Boolean ? std::optional(value) : std::nullopt;
        case TTypeKind::Set:
            if (value.type != T::Set)
                return std::nullopt;
            for (const QString& element : value.set)
                if (type.elementType->IdentOrdinal(element) < 0)
                    return std::nullopt;
            return value;
        case TTypeKind::Float:
            if (value.type == T::Integer)
                return TValue::Float(double(value.integer));
            return value.type == T::Float ? std::optional(value) : std::nullopt;
        case TTypeKind::String:
            return value.type == T::String ? std::optional(value) : std::nullopt;
        case TTypeKind::Class:
            // A component reference names its component; the name is looked up when it is used,
            // so a reference to another form's component stays unresolved without error.
            if (type.classInfo->role == TClassRole::Component)
                return value.type == T::Ident || value.type == T::Nil ? std::optional(value) : std::nullopt;
            return std::nullopt;
        case TTypeKind::Method:
            return std::nullopt;
        case TTypeKind::Variant:
        case TTypeKind::Any:
            return value;
        }
        return std::nullopt;
    }

    // The items of a collection, after its Collection marker:
    //   item (optional order value) List, properties, Null ... Null
    // noList reports an item without its List marker and does not return; readItem(keep) reads one
    // item's properties up to its Null, keeping them when keep (the item is within the list limit).
    template <class NoList, class ReadItem>
    void ReadCollectionItems(int depth, NoList&& noList, ReadItem&& readItem) {
        while (!EndOfList()) {
            const auto next = ValueType(in_.PeekByte());
            if (next == ValueType::Int8 || next == ValueType::Int16 || next == ValueType::Int32)
                ReadValue(depth);
            if (ValueType(in_.ReadByte()) != ValueType::List)
                noList();
            readItem(KeepItem());
            in_.ReadByte();
        }
        in_.ReadByte();
    }

    // A collection property's items become the collection's items.
    void ReadCollection(TCollection* collection, const QString& name) {
        collection->Clear();
        ReadCollectionItems(
            0,
            [] {
                throw PropertyError{InvalidValue(), true, true};
            },
            [&](bool keep) {
                if (!keep) {
                    while (!EndOfList()) {
                        in_.ReadShortString();
                        ReadValue(0);
                    }
                    return;
                }
                TCollectionItem* item = collection->Add();
                const QString itemName = QStringLiteral("%1[%2]").arg(name).arg(collection->Count() - 1);
                while (!EndOfList())
                    ReadProperty(item,
                                 itemName); // its errors name the item: "Error reading LV.Columns[0].Foo"
            });
    }

    template <class T> T ReadRaw(qsizetype size) {
        T value{};
        std::memcpy(&value, in_.ReadBytes(size).data(), size_t(size));
        return value;
    }

    TValue ReadValue(int depth) {
        if (depth > streaming::kMaxNesting)
            in_.Fail("nesting deeper than " + std::to_string(streaming::kMaxNesting) + " levels");
        const qsizetype at = in_.Offset();
        const std::uint8_t type = in_.ReadByte();
        switch (ValueType(type)) {
        case ValueType::Int8:
            return TValue::Int(in_.ReadInt8());
        case ValueType::Int16:
            return TValue::Int(in_.ReadInt16());
        case ValueType::Int32:
            return TValue::Int(in_.ReadInt32());
        case ValueType::Int64:
            return TValue::Int(in_.ReadInt64());
        case ValueType::Extended:
            return TValue::Float(double(ReadRaw<long double>(10)), TValue::FloatKind::Extended);
        case ValueType::Double:
            return TValue::Float(ReadRaw<double>(8), TValue::FloatKind::Double);
        case ValueType::Single:
            return TValue::Float(double(ReadRaw<float>(4)), TValue::FloatKind::Single);
        case ValueType::Currency:
            return TValue::Float(double(in_.ReadInt64()) / 10000.0, TValue::FloatKind::Currency);
        case ValueType::Date:
            return TValue::Float(ReadRaw<double>(8), TValue::FloatKind::Date);
        case ValueType::String:
            return TValue::Str(DecodeAnsi(in_.ReadShortString()));
        case ValueType::LString:
            return TValue::Str(DecodeAnsi(in_.ReadLongString()));
        case ValueType::UTF8String:
            return TValue::Str(QString::fromUtf8(in_.ReadLongString()));
        case ValueType::WString:
            return TValue::Str(QString::fromStdU16String(in_.ReadWideString()));
        case ValueType::Ident:
            return TValue::Id(QString::fromLatin1(in_.ReadShortString()));
        case ValueType::False:
            return TValue::Bool(false);
        case ValueType::True:
            return TValue::Bool(true);
        case ValueType::Nil:
            return TValue::NilValue();
        case ValueType::Binary:
            return TValue::Bin(QByteArrayView(in_.ReadLongString()).toByteArray());
        case ValueType::Set: {
            QStringList elements;
            for (std::string_view e = in_.ReadShortString(); !e.empty(); e = in_.ReadShortString())
                if (KeepItem())
                    elements.append(QString::fromLatin1(e));
            return TValue::SetOf(elements);
        }
        case ValueType::List: {
            TValue list;
            list.type = TValue::Type::List;
            while (!EndOfList()) {
                TValue item = ReadValue(depth + 1);
                if (KeepItem())
                    list.list.push_back(std::move(item));
            }
            in_.ReadByte();
            return list;
        }
        case ValueType::Collection: {
            // Only where no collection property takes it (streamed-only data): kept as its items.
            TValue collection;
            collection.type = TValue::Type::Collection;
            ReadCollectionItems(
                depth + 1, [&] { in_.Fail("collection item without its property list"); },
                [&](bool keep) {
                    TCollectionItemValue item;
                    while (!EndOfList()) {
                        QString name = QString::fromLatin1(in_.ReadShortString());
                        TValue value = ReadValue(depth + 1);
                        if (keep)
                            item.properties.emplace_back(std::move(name), std::move(value));
                    }
                    if (keep)
                        collection.items.push_back(std::move(item));
                });
            return collection;
        }
        case ValueType::Null:
            break;
        }
        in_.FailAt(at, "unknown value type " + std::to_string(type));
    }

    // A class of the schema, through the reader's own factory when it has one, else the registry.
    TComponent* Create(const QString& className) {
        if (!factory_)
            return CreateComponent(className, root_);
        const TClassInfo* cls = Schema().FindClass(className);
        if (!cls)
            throw Exception(u"Class "_s + className + u" not found"_s);
        return factory_(cls, root_);
    }

    BinaryReader in_;
    TComponent* root_;
    qsizetype& itemOffset_;
    std::vector<TSkippedItem>& notices_;
    std::vector<TSkippedItem>* skipped_; // null: the first item that does not fit ends the reading
    QStringList& standIns_;
    static constexpr int kCoordinateNotices = 20; // a message each, then one for all the rest
    int cutCoordinates_ = 0;
    int created_ = 0;  // components created so far
    int items_ = 0;    // items of lists, sets and collections kept so far
    QString property_; // the property being read, for notices
    TComponentFactory factory_;
};

} // namespace

TComponent* TReader::ReadRootComponent(TComponent* root) {
    notices_.clear();
    skipped_.clear();
    standIns_.clear();
    ComponentReader(stream_, root, itemOffset_, notices_, skip_ ? &skipped_ : nullptr, standIns_, factory_)
        .Run();
    return root;
}

} // namespace classlib

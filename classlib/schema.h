#pragma once
// The published-property schema of a class library, read from a text of declarations:
//
//   enum TAlign = alNone alTop alBottom alLeft alRight alClient alCustom
//   enum TToolButtonStyle = tbsButton tbsCheck tbsWholeDropDown@12  # a value's first Delphi version
//   set TAnchors = TAnchorKind
//   int TFontCharset = 0..255
//   consts TColor: clBlack=$000000 clMaroon=$000080 clNone=$1FFFFFFF
//   consts TAlignLayout: alTop=Top alClient=Client   # older names of an enumeration's identifiers
//   hex TAlphaColor = x                               # xFF1F2F3F: an integer written as prefix and hex
//   digits alias TCaption = string class TControl : TComponent
//     Left: Integer
//     Font: TFont
//     stream ExplicitLeft: Integer
//     sub EditLabel: TBoundLabel  # a component the class owns, written as EditLabel.Caption
//     Transparent: Boolean since 11  # the first Delphi version that publishes it (none: 10.4 or before)
//     events: OnClick OnDblClick
//     default Width = 75
//     open by ItemAppearanceClassName  # names it does not know are read past (see TClassInfo)
//   collection TStatusPanels : TCollection of TStatusPanel
//   extend TComponent             # more properties for a class declared before
//
// A line ending in "\" continues on the next. Names are found without regard to case. Types and
// classes may be used before they are declared; Resolve() ties them together and reports the first
// name it cannot find.

#include "classlib/embeddedtext.h"
#include "classlib/typinfo.h"

#include <QHash>
#include <QString>
#include <deque>

namespace classlib {

class TSchema {
public:
    TSchema();
    // Types and classes point at each other: a schema moves, it never copies.
    TSchema(const TSchema&) = delete;
    TSchema& operator=(const TSchema&) = delete;
    TSchema(TSchema&&) = default;
    TSchema& operator=(TSchema&&) = default;

    // Adds declarations; raises Exception naming source and line on malformed text.
    void Add(const QString& source, const QString& text);
    // Adds the texts a class library's build embeds (one per unit), then resolves them.
    void AddAll(const std::vector<EmbeddedText>& texts);
    // Ties property types to their declarations; raises Exception on an unknown type name.
    void Resolve();

    const TTypeInfo* FindType(const QString& name) const;
    const TClassInfo* FindClass(const QString& name) const;
    std::vector<const TClassInfo*> Classes() const;

private:
    struct PendingProp {
        TClassInfo* owner;
        QString name, typeName, where;
        bool streamedOnly;
        bool subComponent;
        QString since;
    };
    struct PendingDefault {
        TClassInfo* owner;
        QString name, valueText, where;
    };
    TTypeInfo& NewType(const QString& name, TTypeKind kind, const QString& where);
    TClassInfo& NewClass(const QString& name, const QString& parent, const QString& where);
    void ParseLine(const QString& line, const QString& where, TClassInfo*& current);

    std::deque<TTypeInfo> types_;
    std::deque<TClassInfo> classes_;
    QHash<QString, TTypeInfo*> typeIndex_;
    QHash<QString, TClassInfo*> classIndex_;
    std::vector<PendingProp> pendingProps_;
    std::vector<PendingDefault> pendingDefaults_;
    std::vector<std::tuple<TClassInfo*, QString, QString>> pendingParents_; // class, parent, where
    std::vector<std::tuple<TTypeInfo*, QString, QString>> pendingElements_; // set, enum, where
    std::vector<std::tuple<TClassInfo*, QString, QString>> pendingItems_;   // collection, item, where
    std::vector<std::tuple<QString, QString, QString>> pendingAliases_;     // alias, target, where
    std::vector<std::tuple<QString, QStringList, QString>> pendingConsts_;  // type, ident=value, where
    std::vector<std::tuple<QString, QString, QString>> pendingHexPrefixes_; // type, prefix, where
};

// The value a schema text writes for a default: 75, -11, $FF, 'text', True, alTop, [akLeft, akTop].
TValue ParseSchemaValue(const QString& text);

} // namespace classlib

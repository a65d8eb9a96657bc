#pragma once
// How a stand-in shows what its class draws: the look table (data/looks.tsv) says, per class or
// ancestor, which standard class draws it and how the object's own text maps onto that class (its
// header columns, its items, pages, text and pictures). The object text is rewritten before it is
// read, for the object and every nested object of a class with a look, so a tree shows its columns,
// a tool bar its buttons and a tab control its strip, however deep they sit.

#include "classlib/embeddedtext.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <vector>

namespace bundled {

// The picture an SVG text draws, fitted into w x h as Delphi's SVG controls and image lists fit it
// (aspect kept, centred); a null image when the text is no SVG.
QImage SvgPicture(const QString& svg, int w, int h);

class Looks {
public:
    // The rows of the look tables for one framework ("VCL", "FMX") and the class ancestry of the
    // catalogue tables (class, ancestor, base, ...), which rows name by an ancestor reach.
    Looks(const std::vector<classlib::EmbeddedText>& looks, QLatin1StringView framework,
          const std::vector<classlib::EmbeddedText>& catalogue);

    // The standard class that draws className; empty when no row names it or an ancestor of it.
    QString StandardOf(const QString& className) const;
    // The object text (ANSI, CR LF) with each object of a class with a look mapped onto its standard
    // class; unchanged when none has one.
    QByteArray Apply(const QByteArray& text) const;

    struct Rule {
        QString op, key, value;
    };
    struct Look {
        QString pattern; // a class, or "*Suffix" for any class of that name on a generic base
        QString standard;
        std::vector<Rule> rules;
    };
    // The look of className: its own or its nearest ancestor's row, else a suffix row; null: none.
    const Look* For(const QString& className) const;
    // Whether className is ancestor or one of its descendants, by the catalogue.
    bool Inherits(const QString& className, const QString& ancestor) const;

private:
    std::vector<Look> looks_;
    QHash<QString, int> exact_;               // lower-case class -> look
    std::vector<int> suffixes_;               // looks named "*Suffix"
    QHash<QString, QString> ancestor_, base_; // lower-case class -> as the catalogue gives them
};

} // namespace bundled

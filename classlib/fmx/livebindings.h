#pragma once
// LiveBindings' sample data, as the designer and the running program show it: a TPrototypeBindSource
// makes RecordCount records from its fields' generators (names, titles, colours and their names,
// numbers, pictures as coloured squares, Lorem text), and the links of a bindings list fill the
// controls with them: a list link (TLinkListControlToField, TLinkFillControlToField) one item per
// record, a control link (TLinkControlToField) or a property link to Text (TLinkPropertyToField)
// the first record's value.

#include "classlib/component.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace fmx {

// One item a list link fills: its text, the detail and the picture its fill expressions name.
struct BoundItem {
    QString text;
    QString detail;
    QColor picture; // invalid: none
};

// The items a list link fills control with; empty when no link names it.
std::vector<BoundItem> BoundItems(const classlib::TComponent& control);

// The text a control link or a Text property link gives control; nothing when none names it.
std::optional<QString> BoundText(const classlib::TComponent& control);

// The columns and rows a grid link (TLinkGridToDataSource) fills a grid with: each column's header
// (its member's name where it names none) and width, a row of texts per record.
struct BoundGrid {
    std::vector<std::pair<QString, double>> columns;
    std::vector<QStringList> rows;
};
std::optional<BoundGrid> BoundGridOf(const classlib::TComponent& grid);

// The value generator makes for record index (from 0), as text; a picture's is its colour's name.
QString GeneratedValue(const QString& generator, int index);

} // namespace fmx

/*
 * Keeps the style set in use and looks up rows and custom looks in a set's tables, ignoring case.
 */
#include "classlib/fmx/styleset.h"

namespace fmx {

namespace {

const StyleSet* gStyleSet = nullptr;

} // namespace

const StyleSet& CurrentStyleSet() {
    return gStyleSet ? *gStyleSet : WindowsStyle();
}

void SetCurrentStyleSet(const StyleSet& set) {
    // Only the address is kept, so the set must outlive its use here.
    gStyleSet = &set;
}

const StyleRow* FindStyleRow(const StyleSet& set, const classlib::TClassInfo* cls) {
    // The whole ancestry is tried in one set before its base, so a row for an ancestor here beats
    // the base's row for the class itself.
    for (const StyleSet* s = &set; s; s = s->base)
        for (const classlib::TClassInfo* c = cls; c; c = c->parent)
            for (const StyleRow& row : s->rows)
                if (QString(row.className).compare(c->name, Qt::CaseInsensitive) == 0)
                    return &row;
    return nullptr;
}

const CustomLook* FindCustomLook(const StyleSet& set, QStringView name) {
    for (const CustomLook& look : set.looks)
        if (name.compare(QString(look.name), Qt::CaseInsensitive) == 0)
            return &look;
    return nullptr;
}

QMarginsF ContentMargins(const StyleRow& row, const classlib::TComponent& object) {
    return row.contentOf ? row.contentOf(object) : row.content;
}

} // namespace fmx

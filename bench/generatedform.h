#pragma once
// Made-up forms for the benchmarks.
//
// GeneratedForm: a large form as Delphi would write it: panels in group boxes with the properties
// real forms carry (positions, sets, fonts, events, long captions, string lists, collections, floats
// and hex rows of images). About 130,000 lines for 7,300 panels.
//
// GeneratedControls: a form of exactly `controls` controls in one of a few shapes, for the load time
// as the number of controls grows.

#include <QByteArray>
#include <QString>

namespace bench {

QByteArray GeneratedForm(int panels = 7300);

enum class ControlShape {
    Siblings, // labels side by side on the form, overlapping in a grid of 800 by 600 pixels
    Aligned,  // panels on the form, each aligned to the top
    Nested,   // panels of ten children each, level under level, labels at the bottom
};

QByteArray GeneratedControls(int controls, ControlShape shape);
// "siblings", "aligned", "nested"; false for another name.
bool ControlShapeFromName(const QString& name, ControlShape& shape);

} // namespace bench

#pragma once
// A large form as Delphi would write it, made up: panels in group boxes with the properties real
// forms carry (positions, sets, fonts, events, long captions, string lists, collections, floats and
// hex rows of images). About 130,000 lines for 7,300 panels.

#include <QByteArray>

namespace bench {

QByteArray GeneratedForm(int panels = 7300);

} // namespace bench

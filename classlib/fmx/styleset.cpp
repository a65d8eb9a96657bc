#include "classlib/fmx/styleset.h"

namespace fmx {

const StyleSet& WindowsStyle() {
    static const StyleSet set{.name = QLatin1StringView("Windows"),
                              .fontFamily = QLatin1StringView("DejaVu Sans"),
                              .fontSize = 12,
                              .text = QColor(0, 0, 0),
                              .formFill = QColor(255, 255, 255),
                              .accent = QColor(0, 120, 215),
                              .rows = {}};
    return set;
}

const StyleRow* FindStyleRow(const StyleSet&, const classlib::TClassInfo*) {
    return nullptr;
}

TextLook TextLookOf(const classlib::TComponent&, const StyleSet& set) {
    TextLook look;
    look.font = QFont(QString(set.fontFamily));
    look.font.setPixelSize(int(set.fontSize));
    look.color = set.text;
    return look;
}

void InstallStyleFonts() {}

} // namespace fmx

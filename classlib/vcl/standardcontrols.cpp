/*
 * Turns property values into the Qt types the standard controls draw with, and lists the factories
 * that create those controls. The helpers look a property up by name on each call and keep no
 * state of their own; a value that is absent or unusable comes back as a fallback, an empty list
 * or a null image instead of an error. The table at the end pairs class names with factories, and
 * two names may share one C++ class.
 */
#include "classlib/vcl/standardcontrols.h"

#include "classlib/graphics/picture.h"
#include "classlib/vcl/controlkinds.h"

namespace vcl {

QString IdentOr(const classlib::TPersistent& p, const char* name, const char* fallback) {
    const QString ident = p.IdentValue(QString::fromLatin1(name));
    return ident.isEmpty() ? QString::fromLatin1(fallback) : ident;
}

QStringList LinesOf(TControl& control, const char* name) {
    // The cast gives null both for a missing sub-object and for one of another type, so either
    // case ends in the empty list.
    if (auto* strings = dynamic_cast<classlib::TStrings*>(control.SubObject(QString::fromLatin1(name))))
        return strings->Lines().ToStringList();
    return {};
}

Qt::Alignment HorizontalAlignment(const QString& alignment) {
    if (alignment == QLatin1String("taRightJustify"))
        return Qt::AlignRight;
    if (alignment == QLatin1String("taCenter"))
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

Qt::Alignment VerticalAlignment(const QString& layout) {
    // Identifiers of two enumerations are accepted here; an empty or unknown one falls through to
    // the top.
    if (layout == QLatin1String("tlCenter") || layout == QLatin1String("taVerticalCenter"))
        return Qt::AlignVCenter;
    if (layout == QLatin1String("tlBottom") || layout == QLatin1String("taAlignBottom"))
        return Qt::AlignBottom;
    return Qt::AlignTop;
}

QImage GlyphImage(TControl& control, const char* name, int numGlyphs) {
    classlib::TPersistent* bitmap = control.SubObject(QString::fromLatin1(name));
    const classlib::TValue* data = bitmap ? bitmap->Value(QStringLiteral("Data")) : nullptr;
    if (!data || data->type != classlib::TValue::Type::Binary || data->binary.isEmpty())
        return {};
    QImage image = graphics::DecodeBitmapData(data->binary);
    if (image.isNull())
        return {};
    // A 32 pixel wide strip with numGlyphs 2 keeps columns 0 to 15. The width test prevents a copy
    // of zero width when there are more glyphs than columns.
    if (numGlyphs > 1 && image.width() >= numGlyphs)
        image = image.copy(0, 0, image.width() / numGlyphs, image.height());
    if (!image.hasAlphaChannel()) {
        // The bottom-left pixel names the colour that VCL leaves out of a glyph.
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Read after the conversion, so that it compares exactly with the 32-bit pixels below, and
        // before the loop, which clears this pixel too.
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == key)
                    line[x] = 0;
        }
    }
    return image;
}

std::span<const ControlKind> StandardControlKinds() {
    // Static, because the returned span only refers to the array.
    static const ControlKind kinds[] = {
        {"TCustomLabel", Create<TCustomLabel>},
        {"TCustomStaticText", Create<TCustomStaticText>},
        {"TCustomEdit", Create<TCustomEdit>},
        {"TCustomLabeledEdit", Create<TCustomLabeledEdit>},
        {"TCustomMemo", Create<TCustomMemo>},
        {"TCustomListBox", Create<TCustomListBox>},
        {"TCheckListBox", Create<TCheckListBox>},
        {"TCustomComboBox", Create<TCustomComboBox>},
        {"TButton", Create<TButton>},
        {"TBitBtn", Create<TGlyphButton>},
        {"TSpeedButton", Create<TGlyphButton>},
        {"TCustomCheckBox", Create<TCustomCheckBox>},
        {"TRadioButton", Create<TRadioButton>},
        {"TCustomPanel", Create<TCustomPanel>},
        {"TCustomFlowPanel", Create<TCustomFlowPanel>},
        {"TCustomGridPanel", Create<TCustomGridPanel>},
        {"TCustomGroupBox", Create<TCustomGroupBox>},
        {"TCustomRadioGroup", Create<TCustomRadioGroup>},
        {"TScrollBox", Create<TScrollBox>},
        {"TBevel", Create<TBevel>},
        {"TShape", Create<TShape>},
        {"TImage", Create<TImage>},
        {"TPaintBox", Create<TPaintBox>},
        {"TSplitter", Create<TSplitter>},
        {"TGauge", Create<TGauge>},
    };
    return kinds;
}

} // namespace vcl

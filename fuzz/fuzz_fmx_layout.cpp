// The FMX layout with hostile sizes: a form of nested containers and controls whose positions,
// sizes, margins, paddings, scales and alignments the input picks among values at and beyond every
// limit (the integer limits, 1E300, tiny fractions) or takes as raw numbers; the form is read,
// laid out, resized and drawn. The sanitizers watch the arithmetic; the time and memory stay small.
#include "classlib/component.h"
#include "classlib/fmx/fmxlibrary.h"
#include "classlib/modal.h"
#include "engine/dialect.h"
#include "engine/formcreation.h"
#include "engine/knownclasses.h"

#include <QApplication>
#include <QByteArray>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kValues[] = {
    "0",
    "1",
    "-1",
    "0.5",
    "32767",
    "32768",
    "-32768",
    "1000000",
    "-1000000",
    "1000001",
    "2147483647",
    "-2147483648",
    "4294967296",
    "1E300",
    "-1E300",
    "1E-300",
    "99999999999999999999",
    "12.25",
    "100",
    "0.0001",
};
constexpr const char* kAligns[] = {"None",     "Top",        "Left",       "Right",      "Bottom",
                                   "MostTop",  "MostBottom", "MostLeft",   "MostRight",  "Client",
                                   "Contents", "Center",     "VertCenter", "HorzCenter", "Horizontal",
                                   "Vertical", "Scale",      "Fit",        "FitLeft",    "FitRight"};
constexpr const char* kClasses[] = {"TLayout",     "TScrollBox",       "TVertScrollBox", "TGridLayout",
                                    "TFlowLayout", "TPanel",           "TButton",        "TListBox",
                                    "TTabControl", "TExpander",        "TScaledLayout",  "TRectangle",
                                    "TLabel",      "TGridPanelLayout", "TToolBar",       "TSplitter"};
constexpr const char* kProperties[] = {"Position.X",   "Position.Y",  "Size.Width",    "Size.Height",
                                       "Padding.Left", "Padding.Top", "Padding.Right", "Padding.Bottom",
                                       "Margins.Left", "Margins.Top", "Margins.Right", "Margins.Bottom",
                                       "Scale.X",      "Scale.Y",     "RotationAngle", "ItemHeight"};

template <typename T, std::size_t N> const T& Pick(const T (&table)[N], std::uint8_t byte) {
    return table[byte % N];
}

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Up to 12 objects, each nested in the one before or beside it, each with up to 8 properties.
QByteArray FormText(Input& in) {
    QByteArray text = "object Form1: TForm1\n  ClientWidth = 640\n  ClientHeight = 480\n";
    int depth = 1, objects = 0;
    while (in.More() && objects < 12) {
        const std::uint8_t shape = in.Byte();
        const QByteArray indent(2 * depth, ' ');
        text += indent + "object C" + QByteArray::number(objects++) + ": " + Pick(kClasses, shape) + "\n";
        const int properties = in.Byte() % 9;
        for (int i = 0; i < properties; ++i) {
            const std::uint8_t which = in.Byte(), value = in.Byte();
            const char* name = Pick(kProperties, which);
            // A value of the table, or one made of the next bytes as a decimal number.
            const QByteArray number = value < 200
                                          ? QByteArray(Pick(kValues, value))
                                          : QByteArray::number(double(std::int8_t(in.Byte())) *
                                                               double(in.Byte() + 1) * 1e3 * (value - 199));
            text += indent + "  " + name + " = " + number + "\n";
        }
        if (shape & 0x40)
            text += indent + "  Align = " + Pick(kAligns, in.Byte()) + "\n";
        if (shape & 0x80 && depth < 6) { // the next object goes inside this one
            ++depth;
            continue;
        }
        text += indent + "end\n";
        while (depth > 1 && (in.Byte() & 1)) {
            --depth;
            text += QByteArray(2 * depth, ' ') + "end\n";
        }
    }
    while (depth >= 1)
        text += QByteArray(2 * depth--, ' ') + "end\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv); // never destroyed: the process ends with it
    fmx::InstallFmxLibrary();
    engine::RegisterKnownClasses(engine::FmxDialect());
    engine::RegisterReaderClasses(engine::FmxDialect());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const QByteArray text = FormText(in);
    classlib::TComponent* form = nullptr;
    try {
        classlib::TStringList lines;
        lines.SetText(QString::fromLatin1(text));
        engine::CreateFormFromStream(engine::FormTextToBinary(lines), false, engine::FmxDialect(), form);
    } catch (...) { // a value the reader refuses: a message for the user, no fault
    }
    const std::unique_ptr<classlib::TComponent> owned(form);
    if (auto* modal = dynamic_cast<classlib::IModalForm*>(form))
        if (QWidget* widget = modal->FormWidget()) {
            widget->setAttribute(Qt::WA_DontShowOnScreen);
            widget->show();
            widget->resize(320 + (size ? data[0] : 0), 200);
            widget->grab(QRect(0, 0, 64, 64)); // painted, within a bounded picture
        }
    return 0;
}

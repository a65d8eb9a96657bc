/*
 * Shows a key combination as text in a read-only edit. The number's low byte is the virtual key
 * and higher bits are modifiers; the two are turned into words separately and joined with plus
 * signs.
 */
#include "classlib/vcl/commoncontrols/hotkey.h"

#include <QLineEdit>

namespace vcl {

namespace {

struct KeyName {
    int vk;
    const char* name;
};

// Names of the virtual keys that are neither letters, digits nor function keys.
constexpr KeyName kKeyNames[] = {
    {0x08, "Backspace"}, {0x09, "Tab"},       {0x0D, "Enter"}, {0x1B, "Esc"},    {0x20, "Space"},
    {0x21, "Page Up"},   {0x22, "Page Down"}, {0x23, "End"},   {0x24, "Home"},   {0x25, "Left"},
    {0x26, "Up"},        {0x27, "Right"},     {0x28, "Down"},  {0x2D, "Insert"}, {0x2E, "Delete"},
};

QString KeyText(int vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return QString(QChar(vk));
    // F1 is 0x70, so taking off 0x6F gives the number in the name; 0x87 gives F24.
    if (vk >= 0x70 && vk <= 0x87)
        return QStringLiteral("F%1").arg(vk - 0x6F);
    if (vk >= 0x60 && vk <= 0x69)
        return QStringLiteral("Num %1").arg(vk - 0x60);
    for (const KeyName& k : kKeyNames)
        if (k.vk == vk)
            return QString::fromLatin1(k.name);
    // A key without a name shows its number, as 0xBA gives "#186". Zero gives an empty text, which
    // ShortCutText takes to mean no key.
    return vk ? QStringLiteral("#%1").arg(vk) : QString();
}

} // namespace

// The order is fixed as Ctrl, Shift, Alt, key: 0x6043 gives "Ctrl + Shift + C". A modifier named
// by both the bits and the set appears once.
QString THotKey::ShortCutText(qint64 hotKey, const QStringList& modifiers) {
    // A TShortCut carries Shift, Ctrl and Alt in its high bits; the Modifiers set adds to them.
    const auto has = [&](qint64 bit, const char* modifier) {
        return (hotKey & bit) != 0 || modifiers.contains(QString::fromLatin1(modifier));
    };
    QStringList parts;
    if (has(0x4000, "hkCtrl"))
        parts << QStringLiteral("Ctrl");
    if (has(0x2000, "hkShift"))
        parts << QStringLiteral("Shift");
    if (has(0x8000, "hkAlt"))
        parts << QStringLiteral("Alt");
    const QString key = KeyText(int(hotKey & 0xFF));
    // Modifiers without a key keep a trailing plus, as in "Ctrl + ".
    if (key.isEmpty())
        return parts.isEmpty() ? QStringLiteral("None")
                               : parts.join(QStringLiteral(" + ")) + QStringLiteral(" + ");
    parts << key;
    return parts.join(QStringLiteral(" + "));
}

QWidget* THotKey::CreateWidget() {
    auto* edit = new QLineEdit;
    edit->setReadOnly(true);
    return edit;
}

void THotKey::UpdateWidget() {
    TControl::UpdateWidget();
    const TValue* modifiers = Value(QStringLiteral("Modifiers"));
    // Asking whether a value is stored tells a stored 0, shown as "None", from an absent one,
    // which shows the default 0x8041, "Alt + A".
    const bool stored = HasStoredValue(QStringLiteral("HotKey"));
    static_cast<QLineEdit*>(Widget())->setText(
        ShortCutText(stored ? IntValue(QStringLiteral("HotKey")) : 0x8041,
                     modifiers && modifiers->type == TValue::Type::Set ? modifiers->set : QStringList()));
}

} // namespace vcl

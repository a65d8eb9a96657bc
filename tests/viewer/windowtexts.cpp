/*
 * Collects the strings a widget tree shows and tells by a word list whether a string is German.
 * ViewerTexts walks the tree and leaves out the form area; LooksGerman judges one string at a
 * time.
 */
#include "tests/viewer/windowtexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTreeWidget>

namespace testsupport {

using namespace Qt::Literals::StringLiterals;

// The \b keeps "der" from matching inside "order". Case counts: "Datei" matches, "datei" does not.
bool LooksGerman(const QString& text) {
    static const QRegularExpression german(
        u"[äöüÄÖÜß]|\\b(zeigen|Datei|Dateien|nicht|Formular|Formulare|laden|und|oder|mit|der|die|das|ein|"
        u"eine|Zeile|Vergleichen|Projekt|Verzeichnis|Exportieren|Vererbung|Unbekannte|Befunde)\\b"_s);
    return german.match(text).hasMatch();
}

QStringList ViewerTexts(QWidget& root, const QWidget* formArea) {
    QStringList texts;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    // findChildren leaves out root itself, whose tool tip counts too.
    widgets.prepend(&root);
    for (QWidget* w : std::as_const(widgets)) {
        if (formArea && (w == formArea || formArea->isAncestorOf(w)))
            continue;
        texts.append(w->toolTip());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append(button->text());
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append(label->text());
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                texts.append(tree->headerItem()->text(i));
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            // Runs the handlers that fill the menu, without a popup on screen.
            emit menu->aboutToShow();
            for (const QAction* action : menu->actions())
                texts += {action->text(), action->toolTip()};
        }
    }
    // Widgets without a tool tip or caption added empty strings.
    texts.removeAll(QString());
    return texts;
}

} // namespace testsupport

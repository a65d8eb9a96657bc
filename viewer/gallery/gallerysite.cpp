// The pages of the gallery, made of the manifest and the forms' records: the index, a page per form
// and a page per unit. Plain HTML with a style sheet and a little script of its own, no framework:
// the pages work from the file system without a network, and without the script but for the
// filter, the sorting and the hover frame.
#include "support/translation.h"
#include "viewer/gallery/gallery.h"
#include "viewer/gallery/galleryfiles.h"
#include "viewer/gallery/unithtml.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <map>

namespace viewer {

namespace {

using namespace Qt::Literals::StringLiterals;

// The class names here tie the C++ markup and the script together, so a renamed class must change
// in all three. "hidden" needs its !important to win over the display of cards and pictures. An
// object's section shows through :target, that is by following "#o5", without any script. Line
// numbers of a unit are CSS counters and not part of its text.
const char kStyle[] = R"(body{font:14px/1.4 system-ui,sans-serif;margin:0;color:#1b1b1b;background:#f4f4f4}
header{position:sticky;top:0;background:#fff;border-bottom:1px solid #ccc;padding:8px 16px;display:flex;gap:12px;align-items:center;z-index:2}
header h1{font-size:18px;margin:0 12px 0 0}
main{padding:8px 16px}
h2{font-size:17px;margin:18px 0 4px}h3{font-size:14px;margin:10px 0 4px;color:#555;font-weight:normal}
.group{display:flex;flex-wrap:wrap;gap:0 16px;align-items:flex-start}.group>h2{flex-basis:100%}
.folder h3{width:0;min-width:100%;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
.cards{display:flex;flex-wrap:wrap;gap:10px}
.card{display:block;width:260px;background:#fff;border:1px solid #ccc;border-radius:4px;padding:8px;color:inherit;text-decoration:none}
.card:hover{border-color:#0067c0}
.card .thumb{height:180px;box-sizing:border-box;display:flex;align-items:center;justify-content:center;background:#e8e8e8}
.card img{max-width:240px;max-height:180px}
.card .caption{font-weight:bold;margin-top:4px;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}
.meta,.counts{font-size:12px;color:#555}.counts .bad{color:#b00020}
.failed .thumb{color:#b00020;padding:4px;font-size:12px;overflow:hidden}
.hidden{display:none!important}
.form main{display:flex;gap:16px;align-items:flex-start;flex-wrap:wrap}
.picture{position:relative;display:inline-block;border:1px solid #999;background:#fff}
.picture img{display:block}
#hover{position:absolute;border:2px solid #0067c0;pointer-events:none;display:none}
#tip{position:absolute;background:#ffffe1;border:1px solid #777;padding:1px 4px;font-size:12px;pointer-events:none;display:none;white-space:nowrap}
.look a{margin-right:8px}
.object{display:none;background:#fff;border:1px solid #ccc;padding:8px;min-width:320px}
.object:target{display:block}
table{border-collapse:collapse}td{border-bottom:1px solid #eee;padding:1px 8px 1px 0;vertical-align:top;font-family:monospace}
.notes li{font-family:monospace}.error{color:#b00020}
.unit{background:#fff;font:13px/1.35 monospace;white-space:pre;counter-reset:line;padding:8px 0}
.unit .line::before{counter-increment:line;content:counter(line);display:inline-block;width:4em;margin-right:1em;text-align:right;color:#999}
.unit .line:target{background:#fff3a0}
.kw{color:#00008b;font-weight:bold}.cm{color:#007000;font-style:italic}.st{color:#a31515}.nu{color:#098658}.pp{color:#7a3e9d}
)";

// One script serves the index and the form pages; each half does nothing where its elements are
// absent. The filter shows a card when its data-text holds all typed words, in any order. Name and
// class sort upwards as text, the other keys downwards as numbers with equal ones by name. The
// hover frame takes 4 pixels off for its two 2-pixel borders: an area "10,20,110,50" gives 96 by
// 26 inside and 100 by 30 outside.
const char kScript[] = R"(// The gallery's pages: the index's filter and sorting, the form page's hover frame.
(function () {
  'use strict';
  var filter = document.getElementById('filter');
  if (filter) {
    var sort = document.getElementById('sort');
    var count = document.getElementById('count');
    var cards = Array.prototype.slice.call(document.querySelectorAll('.card'));
    var apply = function () {
      var words = filter.value.toLowerCase().split(/\s+/).filter(Boolean);
      var shown = 0;
      cards.forEach(function (card) {
        var text = card.getAttribute('data-text');
        var hit = words.every(function (w) { return text.indexOf(w) >= 0; });
        card.classList.toggle('hidden', !hit);
        if (hit) shown++;
      });
      document.querySelectorAll('.folder, .group').forEach(function (section) {
        section.classList.toggle('hidden', !section.querySelector('.card:not(.hidden)'));
      });
      count.textContent = count.getAttribute('data-of').replace('%1', shown).replace('%2', cards.length);
    };
    var order = function () {
      var key = sort.value;
      var numeric = key !== 'name' && key !== 'class';
      document.querySelectorAll('.cards').forEach(function (list) {
        var items = Array.prototype.slice.call(list.children);
        items.sort(function (a, b) {
          var x = a.getAttribute('data-' + key), y = b.getAttribute('data-' + key);
          if (numeric) return Number(y) - Number(x) || a.getAttribute('data-name').localeCompare(b.getAttribute('data-name'));
          return x.localeCompare(y);
        });
        items.forEach(function (item) { list.appendChild(item); });
      });
    };
    filter.addEventListener('input', apply);
    sort.addEventListener('change', order);
    apply();
  }
  var hover = document.getElementById('hover'), tip = document.getElementById('tip');
  document.querySelectorAll('area').forEach(function (area) {
    var picture = area.closest('.picture');
    area.addEventListener('mouseenter', function () {
      var c = area.coords.split(',').map(Number);
      picture.appendChild(hover); picture.appendChild(tip);
      hover.style.left = c[0] + 'px'; hover.style.top = c[1] + 'px';
      hover.style.width = (c[2] - c[0] - 4) + 'px'; hover.style.height = (c[3] - c[1] - 4) + 'px';
      tip.textContent = area.getAttribute('data-tip');
      tip.style.left = c[0] + 'px'; tip.style.top = (c[3] + 2) + 'px';
      hover.style.display = tip.style.display = 'block';
    });
    area.addEventListener('mouseleave', function () { hover.style.display = tip.style.display = 'none'; });
  });
  document.querySelectorAll('.look a').forEach(function (link) {
    link.addEventListener('click', function (e) {
      e.preventDefault();
      document.querySelectorAll('.picture').forEach(function (p) {
        p.classList.toggle('hidden', p.id !== link.getAttribute('data-look'));
      });
    });
  });
})();
)";

// The result goes into double-quoted attributes as well as between tags, so quotes have to be
// escaped too.
QString E(const QString& text) {
    return HtmlEscaped(text);
}

// up leads from the page to the output folder: empty for the index, "../" for pages in forms/ and
// units/. The title is escaped here and must come as plain text; the body must come as finished
// HTML.
QString Page(const QString& title, const QString& bodyClass, const QString& up, const QString& body) {
    // The language of the texts (of the translation installed, else the code's own German).
    const QString language = support::InstalledLanguage().isEmpty() ? u"de"_s : support::InstalledLanguage();
    // The script stands at the end of the body because it looks up its elements at once, without
    // waiting for the page to load.
    return u"<!DOCTYPE html>\n<html lang=\""_s + language + u"\"><head><meta charset=\"utf-8\"><title>"_s +
           E(title) + u"</title><link rel=\"stylesheet\" href=\""_s + up +
           u"gallery.css\"></head>\n<body class=\""_s + bodyClass + u"\">\n"_s + body + u"<script src=\""_s +
           up + u"gallery.js\"></script>\n</body></html>\n"_s;
}

// A key that is absent, or holds no array, gives an empty list, so callers need not test for it
// first.
QStringList StringsOf(const QJsonValue& value) {
    QStringList list;
    for (const QJsonValue& item : value.toArray())
        list.append(item.toString());
    return list;
}

// A form of the gallery: its manifest entry and the record its worker wrote.
struct Entry {
    // The manifest's key and the stem of the form's files in forms/: name.json is its record,
    // name.html its page, name.thumb.png, name.rt.png and name.dt.png its pictures.
    QString name;
    QJsonObject manifest;
    QJsonObject record;
    QString Program() const { return manifest[u"program"_s].toString(); }
    QString File() const { return manifest[u"file"_s].toString(); }
    QString Caption() const {
        const QString caption = record[u"caption"_s].toString();
        return caption.isEmpty() ? record[u"formName"_s].toString() : caption;
    }
    QString Class() const { return record[u"formClass"_s].toString(); }
    // The run-time size wins over the designtime one. Without either the array is empty, which
    // SizeText shows as a dash and the index sorts as 0.
    QJsonArray Size() const {
        const QJsonArray rt = record[u"rtSize"_s].toArray();
        return rt.isEmpty() ? record[u"dtSize"_s].toArray() : rt;
    }
    // The objects its ancestors and frames gave, and those of them that stay placeholders.
    int Inherited() const { return record[u"inheritedParts"_s].toInt(); }
    // The record's "inherited" is a list of names, unlike the number in "inheritedParts" that
    // Inherited returns.
    int Placeholders() const {
        return int(record[u"inherited"_s].toArray().size() + record[u"unresolved"_s].toArray().size());
    }
    // A record that could not be read is an empty object and has no thumbnail either, so such a
    // form counts as failed instead of dropping out of the index.
    bool Failed() const { return !record[u"thumbnail"_s].toBool(); }
};

// [640, 480] becomes "640 × 480"; an array of another length becomes a dash.
QString SizeText(const QJsonArray& size) {
    return size.size() == 2 ? QString::number(size[0].toInt()) + u" × "_s + QString::number(size[1].toInt())
                            : u"–"_s;
}

// The groups hold pointers into entries, which must therefore stay unchanged while the page is
// built. The maps put projects and folders in order; within a folder the forms keep the order in
// which entries lists them, so the caller has to sort first.
QString IndexPage(const std::vector<Entry>& entries) {
    // Project, then folder, then the forms in the order of their file names.
    std::map<QString, std::map<QString, std::vector<const Entry*>>> groups;
    for (const Entry& entry : entries)
        groups[entry.manifest[u"group"_s].toString()][entry.manifest[u"folder"_s].toString()].push_back(
            &entry);
    // The sorting keys and their names.
    const std::pair<QString, QString> keys[] = {
        {u"name"_s, QCoreApplication::translate("Gallery", "Name")},
        {u"class"_s, QCoreApplication::translate("Gallery", "Klasse")},
        {u"size"_s, QCoreApplication::translate("Gallery", "Größe")},
        {u"controls"_s, QCoreApplication::translate("Gallery", "Steuerelemente")},
        {u"missing"_s, QCoreApplication::translate("Gallery", "Fehlende Klassen")},
        {u"inherited"_s, QCoreApplication::translate("Gallery", "Geerbte Teile")},
        {u"findings"_s, QCoreApplication::translate("Gallery", "Befunde")},
    };
    QString body = u"<header><h1>"_s + E(QCoreApplication::translate("Gallery", "Formulare")) +
                   u"</h1><input id=\"filter\" type=\"search\" placeholder=\""_s +
                   E(QCoreApplication::translate("Gallery", "Filter: Name, Klasse, Datei")) +
                   u"\" autofocus><label>"_s + E(QCoreApplication::translate("Gallery", "Sortieren:")) +
                   u" <select id=\"sort\">"_s;
    // Each key is the end of a data- attribute on the cards: choosing "size" makes the script read
    // data-size. A new key needs its attribute below, and one that sorts as text also needs an
    // exception in the script.
    for (const auto& [key, name] : keys)
        body += u"<option value=\""_s + key + u"\">"_s + E(name) + u"</option>"_s;
    // The span stays empty here. The script fills it from data-of, putting the shown cards for %1
    // and all cards for %2.
    body += u"</select></label><span id=\"count\" data-of=\""_s +
            E(QCoreApplication::translate("Gallery", "%1 von %2 Formularen")) +
            u"\"></span></header>\n<main>\n"_s;
    for (const auto& [group, folders] : groups) {
        body += u"<section class=\"group\"><h2>"_s + E(group) + u"</h2>\n"_s;
        for (const auto& [folder, forms] : folders) {
            // The style sheet cuts a long folder name with an ellipsis, so the title attribute
            // carries it whole. Forms directly in the project's folder have an empty name, shown
            // as ".".
            body += u"<section class=\"folder\"><h3 title=\""_s + E(folder) + u"\">"_s +
                    E(folder.isEmpty() ? u"."_s : folder) + u"</h3><div class=\"cards\">\n"_s;
            for (const Entry* entry : forms) {
                const QJsonArray size = entry->Size();
                const int controls = entry->record[u"controls"_s].toInt();
                const int missing = int(entry->record[u"missing"_s].toArray().size());
                const int inherited = entry->Inherited();
                const QJsonArray findings = entry->record[u"findings"_s].toArray();
                const QString fileName = QFileInfo(entry->File()).fileName();
                // This is what the filter searches. It has to be lower case, because the script
                // lowers the typed words but not this text. The folder is part of it, so typing a
                // folder's name narrows the list as well.
                const QString text = (entry->Caption() + u' ' + entry->Class() + u' ' + fileName + u' ' +
                                      entry->record[u"formName"_s].toString() + u' ' + folder)
                                         .toLower();
                // The counts go in as bare numbers because the script compares them with Number.
                // The size key is the area: 640 by 480 gives 307200, and a form without a size
                // gives 0 and so sorts last.
                body += u"<a class=\"card"_s + (entry->Failed() ? u" failed"_s : QString()) +
                        u"\" href=\"forms/"_s + entry->name + u".html\" data-name=\""_s +
                        E(fileName.toLower()) + u"\" data-class=\""_s + E(entry->Class().toLower()) +
                        u"\" data-size=\""_s +
                        QString::number(size.size() == 2 ? size[0].toInt() * size[1].toInt() : 0) +
                        u"\" data-controls=\""_s + QString::number(controls) + u"\" data-missing=\""_s +
                        QString::number(missing) + u"\" data-inherited=\""_s + QString::number(inherited) +
                        u"\" data-findings=\""_s + QString::number(findings.size()) + u"\" data-text=\""_s +
                        E(text) + u"\"><div class=\"thumb\">"_s;
                // A failed form has no picture, so its errors take that place. The text is cut to
                // 200 characters before it is escaped; the other way round the cut could split an
                // entity such as "&amp;".
                if (entry->Failed())
                    body += E(StringsOf(entry->record[u"errors"_s]).join(u"; "_s).left(200));
                else
                    body += u"<img src=\"forms/"_s + entry->name + u".thumb.png\" alt=\""_s + E(fileName) +
                            u"\">"_s;
                // The class "bad" colours a count red and is set only when the count is not 0. The
                // placeholders' part is left out altogether at 0.
                body += u"</div><div class=\"caption\">"_s + E(entry->Caption()) +
                        u"</div><div class=\"meta\">"_s + E(entry->Class()) + u" · "_s + SizeText(size) +
                        u" · "_s + E(fileName) + u"</div><div class=\"counts\">"_s +
                        QCoreApplication::translate("Gallery", "%n Steuerelemente", nullptr, controls) +
                        u" · <span"_s + (missing ? u" class=\"bad\""_s : QString()) + u'>' +
                        QCoreApplication::translate("Gallery", "%n fehlende Klassen", nullptr, missing) +
                        u"</span> · "_s +
                        QCoreApplication::translate("Gallery", "%n geerbte Teile", nullptr, inherited) +
                        (entry->Placeholders()
                             ? u" <span class=\"bad\">"_s +
                                   QCoreApplication::translate("Gallery", "(%1 als Platzhalter)")
                                       .arg(entry->Placeholders()) +
                                   u"</span>"_s
                             : QString()) +
                        // The project check's findings (--lint).
                        u" · <span"_s + (findings.isEmpty() ? QString() : u" class=\"bad\""_s) + u'>' +
                        QCoreApplication::translate("Gallery", "%n Befunde", nullptr, int(findings.size())) +
                        u"</span>"_s + u"</div></a>\n"_s;
            }
            body += u"</div></section>\n"_s;
        }
        body += u"</section>\n"_s;
    }
    body += u"</main>\n"_s;
    return Page(QCoreApplication::translate("Gallery", "Formulare"), u"index"_s, QString(), body);
}

// Without items the heading goes too, so FormPage can call this for each kind of note without
// testing first.
QString List(const QString& heading, const QStringList& items, const QString& cls = {}) {
    if (items.isEmpty())
        return {};
    QString out = u"<h2>"_s + heading + u"</h2><ul class=\"notes "_s + cls + u"\">"_s;
    for (const QString& item : items)
        out += u"<li>"_s + E(item) + u"</li>"_s;
    return out + u"</ul>\n"_s;
}

QString UnitLink(const QString& unit, int line, const QString& text) {
    if (unit.isEmpty())
        return E(text);
    return u"<a href=\"../units/"_s + GalleryName(unit) + u".html"_s +
           (line > 0 ? u"#L"_s + QString::number(line) : QString()) + u"\">"_s + E(text) + u"</a>"_s;
}

// look is "rt" or "dt" and serves several purposes: "rtSize" in the record, "rt" as the key of an
// object's rectangle, part of the picture's file name, and the element's id that the switching
// links name in data-look. A form without a size for this look gets no picture.
QString Picture(const Entry& entry, const QString& look, const QJsonArray& objects, bool hidden) {
    const QJsonArray size = entry.record[look + u"Size"_s].toArray();
    if (size.size() != 2)
        return {};
    // Inner objects first: a map takes the first area under the pointer.
    std::vector<int> order;
    // An object without a rectangle in this look gets no area; the list of objects on the page
    // still shows it.
    for (int i = 0; i < objects.size(); ++i)
        if (objects[i].toObject().contains(look))
            order.push_back(i);
    // Counts the steps up to an object whose parent is negative. With a form (parent -1), a panel
    // (parent 0) and a button (parent 1) the depths are 0, 1 and 2. The limit of 1000 ends the
    // loop if the parents in a record form a circle.
    const auto depth = [&](int i) {
        int d = 0;
        for (int p = objects[i].toObject()[u"parent"_s].toInt(); p >= 0 && d < 1000; ++d)
            p = objects[p].toObject()[u"parent"_s].toInt();
        return d;
    };
    // Deepest first, so a button comes before the panel it lies on. Being stable, the sort keeps
    // objects of equal depth in the record's order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth(a) > depth(b); });
    // Width and height are written out so that the picture shows at the size the rectangles refer
    // to; scaled, the areas would no longer lie on their objects. The map's name carries the look
    // because a page can hold two maps.
    QString out = u"<div class=\"picture"_s + (hidden ? u" hidden"_s : QString()) + u"\" id=\""_s + look +
                  u"\"><img src=\""_s + entry.name + u'.' + look + u".png\" width=\""_s +
                  QString::number(size[0].toInt()) + u"\" height=\""_s + QString::number(size[1].toInt()) +
                  u"\" usemap=\"#map-"_s + look + u"\" alt=\"\"><map name=\"map-"_s + look + u"\">\n"_s;
    for (const int i : order) {
        const QJsonObject object = objects[i].toObject();
        const QJsonArray r = object[look].toArray();
        const QString tip = object[u"name"_s].toString() + u": "_s + object[u"class"_s].toString();
        // The record has left, top, width and height, the area wants two corners: [10, 20, 100,
        // 30] becomes "10,20,110,50". The target is the object's index in the record, not its
        // place in the sorted order, since FormPage numbers its sections by that index.
        out += u"<area shape=\"rect\" coords=\""_s + QString::number(r[0].toInt()) + u',' +
               QString::number(r[1].toInt()) + u',' + QString::number(r[0].toInt() + r[2].toInt()) + u',' +
               QString::number(r[1].toInt() + r[3].toInt()) + u"\" href=\"#o"_s + QString::number(i) +
               u"\" title=\""_s + E(tip) + u"\" data-tip=\""_s + E(tip) + u"\" alt=\""_s + E(tip) +
               u"\">\n"_s;
    }
    return out + u"</map></div>\n"_s;
}

// The page has two columns: pictures and notes on the left, the objects with their tree on the
// right. names holds the forms of both programs, so an ancestor that the other program rendered is
// linked too.
QString FormPage(const Entry& entry, const QSet<QString>& names) {
    const QJsonObject& r = entry.record;
    const QJsonArray objects = r[u"objects"_s].toArray();
    const QString title = entry.Caption() + u" – "_s + entry.Class();
    QString body = u"<header><h1>"_s + E(title) + u"</h1><a href=\"../index.html\">"_s +
                   E(QCoreApplication::translate("Gallery", "Alle Formulare")) + u"</a></header>\n<main>\n"_s;
    // The form as its project names it, not where this machine keeps it: the site is handed on.
    const QString folder = entry.manifest[u"folder"_s].toString();
    const QString shownFile = entry.manifest[u"group"_s].toString() + u": "_s +
                              (folder.isEmpty() ? QString() : folder + u'/') +
                              QFileInfo(entry.File()).fileName();
    body += u"<div><p class=\"meta\">"_s + E(shownFile) + u" · "_s + SizeText(entry.Size());
    const QString unit = r[u"unit"_s].toString();
    if (!unit.isEmpty())
        body += u" · Unit: "_s + UnitLink(unit, 0, QFileInfo(unit).fileName());
    body += u"</p>\n"_s;
    // The links for switching make sense only with two pictures.
    if (r.contains(u"rtSize"_s) && r.contains(u"dtSize"_s))
        body += u"<p class=\"look\"><a href=\"#\" data-look=\"rt\">"_s +
                E(QCoreApplication::translate("Gallery", "Laufzeit")) +
                u"</a><a href=\"#\" data-look=\"dt\">"_s +
                E(QCoreApplication::translate("Gallery", "Entwurfszeit")) + u"</a></p>\n"_s;
    body += Picture(entry, u"rt"_s, objects, false);
    // The designtime picture starts hidden when there is a run-time one. A form that has only this
    // picture shows it at once, as there are no links to bring it up.
    body += Picture(entry, u"dt"_s, objects, r.contains(u"rtSize"_s));
    // One frame and one tip serve both pictures. The script moves them into the picture under the
    // pointer, because their positions count from that picture's corner.
    body += u"<div id=\"hover\"></div><div id=\"tip\"></div>\n"_s;
    // Ancestors and frames: every form file merged into this one.
    const QJsonArray sources = r[u"sources"_s].toArray();
    // The first source is passed over, so a form with a single source has no ancestors or frames
    // to list.
    if (sources.size() > 1) {
        body +=
            u"<h2>"_s + E(QCoreApplication::translate("Gallery", "Vorfahren und Frames")) + u"</h2><ul>"_s;
        for (qsizetype i = 1; i < sources.size(); ++i) {
            const QJsonObject source = sources[i].toObject();
            const QString file = source[u"file"_s].toString();
            // The name is computed from the path again and looked up among the manifest's keys. A
            // link appears only for a form that is in the gallery; the others are named in plain
            // text.
            const QString name = GalleryName(file);
            const QString text =
                source[u"rootClass"_s].toString() + u" ("_s + QFileInfo(file).fileName() + u')';
            body += u"<li>"_s +
                    (names.contains(name)
                         ? u"<a href=\""_s + name + u".html\">"_s + E(text) + u"</a>"_s
                         : E(QCoreApplication::translate("Gallery", "%1 – nicht in der Galerie").arg(text))) +
                    u"</li>"_s;
        }
        body += u"</ul>\n"_s;
    }
    body += List(QCoreApplication::translate("Gallery", "Fehler"), StringsOf(r[u"errors"_s]), u"error"_s);
    body += List(QCoreApplication::translate("Gallery", "Unbekannte Klassen"), StringsOf(r[u"missing"_s]));
    // Both lists together are what Placeholders counts, so the number on the index card matches
    // the entries here.
    body += List(QCoreApplication::translate("Gallery", "Geerbte Teile als Platzhalter"),
                 StringsOf(r[u"inherited"_s]) + StringsOf(r[u"unresolved"_s]));
    body += List(QCoreApplication::translate("Gallery", "Befunde"), StringsOf(r[u"findings"_s]));
    // The form diff's page of this form against another version, once the diff writes one beside it.
    if (const QString changes = r[u"changes"_s].toString(); !changes.isEmpty())
        body += u"<p><a href=\""_s + E(changes) + u"\">"_s +
                E(QCoreApplication::translate("Gallery", "Änderungen")) + u"</a></p>\n"_s;
    // Ends the left column and opens the right one; the tree's closing tags further down end it.
    body += u"</div>\n<div>\n"_s;
    // Each object's properties and events, shown when its area or its line in the list is chosen.
    QString tree =
        u"<h2>"_s + E(QCoreApplication::translate("Gallery", "Struktur")) + u"</h2><ul class=\"tree\">"_s;
    // One pass builds two things: the objects' sections go straight into body, the tree is
    // gathered apart and added after them. The index i becomes the id "o" + i, which the tree's
    // links and the picture's areas both point to, so none of the three may skip or reorder
    // objects on its own.
    for (int i = 0; i < objects.size(); ++i) {
        const QJsonObject object = objects[i].toObject();
        const QString label = object[u"name"_s].toString() + u": "_s + object[u"class"_s].toString();
        const QString from = object[u"from"_s].toString();
        body +=
            u"<section class=\"object\" id=\"o"_s + QString::number(i) + u"\"><h2>"_s + E(label) +
            u"</h2><p class=\"meta\">"_s +
            E(QCoreApplication::translate("Gallery", "%1, Zeile %2")
                  .arg(object[u"keyword"_s].toString(), QString::number(object[u"line"_s].toInt()))) +
            (from.isEmpty()
                 ? QString()
                 : E(QCoreApplication::translate("Gallery", ", aus %1").arg(QFileInfo(from).fileName()))) +
            u"</p><table>"_s;
        // A property is a pair in the record: its name, then its value.
        for (const QJsonValue& property : object[u"properties"_s].toArray())
            body += u"<tr><td>"_s + E(property[0].toString()) + u"</td><td>"_s + E(property[1].toString()) +
                    u"</td></tr>"_s;
        body += u"</table>"_s;
        const QJsonArray events = object[u"events"_s].toArray();
        if (!events.isEmpty()) {
            body += u"<h3>"_s + E(QCoreApplication::translate("Gallery", "Ereignisse")) + u"</h3><ul>"_s;
            for (const QJsonValue& event : events) {
                const QString text = event[u"event"_s].toString() + u" = "_s + event[u"handler"_s].toString();
                // A handler without a line still links to the top of its unit and gets a note that
                // it was not found. Without a unit as well, only the text and the note are left.
                body +=
                    u"<li>"_s + UnitLink(event[u"unit"_s].toString(), event[u"line"_s].toInt(), text) +
                    (event[u"line"_s].toInt() > 0
                         ? QString()
                         : u' ' + E(QCoreApplication::translate("Gallery", "(nicht in der Unit gefunden)"))) +
                    u"</li>"_s;
            }
            body += u"</ul>"_s;
        }
        body += u"</section>\n"_s;
        // Each level moves an entry 16 pixels to the right, so depth 3 gives 48. The list itself
        // is flat; the indent alone shows the nesting.
        tree += u"<li style=\"margin-left:"_s + QString::number(object[u"depth"_s].toInt() * 16) +
                u"px\"><a href=\"#o"_s + QString::number(i) + u"\">"_s + E(label) + u"</a></li>"_s;
    }
    body += tree + u"</ul></div>\n</main>\n"_s;
    // The title goes in unescaped because Page escapes it; the heading above needed its own
    // escaping.
    return Page(title, u"form"_s, u"../"_s, body);
}

// A unit that cannot be opened, or has 16 MiB or more, still gets a page with its name and no
// lines, so links from the forms find a file.
QString UnitPage(const QString& unit) {
    QFile file(unit);
    QStringList lines;
    if (file.open(QIODevice::ReadOnly) && file.size() < 16 * 1024 * 1024) {
        const QByteArray bytes = file.readAll();
        // A unit is UTF-8 with or without its mark, else the Windows code page: Latin-1 keeps its bytes.
        QString text = QString::fromUtf8(bytes);
        if (text.contains(QChar::ReplacementCharacter))
            text = QString::fromLatin1(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        // The split keeps empty lines, so the n-th line of the file stays the n-th in the list;
        // the line numbers in the records rely on that. Taking off the carriage return makes both
        // kinds of line end give the same lines.
        lines = text.split(u'\n');
        for (QString& line : lines)
            if (line.endsWith(u'\r'))
                line.chop(1);
    }
    // Just the file name is shown, not its path, as on the form pages.
    const QString name = QFileInfo(unit).fileName();
    return Page(name, u"source"_s, u"../"_s,
                u"<header><h1>"_s + E(name) +
                    u"</h1><a href=\"../index.html\">Alle Formulare</a></header>\n<pre class=\"unit\">"_s +
                    HighlightedUnit(lines, engine::LanguageOfFile(unit)) + u"</pre>\n"_s);
}

} // namespace

// Works from the files in outDir alone and renders nothing itself, so the manifest and the records
// must be written before the call. Without a readable manifest there are no forms, and the style
// sheet, the script and an empty index are still written. A write that fails raises and ends the
// run there.
void WriteGallerySite(const QString& outDir, const QString& programName) {
    const GalleryFolder folder(outDir);
    const QJsonObject forms =
        QJsonDocument::fromJson(folder.Read(QString::fromLatin1(kGalleryManifest)))[u"forms"_s].toObject();
    std::vector<Entry> entries;
    QSet<QString> names;
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        Entry entry{it.key(), it.value().toObject(), {}};
        // The manifest's key becomes part of a path here, so a key that GalleryFolder does not
        // accept raises. A record that is absent or unreadable gives an empty object, and the form
        // appears as failed.
        entry.record = QJsonDocument::fromJson(folder.Read(u"forms/"_s + it.key() + u".json"_s)).object();
        // The names have to be complete before the first page is written, because a form can link
        // to an ancestor that comes later in the order.
        names.insert(entry.name);
        entries.push_back(std::move(entry));
    }
    // By the whole path, so that the index finds the forms of each folder already in order.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.File() < b.File(); });
    folder.Write(u"gallery.css"_s, QByteArray(kStyle));
    folder.Write(u"gallery.js"_s, QByteArray(kScript));
    // A set, because many forms and events can name the same unit, and its page needs writing just
    // once.
    QSet<QString> units;
    for (const Entry& entry : entries) {
        if (entry.Program() != programName)
            continue; // the other program's pages are its own
        folder.Write(u"forms/"_s + entry.name + u".html"_s, FormPage(entry, names).toUtf8());
        // The unit and the header each get a page of their own when the record names them.
        for (const QString& key : {u"unit"_s, u"header"_s})
            if (const QString unit = entry.record[key].toString(); !unit.isEmpty())
                units.insert(unit);
        // An event names its own unit, which need not be the form's. Left out here, its handler's
        // link would lead to no page.
        for (const QJsonValue& object : entry.record[u"objects"_s].toArray())
            for (const QJsonValue& event : object[u"events"_s].toArray())
                if (const QString unit = event[u"unit"_s].toString(); !unit.isEmpty())
                    units.insert(unit);
    }
    // The unit goes along as the source of the page, so that the file it is read from is not
    // replaced by it.
    for (const QString& unit : units)
        folder.Write(u"units/"_s + GalleryName(unit) + u".html"_s, UnitPage(unit).toUtf8(), unit);
    // The index comes last and takes in the entries of both programs. If an earlier page raises,
    // the index of the run before stays as it was.
    folder.Write(u"index.html"_s, IndexPage(entries).toUtf8());
}

} // namespace viewer

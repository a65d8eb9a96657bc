// The translation files as the build compiles them: every text the code marks for translation has a
// finished translation in German and in English, with the same placeholders and a singular of its
// own where it counts, and a text worded in the other language is translated, not copied. A text added to the
// code without its translations (lupdate leaves it unfinished) fails here.

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace Qt::Literals::StringLiterals;

// The contexts whose texts the code words in English; the others it words in German, the
// programs' own language.
const QSet<QString> kEnglishContexts = {u"Messages"_s, u"Usage"_s};
// Words that are the same in both languages.
const QSet<QString> kSameInBoth = {u"Name"_s};

struct Entry {
    bool finished = true;
    QStringList translations; // one, or one per plural form
};

using Catalogue = std::map<std::pair<QString, QString>, Entry>; // (context, source)

// The text of the element just started, up to its end: lupdate writes a control character as
// <byte value="xd"/>; the plural forms of a translation go to forms.
QString ElementText(QXmlStreamReader& xml, QStringList* forms = nullptr) {
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && forms && xml.name() == u"numerusform"_s) {
            forms->append(ElementText(xml));
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == u"byte"_s)
                text += QChar(xml.attributes().value(u"value"_s).mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

Catalogue Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Catalogue catalogue;
    QString context, source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name"_s) {
            context = ElementText(xml);
        } else if (xml.name() == u"source"_s) {
            source = ElementText(xml);
        } else if (xml.name() == u"translation"_s) {
            Entry& entry = catalogue[{context, source}];
            const QStringView type = xml.attributes().value(u"type"_s);
            entry.finished = type.isEmpty();
            const QString text = ElementText(xml, &entry.translations);
            if (entry.translations.isEmpty())
                entry.translations.append(text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return catalogue;
}

// The placeholders of a text, sorted: %1..%9 and %n.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(u"%[1-9n]"_s);
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.append(it.next().captured());
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

TEST(Translations, EveryTextIsTranslatedIntoBothLanguages) {
    const QString folder = qEnvironmentVariable("LOUPE_SOURCE_DIR") + u"/translations/"_s;
    const struct {
        const char* language;
        bool english;
    } files[] = {{"de", false}, {"en", true}};
    std::map<QString, Catalogue> catalogues;
    for (const auto& f : files) {
        SCOPED_TRACE(f.language);
        const Catalogue& catalogue = catalogues[QString::fromLatin1(f.language)] =
            Read(folder + u"loupe_"_s + QString::fromLatin1(f.language) + u".ts"_s);
        EXPECT_GT(catalogue.size(), 100u);
        for (const auto& [key, entry] : catalogue) {
            const auto& [context, source] = key;
            const std::string where = (context + u": "_s + source).toStdString();
            EXPECT_TRUE(entry.finished) << where;
            const bool ownLanguage = kEnglishContexts.contains(context) == f.english;
            // German and English have a singular of its own: "1 Bild wurde", not "1 Bilder wurden".
            if (entry.translations.size() > 1) {
                EXPECT_EQ(entry.translations.size(), 2) << where;
                EXPECT_NE(entry.translations.front().toStdString(), entry.translations.back().toStdString())
                    << where;
            }
            for (const QString& translation : entry.translations) {
                EXPECT_FALSE(translation.trimmed().isEmpty()) << where;
                EXPECT_EQ(Placeholders(translation).join(u' ').toStdString(),
                          Placeholders(source).join(u' ').toStdString())
                    << where;
                // Beyond the own language, a copy of the source is a text left untranslated.
                if (!ownLanguage && !kSameInBoth.contains(source)) {
                    EXPECT_NE(translation.toStdString(), source.toStdString()) << where;
                }
            }
        }
    }
    // Both files from the same code: no text is in one only.
    const Catalogue& de = catalogues[u"de"_s];
    const Catalogue& en = catalogues[u"en"_s];
    for (const auto& [key, entry] : de)
        EXPECT_TRUE(en.count(key)) << "only in German: " << key.second.toStdString();
    for (const auto& [key, entry] : en)
        EXPECT_TRUE(de.count(key)) << "only in English: " << key.second.toStdString();
}

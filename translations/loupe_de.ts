<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Messages</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fehler beim Lesen von %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: it is the input file &quot;%2&quot;.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden: sie ist die Eingabedatei &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, the limit for a form file</source>
        <translation>Sie ist größer als %1 MB, die Grenze für eine Formulardatei</translation>
    </message>
    <message>
        <source>The form&apos;s text is larger than %1 MB, the limit for a form</source>
        <translation>Der Text des Formulars ist größer als %1 MB, die Grenze für ein Formular</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>Invalid stream format: %1 at offset %2</source>
        <translation>Ungültiges Stream-Format: %1 bei Offset %2</translation>
    </message>
    <message>
        <source>unexpected end of stream</source>
        <translation>unerwartetes Ende des Streams</translation>
    </message>
    <message>
        <source>length %1 runs past the end of the stream</source>
        <translation>die Länge %1 reicht über das Ende des Streams hinaus</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Ungültiger Eigenschaftswert</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Eigenschaft %1 existiert nicht</translation>
    </message>
    <message>
        <source>Property value expected</source>
        <translation>Eigenschaftswert erwartet</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Bezeichner erwartet</translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation>Ganzzahl erwartet</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>String erwartet</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 erwartet</translation>
    </message>
    <message>
        <source>Invalid floating point number</source>
        <translation>Ungültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Integer out of range</source>
        <translation>Ganzzahl außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Invalid hexadecimal number</source>
        <translation>Ungültige Hexadezimalzahl</translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Nicht abgeschlossener String</translation>
    </message>
    <message>
        <source>Invalid character code</source>
        <translation>Ungültiger Zeichencode</translation>
    </message>
    <message>
        <source>Single value out of range</source>
        <translation>Single-Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Currency value out of range</source>
        <translation>Currency-Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Date value out of range</source>
        <translation>Datumswert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels</source>
        <translation>Verschachtelung tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Klasse %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>Vorfahr für &apos;%1&apos; nicht gefunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist kein gültiger Integerwert</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>Eine Komponente namens %1 existiert bereits</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unerwartetes Argument %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 braucht eine Datei</translation>
    </message>
    <message>
        <source>%1 needs two files</source>
        <translation>%1 braucht zwei Dateien</translation>
    </message>
    <message>
        <source>%1 needs -o OUT</source>
        <translation>%1 braucht -o AUSGABE</translation>
    </message>
    <message>
        <source>%1 needs SIZE FILE OUT</source>
        <translation>%1 braucht GRÖSSE DATEI AUSGABE</translation>
    </message>
    <message>
        <source>--lang needs %1, not %2</source>
        <translation>--lang braucht %1, nicht %2</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
</context>
<context>
    <name>TF_ShowImgList</name>
    <message numerus="yes">
        <source>%n Bilder wurden exportiert.</source>
        <translation>
            <numerusform>%n Bild wurde exportiert.</numerusform>
            <numerusform>%n Bilder wurden exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Verzeichnis: %1
Dateien: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Ohne Datei: fmxloupe --choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .inc oder .ini erwartet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Parameter wird ein Dateiname erwartet (Dateien mit Endung &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) zeigt fmxloupe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angezeigt werden. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TFindBar</name>
    <message>
        <source>Suchen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ganzes Wort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TKeyboardTool</name>
    <message>
        <source>Über dieses Programm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TMissingPane</name>
    <message>
        <source> Unbekannte Klassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trotzdem laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlende Klassen in Zwischenablage kopieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TOpenTool</name>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulare, Units und Projekte (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formulare (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(keine zuletzt geöffneten Dateien)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TSourcePane</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TStructurePane</name>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TStructureTool</name>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur und Eigenschaften des Formulars zeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TViewerWindow</name>
    <message>
        <source>Keine Datei geöffnet: Öffnen (Strg+O) oder eine Datei hierher ziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formular im Designtime-Modus zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formular im Runtime-Modus zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vererbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorfahren und Frames aus ihren Formulardateien zeigen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer::TZoomTool</name>
    <message>
        <source>Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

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
        <source>%1; read on at offset %2</source>
        <translation>%1; weitergelesen ab Offset %2</translation>
    </message>
    <message>
        <source>%1; nothing after it could be read</source>
        <translation>%1; danach war nichts mehr lesbar</translation>
    </message>
    <message>
        <source>The stream is damaged in %1 after %2: %3</source>
        <translation>Der Stream ist beschädigt in %1 nach %2: %3</translation>
    </message>
    <message>
        <source>The stream is damaged in %1: %2</source>
        <translation>Der Stream ist beschädigt in %1: %2</translation>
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
        <source>property name expected</source>
        <translation>Eigenschaftsname erwartet</translation>
    </message>
    <message>
        <source>class name expected</source>
        <translation>Klassenname erwartet</translation>
    </message>
    <message>
        <source>object name expected</source>
        <translation>Objektname erwartet</translation>
    </message>
    <message>
        <source>identifier expected</source>
        <translation>Bezeichner erwartet</translation>
    </message>
    <message>
        <source>a floating-point number that is none</source>
        <translation>eine Gleitkommazahl, die keine ist</translation>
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
    <name>Usage</name>
    <message>
        <source>--choose [FILE]        the viewer window with FILE, or without one with the open dialog
                         and the recent files (the start from the desktop&apos;s menu)</source>
        <translation>--choose [DATEI]       das Fenster mit DATEI, ohne Datei mit dem Öffnen-Dialog und den
                         zuletzt geöffneten Dateien (der Start aus dem Menü des Desktops)</translation>
    </message>
    <message>
        <source>--text FILE            print the form text as the engine reads it</source>
        <translation>--text DATEI           den Formulartext ausgeben, wie die Engine ihn liest</translation>
    </message>
    <message>
        <source>--rewritten [--designtime] FILE
                         print the rewritten form text (runtime look, or designtime look)</source>
        <translation>--rewritten [--designtime] DATEI
                         den umgeschriebenen Formulartext ausgeben (Runtime- oder Designtime-Ansicht)</translation>
    </message>
    <message>
        <source>--report FILE          print the missing classes, each with the plug-in beside the
                         program that supplies it, and the event index</source>
        <translation>--report DATEI         die fehlenden Klassen ausgeben, jede mit dem Plug-in neben dem
                         Programm, das sie liefert, und den Ereignisindex</translation>
    </message>
    <message>
        <source>--to-binary IN OUT     write form IN as a binary form file OUT (never over IN)</source>
        <translation>--to-binary EIN AUS    Formular EIN als binäre Formulardatei AUS schreiben (nie über EIN)</translation>
    </message>
    <message>
        <source>--check [--designtime] [--lenient] FILE|DIR...
                         load each form (folders: every form inside, recursively) as the viewer
                         does, without a window; one line per form, then a summary; --lenient:
                         leave out what cannot be read (SKIPPED lists it) and load the rest</source>
        <translation>--check [--designtime] [--lenient] DATEI|ORDNER...
                         jedes Formular (Ordner: jedes darin, rekursiv) laden wie das Fenster,
                         ohne Fenster; eine Zeile je Formular, dann eine Zusammenfassung; --lenient:
                         auslassen, was nicht gelesen werden kann (SKIPPED nennt es), den Rest laden</translation>
    </message>
    <message>
        <source>--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME]
                         render the form as the viewer shows it (runtime look, or
                         designtime look; WxH: the form&apos;s size) into a PNG image;
                         --lenient: leave out what cannot be read, list it, show the rest;
                         --look Windows10 (the default), Windows11 or Classic: the controls&apos;
                         look (else the settings&apos; [Darstellung] Windows=)</source>
        <translation>--render DATEI -o AUS.png [--designtime] [--lenient] [--size BxH] [--look NAME]
                         das Formular, wie das Fenster es zeigt (Runtime- oder
                         Designtime-Ansicht; BxH: die Größe des Formulars), als PNG-Bild;
                         --lenient: auslassen, was nicht gelesen werden kann, es nennen, den Rest zeigen;
                         --look Windows10 (Vorgabe), Windows11 oder Classic: das Aussehen der
                         Steuerelemente (sonst [Darstellung] Windows= der Einstellungen)</translation>
    </message>
    <message>
        <source>--thumbnail SIZE FILE OUT.png
                         the form as --render --lenient shows it, scaled down to fit SIZE x SIZE
                         pixels (a file manager&apos;s thumbnail)</source>
        <translation>--thumbnail GRÖSSE DATEI AUS.png
                         das Formular, wie --render --lenient es zeigt, verkleinert auf höchstens
                         GRÖSSE x GRÖSSE Pixel (die Miniatur eines Dateimanagers)</translation>
    </message>
    <message>
        <source>--gallery PROJECT|DIR... -o OUTDIR [--force] [--jobs N] [--timeout S] [--look NAME]
                         the forms of projects (.dpr, .dproj, .cbproj, .groupproj, ...) or
                         folders as a web site in OUTDIR (index.html): thumbnails, a page per
                         form with its pictures, objects, events and unit; a second run renders
                         only the forms that changed; N worker processes (default: one per
                         core; a form that takes longer than S seconds, default 120, ends its
                         worker and its page says so); --force: OUTDIR may lie inside a
                         project&apos;s folder</source>
        <translation>--gallery PROJEKT|ORDNER... -o AUSORDNER [--force] [--jobs N] [--timeout S] [--look NAME]
                         die Formulare von Projekten (.dpr, .dproj, .cbproj, .groupproj, ...) oder
                         Ordnern als Website in AUSORDNER (index.html): Miniaturen, je Formular eine
                         Seite mit seinen Bildern, Objekten, Ereignissen und seiner Unit; ein zweiter
                         Lauf zeichnet nur die geänderten Formulare; N Arbeitsprozesse (sonst einer je
                         Kern; ein Formular, das länger als S Sekunden braucht, Vorgabe 120, beendet
                         seinen Prozess, und seine Seite sagt es); --force: AUSORDNER darf in einem
                         Projektordner liegen</translation>
    </message>
    <message>
        <source>--help                 print this help</source>
        <translation>--help                 diese Hilfe ausgeben</translation>
    </message>
    <message>
        <source>--version              print the version</source>
        <translation>--version              die Version ausgeben</translation>
    </message>
    <message>
        <source>Usage: %1 FILE
       %1 OPTION

FILE (a form file, a unit .pas, a project .dpr, an include file .inc or an INI file) is shown in
the viewer window.

Options:
</source>
        <translation>Aufruf: %1 DATEI
        %1 OPTION

DATEI (ein Formular, eine Unit .pas, ein Projekt .dpr, eine Include-Datei .inc oder eine INI-Datei)
wird im Fenster gezeigt.

Optionen:
</translation>
    </message>
    <message>
        <source>--inherit, --no-inherit
                         with any command that reads a form: merge the form files of its
                         ancestors and frames first, as Delphi does (the default), or read
                         the form as it stands (inherited parts become placeholders)</source>
        <translation>--inherit, --no-inherit
                         mit jedem Befehl, der ein Formular liest: erst die Formulardateien seiner
                         Vorfahren und Frames einmischen wie Delphi (Vorgabe), oder das Formular
                         lesen, wie es ist (geerbte Teile werden Platzhalter)</translation>
    </message>
    <message>
        <source>--lang de|en           with any command: the language of its messages (German by
                         default; the window speaks the one of its settings, Sprache=)</source>
        <translation>--lang de|en           mit jedem Befehl: die Sprache seiner Meldungen (Vorgabe Deutsch;
                         das Fenster spricht die seiner Einstellungen, Sprache=)</translation>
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
        <source>Keine Datei geöffnet</source>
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

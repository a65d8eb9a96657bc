<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Messages</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; read on at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; nothing after it could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream is damaged in %1 after %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stream is damaged in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: it is the input file &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than %1 MB, the limit for a form file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form&apos;s text is larger than %1 MB, the limit for a form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid stream format: %1 at offset %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected end of stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length %1 runs past the end of the stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>property name expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class name expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object name expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identifier expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a floating-point number that is none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property value expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integer out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid hexadecimal number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs two files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs SIZE FILE OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ShowImgList</name>
    <message>
        <source>Verzeichnis: %1
Dateien: %2</source>
        <translation>Folder: %1
Files: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Bilder wurden exportiert.</source>
        <translation>
            <numerusform>%n image was exported.</numerusform>
            <numerusform>%n images were exported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <source>--choose [FILE]        the viewer window with FILE, or without one with the open dialog
                         and the recent files (the start from the desktop&apos;s menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--text FILE            print the form text as the engine reads it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--rewritten [--designtime] FILE
                         print the rewritten form text (runtime look, or designtime look)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--report FILE          print the missing classes, each with the plug-in beside the
                         program that supplies it, and the event index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-binary IN OUT     write form IN as a binary form file OUT (never over IN)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--check [--designtime] [--lenient] FILE|DIR...
                         load each form (folders: every form inside, recursively) as the viewer
                         does, without a window; one line per form, then a summary; --lenient:
                         leave out what cannot be read (SKIPPED lists it) and load the rest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME]
                         render the form as the viewer shows it (runtime look, or
                         designtime look; WxH: the form&apos;s size) into a PNG image;
                         --lenient: leave out what cannot be read, list it, show the rest;
                         --look Windows10 (the default), Windows11 or Classic: the controls&apos;
                         look (else the settings&apos; [Darstellung] Windows=)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--thumbnail SIZE FILE OUT.png
                         the form as --render --lenient shows it, scaled down to fit SIZE x SIZE
                         pixels (a file manager&apos;s thumbnail)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--help                 print this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--version              print the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 FILE
       %1 OPTION

FILE (a form file, a unit .pas, a project .dpr, an include file .inc or an INI file) is shown in
the viewer window.

Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--inherit, --no-inherit
                         with any command that reads a form: merge the form files of its
                         ancestors and frames first, as Delphi does (the default), or read
                         the form as it stands (inherited parts become placeholders)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang de|en           with any command: the language of its messages (German by
                         default; the window speaks the one of its settings, Sprache=)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>Als Parameter wird ein Dateiname erwartet (Dateien mit Endung &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose</source>
        <translation>A file name is expected as the parameter (files ending in &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey forms (.fmx) are shown by fmxloupe. Without a file: vclloupe --choose</translation>
    </message>
    <message>
        <source>Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Ohne Datei: fmxloupe --choose</source>
        <translation>A file name is expected (files ending in &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Without a file: fmxloupe --choose</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) zeigt fmxloupe.</source>
        <translation>A file ending in .dfm, .pas, .dpr, .inc or .ini is expected as the parameter. FireMonkey forms (.fmx) are shown by fmxloupe.</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .inc oder .ini erwartet.</source>
        <translation>A file ending in .fmx, .pas, .dpr, .inc or .ini is expected as the parameter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner. %2</source>
        <translation>&quot;%1&quot; is a folder. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angezeigt werden. %2</source>
        <translation>&quot;%1&quot; cannot be shown. %2</translation>
    </message>
</context>
<context>
    <name>viewer::TFindBar</name>
    <message>
        <source>Suchen:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Ganzes Wort</source>
        <translation>Whole word</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>Zeile:</source>
        <translation>Line:</translation>
    </message>
</context>
<context>
    <name>viewer::TKeyboardTool</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
</context>
<context>
    <name>viewer::TMissingPane</name>
    <message>
        <source> Unbekannte Klassen</source>
        <translation> Unknown classes</translation>
    </message>
    <message>
        <source>Trotzdem laden</source>
        <translation>Load anyway</translation>
    </message>
    <message>
        <source>Fehlende Klassen in Zwischenablage kopieren</source>
        <translation>Copy the missing classes to the clipboard</translation>
    </message>
</context>
<context>
    <name>viewer::TOpenTool</name>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet</source>
        <translation>Open a form, unit or project (Ctrl+O); the arrow: recently opened</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Formulare, Units und Projekte (%1)</source>
        <translation>Forms, units and projects (%1)</translation>
    </message>
    <message>
        <source>Formulare (%1)</source>
        <translation>Forms (%1)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>(keine zuletzt geöffneten Dateien)</source>
        <translation>(no recently opened files)</translation>
    </message>
</context>
<context>
    <name>viewer::TSourcePane</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
</context>
<context>
    <name>viewer::TStructurePane</name>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>viewer::TStructureTool</name>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Struktur und Eigenschaften des Formulars zeigen</source>
        <translation>Show the form&apos;s structure and properties</translation>
    </message>
</context>
<context>
    <name>viewer::TViewerWindow</name>
    <message>
        <source>Keine Datei geöffnet</source>
        <translation>No file open</translation>
    </message>
    <message>
        <source>Source zeigen</source>
        <translation>Show the source</translation>
    </message>
    <message>
        <source>Formular im Designtime-Modus zeigen</source>
        <translation>Show the form in the designtime look</translation>
    </message>
    <message>
        <source>Formular im Runtime-Modus zeigen</source>
        <translation>Show the form in the runtime look</translation>
    </message>
    <message>
        <source>Vererbung</source>
        <translation>Inheritance</translation>
    </message>
    <message>
        <source>Vorfahren und Frames aus ihren Formulardateien zeigen</source>
        <translation>Show ancestors and frames from their form files</translation>
    </message>
</context>
<context>
    <name>viewer::TZoomTool</name>
    <message>
        <source>Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)</source>
        <translation>Zoom of the form (Ctrl+wheel, Ctrl+plus, Ctrl+minus, Ctrl+0)</translation>
    </message>
</context>
</TS>

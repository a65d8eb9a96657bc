<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
<context>
    <name>Gallery</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Steuerelemente</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Fehlende Klassen</source>
        <translation>Missing classes</translation>
    </message>
    <message>
        <source>Geerbte Teile</source>
        <translation>Inherited parts</translation>
    </message>
    <message>
        <source>Befunde</source>
        <translation>Findings</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Forms</translation>
    </message>
    <message>
        <source>Filter: Name, Klasse, Datei</source>
        <translation>Filter: name, class, file</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Sort:</translation>
    </message>
    <message>
        <source>%1 von %2 Formularen</source>
        <translation>%1 of %2 forms</translation>
    </message>
    <message numerus="yes">
        <source>%n Steuerelemente</source>
        <translation>
            <numerusform>%n control</numerusform>
            <numerusform>%n controls</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlende Klassen</source>
        <translation>
            <numerusform>%n missing class</numerusform>
            <numerusform>%n missing classes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geerbte Teile</source>
        <translation>
            <numerusform>%n inherited part</numerusform>
            <numerusform>%n inherited parts</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 als Platzhalter)</source>
        <translation>(%1 as placeholders)</translation>
    </message>
    <message numerus="yes">
        <source>%n Befunde</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
    <message>
        <source>Alle Formulare</source>
        <translation>All forms</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Run time</translation>
    </message>
    <message>
        <source>Entwurfszeit</source>
        <translation>Design time</translation>
    </message>
    <message>
        <source>Vorfahren und Frames</source>
        <translation>Ancestors and frames</translation>
    </message>
    <message>
        <source>%1 – nicht in der Galerie</source>
        <translation>%1 – not in the gallery</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Unbekannte Klassen</source>
        <translation>Unknown classes</translation>
    </message>
    <message>
        <source>Geerbte Teile als Platzhalter</source>
        <translation>Inherited parts as placeholders</translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>%1, Zeile %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>, aus %1</source>
        <translation>, from %1</translation>
    </message>
    <message>
        <source>Ereignisse</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>(nicht in der Unit gefunden)</source>
        <translation>(not found in the unit)</translation>
    </message>
    <message>
        <source>, Zeile %1</source>
        <translation>, line %1</translation>
    </message>
</context>
<context>
    <name>Lint</name>
    <message>
        <source>Klasse fehlt in der Unit</source>
        <translation>Class missing from the unit</translation>
    </message>
    <message>
        <source>Feld fehlt in der Klasse</source>
        <translation>Field missing from the class</translation>
    </message>
    <message>
        <source>Feld nicht im published-Teil</source>
        <translation>Field not in the published part</translation>
    </message>
    <message>
        <source>Klasse des Felds passt nicht zum Formular</source>
        <translation>Field&apos;s class does not match the form</translation>
    </message>
    <message>
        <source>Ereignisbehandlung fehlt in der Klasse</source>
        <translation>Event handler missing from the class</translation>
    </message>
    <message>
        <source>Ereignisbehandlung nicht im published-Teil</source>
        <translation>Event handler not in the published part</translation>
    </message>
    <message>
        <source>Parameter der Ereignisbehandlung passen nicht zum Ereignis</source>
        <translation>Event handler&apos;s parameters do not match the event</translation>
    </message>
    <message>
        <source>Ereignisbehandlung von keinem Objekt benutzt</source>
        <translation>Event handler used by no object</translation>
    </message>
    <message>
        <source>inherited-Objekt fehlt im Vorfahr</source>
        <translation>Inherited object missing from the ancestor</translation>
    </message>
    <message>
        <source>Unit des Frames nicht eingebunden</source>
        <translation>Frame&apos;s unit not used</translation>
    </message>
    <message>
        <source>Unit nicht im Projekt</source>
        <translation>Unit not in the project</translation>
    </message>
    <message>
        <source>Projekt nennt das Formular anders</source>
        <translation>Project names the form otherwise</translation>
    </message>
    <message>
        <source>Eigenschaft im Ziel-Delphi nicht veröffentlicht</source>
        <translation>Property not published in the target Delphi</translation>
    </message>
    <message>
        <source>Lücke in der Tab-Reihenfolge</source>
        <translation>Gap in the tab order</translation>
    </message>
    <message>
        <source>TabOrder doppelt</source>
        <translation>TabOrder twice</translation>
    </message>
    <message>
        <source>Per Tastatur nicht erreichbar</source>
        <translation>Not reachable by keyboard</translation>
    </message>
    <message>
        <source>Tastenkürzel eines Labels ohne FocusControl</source>
        <translation>Label&apos;s accelerator without FocusControl</translation>
    </message>
    <message>
        <source>Eingabefeld ohne Beschriftung</source>
        <translation>Input without a label</translation>
    </message>
    <message>
        <source>Tastenkürzel doppelt</source>
        <translation>Accelerator twice</translation>
    </message>
    <message>
        <source>Geschwister überlappen sich</source>
        <translation>Siblings overlap</translation>
    </message>
    <message>
        <source>Außerhalb des Client-Bereichs</source>
        <translation>Outside the client area</translation>
    </message>
    <message>
        <source>Kontrast unter 4,5:1</source>
        <translation>Contrast below 4.5:1</translation>
    </message>
    <message>
        <source>Die Unit %1 deklariert die Klasse %2 nicht</source>
        <translation>The unit %1 does not declare the class %2</translation>
    </message>
    <message>
        <source>Feld %1: %2 fehlt in der Klasse %3</source>
        <translation>Field %1: %2 is missing from the class %3</translation>
    </message>
    <message>
        <source>Feld %1 steht im %2-Teil von %3; Delphi findet es beim Laden nicht, die IDE verschiebt es</source>
        <translation>Field %1 is in the %2 part of %3; Delphi does not find it when loading, the IDE moves it</translation>
    </message>
    <message>
        <source>Feld %1 ist als %2 deklariert, das Formular erzeugt %3</source>
        <translation>Field %1 is declared as %2, the form creates %3</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 (%2.%3) steht im %4-Teil von %5; Delphi findet sie beim Laden nicht</source>
        <translation>Event handler %1 (%2.%3) is in the %4 part of %5; Delphi does not find it when loading</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 passt nicht zu %2.%3 (%4): erwartet (%5)</source>
        <translation>Event handler %1 does not match %2.%3 (%4): expected (%5)</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 ist published, aber kein Objekt des Formulars benutzt sie</source>
        <translation>Event handler %1 is published, but no object of the form uses it</translation>
    </message>
    <message>
        <source>inherited %1: der Vorfahr %2 hat kein Objekt dieses Namens</source>
        <translation>inherited %1: the ancestor %2 has no object of that name</translation>
    </message>
    <message>
        <source>des Formulars</source>
        <translation>of the form</translation>
    </message>
    <message>
        <source>Frame %1: die Unit %2, die %3 deklariert, fehlt in %4 von %5</source>
        <translation>Frame %1: the unit %2, which declares %3, is missing from %4 of %5</translation>
    </message>
    <message>
        <source>den #include</source>
        <translation>the #include lines</translation>
    </message>
    <message>
        <source>der uses-Klausel</source>
        <translation>the uses clause</translation>
    </message>
    <message>
        <source>Die Unit %1 steht nicht im Projekt %2</source>
        <translation>The unit %1 is not in the project %2</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt das Formular der Unit %2 %3, die Formulardatei %4</source>
        <translation>The project %1 names the form of the unit %2 %3, the form file %4</translation>
    </message>
    <message>
        <source>%1 veröffentlicht %2 erst ab Delphi %3; Delphi %4 kann das Formular nicht lesen</source>
        <translation>%1 publishes %2 only from Delphi %3 on; Delphi %4 cannot read the form</translation>
    </message>
    <message>
        <source>TabOrder %1 doppelt in %2: %3 und %4</source>
        <translation>TabOrder %1 twice in %2: %3 and %4</translation>
    </message>
    <message>
        <source>Lücke in der Tab-Reihenfolge von %1: TabOrder %2 fehlt</source>
        <translation>Gap in the tab order of %1: TabOrder %2 is missing</translation>
    </message>
    <message>
        <source>%1 hat TabStop = False und ist per Tastatur nicht erreichbar</source>
        <translation>%1 has TabStop = False and cannot be reached by keyboard</translation>
    </message>
    <message>
        <source>%1 hat das Tastenkürzel Alt+%2, aber kein FocusControl: es führt nirgends hin</source>
        <translation>%1 has the accelerator Alt+%2 but no FocusControl: it leads nowhere</translation>
    </message>
    <message>
        <source>Tastenkürzel Alt+%1 doppelt in %2: %3 und %4</source>
        <translation>Accelerator Alt+%1 twice in %2: %3 and %4</translation>
    </message>
    <message>
        <source>%1 hat keine Beschriftung: kein Label mit FocusControl = %1, keines links daneben oder darüber</source>
        <translation>%1 has no label: no label with FocusControl = %1, none to its left or above it</translation>
    </message>
    <message>
        <source>%1 überlappt %2 (%3 x %4 Pixel)</source>
        <translation>%1 overlaps %2 (%3 x %4 pixels)</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4 x %5) ragt aus dem Client-Bereich von %6 (%7 x %8)</source>
        <translation>%1 (%2, %3, %4 x %5) reaches out of the client area of %6 (%7 x %8)</translation>
    </message>
    <message>
        <source>Kontrast %1:1 von Schrift %2 auf %3 liegt unter 4,5:1</source>
        <translation>Contrast %1:1 of text %2 on %3 is below 4.5:1</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Projekt nennt Art oder Designklasse des Formulars anders</source>
        <translation>Project names the form&apos;s kind or design class otherwise</translation>
    </message>
    <message>
        <source>Wert im Ziel-Delphi unbekannt</source>
        <translation>Value unknown to the target Delphi</translation>
    </message>
    <message>
        <source>PixelsPerInch eines Datenmoduls oder Frames</source>
        <translation>PixelsPerInch of a data module or frame</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für die Unit %2 FormType %3, die Formulardatei ist eine .%4-Datei</source>
        <translation>The project %1 names FormType %3 for the unit %2, the form file is a .%4 file</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für %2 keine Designklasse; %3 stammt von %4 ab, erwartet: %5</source>
        <translation>The project %1 names no design class for %2; %3 descends from %4, expected: %5</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für %2 die Designklasse %3; %4 stammt aber von %5 ab</source>
        <translation>The project %1 names the design class %3 for %2; but %4 descends from %5</translation>
    </message>
    <message>
        <source>%1 = %2: %3 kennt %2 erst ab Delphi %4; Delphi %5 kann das Formular nicht lesen</source>
        <translation>%1 = %2: %3 knows %2 only from Delphi %4 on; Delphi %5 cannot read the form</translation>
    </message>
    <message>
        <source>%1 %2 speichert PixelsPerInch wie ab Delphi 11; Delphi %3 kann es nicht lesen (&quot;Property PixelsPerInch does not exist&quot;)</source>
        <translation>%1 %2 stores PixelsPerInch as Delphi 11 and later do; Delphi %3 cannot read it (&quot;Property PixelsPerInch does not exist&quot;)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>%1; read on at offset %2</source>
        <translation>%1; read on at offset %2</translation>
    </message>
    <message>
        <source>%1; nothing after it could be read</source>
        <translation>%1; nothing after it could be read</translation>
    </message>
    <message>
        <source>The stream is damaged in %1 after %2: %3</source>
        <translation>The stream is damaged in %1 after %2: %3</translation>
    </message>
    <message>
        <source>The stream is damaged in %1: %2</source>
        <translation>The stream is damaged in %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Error reading %1: %2</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Cannot open file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Cannot read file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;: it is the input file &quot;%2&quot;.</source>
        <translation>Cannot write file &quot;%1&quot;: it is the input file &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Cannot write file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is larger than %1 MB, the limit for a form file</source>
        <translation>It is larger than %1 MB, the limit for a form file</translation>
    </message>
    <message>
        <source>The form&apos;s text is larger than %1 MB, the limit for a form</source>
        <translation>The form&apos;s text is larger than %1 MB, the limit for a form</translation>
    </message>
    <message>
        <source>The file is empty</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Invalid stream format: %1 at offset %2</source>
        <translation>Invalid stream format: %1 at offset %2</translation>
    </message>
    <message>
        <source>unexpected end of stream</source>
        <translation>unexpected end of stream</translation>
    </message>
    <message>
        <source>length %1 runs past the end of the stream</source>
        <translation>length %1 runs past the end of the stream</translation>
    </message>
    <message>
        <source>property name expected</source>
        <translation>property name expected</translation>
    </message>
    <message>
        <source>class name expected</source>
        <translation>class name expected</translation>
    </message>
    <message>
        <source>object name expected</source>
        <translation>object name expected</translation>
    </message>
    <message>
        <source>identifier expected</source>
        <translation>identifier expected</translation>
    </message>
    <message>
        <source>a floating-point number that is none</source>
        <translation>a floating-point number that is none</translation>
    </message>
    <message>
        <source>Invalid property value</source>
        <translation>Invalid property value</translation>
    </message>
    <message>
        <source>Property %1 does not exist</source>
        <translation>Property %1 does not exist</translation>
    </message>
    <message>
        <source>Property value expected</source>
        <translation>Property value expected</translation>
    </message>
    <message>
        <source>Identifier expected</source>
        <translation>Identifier expected</translation>
    </message>
    <message>
        <source>Integer expected</source>
        <translation>Integer expected</translation>
    </message>
    <message>
        <source>String expected</source>
        <translation>String expected</translation>
    </message>
    <message>
        <source>%1 expected</source>
        <translation>%1 expected</translation>
    </message>
    <message>
        <source>Invalid floating point number</source>
        <translation>Invalid floating point number</translation>
    </message>
    <message>
        <source>Integer out of range</source>
        <translation>Integer out of range</translation>
    </message>
    <message>
        <source>Invalid hexadecimal number</source>
        <translation>Invalid hexadecimal number</translation>
    </message>
    <message>
        <source>Unterminated string</source>
        <translation>Unterminated string</translation>
    </message>
    <message>
        <source>Invalid character code</source>
        <translation>Invalid character code</translation>
    </message>
    <message>
        <source>Single value out of range</source>
        <translation>Single value out of range</translation>
    </message>
    <message>
        <source>Currency value out of range</source>
        <translation>Currency value out of range</translation>
    </message>
    <message>
        <source>Date value out of range</source>
        <translation>Date value out of range</translation>
    </message>
    <message>
        <source>Nesting deeper than %1 levels</source>
        <translation>Nesting deeper than %1 levels</translation>
    </message>
    <message>
        <source>Class %1 not found</source>
        <translation>Class %1 not found</translation>
    </message>
    <message>
        <source>Ancestor for &apos;%1&apos; not found</source>
        <translation>Ancestor for &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>A component named %1 already exists</source>
        <translation>A component named %1 already exists</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>%1 is a program or resource file; its forms are named %1:NAME (--list names them)</source>
        <translation>%1 is a program or resource file; its forms are named %1:NAME (--list names them)</translation>
    </message>
    <message>
        <source>%1 holds no form %2 (%3)</source>
        <translation>%1 holds no form %2 (%3)</translation>
    </message>
    <message>
        <source>it holds no forms</source>
        <translation>it holds no forms</translation>
    </message>
    <message>
        <source>its forms: %1</source>
        <translation>its forms: %1</translation>
    </message>
    <message>
        <source>The file is neither a program (PE) nor a compiled resource file (.res)</source>
        <translation>The file is neither a program (PE) nor a compiled resource file (.res)</translation>
    </message>
    <message>
        <source>%1: the form the plug-in returned cannot be drawn</source>
        <translation>%1: the form the plug-in returned cannot be drawn</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 needs a file</source>
        <translation>%1 needs a file</translation>
    </message>
    <message>
        <source>%1 needs two files</source>
        <translation>%1 needs two files</translation>
    </message>
    <message>
        <source>%1 needs -o OUT</source>
        <translation>%1 needs -o OUT</translation>
    </message>
    <message>
        <source>%1 needs SIZE FILE OUT</source>
        <translation>%1 needs SIZE FILE OUT</translation>
    </message>
    <message>
        <source>%1 needs a number of processes from 1 to %2, not %3</source>
        <translation>%1 needs a number of processes from 1 to %2, not %3</translation>
    </message>
    <message>
        <source>%1 needs seconds from 1 to %2, not %3</source>
        <translation>%1 needs seconds from 1 to %2, not %3</translation>
    </message>
    <message>
        <source>%1 needs a size from 1 to %2 pixels, not %3</source>
        <translation>%1 needs a size from 1 to %2 pixels, not %3</translation>
    </message>
    <message>
        <source>%1 needs WIDTHxHEIGHT, for example 800x600, not %2</source>
        <translation>%1 needs WIDTHxHEIGHT, for example 800x600, not %2</translation>
    </message>
    <message>
        <source>%1 needs %2, not %3</source>
        <translation>%1 needs %2, not %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No such file or directory</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is a directory</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>Cannot read &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>git cannot be started: %1</source>
        <translation>git cannot be started: %1</translation>
    </message>
    <message>
        <source>git gave nothing for %1 seconds</source>
        <translation>git gave nothing for %1 seconds</translation>
    </message>
    <message>
        <source>git failed</source>
        <translation>git failed</translation>
    </message>
    <message>
        <source>%1: no such project, folder or form file</source>
        <translation>%1: no such project, folder or form file</translation>
    </message>
    <message>
        <source>the form took longer than %1 to render; its worker was ended</source>
        <translation>the form took longer than %1 to render; its worker was ended</translation>
    </message>
    <message>
        <source>the worker process could not start: %1</source>
        <translation>the worker process could not start: %1</translation>
    </message>
    <message>
        <source>the worker process crashed on this form</source>
        <translation>the worker process crashed on this form</translation>
    </message>
    <message>
        <source>the worker process ended with exit code %1 on this form</source>
        <translation>the worker process ended with exit code %1 on this form</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>sie ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>sie ist größer als %1 KB</source>
        <translation>it is larger than %1 KB</translation>
    </message>
    <message>
        <source>sie kann nicht gelesen werden (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
    <message>
        <source>sie ist keine INI-Datei in UTF-8</source>
        <translation>it is no INI file in UTF-8</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 wurde nicht gelesen: %2. Das Programm startet mit den Vorgaben; die Datei bleibt, wie sie ist, und wird vor dem ersten Speichern in %3 umbenannt.</source>
        <translation>The settings file %1 was not read: %2. The program starts with the defaults; the file stays as it is and is renamed to %3 before the first save.</translation>
    </message>
    <message>
        <source>Nach %1 konnte nicht geschrieben werden!<byte value="xd"/><byte value="xd"/>Möglicherweise bestehen keine Schreibrechte des Anwenders.</source>
        <translation>Could not write to %1!<byte value="xd"/><byte value="xd"/>The user may have no permission to write there.</translation>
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
    <message>
        <source>Verzeichnis:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>The file %1 cannot be written.</translation>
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
        <translation>--choose [FILE]        the viewer window with FILE, or without one with the open dialog
                         and the recent files (the start from the desktop&apos;s menu)</translation>
    </message>
    <message>
        <source>--text FILE            print the form text as the engine reads it</source>
        <translation>--text FILE            print the form text as the engine reads it</translation>
    </message>
    <message>
        <source>--rewritten [--designtime] FILE
                         print the rewritten form text (runtime look, or designtime look)</source>
        <translation>--rewritten [--designtime] FILE
                         print the rewritten form text (runtime look, or designtime look)</translation>
    </message>
    <message>
        <source>--report FILE          print the missing classes, each with the plug-in beside the
                         program that supplies it, and the event index</source>
        <translation>--report FILE          print the missing classes, each with the plug-in beside the
                         program that supplies it, and the event index</translation>
    </message>
    <message>
        <source>--to-binary IN OUT     write form IN as a binary form file OUT (never over IN)</source>
        <translation>--to-binary IN OUT     write form IN as a binary form file OUT (never over IN)</translation>
    </message>
    <message>
        <source>--to-text IN OUT       write form IN as a text form file OUT (never over IN)</source>
        <translation>--to-text IN OUT       write form IN as a text form file OUT (never over IN)</translation>
    </message>
    <message>
        <source>--check [--designtime] [--lenient] [-j N] FILE|DIR...
                         load each form (folders: every form inside, recursively) as the viewer
                         does, without a window; one line per form, then a summary; --lenient:
                         leave out what cannot be read (SKIPPED lists it) and load the rest;
                         -j N: in N processes at once (else the settings&apos; [Befehle] Prozesse=,
                         else one per core); a form that crashes its process is FAILED, a
                         damaged binary form is read in part and DAMAGED</source>
        <translation>--check [--designtime] [--lenient] [-j N] FILE|DIR...
                         load each form (folders: every form inside, recursively) as the viewer
                         does, without a window; one line per form, then a summary; --lenient:
                         leave out what cannot be read (SKIPPED lists it) and load the rest;
                         -j N: in N processes at once (else the settings&apos; [Befehle] Prozesse=,
                         else one per core); a form that crashes its process is FAILED, a
                         damaged binary form is read in part and DAMAGED</translation>
    </message>
    <message>
        <source>--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME] [--frame]
                         render the form as the viewer shows it (runtime look, or
                         designtime look; WxH: the form&apos;s size) into a PNG image;
                         --lenient: leave out what cannot be read, list it, show the rest;
                         --look Windows10 (the default), Windows11 or Classic: the controls&apos;
                         look (else the settings&apos; [Darstellung] Windows=);
                         --frame: inside its window&apos;s title bar and border</source>
        <translation>--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME] [--frame]
                         render the form as the viewer shows it (runtime look, or
                         designtime look; WxH: the form&apos;s size) into a PNG image;
                         --lenient: leave out what cannot be read, list it, show the rest;
                         --look Windows10 (the default), Windows11 or Classic: the controls&apos;
                         look (else the settings&apos; [Darstellung] Windows=);
                         --frame: inside its window&apos;s title bar and border</translation>
    </message>
    <message>
        <source>Usage: %1 FILE
       %1 OPTION

FILE (a form file, a unit .pas or .cpp with its .h or .hpp, a project .dpr or .cbproj, an include
file .inc or an INI file) is shown in the viewer window. The options that read a form, given a
unit, read the form beside it.

Options:
</source>
        <translation>Usage: %1 FILE
       %1 OPTION

FILE (a form file, a unit .pas or .cpp with its .h or .hpp, a project .dpr or .cbproj, an include
file .inc or an INI file) is shown in the viewer window. The options that read a form, given a
unit, read the form beside it.

Options:
</translation>
    </message>
    <message>
        <source>--thumbnail SIZE FILE OUT.png
                         the form as --render --lenient shows it, scaled down to fit SIZE x SIZE
                         pixels (a file manager&apos;s thumbnail)</source>
        <translation>--thumbnail SIZE FILE OUT.png
                         the form as --render --lenient shows it, scaled down to fit SIZE x SIZE
                         pixels (a file manager&apos;s thumbnail)</translation>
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
        <translation>--gallery PROJECT|DIR... -o OUTDIR [--force] [--jobs N] [--timeout S] [--look NAME]
                         the forms of projects (.dpr, .dproj, .cbproj, .groupproj, ...) or
                         folders as a web site in OUTDIR (index.html): thumbnails, a page per
                         form with its pictures, objects, events and unit; a second run renders
                         only the forms that changed; N worker processes (default: one per
                         core; a form that takes longer than S seconds, default 120, ends its
                         worker and its page says so); --force: OUTDIR may lie inside a
                         project&apos;s folder</translation>
    </message>
    <message>
        <source>--diff OLD NEW [-o OUT.png|OUT.html] [--overlay] [--designtime] [--look NAME]
                         compare two versions of a form as forms: objects added, removed,
                         moved, renamed, properties changed (not the text&apos;s layout); OLD
                         and NEW are files or REV:path (read with git show); exit 0 when
                         the same, 1 when different, 2 on errors; -o: both pictures side by
                         side (--overlay: one) with the changed controls framed, or an HTML
                         page with the pictures and the text diff</source>
        <translation>--diff OLD NEW [-o OUT.png|OUT.html] [--overlay] [--designtime] [--look NAME]
                         compare two versions of a form as forms: objects added, removed,
                         moved, renamed, properties changed (not the text&apos;s layout); OLD
                         and NEW are files or REV:path (read with git show); exit 0 when
                         the same, 1 when different, 2 on errors; -o: both pictures side by
                         side (--overlay: one) with the changed controls framed, or an HTML
                         page with the pictures and the text diff</translation>
    </message>
    <message>
        <source>--list PROGRAM         print the forms a program (.exe, .dll, .bpl) or resource file (.res)
                         carries: resource name, root object and class, size; the other
                         commands read one as PROGRAM:NAME (or FILE --form NAME)</source>
        <translation>--list PROGRAM         print the forms a program (.exe, .dll, .bpl) or resource file (.res)
                         carries: resource name, root object and class, size; the other
                         commands read one as PROGRAM:NAME (or FILE --form NAME)</translation>
    </message>
    <message>
        <source>--serve                the preview service for editors: JSON-RPC 2.0 on standard input and
                         output (Content-Length framing), without a window, until input ends</source>
        <translation>--serve                the preview service for editors: JSON-RPC 2.0 on standard input and
                         output (Content-Length framing), without a window, until input ends</translation>
    </message>
    <message>
        <source>--lint [--target 10.4|11|12] [--format text|json|sarif] FILE|DIR|PROJECT...
                         check forms (a project: every form it names) against their units,
                         for accessibility and, with --target, against an older Delphi; one
                         line per finding, then a summary; exit 1 on findings, 2 when a file
                         cannot be read; .loupelint beside the project switches checks off</source>
        <translation>--lint [--target 10.4|11|12] [--format text|json|sarif] FILE|DIR|PROJECT...
                         check forms (a project: every form it names) against their units,
                         for accessibility and, with --target, against an older Delphi; one
                         line per finding, then a summary; exit 1 on findings, 2 when a file
                         cannot be read; .loupelint beside the project switches checks off</translation>
    </message>
    <message>
        <source>--help                 print this help</source>
        <translation>--help                 print this help</translation>
    </message>
    <message>
        <source>--version              print the version</source>
        <translation>--version              print the version</translation>
    </message>
    <message>
        <source>--inherit, --no-inherit
                         with any command that reads a form: merge the form files of its
                         ancestors and frames first, as Delphi does (the default), or read
                         the form as it stands (inherited parts become placeholders)</source>
        <translation>--inherit, --no-inherit
                         with any command that reads a form: merge the form files of its
                         ancestors and frames first, as Delphi does (the default), or read
                         the form as it stands (inherited parts become placeholders)</translation>
    </message>
    <message>
        <source>--form NAME            with any command that reads a form, given a program or resource file:
                         its form NAME (resource name or root class), as PROGRAM:NAME names it</source>
        <translation>--form NAME            with any command that reads a form, given a program or resource file:
                         its form NAME (resource name or root class), as PROGRAM:NAME names it</translation>
    </message>
    <message>
        <source>--lang de|en           with any command: the language of its messages (German by
                         default; the window speaks the one of its settings, Sprache=)</source>
        <translation>--lang de|en           with any command: the language of its messages (German by
                         default; the window speaks the one of its settings, Sprache=)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>%1 ist ein %2-Programm; %3 zeigt es</source>
        <translation>%1 is a %2 program; %3 shows it</translation>
    </message>
    <message>
        <source>%1: zu groß</source>
        <translation>%1: too large</translation>
    </message>
    <message>
        <source>%1: nicht lesbar</source>
        <translation>%1: not readable</translation>
    </message>
    <message>
        <source>%1: keine Projektdatei</source>
        <translation>%1: no project file</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>DFM zeigen</source>
        <translation>Show the DFM</translation>
    </message>
    <message>
        <source>Als Parameter wird ein Dateiname erwartet (Dateien mit Endung &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose</source>
        <translation>A file name is expected as the parameter (files ending in &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey forms (.fmx) are shown by fmxloupe. Without a file: vclloupe --choose</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) zeigt fmxloupe.</source>
        <translation>A file ending in .dfm, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc or .ini is expected as the parameter. FireMonkey forms (.fmx) are shown by fmxloupe.</translation>
    </message>
    <message>
        <source>FMX zeigen</source>
        <translation>Show the FMX</translation>
    </message>
    <message>
        <source>Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Ohne Datei: fmxloupe --choose</source>
        <translation>A file name is expected (files ending in &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Without a file: fmxloupe --choose</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet.</source>
        <translation>A file ending in .fmx, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc or .ini is expected as the parameter.</translation>
    </message>
    <message>
        <source>Größe des Formulars mit der Maus ändern</source>
        <translation>Resize the form with the mouse</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>The file &quot;%1&quot; cannot be opened.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner. %2</source>
        <translation>&quot;%1&quot; is a folder. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angezeigt werden. %2</source>
        <translation>&quot;%1&quot; cannot be shown. %2</translation>
    </message>
    <message>
        <source>%1 enthält keine Formulare.</source>
        <translation>%1 holds no forms.</translation>
    </message>
    <message>
        <source>Formular wählen</source>
        <translation>Choose a form</translation>
    </message>
    <message>
        <source>Formulare in %1:</source>
        <translation>Forms in %1:</translation>
    </message>
</context>
<context>
    <name>viewer::TCompareTool</name>
    <message>
        <source>Vergleichen</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Das Formular mit einer anderen Fassung vergleichen: einer Datei oder einer Git-Version seiner Datei</source>
        <translation>Compare the form with another version of it: a file or a git version of its file</translation>
    </message>
    <message>
        <source>Mit Datei vergleichen …</source>
        <translation>Compare with a file …</translation>
    </message>
    <message>
        <source>Keine Git-Versionen dieser Datei</source>
        <translation>No git versions of this file</translation>
    </message>
    <message>
        <source>Vergleich beenden</source>
        <translation>End the comparison</translation>
    </message>
    <message>
        <source>Vergleichen mit</source>
        <translation>Compare with</translation>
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
        <source>Keine Änderungen gegenüber %1</source>
        <translation>No changes against %1</translation>
    </message>
    <message>
        <source>Vergleich nicht möglich: %1</source>
        <translation>Cannot compare: %1</translation>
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
    <message>
        <source>&quot;%1&quot; nicht gefunden</source>
        <translation>&quot;%1&quot; not found</translation>
    </message>
    <message>
        <source>Zeile %1 gibt es nicht (1 bis %2)</source>
        <translation>There is no line %1 (1 to %2)</translation>
    </message>
</context>
<context>
    <name>viewer::TKeyboardTool</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>About this program</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>About %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>version %1</translation>
    </message>
    <message>
        <source>Zeigt Delphi-Formulare als lebende Formulare und springt zu ihren Ereignisbehandlern im Quelltext.</source>
        <translation>Shows Delphi forms as live forms and jumps to their event handlers in the source.</translation>
    </message>
    <message>
        <source>Lizenz: dem Quellpaket liegt keine Lizenzdatei bei; es gilt, was seine Autoren festlegen.</source>
        <translation>Licence: the source package holds no licence file; what its authors decide applies.</translation>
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
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>Befunde</source>
        <translation>Findings</translation>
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
    <name>viewer::TProjectPane</name>
    <message>
        <source>(nicht gefunden)</source>
        <translation>(not found)</translation>
    </message>
</context>
<context>
    <name>viewer::TProjectTool</name>
    <message>
        <source>Das Projekt, in dem das Formular gelesen wurde</source>
        <translation>The project the form was read in</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Die Units und Formulare des Projekts zeigen</source>
        <translation>Show the project&apos;s units and forms</translation>
    </message>
    <message>
        <source>Projekt: %1</source>
        <translation>Project: %1</translation>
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
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>(Platzhalter)</source>
        <translation>(placeholder)</translation>
    </message>
    <message numerus="yes">
        <source>(%n Zeilen)</source>
        <translation>
            <numerusform>(%n line)</numerusform>
            <numerusform>(%n lines)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{Binärdaten, %n Bytes}</source>
        <translation>
            <numerusform>{binary data, %n byte}</numerusform>
            <numerusform>{binary data, %n bytes}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;Sammlung, %n Einträge&gt;</source>
        <translation>
            <numerusform>&lt;collection, %n item&gt;</numerusform>
            <numerusform>&lt;collection, %n items&gt;</numerusform>
        </translation>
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
    <name>viewer::TViewerSession</name>
    <message>
        <source>%1 nicht gefunden</source>
        <translation>%1 not found</translation>
    </message>
    <message>
        <source>%1 nicht in %2 gefunden</source>
        <translation>%1 not found in %2</translation>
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
        <source>Zwischen .cpp und Header wechseln (Strg+F6)</source>
        <translation>Switch between .cpp and header (Ctrl+F6)</translation>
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

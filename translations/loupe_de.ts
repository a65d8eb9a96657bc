<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Gallery</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Steuerelemente</source>
        <translation>Steuerelemente</translation>
    </message>
    <message>
        <source>Fehlende Klassen</source>
        <translation>Fehlende Klassen</translation>
    </message>
    <message>
        <source>Geerbte Teile</source>
        <translation>Geerbte Teile</translation>
    </message>
    <message>
        <source>Befunde</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>Formulare</source>
        <translation>Formulare</translation>
    </message>
    <message>
        <source>Filter: Name, Klasse, Datei</source>
        <translation>Filter: Name, Klasse, Datei</translation>
    </message>
    <message>
        <source>Sortieren:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>%1 von %2 Formularen</source>
        <translation>%1 von %2 Formularen</translation>
    </message>
    <message numerus="yes">
        <source>%n Steuerelemente</source>
        <translation>
            <numerusform>%n Steuerelement</numerusform>
            <numerusform>%n Steuerelemente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlende Klassen</source>
        <translation>
            <numerusform>%n fehlende Klasse</numerusform>
            <numerusform>%n fehlende Klassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n geerbte Teile</source>
        <translation>
            <numerusform>%n geerbter Teil</numerusform>
            <numerusform>%n geerbte Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>(%1 als Platzhalter)</source>
        <translation>(%1 als Platzhalter)</translation>
    </message>
    <message numerus="yes">
        <source>%n Befunde</source>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Alle Formulare</source>
        <translation>Alle Formulare</translation>
    </message>
    <message>
        <source>Laufzeit</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Entwurfszeit</source>
        <translation>Entwurfszeit</translation>
    </message>
    <message>
        <source>Vorfahren und Frames</source>
        <translation>Vorfahren und Frames</translation>
    </message>
    <message>
        <source>%1 – nicht in der Galerie</source>
        <translation>%1 – nicht in der Galerie</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unbekannte Klassen</source>
        <translation>Unbekannte Klassen</translation>
    </message>
    <message>
        <source>Geerbte Teile als Platzhalter</source>
        <translation>Geerbte Teile als Platzhalter</translation>
    </message>
    <message>
        <source>Änderungen</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>%1, Zeile %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>, aus %1</source>
        <translation>, aus %1</translation>
    </message>
    <message>
        <source>Ereignisse</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>(nicht in der Unit gefunden)</source>
        <translation>(nicht in der Unit gefunden)</translation>
    </message>
    <message>
        <source>, Zeile %1</source>
        <translation>, Zeile %1</translation>
    </message>
</context>
<context>
    <name>Lint</name>
    <message>
        <source>Klasse fehlt in der Unit</source>
        <translation>Klasse fehlt in der Unit</translation>
    </message>
    <message>
        <source>Feld fehlt in der Klasse</source>
        <translation>Feld fehlt in der Klasse</translation>
    </message>
    <message>
        <source>Feld nicht im published-Teil</source>
        <translation>Feld nicht im published-Teil</translation>
    </message>
    <message>
        <source>Klasse des Felds passt nicht zum Formular</source>
        <translation>Klasse des Felds passt nicht zum Formular</translation>
    </message>
    <message>
        <source>Ereignisbehandlung fehlt in der Klasse</source>
        <translation>Ereignisbehandlung fehlt in der Klasse</translation>
    </message>
    <message>
        <source>Ereignisbehandlung nicht im published-Teil</source>
        <translation>Ereignisbehandlung nicht im published-Teil</translation>
    </message>
    <message>
        <source>Parameter der Ereignisbehandlung passen nicht zum Ereignis</source>
        <translation>Parameter der Ereignisbehandlung passen nicht zum Ereignis</translation>
    </message>
    <message>
        <source>Ereignisbehandlung von keinem Objekt benutzt</source>
        <translation>Ereignisbehandlung von keinem Objekt benutzt</translation>
    </message>
    <message>
        <source>inherited-Objekt fehlt im Vorfahr</source>
        <translation>inherited-Objekt fehlt im Vorfahr</translation>
    </message>
    <message>
        <source>Unit des Frames nicht eingebunden</source>
        <translation>Unit des Frames nicht eingebunden</translation>
    </message>
    <message>
        <source>Unit nicht im Projekt</source>
        <translation>Unit nicht im Projekt</translation>
    </message>
    <message>
        <source>Projekt nennt das Formular anders</source>
        <translation>Projekt nennt das Formular anders</translation>
    </message>
    <message>
        <source>Eigenschaft im Ziel-Delphi nicht veröffentlicht</source>
        <translation>Eigenschaft im Ziel-Delphi nicht veröffentlicht</translation>
    </message>
    <message>
        <source>Lücke in der Tab-Reihenfolge</source>
        <translation>Lücke in der Tab-Reihenfolge</translation>
    </message>
    <message>
        <source>TabOrder doppelt</source>
        <translation>TabOrder doppelt</translation>
    </message>
    <message>
        <source>Per Tastatur nicht erreichbar</source>
        <translation>Per Tastatur nicht erreichbar</translation>
    </message>
    <message>
        <source>Tastenkürzel eines Labels ohne FocusControl</source>
        <translation>Tastenkürzel eines Labels ohne FocusControl</translation>
    </message>
    <message>
        <source>Eingabefeld ohne Beschriftung</source>
        <translation>Eingabefeld ohne Beschriftung</translation>
    </message>
    <message>
        <source>Tastenkürzel doppelt</source>
        <translation>Tastenkürzel doppelt</translation>
    </message>
    <message>
        <source>Geschwister überlappen sich</source>
        <translation>Geschwister überlappen sich</translation>
    </message>
    <message>
        <source>Außerhalb des Client-Bereichs</source>
        <translation>Außerhalb des Client-Bereichs</translation>
    </message>
    <message>
        <source>Kontrast unter 4,5:1</source>
        <translation>Kontrast unter 4,5:1</translation>
    </message>
    <message>
        <source>Die Unit %1 deklariert die Klasse %2 nicht</source>
        <translation>Die Unit %1 deklariert die Klasse %2 nicht</translation>
    </message>
    <message>
        <source>Feld %1: %2 fehlt in der Klasse %3</source>
        <translation>Feld %1: %2 fehlt in der Klasse %3</translation>
    </message>
    <message>
        <source>Feld %1 steht im %2-Teil von %3; Delphi findet es beim Laden nicht, die IDE verschiebt es</source>
        <translation>Feld %1 steht im %2-Teil von %3; Delphi findet es beim Laden nicht, die IDE verschiebt es</translation>
    </message>
    <message>
        <source>Feld %1 ist als %2 deklariert, das Formular erzeugt %3</source>
        <translation>Feld %1 ist als %2 deklariert, das Formular erzeugt %3</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 (%2.%3) steht im %4-Teil von %5; Delphi findet sie beim Laden nicht</source>
        <translation>Ereignisbehandlung %1 (%2.%3) steht im %4-Teil von %5; Delphi findet sie beim Laden nicht</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 passt nicht zu %2.%3 (%4): erwartet (%5)</source>
        <translation>Ereignisbehandlung %1 passt nicht zu %2.%3 (%4): erwartet (%5)</translation>
    </message>
    <message>
        <source>Ereignisbehandlung %1 ist published, aber kein Objekt des Formulars benutzt sie</source>
        <translation>Ereignisbehandlung %1 ist published, aber kein Objekt des Formulars benutzt sie</translation>
    </message>
    <message>
        <source>inherited %1: der Vorfahr %2 hat kein Objekt dieses Namens</source>
        <translation>inherited %1: der Vorfahr %2 hat kein Objekt dieses Namens</translation>
    </message>
    <message>
        <source>des Formulars</source>
        <translation>des Formulars</translation>
    </message>
    <message>
        <source>Frame %1: die Unit %2, die %3 deklariert, fehlt in %4 von %5</source>
        <translation>Frame %1: die Unit %2, die %3 deklariert, fehlt in %4 von %5</translation>
    </message>
    <message>
        <source>den #include</source>
        <translation>den #include</translation>
    </message>
    <message>
        <source>der uses-Klausel</source>
        <translation>der uses-Klausel</translation>
    </message>
    <message>
        <source>Die Unit %1 steht nicht im Projekt %2</source>
        <translation>Die Unit %1 steht nicht im Projekt %2</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt das Formular der Unit %2 %3, die Formulardatei %4</source>
        <translation>Das Projekt %1 nennt das Formular der Unit %2 %3, die Formulardatei %4</translation>
    </message>
    <message>
        <source>%1 veröffentlicht %2 erst ab Delphi %3; Delphi %4 kann das Formular nicht lesen</source>
        <translation>%1 veröffentlicht %2 erst ab Delphi %3; Delphi %4 kann das Formular nicht lesen</translation>
    </message>
    <message>
        <source>TabOrder %1 doppelt in %2: %3 und %4</source>
        <translation>TabOrder %1 doppelt in %2: %3 und %4</translation>
    </message>
    <message>
        <source>Lücke in der Tab-Reihenfolge von %1: TabOrder %2 fehlt</source>
        <translation>Lücke in der Tab-Reihenfolge von %1: TabOrder %2 fehlt</translation>
    </message>
    <message>
        <source>%1 hat TabStop = False und ist per Tastatur nicht erreichbar</source>
        <translation>%1 hat TabStop = False und ist per Tastatur nicht erreichbar</translation>
    </message>
    <message>
        <source>%1 hat das Tastenkürzel Alt+%2, aber kein FocusControl: es führt nirgends hin</source>
        <translation>%1 hat das Tastenkürzel Alt+%2, aber kein FocusControl: es führt nirgends hin</translation>
    </message>
    <message>
        <source>Tastenkürzel Alt+%1 doppelt in %2: %3 und %4</source>
        <translation>Tastenkürzel Alt+%1 doppelt in %2: %3 und %4</translation>
    </message>
    <message>
        <source>%1 hat keine Beschriftung: kein Label mit FocusControl = %1, keines links daneben oder darüber</source>
        <translation>%1 hat keine Beschriftung: kein Label mit FocusControl = %1, keines links daneben oder darüber</translation>
    </message>
    <message>
        <source>%1 überlappt %2 (%3 x %4 Pixel)</source>
        <translation>%1 überlappt %2 (%3 x %4 Pixel)</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4 x %5) ragt aus dem Client-Bereich von %6 (%7 x %8)</source>
        <translation>%1 (%2, %3, %4 x %5) ragt aus dem Client-Bereich von %6 (%7 x %8)</translation>
    </message>
    <message>
        <source>Kontrast %1:1 von Schrift %2 auf %3 liegt unter 4,5:1</source>
        <translation>Kontrast %1:1 von Schrift %2 auf %3 liegt unter 4,5:1</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Projekt nennt Art oder Designklasse des Formulars anders</source>
        <translation>Projekt nennt Art oder Designklasse des Formulars anders</translation>
    </message>
    <message>
        <source>Wert im Ziel-Delphi unbekannt</source>
        <translation>Wert im Ziel-Delphi unbekannt</translation>
    </message>
    <message>
        <source>PixelsPerInch eines Datenmoduls oder Frames</source>
        <translation>PixelsPerInch eines Datenmoduls oder Frames</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für die Unit %2 FormType %3, die Formulardatei ist eine .%4-Datei</source>
        <translation>Das Projekt %1 nennt für die Unit %2 FormType %3, die Formulardatei ist eine .%4-Datei</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für %2 keine Designklasse; %3 stammt von %4 ab, erwartet: %5</source>
        <translation>Das Projekt %1 nennt für %2 keine Designklasse; %3 stammt von %4 ab, erwartet: %5</translation>
    </message>
    <message>
        <source>Das Projekt %1 nennt für %2 die Designklasse %3; %4 stammt aber von %5 ab</source>
        <translation>Das Projekt %1 nennt für %2 die Designklasse %3; %4 stammt aber von %5 ab</translation>
    </message>
    <message>
        <source>%1 = %2: %3 kennt %2 erst ab Delphi %4; Delphi %5 kann das Formular nicht lesen</source>
        <translation>%1 = %2: %3 kennt %2 erst ab Delphi %4; Delphi %5 kann das Formular nicht lesen</translation>
    </message>
    <message>
        <source>%1 %2 speichert PixelsPerInch wie ab Delphi 11; Delphi %3 kann es nicht lesen (&quot;Property PixelsPerInch does not exist&quot;)</source>
        <translation>%1 %2 speichert PixelsPerInch wie ab Delphi 11; Delphi %3 kann es nicht lesen (&quot;Property PixelsPerInch does not exist&quot;)</translation>
    </message>
</context>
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
        <source>%1 is a program or resource file; its forms are named %1:NAME (--list names them)</source>
        <translation>%1 ist ein Programm oder eine Ressourcendatei; ihre Formulare heißen %1:NAME (--list nennt sie)</translation>
    </message>
    <message>
        <source>%1 holds no form %2 (%3)</source>
        <translation>%1 enthält kein Formular %2 (%3)</translation>
    </message>
    <message>
        <source>it holds no forms</source>
        <translation>sie enthält keine Formulare</translation>
    </message>
    <message>
        <source>its forms: %1</source>
        <translation>ihre Formulare: %1</translation>
    </message>
    <message>
        <source>The file is neither a program (PE) nor a compiled resource file (.res)</source>
        <translation>Die Datei ist weder ein Programm (PE) noch eine kompilierte Ressourcendatei (.res)</translation>
    </message>
    <message>
        <source>%1: the form the plug-in returned cannot be drawn</source>
        <translation>%1: das Formular, das das Plug-in zurückgab, kann nicht gezeichnet werden</translation>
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
        <source>%1 needs a number of processes from 1 to %2, not %3</source>
        <translation>%1 braucht eine Zahl von Prozessen von 1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 needs seconds from 1 to %2, not %3</source>
        <translation>%1 braucht Sekunden von 1 bis %2, nicht %3</translation>
    </message>
    <message>
        <source>%1 needs a size from 1 to %2 pixels, not %3</source>
        <translation>%1 braucht eine Größe von 1 bis %2 Pixel, nicht %3</translation>
    </message>
    <message>
        <source>%1 needs WIDTHxHEIGHT, for example 800x600, not %2</source>
        <translation>%1 braucht BREITExHÖHE, zum Beispiel 800x600, nicht %2</translation>
    </message>
    <message>
        <source>%1 needs %2, not %3</source>
        <translation>%1 braucht %2, nicht %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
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
    <message>
        <source>Cannot read &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>git cannot be started: %1</source>
        <translation>git kann nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>git gave nothing for %1 seconds</source>
        <translation>git gab %1 Sekunden lang nichts aus</translation>
    </message>
    <message>
        <source>git failed</source>
        <translation>git schlug fehl</translation>
    </message>
    <message>
        <source>%1: no such project, folder or form file</source>
        <translation>%1: kein Projekt, Ordner oder Formular dieses Namens</translation>
    </message>
    <message>
        <source>the form took longer than %1 to render; its worker was ended</source>
        <translation>das Formular brauchte länger als %1 zum Zeichnen; sein Arbeitsprozess wurde beendet</translation>
    </message>
    <message>
        <source>the worker process could not start: %1</source>
        <translation>der Arbeitsprozess konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>the worker process crashed on this form</source>
        <translation>der Arbeitsprozess stürzte bei diesem Formular ab</translation>
    </message>
    <message>
        <source>the worker process ended with exit code %1 on this form</source>
        <translation>der Arbeitsprozess endete bei diesem Formular mit dem Code %1</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>sie ist keine gewöhnliche Datei</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>sie ist größer als %1 KB</source>
        <translation>sie ist größer als %1 KB</translation>
    </message>
    <message>
        <source>sie kann nicht gelesen werden (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>sie ist keine INI-Datei in UTF-8</source>
        <translation>sie ist keine INI-Datei in UTF-8</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 wurde nicht gelesen: %2. Das Programm startet mit den Vorgaben; die Datei bleibt, wie sie ist, und wird vor dem ersten Speichern in %3 umbenannt.</source>
        <translation>Die Einstellungsdatei %1 wurde nicht gelesen: %2. Das Programm startet mit den Vorgaben; die Datei bleibt, wie sie ist, und wird vor dem ersten Speichern in %3 umbenannt.</translation>
    </message>
    <message>
        <source>Nach %1 konnte nicht geschrieben werden!<byte value="xd"/><byte value="xd"/>Möglicherweise bestehen keine Schreibrechte des Anwenders.</source>
        <translation>Nach %1 konnte nicht geschrieben werden!<byte value="xd"/><byte value="xd"/>Möglicherweise bestehen keine Schreibrechte des Anwenders.</translation>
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
        <translation>Verzeichnis: %1
Dateien: %2</translation>
    </message>
    <message>
        <source>Verzeichnis:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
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
        <source>--to-text IN OUT       write form IN as a text form file OUT (never over IN)</source>
        <translation>--to-text EIN AUS      Formular EIN als Textformulardatei AUS schreiben (nie über EIN)</translation>
    </message>
    <message>
        <source>--check [--designtime] [--lenient] [-j N] FILE|DIR...
                         load each form (folders: every form inside, recursively) as the viewer
                         does, without a window; one line per form, then a summary; --lenient:
                         leave out what cannot be read (SKIPPED lists it) and load the rest;
                         -j N: in N processes at once (else the settings&apos; [Befehle] Prozesse=,
                         else one per core); a form that crashes its process is FAILED, a
                         damaged binary form is read in part and DAMAGED</source>
        <translation>--check [--designtime] [--lenient] [-j N] DATEI|ORDNER...
                         jedes Formular (Ordner: jedes darin, rekursiv) laden wie das Fenster,
                         ohne Fenster; eine Zeile je Formular, dann eine Zusammenfassung; --lenient:
                         auslassen, was nicht gelesen werden kann (SKIPPED nennt es), den Rest laden;
                         -j N: in N Prozessen zugleich (sonst [Befehle] Prozesse= der Einstellungen,
                         sonst einer je Kern); ein Formular, das seinen Prozess abstürzen lässt, ist FAILED, ein
                         beschädigtes binäres Formular wird zum Teil gelesen und ist DAMAGED</translation>
    </message>
    <message>
        <source>--render FILE -o OUT.png [--designtime] [--lenient] [--size WxH] [--look NAME] [--frame]
                         render the form as the viewer shows it (runtime look, or
                         designtime look; WxH: the form&apos;s size) into a PNG image;
                         --lenient: leave out what cannot be read, list it, show the rest;
                         --look Windows10 (the default), Windows11 or Classic: the controls&apos;
                         look (else the settings&apos; [Darstellung] Windows=);
                         --frame: inside its window&apos;s title bar and border</source>
        <translation>--render DATEI -o AUS.png [--designtime] [--lenient] [--size BxH] [--look NAME] [--frame]
                         das Formular, wie das Fenster es zeigt (Runtime- oder
                         Designtime-Ansicht; BxH: die Größe des Formulars), als PNG-Bild;
                         --lenient: auslassen, was nicht gelesen werden kann, es nennen, den Rest zeigen;
                         --look Windows10 (Vorgabe), Windows11 oder Classic: das Aussehen der
                         Steuerelemente (sonst [Darstellung] Windows= der Einstellungen);
                         --frame: in der Titelleiste und dem Rahmen seines Fensters</translation>
    </message>
    <message>
        <source>Usage: %1 FILE
       %1 OPTION

FILE (a form file, a unit .pas or .cpp with its .h or .hpp, a project .dpr or .cbproj, an include
file .inc or an INI file) is shown in the viewer window. The options that read a form, given a
unit, read the form beside it.

Options:
</source>
        <translation>Aufruf: %1 DATEI
        %1 OPTION

DATEI (ein Formular, eine Unit .pas oder .cpp mit ihrer .h oder .hpp, ein Projekt .dpr oder .cbproj,
eine Include-Datei .inc oder eine INI-Datei) wird im Fenster gezeigt. Die Optionen, die ein Formular
lesen, lesen zu einer Unit das Formular daneben.

Optionen:
</translation>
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
        <source>--diff OLD NEW [-o OUT.png|OUT.html] [--overlay] [--designtime] [--look NAME]
                         compare two versions of a form as forms: objects added, removed,
                         moved, renamed, properties changed (not the text&apos;s layout); OLD
                         and NEW are files or REV:path (read with git show); exit 0 when
                         the same, 1 when different, 2 on errors; -o: both pictures side by
                         side (--overlay: one) with the changed controls framed, or an HTML
                         page with the pictures and the text diff</source>
        <translation>--diff ALT NEU [-o AUS.png|AUS.html] [--overlay] [--designtime] [--look NAME]
                         zwei Fassungen eines Formulars als Formulare vergleichen: Objekte hinzugefügt,
                         entfernt, verschoben, umbenannt, Eigenschaften geändert (nicht das Layout des
                         Textes); ALT und NEU sind Dateien oder REV:Pfad (mit git show gelesen); Ende 0
                         bei gleichen, 1 bei verschiedenen, 2 bei Fehlern; -o: beide Bilder
                         nebeneinander (--overlay: eines) mit den geänderten Steuerelementen gerahmt,
                         oder eine HTML-Seite mit den Bildern und dem Textvergleich</translation>
    </message>
    <message>
        <source>--list PROGRAM         print the forms a program (.exe, .dll, .bpl) or resource file (.res)
                         carries: resource name, root object and class, size; the other
                         commands read one as PROGRAM:NAME (or FILE --form NAME)</source>
        <translation>--list PROGRAMM        die Formulare eines Programms (.exe, .dll, .bpl) oder einer Ressourcendatei
                         (.res) ausgeben: Ressourcenname, Wurzelobjekt und Klasse, Größe; die anderen
                         Befehle lesen eines als PROGRAMM:NAME (oder DATEI --form NAME)</translation>
    </message>
    <message>
        <source>--serve                the preview service for editors: JSON-RPC 2.0 on standard input and
                         output (Content-Length framing), without a window, until input ends</source>
        <translation>--serve                der Vorschaudienst für Editoren: JSON-RPC 2.0 auf Standardein- und
                         -ausgabe (Content-Length-Rahmen), ohne Fenster, bis die Eingabe endet</translation>
    </message>
    <message>
        <source>--lint [--target 10.4|11|12] [--format text|json|sarif] FILE|DIR|PROJECT...
                         check forms (a project: every form it names) against their units,
                         for accessibility and, with --target, against an older Delphi; one
                         line per finding, then a summary; exit 1 on findings, 2 when a file
                         cannot be read; .loupelint beside the project switches checks off</source>
        <translation>--lint [--target 10.4|11|12] [--format text|json|sarif] DATEI|ORDNER|PROJEKT...
                         Formulare (ein Projekt: jedes, das es nennt) gegen ihre Units prüfen,
                         auf Barrierefreiheit und mit --target gegen ein älteres Delphi; eine
                         Zeile je Befund, dann eine Zusammenfassung; Ende 1 bei Befunden, 2 wenn eine
                         Datei nicht gelesen werden kann; .loupelint neben dem Projekt schaltet Prüfungen ab</translation>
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
        <source>--form NAME            with any command that reads a form, given a program or resource file:
                         its form NAME (resource name or root class), as PROGRAM:NAME names it</source>
        <translation>--form NAME            mit jedem Befehl, der ein Formular liest, zu einem Programm oder einer
                         Ressourcendatei: sein Formular NAME (Ressourcenname oder Wurzelklasse), wie
                         PROGRAMM:NAME es nennt</translation>
    </message>
    <message>
        <source>--lang de|en           with any command: the language of its messages (German by
                         default; the window speaks the one of its settings, Sprache=)</source>
        <translation>--lang de|en           mit jedem Befehl: die Sprache seiner Meldungen (Vorgabe Deutsch;
                         das Fenster spricht die seiner Einstellungen, Sprache=)</translation>
    </message>
</context>
<context>
    <name>engine</name>
    <message>
        <source>%1 ist ein %2-Programm; %3 zeigt es</source>
        <translation>%1 ist ein %2-Programm; %3 zeigt es</translation>
    </message>
    <message>
        <source>%1: zu groß</source>
        <translation>%1: zu groß</translation>
    </message>
    <message>
        <source>%1: nicht lesbar</source>
        <translation>%1: nicht lesbar</translation>
    </message>
    <message>
        <source>%1: keine Projektdatei</source>
        <translation>%1: keine Projektdatei</translation>
    </message>
</context>
<context>
    <name>viewer</name>
    <message>
        <source>FMX zeigen</source>
        <translation>FMX zeigen</translation>
    </message>
    <message>
        <source>Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Ohne Datei: fmxloupe --choose</source>
        <translation>Es wird die Angabe eines Dateinamens erwartet (Dateien mit Endung &quot;.fmx,.pas,.dpr,.inc,.ini&quot;). Ohne Datei: fmxloupe --choose</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet.</source>
        <translation>Als Parameter wird eine Datei mit Endung .fmx, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet.</translation>
    </message>
    <message>
        <source>Größe des Formulars mit der Maus ändern</source>
        <translation>Größe des Formulars mit der Maus ändern</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>DFM zeigen</source>
        <translation>DFM zeigen</translation>
    </message>
    <message>
        <source>Als Parameter wird ein Dateiname erwartet (Dateien mit Endung &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose</source>
        <translation>Als Parameter wird ein Dateiname erwartet (Dateien mit Endung &quot;.dfm,.pas,.dpr,.inc,.ini&quot;). FireMonkey-Formulare (.fmx) zeigt fmxloupe. Ohne Datei: vclloupe --choose</translation>
    </message>
    <message>
        <source>Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) zeigt fmxloupe.</source>
        <translation>Als Parameter wird eine Datei mit Endung .dfm, .pas, .dpr, .cpp, .h, .hpp, .cbproj, .inc oder .ini erwartet. FireMonkey-Formulare (.fmx) zeigt fmxloupe.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner. %2</source>
        <translation>&quot;%1&quot; ist ein Ordner. %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kann nicht angezeigt werden. %2</source>
        <translation>&quot;%1&quot; kann nicht angezeigt werden. %2</translation>
    </message>
    <message>
        <source>%1 enthält keine Formulare.</source>
        <translation>%1 enthält keine Formulare.</translation>
    </message>
    <message>
        <source>Formular wählen</source>
        <translation>Formular wählen</translation>
    </message>
    <message>
        <source>Formulare in %1:</source>
        <translation>Formulare in %1:</translation>
    </message>
</context>
<context>
    <name>viewer::TCompareTool</name>
    <message>
        <source>Vergleichen</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Das Formular mit einer anderen Fassung vergleichen: einer Datei oder einer Git-Version seiner Datei</source>
        <translation>Das Formular mit einer anderen Fassung vergleichen: einer Datei oder einer Git-Version seiner Datei</translation>
    </message>
    <message>
        <source>Mit Datei vergleichen …</source>
        <translation>Mit Datei vergleichen …</translation>
    </message>
    <message>
        <source>Keine Git-Versionen dieser Datei</source>
        <translation>Keine Git-Versionen dieser Datei</translation>
    </message>
    <message>
        <source>Vergleich beenden</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message>
        <source>Vergleichen mit</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Formulare (%1)</source>
        <translation>Formulare (%1)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Keine Änderungen gegenüber %1</source>
        <translation>Keine Änderungen gegenüber %1</translation>
    </message>
    <message>
        <source>Vergleich nicht möglich: %1</source>
        <translation>Vergleich nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>viewer::TFindBar</name>
    <message>
        <source>Suchen:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Ganzes Wort</source>
        <translation>Ganzes Wort</translation>
    </message>
    <message>
        <source>Groß-/Kleinschreibung</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Zeile:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; nicht gefunden</source>
        <translation>&quot;%1&quot; nicht gefunden</translation>
    </message>
    <message>
        <source>Zeile %1 gibt es nicht (1 bis %2)</source>
        <translation>Zeile %1 gibt es nicht (1 bis %2)</translation>
    </message>
</context>
<context>
    <name>viewer::TKeyboardTool</name>
    <message>
        <source>Über dieses Programm</source>
        <translation>Über dieses Programm</translation>
    </message>
    <message>
        <source>Über %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Zeigt Delphi-Formulare als lebende Formulare und springt zu ihren Ereignisbehandlern im Quelltext.</source>
        <translation>Zeigt Delphi-Formulare als lebende Formulare und springt zu ihren Ereignisbehandlern im Quelltext.</translation>
    </message>
    <message>
        <source>Lizenz: dem Quellpaket liegt keine Lizenzdatei bei; es gilt, was seine Autoren festlegen.</source>
        <translation>Lizenz: dem Quellpaket liegt keine Lizenzdatei bei; es gilt, was seine Autoren festlegen.</translation>
    </message>
</context>
<context>
    <name>viewer::TMissingPane</name>
    <message>
        <source> Unbekannte Klassen</source>
        <translation> Unbekannte Klassen</translation>
    </message>
    <message>
        <source>Trotzdem laden</source>
        <translation>Trotzdem laden</translation>
    </message>
    <message>
        <source>Fehlende Klassen in Zwischenablage kopieren</source>
        <translation>Fehlende Klassen in Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>%1, Zeile %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Befunde</source>
        <translation>Befunde</translation>
    </message>
</context>
<context>
    <name>viewer::TOpenTool</name>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet</source>
        <translation>Formular, Unit oder Projekt öffnen (Strg+O); der Pfeil: zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Formulare, Units und Projekte (%1)</source>
        <translation>Formulare, Units und Projekte (%1)</translation>
    </message>
    <message>
        <source>Formulare (%1)</source>
        <translation>Formulare (%1)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>(keine zuletzt geöffneten Dateien)</source>
        <translation>(keine zuletzt geöffneten Dateien)</translation>
    </message>
</context>
<context>
    <name>viewer::TProjectPane</name>
    <message>
        <source>(nicht gefunden)</source>
        <translation>(nicht gefunden)</translation>
    </message>
</context>
<context>
    <name>viewer::TProjectTool</name>
    <message>
        <source>Das Projekt, in dem das Formular gelesen wurde</source>
        <translation>Das Projekt, in dem das Formular gelesen wurde</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Die Units und Formulare des Projekts zeigen</source>
        <translation>Die Units und Formulare des Projekts zeigen</translation>
    </message>
    <message>
        <source>Projekt: %1</source>
        <translation>Projekt: %1</translation>
    </message>
</context>
<context>
    <name>viewer::TSourcePane</name>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>viewer::TStructurePane</name>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Eigenschaft</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>(Platzhalter)</source>
        <translation>(Platzhalter)</translation>
    </message>
    <message numerus="yes">
        <source>(%n Zeilen)</source>
        <translation>
            <numerusform>(%n Zeile)</numerusform>
            <numerusform>(%n Zeilen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>{Binärdaten, %n Bytes}</source>
        <translation>
            <numerusform>{Binärdaten, %n Byte}</numerusform>
            <numerusform>{Binärdaten, %n Bytes}</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&lt;Sammlung, %n Einträge&gt;</source>
        <translation>
            <numerusform>&lt;Sammlung, %n Eintrag&gt;</numerusform>
            <numerusform>&lt;Sammlung, %n Einträge&gt;</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>viewer::TStructureTool</name>
    <message>
        <source>Struktur</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Struktur und Eigenschaften des Formulars zeigen</source>
        <translation>Struktur und Eigenschaften des Formulars zeigen</translation>
    </message>
</context>
<context>
    <name>viewer::TViewerSession</name>
    <message>
        <source>%1 nicht gefunden</source>
        <translation>%1 nicht gefunden</translation>
    </message>
    <message>
        <source>%1 nicht in %2 gefunden</source>
        <translation>%1 nicht in %2 gefunden</translation>
    </message>
</context>
<context>
    <name>viewer::TViewerWindow</name>
    <message>
        <source>Keine Datei geöffnet</source>
        <translation>Keine Datei geöffnet</translation>
    </message>
    <message>
        <source>Source zeigen</source>
        <translation>Source zeigen</translation>
    </message>
    <message>
        <source>Zwischen .cpp und Header wechseln (Strg+F6)</source>
        <translation>Zwischen .cpp und Header wechseln (Strg+F6)</translation>
    </message>
    <message>
        <source>Formular im Designtime-Modus zeigen</source>
        <translation>Formular im Designtime-Modus zeigen</translation>
    </message>
    <message>
        <source>Formular im Runtime-Modus zeigen</source>
        <translation>Formular im Runtime-Modus zeigen</translation>
    </message>
    <message>
        <source>Vererbung</source>
        <translation>Vererbung</translation>
    </message>
    <message>
        <source>Vorfahren und Frames aus ihren Formulardateien zeigen</source>
        <translation>Vorfahren und Frames aus ihren Formulardateien zeigen</translation>
    </message>
</context>
<context>
    <name>viewer::TZoomTool</name>
    <message>
        <source>Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)</source>
        <translation>Zoom des Formulars (Strg+Mausrad, Strg+Plus, Strg+Minus, Strg+0)</translation>
    </message>
</context>
</TS>

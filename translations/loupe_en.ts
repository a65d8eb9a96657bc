<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de_DE">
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
    <name>viewer::TViewerWindow</name>
    <message>
        <source>Keine Datei geöffnet: Öffnen (Strg+O) oder eine Datei hierher ziehen</source>
        <translation>No file open: Open (Ctrl+O) or drop a file here</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Unicode-Kontrollzeichen einfügen</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>You are severly underweight.</source>
        <translation>Sie haben starkes Untergewicht.</translation>
    </message>
    <message>
        <source>You are underweight.</source>
        <translation>Sie haben Untergewicht.</translation>
    </message>
    <message>
        <source>You are normal.</source>
        <translation>Sie haben Normalgewicht.</translation>
    </message>
    <message>
        <source>You are overweight.</source>
        <translation>Sie haben Übergewicht.</translation>
    </message>
    <message>
        <source>You are obesity.</source>
        <translation>Sie haben Adipositas.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilo</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>The weight must be a number.</source>
        <translation>Das Gewicht muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The height must be a number.</source>
        <translation>Die Größe muss eine Zahl sein.</translation>
    </message>
    <message>
        <source>The weight must be greater than 0.</source>
        <translation>Das Gewicht muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The height must be greater than 0.</source>
        <translation>Die Größe muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Choose a weight unit from the list.</source>
        <translation>Wählen Sie eine Gewichtseinheit aus der Liste.</translation>
    </message>
    <message>
        <source>Choose a height unit from the list.</source>
        <translation>Wählen Sie eine Einheit der Körpergröße aus der Liste.</translation>
    </message>
    <message>
        <source>The result is too large to calculate. Check the weight and the height.</source>
        <translation>Das Ergebnis ist zu groß, um es zu berechnen. Prüfen Sie Gewicht und Größe.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Pounds</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Pfund</translation>
    </message>
</context>
<context>
    <name>runtime::StartUp</name>
    <message>
        <source>%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1: Keine Verbindung zu einer Anzeige möglich: Weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt.</translation>
    </message>
    <message>
        <source>%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).</source>
        <translation>%1: Keine Verbindung zur Anzeige möglich (DISPLAY=%2, WAYLAND_DISPLAY=%3).</translation>
    </message>
</context>
<context>
    <name>runtime::WebLink</name>
    <message>
        <source>No program here opens web addresses. To visit the page, type or copy this address into a web browser:

%1</source>
        <translation>Auf diesem Rechner ist kein Programm zum Öffnen von Webadressen eingerichtet. Um die Seite zu besuchen, geben Sie diese Adresse in einen Webbrowser ein oder fügen Sie sie dort ein:

%1</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>Copyright © 2026 Tolvenar developers</source>
        <translation>© 2026 Tolvenar-Entwickler</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Öffnet %1 im Browser</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Version %1.%2</translation>
    </message>
</context>
<context>
    <name>ui::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 „%1 --help“ liefert weitere Informationen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]
Opens a window that works out a body mass index from a weight and a height.</source>
        <translation>Aufruf: %1 [--help | --version]
Öffnet ein Fenster, das aus Gewicht und Größe den Body-Mass-Index berechnet.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Unerwarteter Wert nach „%1“.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Weight unit</source>
        <translation>Gewichtseinheit</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Einheit der Körpergröße</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Body Mass Index(BMI)</source>
        <translation>Body-Mass-Index (BMI)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Insérer un caractère de contrôle Unicode</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>You are severly underweight.</source>
        <translation>Vous êtes en situation de dénutrition.</translation>
    </message>
    <message>
        <source>You are underweight.</source>
        <translation>Vous êtes en situation de maigreur.</translation>
    </message>
    <message>
        <source>You are normal.</source>
        <translation>Votre corpulence est normale.</translation>
    </message>
    <message>
        <source>You are overweight.</source>
        <translation>Vous êtes en surpoids.</translation>
    </message>
    <message>
        <source>You are obesity.</source>
        <translation>Vous êtes en situation d’obésité.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Mètres</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pieds</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pouces</translation>
    </message>
    <message>
        <source>The weight must be a number.</source>
        <translation>Le poids doit être un nombre.</translation>
    </message>
    <message>
        <source>The height must be a number.</source>
        <translation>La taille doit être un nombre.</translation>
    </message>
    <message>
        <source>The weight must be greater than 0.</source>
        <translation>Le poids doit être supérieur à 0.</translation>
    </message>
    <message>
        <source>The height must be greater than 0.</source>
        <translation>La taille doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>Choose a weight unit from the list.</source>
        <translation>Choisissez une unité de poids dans la liste.</translation>
    </message>
    <message>
        <source>Choose a height unit from the list.</source>
        <translation>Choisissez une unité de taille dans la liste.</translation>
    </message>
    <message>
        <source>The result is too large to calculate. Check the weight and the height.</source>
        <translation>Le résultat est trop grand pour être calculé. Vérifiez le poids et la taille.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Pounds</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Livres</translation>
    </message>
</context>
<context>
    <name>runtime::StartUp</name>
    <message>
        <source>%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1&#xa0;: impossible de se connecter à un écran&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n’est défini.</translation>
    </message>
    <message>
        <source>%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).</source>
        <translation>%1&#xa0;: impossible de se connecter à l’écran (DISPLAY=%2, WAYLAND_DISPLAY=%3).</translation>
    </message>
</context>
<context>
    <name>runtime::WebLink</name>
    <message>
        <source>No program here opens web addresses. To visit the page, type or copy this address into a web browser:

%1</source>
        <translation>Aucun programme de cet ordinateur ne peut ouvrir les adresses web. Pour consulter la page, tapez ou copiez cette adresse dans un navigateur web&#xa0;:

%1</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>Copyright © 2026 Tolvenar developers</source>
        <translation>© 2026 les développeurs de Tolvenar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Ouvre %1 dans le navigateur</translation>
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
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1&#xa0;: %2 Essayez «&#x202f;%1 --help&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>argument inattendu «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]
Opens a window that works out a body mass index from a weight and a height.</source>
        <translation>Utilisation&#xa0;: %1 [--help | --version]
Ouvre une fenêtre qui calcule l’indice de masse corporelle à partir du poids et de la taille.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>option inconnue «&#x202f;%1&#x202f;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valeur inattendue après «&#x202f;%1&#x202f;».</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Weight unit</source>
        <translation>Unité de poids</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Unité de taille</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Body Mass Index(BMI)</source>
        <translation>Votre IMC</translation>
    </message>
</context>
</TS>

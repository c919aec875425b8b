<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Insertar carácter de control Unicode</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>You are severly underweight.</source>
        <translation>Tiene un peso muy bajo.</translation>
    </message>
    <message>
        <source>You are underweight.</source>
        <translation>Tiene bajo peso.</translation>
    </message>
    <message>
        <source>You are normal.</source>
        <translation>Tiene un peso normal.</translation>
    </message>
    <message>
        <source>You are overweight.</source>
        <translation>Tiene sobrepeso.</translation>
    </message>
    <message>
        <source>You are obesity.</source>
        <translation>Tiene obesidad.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Pies</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>The weight must be a number.</source>
        <translation>El peso debe ser un número.</translation>
    </message>
    <message>
        <source>The height must be a number.</source>
        <translation>La altura debe ser un número.</translation>
    </message>
    <message>
        <source>The weight must be greater than 0.</source>
        <translation>El peso debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>The height must be greater than 0.</source>
        <translation>La altura debe ser mayor que 0.</translation>
    </message>
    <message>
        <source>Choose a weight unit from the list.</source>
        <translation>Elija una unidad de peso de la lista.</translation>
    </message>
    <message>
        <source>Choose a height unit from the list.</source>
        <translation>Elija una unidad de altura de la lista.</translation>
    </message>
    <message>
        <source>The result is too large to calculate. Check the weight and the height.</source>
        <translation>El resultado es demasiado grande para calcularlo. Compruebe el peso y la altura.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Pounds</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>Libras</translation>
    </message>
</context>
<context>
    <name>runtime::StartUp</name>
    <message>
        <source>%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>%1: no se puede conectar con una pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).</source>
        <translation>%1: no se puede conectar con la pantalla (DISPLAY=%2, WAYLAND_DISPLAY=%3).</translation>
    </message>
</context>
<context>
    <name>runtime::WebLink</name>
    <message>
        <source>No program here opens web addresses. To visit the page, type or copy this address into a web browser:

%1</source>
        <translation>Ningún programa de este equipo abre direcciones web. Para visitar la página, escriba o copie esta dirección en un navegador web:

%1</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>Copyright © 2026 Tolvenar developers</source>
        <translation>© 2026 los desarrolladores de Tolvenar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>Abre %1 en el navegador</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Versión %1.%2</translation>
    </message>
</context>
<context>
    <name>ui::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>%1: %2 Pruebe «%1 --help».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]
Opens a window that works out a body mass index from a weight and a height.</source>
        <translation>Uso: %1 [--help | --version]
Abre una ventana que calcula el índice de masa corporal a partir del peso y la altura.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>valor inesperado después de «%1».</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Weight unit</source>
        <translation>Unidad de peso</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>Unidad de altura</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Body Mass Index(BMI)</source>
        <translation>Su IMC</translation>
    </message>
</context>
</TS>

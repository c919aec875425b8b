<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;ביצוע מחדש</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;גזירה</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>הע&amp;תקה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ה&amp;דבקה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>הוספת תו בקרה של Unicode</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>You are normal.</source>
        <translation>המשקל שלך תקין.</translation>
    </message>
    <message>
        <source>You are severly underweight.</source>
        <translation>יש לך תת-משקל חמור.</translation>
    </message>
    <message>
        <source>You are underweight.</source>
        <translation>יש לך תת-משקל.</translation>
    </message>
    <message>
        <source>You are overweight.</source>
        <translation>יש לך עודף משקל.</translation>
    </message>
    <message>
        <source>You are obesity.</source>
        <translation>יש לך השמנת יתר.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>קילוגרם</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>ליברה</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>מטר</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>רגל</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>אינץ׳</translation>
    </message>
    <message>
        <source>The weight must be a number.</source>
        <translation>המשקל חייב להיות מספר.</translation>
    </message>
    <message>
        <source>The height must be a number.</source>
        <translation>הגובה חייב להיות מספר.</translation>
    </message>
    <message>
        <source>The weight must be greater than 0.</source>
        <translation>המשקל חייב להיות גדול מ-0.</translation>
    </message>
    <message>
        <source>The height must be greater than 0.</source>
        <translation>הגובה חייב להיות גדול מ-0.</translation>
    </message>
    <message>
        <source>Choose a weight unit from the list.</source>
        <translation>יש לבחור יחידת משקל מהרשימה.</translation>
    </message>
    <message>
        <source>Choose a height unit from the list.</source>
        <translation>יש לבחור יחידת גובה מהרשימה.</translation>
    </message>
    <message>
        <source>The result is too large to calculate. Check the weight and the height.</source>
        <translation>התוצאה גדולה מכדי לחשב אותה. יש לבדוק את המשקל ואת הגובה.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>קילוגרם</translation>
    </message>
    <message>
        <source>Pounds</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>ליברה</translation>
    </message>
</context>
<context>
    <name>runtime::StartUp</name>
    <message>
        <source>%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>‏%1: אין אפשרות להתחבר לתצוגה: לא הוגדרו DISPLAY ולא WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).</source>
        <translation>‏%1: אין אפשרות להתחבר לתצוגה ⁦(DISPLAY=%2, WAYLAND_DISPLAY=%3)⁩.</translation>
    </message>
</context>
<context>
    <name>runtime::WebLink</name>
    <message>
        <source>No program here opens web addresses. To visit the page, type or copy this address into a web browser:

%1</source>
        <translation>לא נמצאה במחשב תוכנה שפותחת כתובות אינטרנט. כדי לבקר בדף, יש להקליד או להעתיק את הכתובת הזו לדפדפן:

%1</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>Copyright © 2026 Tolvenar developers</source>
        <translation>© 2026 מפתחי Tolvenar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>אודות %1</translation>
    </message>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>פותח את %1 בדפדפן</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>גרסה %1.%2</translation>
    </message>
</context>
<context>
    <name>ui::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>הצגת עזרה זו ויציאה.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>הצגת הגרסה ויציאה.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>‏%1: %2 לפרטים נוספים: &quot;%1 --help&quot;.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>אפשרות לא מוכרת &quot;⁨%1⁩&quot;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>ערך לא צפוי אחרי &quot;⁨%1⁩&quot;.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>ארגומנט לא צפוי &quot;⁨%1⁩&quot;.</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]
Opens a window that works out a body mass index from a weight and a height.</source>
        <translation>שימוש: %1 [--help | --version]
פותח חלון שמחשב מדד מסת גוף לפי משקל וגובה.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Weight unit</source>
        <translation>יחידת משקל</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>יחידת גובה</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>משקל</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>גובה</translation>
    </message>
    <message>
        <source>Body Mass Index(BMI)</source>
        <translation>מדד מסת גוף (BMI)</translation>
    </message>
</context>
</TS>

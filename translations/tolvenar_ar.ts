<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>إدراج حرف تحكم يونيكود</translation>
    </message>
</context>
<context>
    <name>calc</name>
    <message>
        <source>You are normal.</source>
        <translation>وزنك طبيعي.</translation>
    </message>
    <message>
        <source>You are severly underweight.</source>
        <translation>لديك نقص شديد في الوزن.</translation>
    </message>
    <message>
        <source>You are underweight.</source>
        <translation>لديك نقص في الوزن.</translation>
    </message>
    <message>
        <source>You are overweight.</source>
        <translation>لديك زيادة في الوزن.</translation>
    </message>
    <message>
        <source>You are obesity.</source>
        <translation>لديك سمنة.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>كيلوغرام</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>رطل</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>متر</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>قدم</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>بوصة</translation>
    </message>
    <message>
        <source>The weight must be a number.</source>
        <translation>يجب أن يكون الوزن عددًا.</translation>
    </message>
    <message>
        <source>The height must be a number.</source>
        <translation>يجب أن يكون الطول عددًا.</translation>
    </message>
    <message>
        <source>The weight must be greater than 0.</source>
        <translation>يجب أن يكون الوزن أكبر من صفر.</translation>
    </message>
    <message>
        <source>The height must be greater than 0.</source>
        <translation>يجب أن يكون الطول أكبر من صفر.</translation>
    </message>
    <message>
        <source>Choose a weight unit from the list.</source>
        <translation>اختر وحدة الوزن من القائمة.</translation>
    </message>
    <message>
        <source>Choose a height unit from the list.</source>
        <translation>اختر وحدة الطول من القائمة.</translation>
    </message>
    <message>
        <source>The result is too large to calculate. Check the weight and the height.</source>
        <translation>النتيجة أكبر من أن تُحسب. تحقّق من الوزن والطول.</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>كيلوغرام</translation>
    </message>
    <message>
        <source>Pounds</source>
        <comment>the unit&apos;s name in full, read when typed</comment>
        <translation>رطل</translation>
    </message>
</context>
<context>
    <name>runtime::StartUp</name>
    <message>
        <source>%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.</source>
        <translation>‏%1: تعذّر الاتصال بشاشة عرض: لم يُضبط DISPLAY ولا WAYLAND_DISPLAY.</translation>
    </message>
    <message>
        <source>%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).</source>
        <translation>‏%1: تعذّر الاتصال بشاشة العرض ⁦(DISPLAY=%2, WAYLAND_DISPLAY=%3)⁩.</translation>
    </message>
</context>
<context>
    <name>runtime::WebLink</name>
    <message>
        <source>No program here opens web addresses. To visit the page, type or copy this address into a web browser:

%1</source>
        <translation>لا يوجد على هذا الجهاز برنامج يفتح عناوين الويب. لزيارة الصفحة، اكتب هذا العنوان في متصفح ويب أو انسخه والصقه فيه:

%1</translation>
    </message>
</context>
<context>
    <name>ui::AboutWindow</name>
    <message>
        <source>Copyright © 2026 Tolvenar developers</source>
        <translation>© 2026 مطوّرو Tolvenar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>Opens %1 in the browser</source>
        <translation>يفتح %1 في المتصفح</translation>
    </message>
    <message>
        <source>O K</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>الإصدار %1.%2</translation>
    </message>
</context>
<context>
    <name>ui::CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>اعرض هذه المساعدة ثم اخرج.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>اعرض الإصدار ثم اخرج.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.</source>
        <translation>‏%1: %2 جرّب «%1 --help».</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>خيار غير معروف «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع «⁨%1⁩».</translation>
    </message>
    <message>
        <source>Usage: %1 [--help | --version]
Opens a window that works out a body mass index from a weight and a height.</source>
        <translation>الاستخدام: %1 [--help | --version]
يفتح نافذة تحسب مؤشر كتلة الجسم من الوزن والطول.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>Weight unit</source>
        <translation>وحدة الوزن</translation>
    </message>
    <message>
        <source>Height unit</source>
        <translation>وحدة الطول</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>احسب</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>الوزن</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الطول</translation>
    </message>
    <message>
        <source>Body Mass Index(BMI)</source>
        <translation>مؤشر كتلة الجسم</translation>
    </message>
</context>
</TS>

#include "runtime/widgets/platform.h"

#include "runtime/widgets/start.h"

#include "appinfo.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>
#include <string>

#include <windows.h>

namespace runtime::platform {

namespace {

// The face that the system draws for `name`: the face itself where it is
// installed, else whatever the system maps that name to (Wine has no
// Microsoft Sans Serif, and maps it to a face of its own).
QString systemFace(const QString &name)
{
    LOGFONTW font{};
    font.lfHeight = -11;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = name.left(LF_FACESIZE - 1).toStdWString();
    std::copy(face.begin(), face.end(), font.lfFaceName);
    HFONT handle = CreateFontIndirectW(&font);
    HDC dc = CreateCompatibleDC(nullptr);
    wchar_t drawn[LF_FACESIZE] = {};
    if (handle && dc) {
        HGDIOBJ old = SelectObject(dc, handle);
        GetTextFaceW(dc, LF_FACESIZE, drawn);
        SelectObject(dc, old);
    }
    if (dc)
        DeleteDC(dc);
    if (handle)
        DeleteObject(handle);
    return QString::fromWCharArray(drawn);
}

} // namespace

QString fontFamily(const char *design, const char *metricCompatible, const char *scalableSuccessor)
{
    // Windows has the design's faces. A font database without them (the
    // offscreen platform's, or a machine stripped of them) takes the
    // metric-compatible face instead of whatever comes first.
    const QString family = QString::fromLatin1(scalableSuccessor ? scalableSuccessor : design);
    QFont::insertSubstitution(family, QString::fromLatin1(metricCompatible));
    if (!scalableSuccessor)
        return family;
    // Qt's font database knows the faces installed, not the system's
    // mapping of other names: the face the system maps the successor to,
    // where it scales, else the metric-compatible one.
    const QString drawn = systemFace(family);
    return !drawn.isEmpty() && QFontDatabase::isSmoothlyScalable(drawn) ? drawn : family;
}

QStringList uiLanguages()
{
    return QLocale::system().uiLanguages();
}

bool isHelpHabit(const QString &argument)
{
    return argument == QLatin1String("/?");
}

std::unique_ptr<QCoreApplication> commandLineApplication(const char *programName)
{
    // A GUI program has no console here: the answer goes in a message box.
    return startApplication(programName);
}

void tellUser(const QString &text, bool refusal)
{
    QMessageBox box(refusal ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(appinfo::name), text, QMessageBox::Ok);
    box.exec();
}

} // namespace runtime::platform

#include "Splash.h"

#include "app/AppResources.h"
#include "platform/FileVersion.h"
#include "store/uResourceStrings.h"
#include "store/udmDB.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace {

constexpr int ClientWidth = 320;
constexpr int ClientHeight = 240;

// The form's font is Segoe UI; where it is not installed a sans-serif of Arial's metrics stands in.
QFont formFont(int pixels, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel* addLabel(QWidget* parent, int left, int top, const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(left, top);
    return label;
}

} // namespace

TF_Splash::TF_Splash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    registerAppResources();
    setObjectName(QStringLiteral("F_Splash"));
    // Sizes in pixels: the picture and the texts keep their places whatever the screen's text size.
    setFixedSize(ClientWidth, ClientHeight);
    setFont(formFont(11));

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, ClientWidth, ClientHeight);
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/parvex/splash.png")));

    // The shadow lies two pixels right of and below the title, so the navy title has a silver shadow.
    L_TitleShadow = addLabel(this, 83, 10, formFont(21, true), QColor(0xC0, 0xC0, 0xC0));
    L_Title = addLabel(this, 81, 8, formFont(21, true), QColor(0x00, 0x00, 0x80));
    L_Version = addLabel(this, 196, 42, formFont(11), QColor(0x00, 0x00, 0x80));
    L_Version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    L_Starting = addLabel(this, 56, 174, formFont(11), QColor(0, 0, 236));

    FormCreate();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TF_Splash::FormCreate()
{
    L_Version->setText(ResStr(SVersionCaption) + QLatin1Char(' ') + GetFileVersion());
    L_Version->setFixedSize(113, L_Version->sizeHint().height());
    L_Title->setText(ResStr(SProductName));
    L_TitleShadow->setText(ResStr(SProductName));
    L_Starting->setText(ResStr(SStartingUp));
    for (QLabel* label : {L_Title, L_TitleShadow, L_Starting})
        label->adjustSize();
}

QString TF_Splash::GetFileVersion()
{
    return platform::fileVersion(dmDB->Folder() + QLatin1String(LibraryFileName));
}

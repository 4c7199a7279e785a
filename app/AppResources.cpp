/*
 * Loads the application's pictures as PNGs from one folder of its compiled-in resources. Every
 * accessor goes through picture(), which registers the resources first, so callers never have to.
 */
#include "app/AppResources.h"

namespace {

QPixmap picture(const QString& name)
{
    registerAppResources();
    return QPixmap(QStringLiteral(":/parvex/pictures/") + name + QStringLiteral(".png"));
}

} // namespace

// Outside any namespace: the registration functions of the resources are global.
void registerAppResources()
{
    // A static local is initialised once per process, even when several threads call, so later
    // calls only test it.
    static const bool registered = [] {
        Q_INIT_RESOURCE(app);
        Q_INIT_RESOURCE(parvex_pictures);
        return true;
    }();
    (void)registered;
}

QPixmap toolbarPicture(int index, bool disabled)
{
    // Index 3, disabled, names ":/parvex/pictures/toolbar3_disabled.png"; enabled, "toolbar3.png".
    return picture(QStringLiteral("toolbar%1%2").arg(index).arg(disabled ? QStringLiteral("_disabled") : QString()));
}

QPixmap spinArrow(SpinArrow arrow)
{
    return picture(arrow == SpinArrow::Up ? QStringLiteral("SpinUp") : QStringLiteral("SpinDown"));
}

QPixmap dataEntryPicture()
{
    return picture(QStringLiteral("DataEntry"));
}

QIcon applicationIcon()
{
    return QIcon(picture(QStringLiteral("Parvex")));
}

#include "platform/ModalRun.h"

#include <QDialog>

namespace platform {

ModalRunEnd& ModalRunEnd::instance()
{
    static ModalRunEnd end;
    return end;
}

void ModalRunEnd::request()
{
    requested_ = true;
    emit endRequested();
}

void endWithModalRun(QDialog& dialog)
{
    QObject::connect(&ModalRunEnd::instance(), &ModalRunEnd::endRequested, &dialog, &QDialog::reject);
}

} // namespace platform

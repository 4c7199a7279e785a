#pragma once

#include "layouts/GPrev.h"

#include <QApplication>

// The preview window that is showing, if any.
inline TGPreview* visiblePreview()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<TGPreview*>(window); preview && preview->isVisible())
            return preview;
    }
    return nullptr;
}

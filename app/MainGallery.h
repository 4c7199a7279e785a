#pragma once

#include "controls/uScrollImages.h"

// The sheet's gallery as the operator window sets it up: 145 by 198 pixels without a frame or
// scroll bars, tiles of 71 by 63 with 1 pixel between them, captions at 4, 4 on a transparent
// ground, so that one page of six (or four) slots fills it.
inline void setUpAsMainWindowGallery(TScrollImages& box)
{
    box.setFrameShape(QFrame::NoFrame);
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box.setFixedSize(145, 198);
    box.setImageWidth(71);
    box.setImageHeight(63);
    box.setImageInterval(1);
    box.setLabelTop(4);
    box.setLabelLeft(4);
    box.setLabelTransparent(true);
}

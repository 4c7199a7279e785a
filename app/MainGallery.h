#pragma once

#include "controls/uScrollImages.h"

// The sheet's gallery as the operator window sets it up: 145 by 198 pixels without a frame or
// scroll bars, tiles of 71 by 63 with 1 pixel between them, captions at 4, 4 on a transparent
// ground, so that one page of six (or four) slots fills it. The captions are in the box's font at
// 9 pixels: the widest line, a full AWB or "Stück ges.: 9999", then fits the 67 pixels right of
// the offset.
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
    QFont captions = box.font();
    captions.setPixelSize(9);
    box.setLabelFont(captions);
}

#pragma once

#include <framework/Wnd.h>
#include <system/Resource.h>

#include <QImage>

#include <vector>

// One picture in one or more sizes.
struct CIcon {
    const QImage& Nearest(int width) const;

    std::vector<QImage> images;
};

// Null if the group or one of its images is missing, cut short or not in 16 colours.
HICON LoadIconGroup(HINSTANCE hInstance, WORD number);

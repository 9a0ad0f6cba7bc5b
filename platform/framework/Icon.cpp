#include "Icon.h"

#include <algorithm>
#include <array>

namespace {

// An icon image is a bitmap header, a palette, the colours and a mask, both from the bottom row up.
// The mask is not applied: the program's icon is opaque.
QImage ReadImage(Bytes data)
{
    constexpr DWORD HEADER_SIZE = 40;
    constexpr DWORD LARGEST = 256;

    CResourceReader reader(data);
    CResourceReader header(reader.Take(HEADER_SIZE));
    const DWORD headerSize = header.Dword();
    const DWORD width = header.Dword();
    const DWORD height = header.Dword() / 2; // the field counts the rows of the mask too
    header.Word();                           // planes
    const WORD bitsPerPixel = header.Word();
    if (headerSize != HEADER_SIZE || bitsPerPixel != 4 || width > LARGEST || height > LARGEST)
        return {};

    std::array<QRgb, 16> palette{};
    for (QRgb& colour : palette)
        colour = reader.Dword() | 0xFF000000;

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    for (int y = image.height() - 1; y >= 0; --y) {
        const Bytes row = reader.Take((width + 1) / 2);
        reader.Align();
        if (reader.Failed())
            return {};
        for (int x = 0; x < image.width(); ++x) {
            const BYTE pair = row[static_cast<std::size_t>(x / 2)];
            image.setPixel(x, y, palette[x % 2 == 0 ? pair / 16 : pair % 16]);
        }
    }
    return image;
}

} // namespace

const QImage& CIcon::Nearest(int width) const
{
    return *std::ranges::min_element(
        images, {}, [width](const QImage& image) { return std::abs(image.width() - width); });
}

HICON LoadIconGroup(HINSTANCE hInstance, WORD number)
{
    CResourceReader group(FindResource(hInstance, RT_GROUP_ICON, number).value_or(Bytes()));
    group.Take(4); // a reserved word and the type
    auto pIcon = std::make_shared<CIcon>();
    for (WORD count = group.Word(); count > 0; --count) {
        group.Take(12); // size and colours, which the image states again
        const QImage image =
            ReadImage(FindResource(hInstance, RT_ICON, group.Word()).value_or(Bytes()));
        if (group.Failed() || image.isNull())
            return nullptr;
        pIcon->images.push_back(image);
    }
    return pIcon->images.empty() ? nullptr : pIcon;
}

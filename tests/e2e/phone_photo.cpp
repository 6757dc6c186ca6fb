// Writes a photo as a phone takes it, for the scripts: in Display P3, as JPEG or HEIC by the
// file's name; given "turned", a JPEG is stored a quarter turn back with the orientation tag a
// camera held on its side records (a HEIC's turn lives in a box of its container, which the
// library does not write). Upright, its top half is sRGB's red and its bottom half sRGB's blue,
// so a catalogue made of it shows whether the orientation and the colours were applied.
// Usage: velmora_phone_photo FILE [turned]

#include <cstdio>
#include <string_view>
#include <vector>
#include <vips/vips8>

namespace {

using vips::VImage;

constexpr int kWidth = 1200;
constexpr int kHeight = 900;
constexpr int kTurnedRight = 6;

VImage UprightPhoto()
{
    const VImage rows = VImage::xyz(kWidth, kHeight)[1];
    return (rows < kHeight / 2)
        .ifthenelse(std::vector<double>{255, 0, 0}, std::vector<double>{0, 0, 255})
        .cast(VIPS_FORMAT_UCHAR)
        .copy(VImage::option()->set("interpretation", VIPS_INTERPRETATION_sRGB));
}

} // namespace

int main(int argc, char* argv[])
{
    const bool turned = argc == 3 && std::string_view(argv[2]) == "turned";
    if (argc < 2 || argc > 3 || (argc == 3 && !turned) || VIPS_INIT(argv[0]) != 0) {
        std::fputs("usage: velmora_phone_photo FILE [turned]\n", stderr);
        return 2;
    }
    try {
        VImage photo =
            UprightPhoto().icc_transform("p3", VImage::option()->set("input_profile", "srgb"));
        if (turned) {
            // The camera stores the pixels a quarter turn back, and the tag that turns them
            // upright.
            photo = photo.rot(VIPS_ANGLE_D270).copy();
            photo.set(VIPS_META_ORIENTATION, kTurnedRight);
        }
        photo.write_to_file(argv[1]);
    } catch (const vips::VError& error) {
        std::fprintf(stderr, "velmora_phone_photo: %s\n", error.what());
        return 1;
    }
    return 0;
}

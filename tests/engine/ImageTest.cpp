/*
 * Checks that images survive being saved and decoded, that bad input gives an empty image with a
 * log line, and that a picture's size can be read from its header alone. Tests build pixels with
 * patterned() or gradient(), save them into a private directory and compare what comes back. The
 * fixture gathers log lines in logLines_, so a test can check both the result and what was
 * reported, and directoryEntries() shows whether stray files were left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Image.h"
#include "engine/platform/ImageHeader.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() /
                     ("kavosta-image-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a directory left by an interrupted run could otherwise add
        // files to directoryEntries().
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        // The sink captures this fixture, so TearDown must remove it before the object is
        // destroyed.
        setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    }
    void TearDown() override {
        setLogSink(nullptr);
        fs::remove_all(directory_);
    }

    std::string path(const std::string& name) const { return (directory_ / name).string(); }

    // Sorted because directory iteration order is unspecified, while the tests compare whole
    // lists.
    std::vector<std::string> directoryEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Every pixel different, alpha from fully transparent to opaque.
    static Image patterned(int width, int height) {
        // Four bytes per pixel: red, green, blue, alpha. For 7 x 5 the last pixel has alpha (6 + 4
        // * 7) * 255 / 34 = 255 and the first has 0. At least two pixels are needed, or the
        // divisor is zero.
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.push_back(static_cast<uint8_t>(x * 30));
                pixels.push_back(static_cast<uint8_t>(y * 40));
                pixels.push_back(static_cast<uint8_t>(255 - x * 10 - y));
                pixels.push_back(
                    static_cast<uint8_t>((x + y * width) * 255 / (width * height - 1)));
            }
        }
        return Image(width, height, std::move(pixels));
    }

    // Soft colour gradients, the kind of picture a lossy codec keeps close.
    static Image gradient(int width, int height) {
        // Both sides must be at least 2 because of the divisors. In a 64-pixel row red runs from 0
        // at x = 0 through 4 at x = 1 to 255 at x = 63. Alpha stays 255, since JPEG cannot store
        // it and the tests compare every byte.
        std::vector<uint8_t> pixels;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.insert(pixels.end(),
                              {static_cast<uint8_t>(x * 255 / (width - 1)),
                               static_cast<uint8_t>(y * 255 / (height - 1)), 128, 255});
            }
        }
        return Image(width, height, std::move(pixels));
    }

    fs::path directory_;
    std::vector<std::string> logLines_;
};

TEST_F(ImageTest, PngRoundTripKeepsEveryPixel) {
    Image original = patterned(7, 5);
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(original.savePng(path("icon.png")));
    Image decoded = Image::decodeFile(path("icon.png"));
    ASSERT_EQ(decoded.getWidth(), 7);
    ASSERT_EQ(decoded.getHeight(), 5);
    // Exact equality covers the transparent first pixel too: its blue of 255 would be lost if
    // colours were multiplied by alpha on the way.
    EXPECT_EQ(decoded.getPixels(), original.getPixels());

    // The same bytes decode from memory too.
    std::ifstream in(path("icon.png"), std::ios::binary);
    // The extra parentheses around the first argument stop this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Image::decodeData(bytes.data(), bytes.size(), "icon").getPixels(),
              original.getPixels());
    // The directory holds the picture alone, so saving left no temporary file.
    EXPECT_EQ(directoryEntries(), std::vector<std::string>{"icon.png"});
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(ImageTest, PngWithoutAlphaKeepsTheColours) {
    Image original = patterned(6, 4);
    ASSERT_TRUE(original.savePng(path("rgb.png"), Image::Alpha::Drop));
    Image decoded = Image::decodeFile(path("rgb.png"));
    // Decoding yields four channels even though the file holds three; the loop below relies on
    // equal sizes.
    ASSERT_EQ(decoded.getPixels().size(), original.getPixels().size());
    for (std::size_t i = 0; i < original.getPixels().size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c)
            ASSERT_EQ(decoded.getPixels()[i + c], original.getPixels()[i + c]) << i;
        // The original alpha varies from 0 to 255, so 255 everywhere shows that it was dropped and
        // filled in as opaque, with the colours untouched.
        ASSERT_EQ(decoded.getPixels()[i + 3], 255) << i;
    }
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndQualityMatters) {
    Image original = gradient(64, 48);
    ASSERT_TRUE(original.saveJpeg(path("screenshot.jpg"), 95));
    ASSERT_TRUE(original.saveJpeg(path("rough.jpg"), 10));
    EXPECT_LT(fs::file_size(path("rough.jpg")), fs::file_size(path("screenshot.jpg")));

    Image decoded = Image::decodeFile(path("screenshot.jpg"));
    ASSERT_EQ(decoded.getWidth(), 64);
    ASSERT_EQ(decoded.getHeight(), 48);
    // The mean catches a shift over the whole picture, such as swapped channels, while the worst
    // value catches a few badly wrong bytes. With 64 * 48 * 4 = 12288 bytes, a mean below 3 allows
    // a total error below 36864.
    long totalError = 0;
    int worst = 0;
    for (std::size_t i = 0; i < original.getPixels().size(); ++i) {
        int error = std::abs(int(decoded.getPixels()[i]) - int(original.getPixels()[i]));
        totalError += error;
        worst = std::max(worst, error);
    }
    EXPECT_LT(double(totalError) / double(original.getPixels().size()), 3.0);
    EXPECT_LT(worst, 40);

    // Saving again replaces the file and leaves no temporary file beside it.
    ASSERT_TRUE(gradient(8, 8).saveJpeg(path("screenshot.jpg"), 80));
    // The old file was 64 pixels wide, so a width of 8 proves the new picture took its place.
    EXPECT_EQ(Image::decodeFile(path("screenshot.jpg")).getWidth(), 8);
    EXPECT_EQ(directoryEntries(), (std::vector<std::string>{"rough.jpg", "screenshot.jpg"}));
}

TEST_F(ImageTest, MissingOrMalformedInputGivesAnEmptyImageAndOneLineNamingIt) {
    Image good = patterned(10, 10);
    ASSERT_TRUE(good.savePng(path("good.png")));
    // The valid file's bytes are read back so that one case below can keep just the first half: a
    // correct start with the rest cut off.
    std::ifstream in(path("good.png"), std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    struct Case {
        const char* name;
        std::string contents;
        // Tells a file that does not exist from one that exists with no bytes.
        bool create;
    };
    const Case cases[] = {
        {"missing.png", "", false},
        {"empty.png", "", true},
        {"garbage.png", "this is not a picture", true},
        {"truncated.png", png.substr(0, png.size() / 2), true},
        {"header-only.jpg", "\xff\xd8\xff\xe0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.create)
            std::ofstream(path(c.name), std::ios::binary) << c.contents;
        // Lines are counted per case, so one failed decode must log exactly one line, not one per
        // layer it passes through.
        logLines_.clear();
        Image image = Image::decodeFile(path(c.name));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getWidth(), 0);
        ASSERT_EQ(logLines_.size(), 1u);
        EXPECT_NE(logLines_[0].find(c.name), std::string::npos) << logLines_[0];
    }

    logLines_.clear();
    // Data from memory has no path, so the name passed in is what the log line must contain.
    EXPECT_TRUE(Image::decodeData("xyz", 3, "https://example.invalid/icon.png").isEmpty());
    ASSERT_EQ(logLines_.size(), 1u);
    EXPECT_NE(logLines_[0].find("https://example.invalid/icon.png"), std::string::npos);
}

// Three separate failures: a missing parent folder, an image without pixels, and a buffer of 10
// bytes where 4 x 4 pixels need 4 * 4 * 4 = 64. They log three lines in total and create neither a
// file nor the missing folder.
TEST_F(ImageTest, SavingFailsCleanly) {
    logLines_.clear();
    EXPECT_FALSE(patterned(3, 3).savePng(path("no-such-folder/icon.png")));
    EXPECT_FALSE(Image().saveJpeg(path("empty.jpg"), 90));
    EXPECT_TRUE(Image(4, 4, std::vector<uint8_t>(10)).isEmpty());
    EXPECT_EQ(logLines_.size(), 3u);
    EXPECT_TRUE(directoryEntries().empty());
}

}  // namespace

// The size a header declares, as the encoders write it, and nothing for what is not a
// whole PNG or JPEG header: enough to refuse a huge picture before decoding it.
TEST_F(ImageTest, TheHeaderGivesThePictureSizeWithoutDecodingIt) {
    auto bytesOf = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Unequal sides reveal swapped width and height.
    Image picture(37, 5, std::vector<uint8_t>(37 * 5 * 4, 200));
    ASSERT_TRUE(picture.savePng((directory_ / "a.png").string()));
    ASSERT_TRUE(picture.saveJpeg((directory_ / "a.jpg").string(), 80));
    for (const char* name : {"a.png", "a.jpg"}) {
        const std::string bytes = bytesOf(directory_ / name);
        std::optional<ImageHeader> header = ImageHeader::read(bytes.data(), bytes.size());
        ASSERT_TRUE(header) << name;
        EXPECT_EQ(header->width, 37) << name;
        EXPECT_EQ(header->height, 5) << name;
        // In a PNG, 20 bytes cover the signature (8), chunk length (4), chunk type (4) and width
        // (4), so the height is still missing.
        EXPECT_FALSE(ImageHeader::read(bytes.data(), 20)) << name << " cut short";
    }
    // A 16384 x 16384 PNG header with no pixels behind it.
    std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 29);
    // The explicit length of 29 keeps the zero bytes in the string: 8 for the signature, 8 for the
    // chunk's length and type, 13 for its data. Each side is stored big-endian as 00 00 40 00,
    // which is 16384.
    std::optional<ImageHeader> header = ImageHeader::read(huge.data(), huge.size());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 16384);
    EXPECT_EQ(header->height, 16384);
    // The GIF bytes do carry a size, yet the format is not one the reader takes; the JPEG starts
    // and ends without declaring any. Lengths are explicit where the text contains zero bytes.
    for (const std::string& other :
         {std::string("GIF89a\x10\0\x10\0", 10), std::string("\xff\xd8\xff\xd9", 4), std::string()})
        EXPECT_FALSE(ImageHeader::read(other.data(), other.size()));
}

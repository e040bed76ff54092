// The built-in pictures give their file pages back once decoded; decoding again reads the same
// bytes from the program file.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "assets/art/PictureFiles.h"
#include "platform/ProgramPages.h"
#include "render/EmbeddedPictures.h"

namespace {

std::vector<std::uint8_t> copied(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

TEST(EmbeddedPictures, APictureDecodedAgainAfterItsPagesWereGivenBackIsTheSame) {
  for (std::string_view slot : {"StorBild1", "StorBild1@2x", "imageanim@2x"}) {
    // Copied before anything is decoded, since the span itself points at the pages about to be
    // given back.
    const std::vector<std::uint8_t> file = copied(assets::pictureFile(slot));
    ASSERT_FALSE(file.empty()) << slot;
    int released = 0;
    const auto release = [&](std::span<const std::uint8_t> bytes) {
      const bool given = plat::releaseProgramPages(bytes);
      released += given;
      return given;
    };
    // Two instances, so that the second has to decode the file anew and cannot hand out what the
    // first decoded. Both add to the same counter, which is why it is checked before the second
    // runs.
    render::EmbeddedPictures first(release), second(release);
    const tk::ImageRef a = first(slot);
    EXPECT_EQ(released, 1) << slot << ": the system took the file's pages back";
    EXPECT_EQ(copied(assets::pictureFile(slot)), file) << slot << ": the file reads the same";
    const tk::ImageRef b = second(slot);
    ASSERT_TRUE(a && b) << slot;
    // A mismatch must end the test here, as the loop below indexes b's frames by a's count.
    ASSERT_EQ(a->frames.size(), b->frames.size()) << slot;
    // Rules out two empty pictures passing as equal.
    EXPECT_GT(a->width, 0) << slot;
    for (std::size_t k = 0; k < a->frames.size(); ++k) {
      EXPECT_EQ(a->frames[k].pixels, b->frames[k].pixels) << slot << " frame " << k;
      EXPECT_EQ(a->frames[k].spans.size(), b->frames[k].spans.size()) << slot << " frame " << k;
    }
  }
}

}  // namespace

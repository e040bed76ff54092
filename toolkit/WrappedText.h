#pragma once
// Text broken into lines no wider than a limit: at line breaks, then between words, and inside a
// word only where the word alone is too wide.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/Font.h"
#include "toolkit/TextMetrics.h"

namespace tk {

// At most `maxLines` lines; what does not fit in them is left out. Tabs become blanks and other
// control characters are dropped.
std::vector<std::string> wrappedText(const TextMetrics& metrics, const Font& font, std::string_view text, int maxWidth,
                                     std::size_t maxLines);

}  // namespace tk

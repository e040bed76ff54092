/*
 * Breaks text into lines that fit a width. wrappedText splits at newlines, cleans each piece and
 * feeds it to one LineBreaker, which fills lines word by word and cuts words that are too wide.
 * The breaker's line count is shared by all paragraphs, and every loop stops once it reaches the
 * limit.
 */
#include "toolkit/WrappedText.h"

#include "toolkit/ControlCharacters.h"

namespace tk {
namespace {

class LineBreaker {
 public:
  LineBreaker(const TextMetrics& metrics, const Font& font, int maxWidth, std::size_t maxLines)
      : metrics_(metrics), font_(font), maxWidth_(maxWidth), maxLines_(maxLines) {}

  void paragraph(std::string_view text) {
    std::string line;
    std::size_t start = 0;
    // The `<=` lets an empty paragraph run once and yield one blank line. At the last word end is
    // text.size(), so start passes it and the loop ends.
    while (start <= text.size() && !full()) {
      const std::size_t end = std::min(text.find(' ', start), text.size());
      std::string word(text.substr(start, end - start));
      start = end + 1;
      std::string longer = line.empty() ? word : line + ' ' + word;
      if (fits(longer)) {
        line = std::move(longer);
        continue;
      }
      if (!line.empty()) push(std::move(line));
      // The rest of a cut word opens the next line, so following words can still join it.
      line = breakLongWord(std::move(word));
    }
    push(std::move(line));
  }
  bool full() const { return lines_.size() >= maxLines_; }
  std::vector<std::string> take() { return std::move(lines_); }

 private:
  bool fits(const std::string& s) const { return metrics_.measure(font_, s).x <= maxWidth_; }
  // Drops the line once the limit is reached, so callers may push a leftover without checking.
  void push(std::string line) {
    if (!full()) lines_.push_back(std::move(line));
  }
  // Puts whole lines of a word wider than the limit, and returns the rest.
  std::string breakLongWord(std::string word) {
    // A single character is kept even when too wide; otherwise the loop could not end.
    while (word.size() > 1 && !fits(word) && !full()) {
      // The longest start that fits, at least one character.
      std::size_t lo = 1, hi = word.size() - 1;
      while (lo < hi) {
        // Rounding up makes lo = mid advance when hi is lo + 1. With 10 characters of which 4 fit,
        // mid goes 5, 3, 4 and lo ends at 4.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (fits(word.substr(0, mid)))
          lo = mid;
        else
          hi = mid - 1;
      }
      push(word.substr(0, lo));
      word.erase(0, lo);
    }
    return word;
  }

  const TextMetrics& metrics_;
  const Font& font_;
  int maxWidth_;
  std::size_t maxLines_;
  std::vector<std::string> lines_;
};

// Tabs are replaced first, or they would be dropped with the other control characters and join two
// words.
std::string withBlanksForTabs(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\t') c = ' ';
  return withoutControlCharacters(out);
}

}  // namespace

std::vector<std::string> wrappedText(const TextMetrics& metrics, const Font& font, std::string_view text, int maxWidth,
                                     std::size_t maxLines) {
  LineBreaker breaker(metrics, font, maxWidth, maxLines);
  std::size_t start = 0;
  while (start <= text.size() && !breaker.full()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = text.substr(start, end - start);
    // Text with CR LF line ends leaves a carriage return before each split.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    breaker.paragraph(withBlanksForTabs(line));
    start = end + 1;
  }
  return breaker.take();
}

}  // namespace tk

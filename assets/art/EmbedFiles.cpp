// Turns files into a C++ source that holds each as a byte array, named after the file without its
// extension, in a table sorted by name (see EmbeddedPictures.h).
//   zandrevo_embed_files OUTPUT.cpp FILE...
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Input {
  std::string name;
  std::vector<unsigned char> bytes;
};

Input readInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {path.stem().string(), std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {})};
}

// A string literal of the bytes: plain characters where they are harmless, octal escapes
// (always three digits, so a following digit cannot join them) for the rest.
void writeLiteral(std::ostream& out, const std::vector<unsigned char>& bytes) {
  constexpr std::size_t kPerLine = 96;
  static constexpr char kOctal[] = "01234567";
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = bytes[i];
    if (b >= 0x20 && b < 0x7F && b != '"' && b != '\\' && b != '?') {
      line += static_cast<char>(b);
    } else {
      line += '\\';
      line += kOctal[b >> 6];
      line += kOctal[(b >> 3) & 7];
      line += kOctal[b & 7];
    }
    if ((i + 1) % kPerLine == 0 || i + 1 == bytes.size()) {
      out << "    \"" << line << "\"\n";
      line.clear();
    }
  }
  if (bytes.empty()) out << "    \"\"\n";
}

std::string generate(std::vector<Input> inputs) {
  std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
  std::ostringstream out;
  out << "// Made by zandrevo_embed_files at build time from the drawn pictures.\n"
         "#include \"assets/art/EmbeddedPictures.h\"\n\n"
         "namespace assets::embedded {\nnamespace {\n\n";
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    out << "// " << inputs[i].name << ", " << inputs[i].bytes.size() << " bytes\n";
    out << "const std::uint8_t kFile" << i << "[] =\n";
    writeLiteral(out, inputs[i].bytes);
    out << "    ;\n\n";
  }
  out << "const EmbeddedFile kFiles[] = {\n";
  for (std::size_t i = 0; i < inputs.size(); ++i)
    out << "    {\"" << inputs[i].name << "\", {kFile" << i << ", " << inputs[i].bytes.size() << "}},\n";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const EmbeddedFile> files() { return kFiles; }\n\n"
         "}  // namespace assets::embedded\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zandrevo_embed_files OUTPUT.cpp FILE...\n";
    return 2;
  }
  try {
    std::vector<Input> inputs;
    for (int i = 2; i < argc; ++i) inputs.push_back(readInput(argv[i]));
    const std::string source = generate(std::move(inputs));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "zandrevo_embed_files: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

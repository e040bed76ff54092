// Turns the files named in a list (one file name a line, in the list's folder) into a C++ source
// that builds each file's bytes into the program, named after the file without its extension, in
// a table sorted by name (see EmbeddedPictures.h). Whatever the list names is built in, so a new picture needs no
// change to the build.
//   zandrevo_embed_files OUTPUT.cpp LIST
#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Input {
  std::string name;
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::uint64_t digest = 0;
};

// FNV-1a of the file, written into the source so that new bytes always make a new source.
std::uint64_t digestOf(std::istream& in) {
  std::uint64_t h = 0xCBF29CE484222325ull;
  std::vector<char> block(1 << 16);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0)
    for (std::streamsize i = 0; i < in.gcount(); ++i) h = (h ^ static_cast<unsigned char>(block[i])) * 0x100000001B3ull;
  return h;
}

Input readInput(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  Input input{path.stem().string(), std::filesystem::absolute(path), 0, digestOf(in)};
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  input.size = std::filesystem::file_size(path);
  // The path goes into an assembler string.
  const std::string text = input.path.string();
  if (text.find_first_of("\"\\\n") != std::string::npos)
    throw std::runtime_error("cannot embed a file whose path holds a quote, backslash or line break: " + text);
  return input;
}

// A slot name becomes a symbol and a string literal, and is looked up by code: letters, digits
// and '@' only.
bool isSlotName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@';
  });
}

// The files the list names, read; every name once.
std::vector<Input> readListed(const std::filesystem::path& list) {
  std::ifstream in(list);
  if (!in) throw std::runtime_error("cannot read " + list.string());
  std::vector<Input> inputs;
  std::set<std::string> seen;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const std::filesystem::path file(line);
    if (file.has_parent_path() || !isSlotName(file.stem().string()))
      throw std::runtime_error(list.string() + ": not a picture file name: \"" + line + "\"");
    if (!seen.insert(file.stem().string()).second)
      throw std::runtime_error(list.string() + ": two files for slot " + file.stem().string());
    inputs.push_back(readInput(list.parent_path() / file));
  }
  if (in.bad()) throw std::runtime_error("cannot read " + list.string());
  if (inputs.empty()) throw std::runtime_error(list.string() + " names no files");
  return inputs;
}

// The assembler takes the bytes straight from the files (.incbin): a source of string literals
// for tens of megabytes of pictures would cost the compiler many seconds and gigabytes.
std::string generate(std::vector<Input> inputs) {
  std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
  std::ostringstream out;
  out << "// Made by zandrevo_embed_files at build time from the drawn pictures.\n"
         "#include \"assets/art/EmbeddedPictures.h\"\n\n"
         // Windows objects (COFF) name the read-only section differently and know neither hidden
         // symbols nor a return to the section before; the compiler is in its code section there.
         "#if defined(_WIN32)\n"
         "#define ZANDREVO_EMBED_BEGIN \".section .rdata,\\\"dr\\\"\\n\"\n"
         "#define ZANDREVO_EMBED_HIDDEN(symbol) \"\"\n"
         "#define ZANDREVO_EMBED_END \".text\"\n"
         "#else\n"
         "#define ZANDREVO_EMBED_BEGIN \".section .rodata\\n\"\n"
         "#define ZANDREVO_EMBED_HIDDEN(symbol) \".hidden \" symbol \"\\n\"\n"
         "#define ZANDREVO_EMBED_END \".previous\"\n"
         "#endif\n\n";
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const std::string symbol = "zandrevo_picture_" + std::to_string(i);
    out << "// " << inputs[i].name << ", " << inputs[i].size << " bytes, FNV-1a " << std::hex << inputs[i].digest
        << std::dec << "\n"
        << "asm(ZANDREVO_EMBED_BEGIN \".balign 16\\n.globl " << symbol << "\\n\" ZANDREVO_EMBED_HIDDEN(\"" << symbol
        << "\") \"" << symbol << ":\\n.incbin \\\"" << inputs[i].path.string() << "\\\"\\n\" ZANDREVO_EMBED_END);\n"
        << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n";
  }
  out << "namespace assets::embedded {\nnamespace {\n\nconst EmbeddedFile kFiles[] = {\n";
  for (std::size_t i = 0; i < inputs.size(); ++i)
    out << "    {\"" << inputs[i].name << "\", {zandrevo_picture_" << i << ", " << inputs[i].size << "}},\n";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const EmbeddedFile> files() { return kFiles; }\n\n"
         "}  // namespace assets::embedded\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zandrevo_embed_files OUTPUT.cpp LIST\n";
    return 2;
  }
  try {
    const std::string source = generate(readListed(argv[2]));
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << source;
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "zandrevo_embed_files: " << e.what() << '\n';
    return 1;
  }
  return 0;
}

// Prints the shape of the X pointer's current cursor as "WIDTHxHEIGHT+HOTX+HOTY CHECKSUM", the
// checksum taken over its pixels, so that a test can tell cursors apart. With a file name it
// also writes the cursor image there as a PAM file, to be looked at.
// Usage: cursor_probe [IMAGE.pam]   (the display comes from DISPLAY)
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct XFreer {
  void operator()(void* p) const { XFree(p); }
};

// Cursor pixels are 32-bit ARGB values, each stored in an unsigned long.
std::uint32_t argbAt(const XFixesCursorImage& c, int i) { return static_cast<std::uint32_t>(c.pixels[i]); }

std::uint32_t checksum(const XFixesCursorImage& c) {
  std::uint32_t h = 2166136261u;  // FNV-1a over the bytes of every pixel
  for (int i = 0; i < c.width * c.height; ++i)
    for (int shift = 0; shift < 32; shift += 8) h = (h ^ ((argbAt(c, i) >> shift) & 0xff)) * 16777619u;
  return h;
}

bool writePam(const XFixesCursorImage& c, const char* path) {
  std::ofstream out(path, std::ios::binary);
  out << "P7\nWIDTH " << c.width << "\nHEIGHT " << c.height << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  for (int i = 0; i < c.width * c.height; ++i) {
    const std::uint32_t p = argbAt(c, i);
    const char rgba[] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p),
                         static_cast<char>(p >> 24)};
    out.write(rgba, sizeof rgba);
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    std::fprintf(stderr, "cursor_probe: cannot open the display\n");
    return 1;
  }
  int eventBase = 0, errorBase = 0;
  if (!XFixesQueryExtension(display.get(), &eventBase, &errorBase)) {
    std::fprintf(stderr, "cursor_probe: the display has no XFIXES extension\n");
    return 1;
  }
  std::unique_ptr<XFixesCursorImage, XFreer> cursor(XFixesGetCursorImage(display.get()));
  if (!cursor) {
    std::fprintf(stderr, "cursor_probe: no cursor image\n");
    return 1;
  }
  std::printf("%dx%d+%d+%d %08x\n", cursor->width, cursor->height, cursor->xhot, cursor->yhot, checksum(*cursor));
  if (argc > 1 && !writePam(*cursor, argv[1])) {
    std::fprintf(stderr, "cursor_probe: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}

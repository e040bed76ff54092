#include "platform/ConsoleOrMessageBox.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <type_traits>

namespace plat {
namespace {

using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;

// A standard handle that leads somewhere: the C library's stream writes there.
bool leadsSomewhere(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The console of the program that started the game. Wine gives a program of the desktop its
// parent's console already, and then says it is attached.
bool attachedToParentsConsole() {
  return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

// UTF-8 as UTF-16, every line ended by CR LF as a console shows lines.
std::optional<std::wstring> consoleText(const std::string& text) {
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  if (lines.empty()) return std::wstring();
  const int size = static_cast<int>(lines.size());
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, lines.data(), size, nullptr, 0);
  if (length <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, lines.data(), size, wide.data(), length) != length)
    return std::nullopt;
  return wide;
}

// Written on the console the game is attached to. (Wine's C library cannot reopen a stream on
// "CONOUT$", so the console is written directly.)
bool writtenOnConsole(const std::wstring& text) {
  const Handle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr),
                       CloseHandle);
  if (console.get() == INVALID_HANDLE_VALUE) return false;
  for (std::size_t done = 0; done < text.size();) {
    DWORD written = 0;
    const auto rest = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 4096));
    if (!WriteConsoleW(console.get(), text.data() + done, rest, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool shownInMessageBox(const std::wstring& text, bool error) {
  const UINT icon = error ? MB_ICONERROR : MB_ICONINFORMATION;
  return MessageBoxW(nullptr, text.c_str(), L"Zandrevo", MB_OK | MB_SETFOREGROUND | icon) != 0;
}

}  // namespace

bool showOnConsoleOrInMessageBox(const std::string& text, bool error) {
  if (leadsSomewhere(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE)) {
    std::FILE* stream = error ? stderr : stdout;
    return std::fputs(text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
  }
  const std::optional<std::wstring> wide = consoleText(text);
  if (!wide) return false;
  return (attachedToParentsConsole() && writtenOnConsole(*wide)) || shownInMessageBox(*wide, error);
}

}  // namespace plat

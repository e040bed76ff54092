// Starts a program on a console of its own as a console's command line starts a program of the
// desktop: no standard handles given, the console not passed on. Once the program has ended it
// writes what the console shows, as UTF-8 lines without trailing blanks, to a file, and ends
// with the program's status. Usage: console_starter.exe OUTPUT_FILE PROGRAM [ARGUMENT...]
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

namespace {

using Handle = std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)>;
constexpr int kFailed = 120;

int failed(const char* what) {
  std::fprintf(stderr, "console_starter: %s failed (error %lu)\n", what, GetLastError());
  return kFailed;
}

std::wstring quoted(const wchar_t* argument) { return L"\"" + std::wstring(argument) + L"\""; }

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
  return bytes;
}

// The console's rows from the top to the cursor's.
bool shownRows(HANDLE console, std::string& rows) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(console, &info)) return false;
  for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
    std::wstring row(static_cast<std::size_t>(info.dwSize.X), L' ');
    DWORD read = 0;
    if (!ReadConsoleOutputCharacterW(console, row.data(), static_cast<DWORD>(row.size()), {0, y}, &read)) return false;
    row.resize(read);
    row.erase(row.find_last_not_of(L' ') + 1);
    rows += utf8(row) + "\n";
  }
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: console_starter.exe OUTPUT_FILE PROGRAM [ARGUMENT...]\n", stderr);
    return kFailed;
  }
  FreeConsole();
  if (!AllocConsole()) return failed("AllocConsole");
  std::wstring line = quoted(argv[2]);
  for (int i = 3; i < argc; ++i) line += L" " + quoted(argv[i]);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;  // and no handles
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &started))
    return failed("CreateProcess");
  const Handle program(started.hProcess, CloseHandle), thread(started.hThread, CloseHandle);
  DWORD status = 0;
  if (WaitForSingleObject(program.get(), INFINITE) != WAIT_OBJECT_0 || !GetExitCodeProcess(program.get(), &status))
    return failed("waiting for the program");
  const Handle console(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, 0, nullptr),
                       CloseHandle);
  std::string rows;
  if (console.get() == INVALID_HANDLE_VALUE || !shownRows(console.get(), rows)) return failed("reading the console");
  std::FILE* out = _wfopen(argv[1], L"wb");
  if (!out) return failed("opening the output file");
  const bool written = std::fwrite(rows.data(), 1, rows.size(), out) == rows.size();
  if (std::fclose(out) != 0 || !written) return failed("writing the output file");
  return static_cast<int>(status);
}

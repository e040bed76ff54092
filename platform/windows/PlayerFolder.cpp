/*
 * Creates the game's folder under the roaming application data and makes it the current directory,
 * returning a message at the first step that fails.
 */
#include "platform/PlayerFolder.h"

#include <shlobj.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace plat {

std::string enterPlayerFolder() {
  PWSTR appData = nullptr;
  const HRESULT found = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &appData);
  // Owned before the check, because the shell's string must be freed even when the call fails.
  const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(appData, CoTaskMemFree);
  if (FAILED(found) || !appData) return "cannot find the folder %APPDATA%";
  const std::filesystem::path folder = std::filesystem::path(appData) / L"Zandrevo";
  const std::u8string name = folder.u8string();
  const std::string shown(name.begin(), name.end());
  std::error_code error;
  // A folder that already exists sets no error, so later starts continue.
  std::filesystem::create_directory(folder, error);
  if (error) return "cannot create the folder " + shown + ": " + error.message();
  std::filesystem::current_path(folder, error);
  if (error) return "cannot enter the folder " + shown + ": " + error.message();
  return {};
}

}  // namespace plat

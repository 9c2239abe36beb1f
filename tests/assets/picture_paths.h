// Where the committed pictures live; the build passes the folder in.
#pragma once

#include <filesystem>

inline std::filesystem::path picturePath(const char* file) {
    return std::filesystem::path(ZOPI_PICTURES_DIR) / file;
}

#pragma once
#include <windows.h>

#include <string>

// A file held open by another program, as a viewer holds a photo it shows: it can be neither moved,
// recycled nor deleted while it is held. A file held as new is made by the holder, as another
// program's file that happens to bear a name the program under test wants to write.
class HeldFile {
public:
    enum class Opening { Existing, New };
    explicit HeldFile(const std::string& path, Opening opening = Opening::Existing)
        : handle(CreateFileA(path.c_str(), opening == Opening::New ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                             nullptr, opening == Opening::New ? CREATE_NEW : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                             nullptr)) {}
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { release(); }
    bool held() const { return handle != INVALID_HANDLE_VALUE; }
    void release() {
        if (held())
            CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE handle;
};

#pragma once

#include <memory>

struct mpv_handle;

// Owns one libmpv handle. The engine and any render context created on it share the core, so
// the handle is destroyed only after the last render context is freed, whichever side goes last.
class MpvCore {
public:
    // Creates an uninitialised handle; null handle() when libmpv cannot be created.
    static std::shared_ptr<MpvCore> create();
    ~MpvCore();

    MpvCore(const MpvCore&) = delete;
    MpvCore& operator=(const MpvCore&) = delete;

    mpv_handle* handle() const { return m_handle; }

private:
    explicit MpvCore(mpv_handle* handle) : m_handle(handle) {}

    mpv_handle* m_handle;
};

using MpvCorePtr = std::shared_ptr<MpvCore>;

/*
 * Wraps whatever mpv_create returns, even null, and terminates only a non-null handle.
 */
#include "player/mpv_core.h"

#include <mpv/client.h>

std::shared_ptr<MpvCore> MpvCore::create() {
    return std::shared_ptr<MpvCore>(new MpvCore(mpv_create()));
}

MpvCore::~MpvCore() {
    if (m_handle)
        mpv_terminate_destroy(m_handle);
}

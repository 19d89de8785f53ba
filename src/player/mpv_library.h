#pragma once

#include <mpv/client.h>
#include <mpv/render.h>

// libmpv is opened on first use instead of being linked: it pulls in some two hundred libraries
// (FFmpeg with its codecs, audio and video outputs) whose loading would delay every start of the
// window and every command of the CLI that plays nothing. This file defines the libmpv functions
// the program calls; each forwards to the opened library. When libmpv cannot be opened,
// mpv_create answers null, which the media engine already treats as "no player".
class MpvLibrary {
public:
    struct Functions {
        decltype(&::mpv_error_string) errorString = nullptr;
        decltype(&::mpv_free) free = nullptr;
        decltype(&::mpv_create) create = nullptr;
        decltype(&::mpv_initialize) initialize = nullptr;
        decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
        decltype(&::mpv_set_option_string) setOptionString = nullptr;
        decltype(&::mpv_command) command = nullptr;
        decltype(&::mpv_command_async) commandAsync = nullptr;
        decltype(&::mpv_command_node_async) commandNodeAsync = nullptr;
        decltype(&::mpv_set_property_async) setPropertyAsync = nullptr;
        decltype(&::mpv_get_property_string) getPropertyString = nullptr;
        decltype(&::mpv_observe_property) observeProperty = nullptr;
        decltype(&::mpv_request_log_messages) requestLogMessages = nullptr;
        decltype(&::mpv_wait_event) waitEvent = nullptr;
        decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
        decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
        decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
        decltype(&::mpv_render_context_render) renderContextRender = nullptr;
        decltype(&::mpv_render_context_free) renderContextFree = nullptr;
    };

    // The library's functions, opened once on the first call (thread-safe); all null when the
    // library or one of them is missing.
    static const Functions& functions();
    // Opens the library on the thread pool, so the first playback does not wait for it.
    static void preload();
};

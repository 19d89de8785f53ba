/*
 * Loads libmpv at run time and defines the mpv_ functions that the rest of the program calls as
 * thin forwarders. The first call to one of them, or the task that preload starts, runs open(),
 * which fills one table of function pointers kept until the process ends. The table is either
 * complete or entirely null, so a non-null answer from mpv_create vouches for the other pointers
 * too. Callers must stop when mpv_create answers null, because most forwarders call through the
 * table without a check.
 */
#include "player/mpv_library.h"

#include <QLoggingCategory>
#include <QThreadPool>

#include <dlfcn.h>

Q_LOGGING_CATEGORY(lcMpvLibrary, "vexora.media.library", QtWarningMsg)

namespace {

// The suffix is the library's ABI version. The pointer types in Functions come from the mpv
// headers at compile time, so the two have to agree.
constexpr const char* libraryName = "libmpv.so.2";

// F is deduced from the table field, so the cast gives the symbol the signature declared in the
// mpv header. Nothing ties the name to the field: a mismatched pair with equal signatures compiles
// and then calls the wrong function.
template <typename F>
bool resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(::dlsym(library, name));
    if (!function)
        qCWarning(lcMpvLibrary) << "libmpv lacks" << name;
    return function != nullptr;
}

MpvLibrary::Functions open() {
    // Never closed: handles and threads of the library live until the process ends.
    void* library = ::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    // RTLD_NOW binds the library's symbols during dlopen, so an unresolved one is reported here
    // and not in the middle of playback.
    if (!library) {
        qCWarning(lcMpvLibrary) << "cannot open" << libraryName << ::dlerror();
        return {};
    }
    MpvLibrary::Functions f;
    // The chain stops at the first symbol not found, so the log names only that one. A new libmpv
    // function needs a field in Functions, a line here and a forwarder below.
    const bool complete =
        resolve(library, "mpv_error_string", f.errorString) && resolve(library, "mpv_free", f.free) &&
        resolve(library, "mpv_create", f.create) && resolve(library, "mpv_initialize", f.initialize) &&
        resolve(library, "mpv_terminate_destroy", f.terminateDestroy) &&
        resolve(library, "mpv_set_option_string", f.setOptionString) &&
        resolve(library, "mpv_command", f.command) && resolve(library, "mpv_command_async", f.commandAsync) &&
        resolve(library, "mpv_command_node_async", f.commandNodeAsync) &&
        resolve(library, "mpv_set_property_async", f.setPropertyAsync) &&
        resolve(library, "mpv_get_property_string", f.getPropertyString) &&
        resolve(library, "mpv_observe_property", f.observeProperty) &&
        resolve(library, "mpv_request_log_messages", f.requestLogMessages) &&
        resolve(library, "mpv_wait_event", f.waitEvent) &&
        resolve(library, "mpv_set_wakeup_callback", f.setWakeupCallback) &&
        resolve(library, "mpv_render_context_create", f.renderContextCreate) &&
        resolve(library, "mpv_render_context_set_update_callback", f.renderContextSetUpdateCallback) &&
        resolve(library, "mpv_render_context_render", f.renderContextRender) &&
        resolve(library, "mpv_render_context_free", f.renderContextFree);
    // A partly filled table is dropped. If only the last symbol is absent, 18 pointers were found,
    // yet the result is empty and mpv_create answers null.
    return complete ? f : MpvLibrary::Functions{};
}

} // namespace

// Callers that arrive while the first one is still opening the library wait for it. A failed open
// is remembered as well and is not tried again.
const MpvLibrary::Functions& MpvLibrary::functions() {
    static const Functions opened = open();
    return opened;
}

void MpvLibrary::preload() {
    QThreadPool::globalInstance()->start([] { functions(); });
}

// Every function below is reached only with a handle or context that mpv_create made, so the
// library is open by then; mpv_create and mpv_error_string also answer without it.
extern "C" {

const char* mpv_error_string(int error) {
    const auto& f = MpvLibrary::functions();
    return f.errorString ? f.errorString(error) : "libmpv is not available";
}

void mpv_free(void* data) { MpvLibrary::functions().free(data); }

// Null means either that the library did not open or that libmpv itself could not create a handle;
// callers cannot tell which.
mpv_handle* mpv_create(void) {
    const auto& f = MpvLibrary::functions();
    return f.create ? f.create() : nullptr;
}

int mpv_initialize(mpv_handle* ctx) { return MpvLibrary::functions().initialize(ctx); }

void mpv_terminate_destroy(mpv_handle* ctx) { MpvLibrary::functions().terminateDestroy(ctx); }

int mpv_set_option_string(mpv_handle* ctx, const char* name, const char* data) {
    return MpvLibrary::functions().setOptionString(ctx, name, data);
}

int mpv_command(mpv_handle* ctx, const char** args) { return MpvLibrary::functions().command(ctx, args); }

int mpv_command_async(mpv_handle* ctx, uint64_t reply_userdata, const char** args) {
    return MpvLibrary::functions().commandAsync(ctx, reply_userdata, args);
}

int mpv_command_node_async(mpv_handle* ctx, uint64_t reply_userdata, mpv_node* args) {
    return MpvLibrary::functions().commandNodeAsync(ctx, reply_userdata, args);
}

int mpv_set_property_async(mpv_handle* ctx, uint64_t reply_userdata, const char* name, mpv_format format,
                           void* data) {
    return MpvLibrary::functions().setPropertyAsync(ctx, reply_userdata, name, format, data);
}

char* mpv_get_property_string(mpv_handle* ctx, const char* name) {
    return MpvLibrary::functions().getPropertyString(ctx, name);
}

int mpv_observe_property(mpv_handle* mpv, uint64_t reply_userdata, const char* name, mpv_format format) {
    return MpvLibrary::functions().observeProperty(mpv, reply_userdata, name, format);
}

int mpv_request_log_messages(mpv_handle* ctx, const char* min_level) {
    return MpvLibrary::functions().requestLogMessages(ctx, min_level);
}

mpv_event* mpv_wait_event(mpv_handle* ctx, double timeout) {
    return MpvLibrary::functions().waitEvent(ctx, timeout);
}

void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void* d), void* d) {
    MpvLibrary::functions().setWakeupCallback(ctx, cb, d);
}

int mpv_render_context_create(mpv_render_context** res, mpv_handle* mpv, mpv_render_param* params) {
    return MpvLibrary::functions().renderContextCreate(res, mpv, params);
}

void mpv_render_context_set_update_callback(mpv_render_context* ctx, mpv_render_update_fn callback,
                                            void* callback_ctx) {
    MpvLibrary::functions().renderContextSetUpdateCallback(ctx, callback, callback_ctx);
}

int mpv_render_context_render(mpv_render_context* ctx, mpv_render_param* params) {
    return MpvLibrary::functions().renderContextRender(ctx, params);
}

void mpv_render_context_free(mpv_render_context* ctx) { MpvLibrary::functions().renderContextFree(ctx); }

} // extern "C"

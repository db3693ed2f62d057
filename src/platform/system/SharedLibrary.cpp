/*
 * Opens a system library with dlopen, binding its functions lazily, and looks them up by name,
 * with a runtime_error for a missing library or function.
 */
#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>
#include <stdexcept>

SharedLibrary::SharedLibrary(const std::string& fileName) : handle(::dlopen(fileName.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle) throw std::runtime_error(::dlerror());
}

void* SharedLibrary::Find(const char* function) const {
    void* address = ::dlsym(handle, function);
    if (!address) throw std::runtime_error(std::string("a system library lacks ") + function);
    return address;
}

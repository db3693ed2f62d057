#pragma once

#include "engine/Prelude.h"

/// Finds the implementations of an extension interface: the classes that say `type.Base<I>()`, by name.
namespace QZBaseReflectionHelper {

std::vector<const TypeInfo*> GetInterfaceImplementers(const TypeInfo& type);

template <class I> std::vector<std::unique_ptr<I>> CreateInstance(const std::vector<const TypeInfo*>& types) {
    std::vector<std::unique_ptr<I>> instances;
    instances.reserve(types.size());
    for (const TypeInfo* type : types) instances.emplace_back(static_cast<I*>(type->Create(TypeOf<I>())));
    return instances;
}
template <class I> std::vector<std::unique_ptr<I>> CreateInstance() {
    return CreateInstance<I>(GetInterfaceImplementers(TypeOf<I>()));
}

} // namespace QZBaseReflectionHelper

namespace QZBaseActionCleaner {

/// Drops the handlers of destroyed owners. Raising skips them anyway.
inline void CleanAction(detail::HandlerList& event) {
    event.RemoveExpired();
}

} // namespace QZBaseActionCleaner

/// Digests in lower-case hexadecimal.
namespace QZBaseCryptoHelper {

std::string MD5Hash(std::string_view text);
std::string HMACSHA1Text(std::string_view text, std::string_view key);

} // namespace QZBaseCryptoHelper

namespace QZBaseDeviceInformationHelper {

bool IsTablet();
bool IsAndroidTablet();
/// The display's own pixels per inch, across and down.
Vec2 GetAndroidDeviceDPI();

} // namespace QZBaseDeviceInformationHelper

namespace QZBaseCloneHelper {

/// A copy that shares nothing with the record, made by writing its described fields and reading them back.
template <class T> T CloneByXmlSerialization(const T& record) {
    return Decode<T>(Encode(record));
}

} // namespace QZBaseCloneHelper

namespace QZBaseBoolConverter {

/// "true", "t" and "1", or "false", "f", "0" and no text, in either case. Throws for anything else.
bool ToBoolean(std::string_view text);

} // namespace QZBaseBoolConverter

/*
 * Maps property names to resolver callbacks in one process-wide table, and runs the matching
 * callback on an object to get the setter for it.
 */
#include "engine/anim/FloatPropertyRegistry.h"

#include <unordered_map>

namespace engine {

namespace {

// Built on the first call, so a registration made from another file's static initialiser still
// finds a constructed map.
std::unordered_map<std::string, FloatPropertyRegistry::Resolver>& Resolvers() {
    static std::unordered_map<std::string, FloatPropertyRegistry::Resolver> resolvers;
    return resolvers;
}

}  // namespace

void FloatPropertyRegistry::Register(const std::string& property, Resolver resolver) {
    if (resolver)
        Resolvers()[property] = std::move(resolver);
    else
        Resolvers().erase(property);
}

FloatPropertyRegistry::Setter FloatPropertyRegistry::Resolve(const std::string& property,
                                                             GameObject& target) {
    const auto it = Resolvers().find(property);
    return it == Resolvers().end() ? Setter{} : it->second(target);
}

void FloatPropertyRegistry::Clear() {
    Resolvers().clear();
}

}  // namespace engine

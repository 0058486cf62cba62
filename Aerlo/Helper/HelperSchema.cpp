/*
 * Turns the shared method table into the lookup that the link listener is given: each method's
 * argument types are mapped to wire kinds at compile time, then stored under the method's name
 * when the schema is built.
 */
#include "Helper/HelperSchema.h"

#include "Helper/HelperProtocol.h"

namespace aerlo {
namespace {

template <class T> link::Argument argumentKind() {
    if constexpr (std::is_same_v<T, link::Integer>) return link::Argument::integer;
    else if constexpr (std::is_same_v<T, link::Real>) return link::Argument::real;
    else if constexpr (std::is_same_v<T, link::Flag>) return link::Argument::flag;
    else {
        // A type outside the four stops the build here, so a new argument type needs its own
        // branch first.
        static_assert(std::is_same_v<T, link::Data>, "every argument type has a wire kind");
        return link::Argument::data;
    }
}

template <class M> std::vector<link::Argument> argumentKinds(const M&) {
    // Keeps the declared order; arity 0 gives an empty list.
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::vector<link::Argument>{argumentKind<std::tuple_element_t<I, typename M::ArgumentTypes>>()...};
    }(std::make_index_sequence<M::arity>{});
}

} // namespace

link::Schema helperSchema() {
    link::Schema schema;
    std::apply([&](const auto&... method) { (schema.emplace(std::string(method.name), argumentKinds(method)), ...); },
               link::methods);
    return schema;
}

} // namespace aerlo

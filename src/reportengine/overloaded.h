#pragma once

// One callable made of several lambdas, one per alternative of a variant. Visiting a variant
// with it and no catch-all makes a new alternative without its own lambda a compile error.
template <class... Lambdas>
struct overloaded : Lambdas... {
    using Lambdas::operator()...;
};

#include "fuzz/target.h"

#include "player/abuse/mangle.h"

#include <cstdint>

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}

// The inputs are text, in which flipping bytes takes long to come upon a number that hurts.
std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
    engine::random_source random{seed};
    if (random.chance(40)) return LLVMFuzzerMutate(data, size, max_size);
    auto* bytes = reinterpret_cast<char*>(data);
    return dornwick::mangled({bytes, size}, random).copy(bytes, max_size);
}
}

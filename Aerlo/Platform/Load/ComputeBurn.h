#pragma once

#include <cstddef>
#include <memory>

namespace aerlo {

// The "burn" kernel set up on a compute device: each work item runs 4096 dependent sine and cosine steps on
// its own value and writes one float that nobody reads.
class ComputeBurn {
public:
    static constexpr std::size_t gridWidth = 1048576;

    virtual ~ComputeBurn() = default;
    // Runs work items [offset, offset + count) of the grid and waits for them; false when the device failed.
    virtual bool run(std::size_t offset, std::size_t count) = 0;
};

// The first OpenCL device (a GPU when there is one), its kernel built from source; none when anything of it
// cannot be set up.
std::unique_ptr<ComputeBurn> openCLBurn();

} // namespace aerlo

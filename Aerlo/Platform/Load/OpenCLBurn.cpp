// Keeps an OpenCL device busy with a kernel compiled from source at run time. The factory at the
// end builds the object and opens it: a device is picked, then context, queue, program, kernel and
// buffer are created in that order, since each needs earlier ones. Only a fully opened object is
// handed out, so a run can use the handles without checking them. The version macro has to stand
// before CL/cl.h, which reads it to choose the API it declares.
#define CL_TARGET_OPENCL_VERSION 120
#include "Platform/Load/ComputeBurn.h"

#include <CL/cl.h>
#include <algorithm>
#include <optional>
#include <vector>

namespace aerlo {

namespace {

// Every step takes the x of the step before and the last one is stored, so the loop cannot be
// skipped or split up.
constexpr const char* kernelSource = "__kernel void burn(__global float *out) {\n"
                                     "    uint id = get_global_id(0);\n"
                                     "    float x = (float)id * 0.001f;\n"
                                     "    for (int i = 0; i < 4096; i++) { x = fma(sin(x), 1.0001f, cos(x * 0.5f)); }\n"
                                     "    out[id] = x;\n"
                                     "}";

std::optional<cl_device_id> firstDevice() {
    cl_uint count = 0;
    if (clGetPlatformIDs(0, nullptr, &count) != CL_SUCCESS || count == 0) return std::nullopt;
    std::vector<cl_platform_id> platforms(count);
    if (clGetPlatformIDs(count, platforms.data(), nullptr) != CL_SUCCESS) return std::nullopt;
    // The GPU pass covers all platforms before the second pass accepts any device type, so a GPU
    // on the last platform still wins over a processor device on the first.
    for (cl_device_type type : {cl_device_type(CL_DEVICE_TYPE_GPU), cl_device_type(CL_DEVICE_TYPE_ALL)})
        for (auto platform : platforms) {
            cl_device_id device = nullptr;
            if (clGetDeviceIDs(platform, type, 1, &device, nullptr) == CL_SUCCESS && device) return device;
        }
    return std::nullopt;
}

class OpenCLBurn final : public ComputeBurn {
public:
    // Releases what was created, users before the context they belong to. The null checks let a
    // half-opened object be destroyed too.
    ~OpenCLBurn() override {
        if (buffer_) clReleaseMemObject(buffer_);
        if (kernel_) clReleaseKernel(kernel_);
        if (program_) clReleaseProgram(program_);
        if (queue_) clReleaseCommandQueue(queue_);
        if (context_) clReleaseContext(context_);
    }

    bool open() {
        auto device = firstDevice();
        if (!device) return false;
        cl_int error = CL_SUCCESS;
        context_ = clCreateContext(nullptr, 1, &*device, nullptr, nullptr, &error);
        if (error != CL_SUCCESS) return false;
        queue_ = clCreateCommandQueue(context_, *device, 0, &error);
        if (error != CL_SUCCESS) return false;
        const char* source = kernelSource;
        program_ = clCreateProgramWithSource(context_, 1, &source, nullptr, &error);
        if (error != CL_SUCCESS || clBuildProgram(program_, 1, &*device, nullptr, nullptr, nullptr) != CL_SUCCESS)
            return false;
        kernel_ = clCreateKernel(program_, "burn", &error);
        if (error != CL_SUCCESS) return false;
        buffer_ = clCreateBuffer(context_, CL_MEM_WRITE_ONLY, gridWidth * sizeof(float), nullptr, &error);
        if (error != CL_SUCCESS) return false;
        // The kernel keeps this argument, so each run only has to enqueue.
        return clSetKernelArg(kernel_, 0, sizeof(buffer_), &buffer_) == CL_SUCCESS;
    }

    bool run(std::size_t offset, std::size_t count) override {
        if (offset >= gridWidth) return false;
        // Cuts the range at the grid's end, as the buffer has one float per work item: offset
        // 1048000 with count 4096 runs 576 items.
        count = std::min(count, gridWidth - offset);
        // Enqueueing returns before the work is done; clFinish makes the call last as long as the
        // kernel, which callers can then time.
        return clEnqueueNDRangeKernel(queue_, kernel_, 1, &offset, &count, nullptr, 0, nullptr, nullptr) ==
                   CL_SUCCESS &&
               clFinish(queue_) == CL_SUCCESS;
    }

private:
    cl_context context_ = nullptr;
    cl_command_queue queue_ = nullptr;
    cl_program program_ = nullptr;
    cl_kernel kernel_ = nullptr;
    cl_mem buffer_ = nullptr;
};

} // namespace

std::unique_ptr<ComputeBurn> openCLBurn() {
    auto burn = std::make_unique<OpenCLBurn>();
    if (!burn->open()) return nullptr;
    return burn;
}

} // namespace aerlo

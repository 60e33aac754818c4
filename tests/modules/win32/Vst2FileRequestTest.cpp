/*
 * Sends the plug-in request 8 with a file path and checks that an index past the last parameter
 * leaves the file's 8 bytes alone, while index 0 empties and closes it.
 */
#include <filesystem>
#include <fstream>

#include "bindings/vst2/VendorRequests.h"
#include "tests/modules/Vst2Test.h"

namespace {

using Vst2FileRequest = Vst2Test;
QM_TEST_DELIVERABLES(Vst2FileRequest, Format::kVst2);

TEST_P(Vst2FileRequest, EmptiesTheFileOnlyForAValidIndex) {
    // The pointer size, 4 or 8, keeps 32-bit and 64-bit runs apart.
    const std::string path = testing::TempDir() + "request" + std::to_string(sizeof(void*)) + ".bin";
    std::ofstream(path) << "precious";

    FileRecord record{.index = GetParam().parameters, .path = path.c_str()};
    EXPECT_EQ(request(8, &record), 2);
    EXPECT_EQ(std::filesystem::file_size(path), 8u);

    record.index = 0;
    EXPECT_EQ(request(8, &record), 3);
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(std::filesystem::remove(path)) << "the file must be closed again";

    record.path = "C:\\no such folder\\request.bin";
    EXPECT_EQ(request(8, &record), 0);
}

}  // namespace

/*
 * Checks the path object and the file stream built on it. The path tests set a whole path or a new
 * name and read the parts back through one helper. The stream test takes a single real file
 * through append, read-write, read and write in that order, and each stage relies on the content
 * the one before has left.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bindings/vst2/file/JFileStream.h"

namespace {

// Calls the given getter with a buffer one longer than the length it is told, filled with '#' so
// that unwritten places show.
std::string read(const JFileSpec& spec, void (JFileSpec::*part)(char*, int32_t) const, int32_t maxLen = 2000) {
    std::vector<char> text(maxLen + 1, '#');
    (spec.*part)(text.data(), maxLen);
    return text.data();
}

TEST(FileSpec, SplitsAPath) {
    // The extension follows the last dot of the name. A dot that starts the name does not count,
    // nor does one in a folder, and a dot at the end gives an empty extension.
    const struct {
        const char *path, *folder, *name, *extension;
    } cases[] = {
        {R"(C:\data\archive.tar.gz)", R"(C:\data\)", "archive.tar.gz", "gz"},
        {R"(C:\data\.profile)", R"(C:\data\)", ".profile", ""},
        {R"(C:\da.ta\name.)", R"(C:\da.ta\)", "name.", ""},
        {"plain", "", "plain", ""},
    };
    for (const auto& [path, folder, name, extension] : cases) {
        JFileSpec spec;
        spec.setPath(path);
        EXPECT_EQ(read(spec, &JFileSpec::getFolder), folder);
        EXPECT_EQ(read(spec, &JFileSpec::getFileName), name);
        EXPECT_EQ(read(spec, &JFileSpec::extension), extension);
        // The length passed to getPath includes the terminator: 4 leaves three characters.
        EXPECT_EQ(read(spec, &JFileSpec::getPath, 4), std::string(path, 3));
    }
}

TEST(FileSpec, ANewNameStaysInARelativeOrNetworkFolder) {
    for (const std::string folder : {"", "C:", R"(data\)", R"(\data\)", R"(\\server\share\)"}) {
        JFileSpec spec;
        spec.setPath((folder + "old.txt").c_str());
        spec.setFileName("new.bin");
        EXPECT_EQ(read(spec, &JFileSpec::getPath), folder + "new.bin");
    }
}

TEST(FileSpec, ComposesOnlyWhatFits) {
    JFileSpec spec;
    // With no path set before, the name alone becomes the path.
    spec.setFileName("new.bin");
    EXPECT_EQ(read(spec, &JFileSpec::getPath), "new.bin");
    spec.setPath(R"(C:\data\old.txt)");
    spec.setFileName("new.bin");
    spec.setFileName(std::string(1020, 'n').c_str());
    EXPECT_EQ(read(spec, &JFileSpec::getPath), R"(C:\\data\\new.bin)");

    spec.setPath(std::string(1500, 'p').c_str());
    // A path that is too long is cut to 1023 characters, not refused.
    EXPECT_EQ(read(spec, &JFileSpec::getPath).size(), 1023u);
    spec.clear();
    EXPECT_FALSE(spec.isSet());
}

TEST(FileSpec, ExchangesItsNativeBytesAndTerminatesThem) {
    JFileSpec spec;
    std::vector<char> bytes(spec.getNativeSize(), 'x');
    // The native form takes 1025 bytes, and one fewer is refused in both directions.
    EXPECT_FALSE(spec.exportNative(bytes.data(), 1024));
    EXPECT_FALSE(spec.importNative(bytes.data(), 1024));
    EXPECT_TRUE(spec.importNative(bytes.data(), 1025));

    JFileSpec copy;
    copy.copyFrom(spec);
    EXPECT_TRUE(copy.exportNative(bytes.data(), 1025));
    // The imported bytes had no terminator; the last one has been replaced, which leaves 1024
    // characters.
    EXPECT_EQ(bytes.data(), std::string(1024, 'x'));
}

TEST(FileStream, OpensInEachModeAndSharesWithNobody) {
    // The pointer size in the name keeps 32-bit and 64-bit runs from using the same file.
    const std::string path = testing::TempDir() + "stream" + std::to_string(sizeof(void*)) + ".txt";
    // A file left by an earlier run would let the read below succeed and would add to the appended
    // text.
    std::remove(path.c_str());
    JFileSpec spec;
    JFileStream file;
    EXPECT_FALSE(file.open(spec, JFileMode::kWrite));
    spec.setPath(path.c_str());
    EXPECT_FALSE(file.open(spec, JFileMode::kRead));
    EXPECT_FALSE(file.open(spec, JFileMode{5}));
    EXPECT_EQ(file.seek(3, JSeekOrigin::kStart), 0);

    for (const char* line : {"one", "two"}) {
        // The second round opens the stream while it is still open, which must end the first use
        // and keep its line.
        ASSERT_TRUE(file.open(spec, JFileMode::kAppend));
        EXPECT_EQ(file.writeText(line), 3);
    }
    // The stream still holds the file, so a second object cannot open it even for reading.
    EXPECT_FALSE(JFile().open(spec, JFileMode::kRead));

    ASSERT_TRUE(file.open(spec, JFileMode::kReadWrite));
    // Starts at the beginning of the file and overwrites one character, so "one" becomes "One".
    EXPECT_EQ(file.write("O", 1), 1);
    ASSERT_TRUE(file.open(spec, JFileMode::kRead));
    EXPECT_EQ(file.write("x", 1), 0);
    char line[9];
    file.readLine(line, 8);
    EXPECT_STREQ(line, "One");
    // Each line takes three characters and a two-byte line end, ten bytes in all, so two before
    // the end is 8.
    EXPECT_EQ(file.seek(-2, JSeekOrigin::kEnd), 8);
    // A seek to before the start answers 0 and leaves the position at 8.
    EXPECT_EQ(file.seek(-20, JSeekOrigin::kCurrent), 0);
    EXPECT_EQ(file.tell(), 8);

    ASSERT_TRUE(file.open(spec, JFileMode::kWrite));
    // Opening for writing has emptied the existing file.
    EXPECT_EQ(file.getSize(), 0);
    file.close();
    EXPECT_EQ(std::remove(path.c_str()), 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Reading a file ahead in blocks: every byte once, in order, however the sizes fall, and a read
// that fails told as such.
#include "config_save/ReadAhead.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Reads files through ReadAhead to the end and compares the joined blocks with what was written,
// along with the error the reader ends with. Each test opens the descriptor itself and closes it
// once the reader is gone.
std::string readThrough(int fd, std::size_t blockSize, std::size_t blocks, int *error) {
    config_save::ReadAhead ahead(fd, blockSize, blocks);
    std::string read;
    // An empty block ends the loop both at the end of the file and at a failed read; error() tells
    // the two apart.
    for (std::span<const char> block = ahead.next(); !block.empty(); block = ahead.next())
        read.append(block.data(), block.size());
    *error = ahead.error();
    return read;
}

TEST(ReadAhead, GivesEveryByteOnceInOrderForAnySizeOfFileAndBlock) {
    TempDir dir;
    // With blocks of 8, sizes 7, 8 and 9 give one short block, one exact block, and a full block
    // with one byte over.
    for (const std::size_t size : {0, 1, 7, 8, 9, 64, 1000}) {
        std::string bytes;
        // 7 and 26 share no factor, so the letters repeat only after 26 bytes, and a lost, doubled
        // or swapped block shows.
        for (std::size_t i = 0; i < size; ++i)
            bytes += char('a' + i * 7 % 26);
        writeFile(dir.file("f"), bytes);
        for (const std::size_t blockSize : {1, 3, 8}) {
            for (const std::size_t blocks : {1, 2, 4}) {
                const int fd = open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC);
                // Starts at -1, so the 0 expected below has to come from the reader.
                int error = -1;
                EXPECT_EQ(readThrough(fd, blockSize, blocks, &error), bytes)
                    << size << " bytes in blocks of " << blockSize << ", " << blocks << " ahead";
                EXPECT_EQ(error, 0);
                close(fd);
            }
        }
    }
}

TEST(ReadAhead, EndsAtAFailedReadWithItsReason) {
    TempDir dir;
    // A directory can be opened for reading, but read() on it fails with EISDIR.
    const int fd = open(dir.file(".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = 0;
    EXPECT_EQ(readThrough(fd, 8, 2, &error), "");
    EXPECT_EQ(error, EISDIR);
    close(fd);
}

// Left before its end, it stops its reader without reading on.
TEST(ReadAhead, CanBeLeftBeforeTheEnd) {
    TempDir dir;
    writeFile(dir.file("f"), std::string(4096, 'x'));
    const int fd = open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC);
    {
        // 4096 bytes make 256 blocks of 16, so nearly all of the file is still unread when the
        // scope ends the reader, before the descriptor is closed.
        config_save::ReadAhead ahead(fd, 16, 2);
        EXPECT_EQ(ahead.next().size(), 16u);
    }
    close(fd);
}

} // namespace

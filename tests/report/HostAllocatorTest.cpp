// The library lives in its host's process: writing a PDF must leave the C library's allocator as
// the host had it, its own settings and the C library's adjustment of them alike.
#include "ReportFixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

#ifdef __GLIBC__
// Whether a fresh block of `bytes` is mapped from the system on its own rather than taken from
// the heap: the C library maps blocks from its threshold up.
bool mappedOnItsOwn(size_t bytes)
{
    const size_t before = mallinfo2().hblks;
    void* volatile block = malloc(bytes);
    const bool mapped = mallinfo2().hblks > before;
    free(block);
    return mapped;
}
#endif

void writeSheet()
{
    LabelRows rows(12);
    TestLabel label(rows.query());
    QTemporaryDir dir;
    ASSERT_EQ(label.report.savePdf(dir.filePath(QStringLiteral("labels.pdf"))), 2);
}

} // namespace

// Both checks in one process, in this order: the host's own setting in the second switches the
// C library's adjustment off for good.
TEST(HostAllocator, WritingAPdfLeavesTheAllocatorAsTheHostHadIt)
{
#ifndef __GLIBC__
    GTEST_SKIP() << "the allocator's settings are those of the GNU C library";
#else
    // The C library raises its threshold to a mapped block that is freed, so that the next block
    // of that size comes from the heap. (24 MiB: above the PDF writer's own blocks, within the
    // highest threshold the adjustment goes to.)
    constexpr size_t Large = 24u << 20;
    writeSheet();
    mappedOnItsOwn(Large);
    EXPECT_FALSE(mappedOnItsOwn(Large)) << "the C library no longer adjusts its threshold after a PDF";

    // A host that chose its own threshold keeps it.
    constexpr size_t Medium = 1u << 20;
    ASSERT_EQ(mallopt(M_MMAP_THRESHOLD, 16 << 20), 1);
    ASSERT_FALSE(mappedOnItsOwn(Medium));
    writeSheet();
    EXPECT_FALSE(mappedOnItsOwn(Medium)) << "the host's threshold is gone after a PDF";
#endif
}

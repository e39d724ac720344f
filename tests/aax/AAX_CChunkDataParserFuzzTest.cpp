#include "ChunkBytes.h"
#include "ChunkRecordBuffer.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <random>
#include <string>

// A bounded, deterministic mutation fuzzer for the chunk reader: valid chunks are damaged at random (bytes
// changed, cut, cloned, spliced, the size field lowered or made negative) and read from records allocated to the
// exact data size, so AddressSanitizer catches any read past the end. Whatever is read must also write back and
// read again to the same fields. The seed is fixed, so a failure repeats; the count keeps the run short.
namespace
{
using Parser = AAX_CChunkDataParser;

constexpr int iterations = 20000;
constexpr size_t longestInput = 4096;

// Bytes a damaged chunk is likely to hold where it matters: tags, NULs, padding and the version byte.
constexpr unsigned char interestingBytes[] = {0, 1, 'd', 'f', 'l', 's', 'r', '_', 0x7F, 0x80, 0xFF};

std::vector<ChunkBytes> Seeds()
{
    Parser typed;
    typed.AddDouble ("gain", 1.0);
    typed.AddInt32 ("x", -2);
    typed.AddString ("t", AAX_CString ("abcd"));
    typed.AddString ("", AAX_CString (""));

    const int32_t size = typed.GetChunkDataSize();
    ChunkRecordBuffer buffer (static_cast<size_t> (size));
    EXPECT_EQ (typed.GetChunkData (buffer.Record()), AAX_SUCCESS);

    return {
        controlsChunk,
        buffer.DataBytes(),
        versionWord + Chars ("f_lvl") + ChunkBytes{0, 0, 0} + ChunkBytes{0x3F, 0, 0, 0} + Chars ("s_n") +
            ChunkBytes{0} + ChunkBytes{0xFF, 0xFE, 0, 0},
        versionWord + Chars ("x_ab") + ChunkBytes{0, 0, 0, 0} + Chars ("d") + ChunkBytes{0, 0, 0} +
            ChunkBytes{1, 2, 3, 4, 5, 6, 7, 8},
        versionWord,
    };
}

ChunkBytes Mutate (ChunkBytes data, const std::vector<ChunkBytes>& seeds, std::mt19937& random)
{
    const auto below = [&random] (size_t limit)
    { return limit == 0 ? size_t{0} : std::uniform_int_distribution<size_t> (0, limit - 1) (random); };

    const size_t mutationCount = 1 + below (4);

    for (size_t m = 0; m < mutationCount; ++m)
    {
        switch (below (7))
        {
        case 0:
            if (!data.empty())
                data[below (data.size())] = static_cast<unsigned char> (below (256));
            break;
        case 1:
            if (!data.empty())
                data[below (data.size())] = interestingBytes[below (std::size (interestingBytes))];
            break;
        case 2:
            data.resize (below (data.size() + 1));
            break;
        case 3:
        {
            const size_t position = below (data.size() + 1);
            const ChunkBytes inserted (1 + below (16), static_cast<unsigned char> (below (256)));
            data.insert (data.begin() + static_cast<long> (position), inserted.begin(), inserted.end());
            break;
        }
        case 4:
            if (!data.empty())
            {
                const size_t from = below (data.size());
                const size_t count = 1 + below (data.size() - from);
                const ChunkBytes slice (data.begin() + static_cast<long> (from),
                                        data.begin() + static_cast<long> (from + count));
                data.insert (data.begin() + static_cast<long> (below (data.size() + 1)), slice.begin(), slice.end());
            }
            break;
        case 5:
        {
            const ChunkBytes& other = seeds[below (seeds.size())];
            const size_t from = below (other.size());
            data.insert (data.end(), other.begin() + static_cast<long> (from), other.end());
            break;
        }
        default:
            // A long run without a NUL, to reach the length limit of names and the end of texts.
            data.insert (data.begin() + static_cast<long> (below (data.size() + 1)), 200 + below (200),
                         static_cast<unsigned char> ('a' + below (26)));
            break;
        }
    }

    if (data.size() > longestInput)
        data.resize (longestInput);

    return data;
}

int32_t DamagedSize (size_t dataSize, std::mt19937& random)
{
    switch (std::uniform_int_distribution<int> (0, 15) (random))
    {
    case 0:
        return -1 - std::uniform_int_distribution<int32_t> (0, std::numeric_limits<int32_t>::max()) (random);
    case 1:
        return std::uniform_int_distribution<int32_t> (0, static_cast<int32_t> (dataSize)) (random);
    default:
        return static_cast<int32_t> (dataSize);
    }
}

bool SameFields (const Parser& left, const Parser& right)
{
    const auto& a = left.GetFields();
    const auto& b = right.GetFields();

    if (a.size() != b.size())
        return false;

    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].type != b[i].type || std::string (a[i].name.Get()) != b[i].name.Get() || a[i].value != b[i].value ||
            std::string (a[i].text.Get()) != b[i].text.Get())
            return false;

    return true;
}

TEST (ChunkParserFuzz, DamagedChunksStayInsideTheirDataAndReadBackStably)
{
    const auto seeds = Seeds();
    std::mt19937 random (0x656C636B);
    int rewritten = 0;

    for (int iteration = 0; iteration < iterations; ++iteration)
    {
        const ChunkBytes& seed = seeds[static_cast<size_t> (iteration) % seeds.size()];
        const ChunkBytes data = Mutate (seed, seeds, random);
        const int32_t dataSize = DamagedSize (data.size(), random);

        ChunkRecordBuffer record (static_cast<size_t> (std::max (dataSize, 0)));
        if (dataSize > 0)
            std::copy (data.begin(), data.begin() + dataSize, record.Data());
        record.Record().fSize = dataSize;
        record.Record().fVersion = iteration;

        Parser parser;
        parser.LoadChunk (record.Record());
        ASSERT_EQ (parser.GetChunkVersion(), iteration);

        const auto& fields = parser.GetFields();
        const bool hasUntyped =
            std::any_of (fields.begin(), fields.end(),
                         [] (const Parser::Field& field) { return field.type == Parser::eFieldType_None; });

        for (const auto& field : fields)
            ASSERT_LE (field.name.Length(), 253u) << "iteration " << iteration;

        const int32_t size = parser.GetChunkDataSize();
        ASSERT_GE (size, 4);
        ChunkRecordBuffer written (static_cast<size_t> (size));
        const AAX_Result result = parser.GetChunkData (written.Record());

        if (hasUntyped)
        {
            ASSERT_EQ (result, -333) << "iteration " << iteration;
            continue;
        }

        ASSERT_EQ (result, AAX_SUCCESS) << "iteration " << iteration;
        ASSERT_EQ (written.Record().fSize, size);

        Parser reread;
        reread.LoadChunk (written.Record());
        ASSERT_TRUE (SameFields (parser, reread)) << "iteration " << iteration;
        ++rewritten;
    }

    // The property above is only worth something if many damaged chunks still hold typed fields.
    EXPECT_GT (rewritten, iterations / 4);
}
} // namespace

// Runs instances of the built AAX module the way an AAX host does: created through the description's
// procedures, initialised over a host controller, their parameters queried and automated, their chunks stored
// and restored.

#include "HostParameterTable.h"
#include "TestCaseName.h"
#include "TestChunkRecord.h"
#include "TestHostPageTable.h"
#include "TestInstanceHost.h"
#include "TestModule.h"

#include "AAX_CString.h"
#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr AAX_CTypeID controlsChunk = 0x656C636B; // 'elck'
constexpr AAX_CTypeID stateChunk = 0x6A756365;    // 'juce'
// The 73 plug-in parameters of the shared table plus the adapter's master bypass.
constexpr int parameterCount = 74;

// The plug-in's parameters as an AAX host lists them; the adapter's own master bypass comes last, since the
// processor offers none of its own to the host.
std::vector<hostview::ExpectedParameter> ExpectedParameters()
{
    auto rows = hostview::expectedParameters();
    rows.push_back ({"MasterBypassID", "Master Bypass", "Off"});
    return rows;
}

// Every parameter's normalised value, by identifier, as the host reads it.
std::map<std::string, double> Values (AAX_IACFEffectParameters& effect)
{
    std::map<std::string, double> values;
    int32_t count = 0;
    effect.GetNumberOfParameters (&count);

    for (int32_t index = 0; index < count; ++index)
    {
        AAX_CString id;
        double value = -1.0;
        effect.GetParameterIDFromIndex (index, &id);
        effect.GetParameterNormalizedValue (id.Get(), &value);
        values[id.Get()] = value;
    }

    return values;
}

// The identifiers whose values differ, with both values, for a failing comparison's message.
std::string Differences (const std::map<std::string, double>& actual, const std::map<std::string, double>& expected)
{
    std::string text;
    for (const auto& [id, value] : expected)
    {
        const auto found = actual.find (id);
        // Written as a negated equality, so a NaN on either side counts as a difference.
        // Identifiers present only in actual are not reported.
        if (found == actual.end() || !(found->second == value))
            text += id + ": " + (found == actual.end() ? "missing" : std::to_string (found->second)) + " instead of " +
                    std::to_string (value) + "\n";
    }
    return text;
}

// A chunk as a host stores it: the size asked first, then the chunk into a record of that size.
TestChunkRecord StoreChunk (AAX_IACFEffectParameters& effect, AAX_CTypeID chunkId)
{
    // The record's fSize must come back equal to the size asked for, so a chunk that changes size
    // between the two calls fails here.
    uint32_t size = 0;
    EXPECT_EQ (effect.GetChunkSize (chunkId, &size), AAX_SUCCESS);
    TestChunkRecord record (size);
    record->fChunkID = chunkId;
    EXPECT_EQ (effect.GetChunk (chunkId, record.Get()), AAX_SUCCESS);
    EXPECT_EQ (record->fSize, static_cast<int32_t> (size));
    return record;
}

// Moves a few parameters of every group away from their defaults, through the host's requests and answers.
void ChangeSettings (TestInstanceHost& host, double amount)
{
    // The same amount goes to every listed parameter. An ASSERT failure returns from this helper
    // only, and the calling test goes on.
    for (const char* id : {"output", "type-2", "gain-3", "frequency_crossover-2", "mix-6"})
        ASSERT_EQ (host.effect->SetParameterNormalizedValue (id, amount), AAX_SUCCESS) << id;

    // A switch keeps whatever value it is given until it is stored, so it gets one of its own two.
    ASSERT_EQ (host.effect->SetParameterNormalizedValue ("solo-4", amount > 0.5 ? 1.0 : 0.0), AAX_SUCCESS);

    // The values set above reach the parameters once the host answers the requests they posted.
    host.AnswerRequests();
}

class AAXInstance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // When the built module cannot be loaded, every test of the fixture stops here with the
        // reason.
        std::string whyNot;
        ASSERT_TRUE (module.Ready (whyNot)) << whyNot;
    }

    std::unique_ptr<TestInstanceHost> NewInstance()
    {
        // EXPECT rather than ASSERT, since ASSERT needs a function returning void. The instance is
        // handed back even when initialising failed.
        auto host = std::make_unique<TestInstanceHost> (module);
        EXPECT_EQ (host->Initialize(), AAX_SUCCESS);
        return host;
    }

    TestModule module;
};
} // namespace

TEST_F (AAXInstance, HostSeesEveryParameterInOrderThenTheMasterBypass)
{
    auto host = NewInstance();
    auto& effect = *host->effect;
    const auto expected = ExpectedParameters();
    ASSERT_EQ (expected.size(), static_cast<size_t> (parameterCount));

    int32_t count = 0;
    ASSERT_EQ (effect.GetNumberOfParameters (&count), AAX_SUCCESS);
    ASSERT_EQ (count, parameterCount);

    // Each index must match the table row at the same position: the identifier both ways, the
    // name, the default text, the step count and whether the parameter can be automated.
    for (int32_t index = 0; index < count; ++index)
    {
        const auto& row = expected[static_cast<size_t> (index)];
        SCOPED_TRACE (row.id);

        AAX_CString id, name, text;
        ASSERT_EQ (effect.GetParameterIDFromIndex (index, &id), AAX_SUCCESS);
        EXPECT_EQ (std::string (id.Get()), row.id);

        int32_t foundIndex = -1;
        EXPECT_EQ (effect.GetParameterIndex (row.id.c_str(), &foundIndex), AAX_SUCCESS);
        EXPECT_EQ (foundIndex, index);

        EXPECT_EQ (effect.GetParameterName (row.id.c_str(), &name), AAX_SUCCESS);
        EXPECT_EQ (std::string (name.Get()), row.name);

        double value = -1.0, defaultValue = -1.0;
        EXPECT_EQ (effect.GetParameterNormalizedValue (row.id.c_str(), &value), AAX_SUCCESS);
        EXPECT_EQ (effect.GetParameterDefaultNormalizedValue (row.id.c_str(), &defaultValue), AAX_SUCCESS);
        // A fresh instance has changed nothing, so each value equals its default and its text must
        // match the table; 32 is the text length the host allows.
        EXPECT_DOUBLE_EQ (value, defaultValue);
        EXPECT_EQ (effect.GetParameterStringFromValue (row.id.c_str(), value, &text, 32), AAX_SUCCESS);
        EXPECT_EQ (std::string (text.Get()), row.defaultText);

        int32_t steps = 0;
        EXPECT_EQ (effect.GetParameterNumberOfSteps (row.id.c_str(), &steps), AAX_SUCCESS);
        // Every parameter must offer a usable number of steps, between a switch's 2 and the most a
        // host takes.
        EXPECT_GE (steps, 2);
        EXPECT_LE (steps, 2048);

        AAX_CBoolean automatable = false;
        EXPECT_EQ (effect.GetParameterIsAutomatable (row.id.c_str(), &automatable), AAX_SUCCESS);
        EXPECT_TRUE (automatable);
    }

    AAX_CString bypassId;
    EXPECT_EQ (effect.GetMasterBypassParameter (&bypassId), AAX_SUCCESS);
    EXPECT_EQ (std::string (bypassId.Get()), "MasterBypassID");

    // Discrete parameters step through their choices ("None" and the ten curves for a type); the continuous ones offer
    // the most steps a host takes.
    const std::pair<const char*, int32_t> stepCases[] = {
        {"type-1", 11}, {"oversampling-1", 4}, {"bypass", 2}, {"MasterBypassID", 2}, {"output", 2048}};
    for (const auto& [id, expectedSteps] : stepCases)
    {
        int32_t steps = 0;
        EXPECT_EQ (effect.GetParameterNumberOfSteps (id, &steps), AAX_SUCCESS);
        EXPECT_EQ (steps, expectedSteps) << id;
    }
}

TEST_F (AAXInstance, UnknownIdentifiersAndIndicesAreRefused)
{
    auto host = NewInstance();
    auto& effect = *host->effect;
    AAX_CString text ("unchanged");
    double value = 0.5;
    int32_t steps = 7;

    // Index 74 is one past the last parameter, and -1 is before the first.
    EXPECT_EQ (effect.GetParameterIDFromIndex (parameterCount, &text), AAX_ERROR_INVALID_PARAMETER_ID);
    // The refused lookup clears the text, which was "unchanged" before.
    EXPECT_EQ (std::string (text.Get()), "");
    EXPECT_EQ (effect.GetParameterIDFromIndex (-1, &text), AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (effect.GetParameterNumberOfSteps ("no_such_parameter", &steps), AAX_ERROR_INVALID_PARAMETER_ID);
    // The refused steps query leaves its output as it was.
    EXPECT_EQ (steps, 7);
    // Setting an unknown identifier is accepted as a request, while the update and touch calls
    // below refuse it.
    EXPECT_EQ (effect.SetParameterNormalizedValue ("no_such_parameter", value), AAX_SUCCESS);
    EXPECT_EQ (effect.UpdateParameterNormalizedValue ("no_such_parameter", value, AAX_eUpdateSource_Parameter),
               AAX_ERROR_INVALID_PARAMETER_ID);
    EXPECT_EQ (effect.TouchParameter ("no_such_parameter"), AAX_ERROR_INVALID_PARAMETER_ID);

    AAX_CTypeID chunkId = 1;
    int32_t chunks = 0;
    EXPECT_EQ (effect.GetNumberOfChunks (&chunks), AAX_SUCCESS);
    // There are two chunks, controls first and then state; index 2 lies past them.
    EXPECT_EQ (chunks, 2);
    EXPECT_EQ (effect.GetChunkIDFromIndex (0, &chunkId), AAX_SUCCESS);
    EXPECT_EQ (chunkId, controlsChunk);
    EXPECT_EQ (effect.GetChunkIDFromIndex (1, &chunkId), AAX_SUCCESS);
    EXPECT_EQ (chunkId, stateChunk);
    EXPECT_EQ (effect.GetChunkIDFromIndex (2, &chunkId), AAX_ERROR_INVALID_CHUNK_INDEX);
    uint32_t size = 1;
    EXPECT_EQ (effect.GetChunkSize (0x41424344, &size), AAX_ERROR_INVALID_CHUNK_ID);
    // An unknown chunk's size comes back as zero.
    EXPECT_EQ (size, 0u);
}

// The host's value requests come back as updates: the change count grows once per changed value, and the
// instance's parameter and the packet the algorithm reads follow.
TEST_F (AAXInstance, AutomationReachesTheParameterAndTheBypassPacket)
{
    auto host = NewInstance();
    auto& effect = *host->effect;
    // Answering the requests that initialising posted gives a starting point of one bypass packet,
    // with a zero word.
    host->AnswerRequests();
    const int posted = host->controller.PacketsPosted (3);
    EXPECT_EQ (posted, 1);
    EXPECT_EQ (host->controller.PacketWord (3), 0);

    int32_t changesBefore = 0, changesAfter = 0;
    effect.GetNumberOfChanges (&changesBefore);
    ASSERT_EQ (effect.SetParameterNormalizedValue ("MasterBypassID", 1.0), AAX_SUCCESS);
    host->AnswerRequests();
    effect.GetNumberOfChanges (&changesAfter);
    // The bypass update adds at least one change.
    EXPECT_GE (changesAfter, changesBefore + 1);

    double value = 0.0;
    EXPECT_EQ (effect.GetParameterNormalizedValue ("MasterBypassID", &value), AAX_SUCCESS);
    EXPECT_EQ (value, 1.0);
    // The change posts exactly one more packet, and that packet's word is no longer zero.
    EXPECT_EQ (host->controller.PacketsPosted (3), posted + 1);
    EXPECT_NE (host->controller.PacketWord (3), 0);

    // A relative move of -2 from the default goes below 0 and ends at 0.
    ASSERT_EQ (effect.SetParameterNormalizedRelative ("output", -2.0), AAX_SUCCESS);
    host->AnswerRequests();
    EXPECT_EQ (effect.GetParameterNormalizedValue ("output", &value), AAX_SUCCESS);
    EXPECT_EQ (value, 0.0);
}

// Runs each chunk test once per chunk ID.
class AAXInstanceChunk : public AAXInstance, public ::testing::WithParamInterface<AAX_CTypeID>
{
};

TEST_P (AAXInstanceChunk, RestoresTheStoredSettings)
{
    auto host = NewInstance();
    auto& effect = *host->effect;
    ChangeSettings (*host, 0.75);
    const auto stored = Values (effect);
    auto record = StoreChunk (effect, GetParam());

    ChangeSettings (*host, 0.25);
    // The values must differ before restoring; otherwise a restore that did nothing would still
    // pass.
    ASSERT_NE (Values (effect), stored);

    ASSERT_EQ (effect.SetChunk (GetParam(), record.Get()), AAX_SUCCESS);
    host->AnswerRequests();
    EXPECT_EQ (Values (effect), stored) << Differences (Values (effect), stored);
}

TEST_P (AAXInstanceChunk, FromOneInstanceRestoresAnother)
{
    auto source = NewInstance();
    auto target = NewInstance();
    ChangeSettings (*source, 0.6);
    auto record = StoreChunk (*source->effect, GetParam());
    // The source's changes set it apart from the target's defaults, so the comparison below shows
    // that the chunk carried them over.
    ASSERT_NE (Values (*target->effect), Values (*source->effect));

    ASSERT_EQ (target->effect->SetChunk (GetParam(), record.Get()), AAX_SUCCESS);
    target->AnswerRequests();
    EXPECT_EQ (Values (*target->effect), Values (*source->effect))
        << Differences (Values (*target->effect), Values (*source->effect));
}

// Names the cases after the chunk IDs rather than gtest's numbering.
INSTANTIATE_TEST_SUITE_P (ControlsAndState, AAXInstanceChunk, ::testing::Values (controlsChunk, stateChunk),
                          [] (const ::testing::TestParamInfo<AAX_CTypeID>& chunk)
                          { return chunk.param == controlsChunk ? std::string ("elck") : std::string ("juce"); });

TEST_F (AAXInstance, ControlsChunkComparesEqualUntilAValueChanges)
{
    auto host = NewInstance();
    auto& effect = *host->effect;
    auto record = StoreChunk (effect, controlsChunk);

    AAX_CBoolean equal = false;
    // A chunk stored just now matches the active settings.
    EXPECT_EQ (effect.CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);

    ChangeSettings (*host, 0.3);
    EXPECT_EQ (effect.CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_FALSE (equal);

    // The size asked for and the chunk written must agree, so a chunk without a size request first is refused.
    auto fresh = NewInstance();
    // This instance was never asked for a size, so any record it is handed disagrees with the size
    // it expects.
    TestChunkRecord unsized (4096);
    EXPECT_EQ (fresh->effect->GetChunk (controlsChunk, unsized.Get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
}

namespace
{
// One way to spoil a stored chunk: a case name, the chunk it applies to, and the change made to
// the stored record.
struct Damage
{
    const char* name;
    AAX_CTypeID chunkId;
    void (*apply) (TestChunkRecord& record);
};

// Every double in a controls chunk: tag "d_", the name, padding to 4, then 8 bytes.
template <typename Visit> void ForEachDouble (TestChunkRecord& record, Visit visit)
{
    auto* data = record.Data();
    const auto size = static_cast<size_t> (record->fSize);

    // Fields start after the leading four-byte word. Each tag-and-name string ends with a
    // terminator, and its value starts at the next multiple of 4. For example, "d_output" at 4
    // ends at 13, its value sits at 16, and the next field starts at 24. The walk stops at the
    // first field not tagged 'd' or one whose value would pass the end.
    for (size_t position = 4; position + 2 < size;)
    {
        const size_t nameEnd = position + std::strlen (reinterpret_cast<const char*> (data + position)) + 1;
        // Adding 3 and clearing the two low bits rounds up to a multiple of 4; for example, 13
        // becomes 16.
        const size_t value = (nameEnd + 3) & ~size_t (3);
        if (data[position] != 'd' || value + 8 > size)
            return;
        visit (data + position, data + value);
        position = value + 8;
    }
}

void WriteBigEndian (unsigned char* at, double value)
{
    uint64_t bits = 0;
    std::memcpy (&bits, &value, sizeof (bits));
    // Most significant byte first: byte 0 takes bits 56 to 63.
    for (int byte = 0; byte < 8; ++byte)
        at[byte] = static_cast<unsigned char> (bits >> (56 - 8 * byte));
}

// Each damage either changes or shortens the controls chunk's leading word, empties a chunk,
// replaces every double by NaN or minus infinity, retags every double as 'l', or overwrites,
// halves or empties the state chunk.
const Damage damages[] = {
    {"ControlsVersionWordChanged", controlsChunk, [] (TestChunkRecord& record) { record.Data()[2] = 0x02; }},
    {"ControlsShorterThanItsVersionWord", controlsChunk, [] (TestChunkRecord& record) { record->fSize = 3; }},
    {"ControlsEmpty", controlsChunk, [] (TestChunkRecord& record) { record->fSize = 0; }},
    {"ControlsNotANumber", controlsChunk,
     [] (TestChunkRecord& record)
     {
         ForEachDouble (record, [] (unsigned char*, unsigned char* value)
                        { WriteBigEndian (value, std::numeric_limits<double>::quiet_NaN()); });
     }},
    {"ControlsInfinite", controlsChunk,
     [] (TestChunkRecord& record)
     {
         ForEachDouble (record, [] (unsigned char*, unsigned char* value)
                        { WriteBigEndian (value, -std::numeric_limits<double>::infinity()); });
     }},
    {"ControlsFieldsOfAnotherType", controlsChunk,
     [] (TestChunkRecord& record)
     { ForEachDouble (record, [] (unsigned char* tag, unsigned char*) { tag[0] = 'l'; }); }},
    {"StateGarbage", stateChunk,
     [] (TestChunkRecord& record)
     {
         // A fixed pattern, so every run damages the bytes the same way.
         for (int32_t i = 0; i < record->fSize; ++i)
             record.Data()[i] = static_cast<unsigned char> (i * 7 + 3);
     }},
    {"StateCutInHalf", stateChunk, [] (TestChunkRecord& record) { record->fSize /= 2; }},
    {"StateEmpty", stateChunk, [] (TestChunkRecord& record) { record->fSize = 0; }},
};

class AAXInstanceDamagedChunk : public AAXInstance, public ::testing::WithParamInterface<Damage>
{
};
} // namespace

TEST_P (AAXInstanceDamagedChunk, ChangesNothing)
{
    auto source = NewInstance();
    auto target = NewInstance();
    // The source's changes make the chunk differ from the target's defaults, so a damaged chunk
    // that was even partly applied would show. SetChunk's result is not checked; only the
    // unchanged values count.
    ChangeSettings (*source, 0.8);
    auto record = StoreChunk (*source->effect, GetParam().chunkId);
    GetParam().apply (record);

    const auto before = Values (*target->effect);
    target->effect->SetChunk (GetParam().chunkId, record.Get());
    target->AnswerRequests();
    EXPECT_EQ (Values (*target->effect), before) << Differences (Values (*target->effect), before);
}

INSTANTIATE_TEST_SUITE_P (Damages, AAXInstanceDamagedChunk, ::testing::ValuesIn (damages), TestCaseName<Damage>);

// A host closes every instance and unloads: nothing of the module is left alive and every reference it took to
// the host's objects went back.
TEST (AAXInstanceLifetime, ClosedInstancesLeaveNothingBehind)
{
    TestModule module;
    {
        std::string whyNot;
        ASSERT_TRUE (module.Ready (whyNot)) << whyNot;

        {
            TestInstanceHost first (module), second (module);
            ASSERT_EQ (first.Initialize(), AAX_SUCCESS);
            ASSERT_EQ (second.Initialize(), AAX_SUCCESS);
            ASSERT_EQ (first.OpenGUI(), AAX_SUCCESS);
            // The two instances plus the one open GUI make three live objects.
            EXPECT_EQ (module.LiveObjects(), 3);

            first.Close();
            second.Close();
            EXPECT_EQ (module.LiveObjects(), 0);
            EXPECT_TRUE (first.ledger.Balanced()) << first.ledger.Report();
            EXPECT_TRUE (second.ledger.Balanced()) << second.ledger.Report();
        }
    }

    // The module is unloaded only once every instance is gone; then the registration's references
    // must balance too.
    module.Unload();
    EXPECT_TRUE (module.registration.ledger.Balanced()) << module.registration.ledger.Report();
}

// The master bypass travels as a packet to the algorithm, which then hands the input back untouched.
TEST_F (AAXInstance, MasterBypassPacketMakesTheAlgorithmPassTheInputThrough)
{
    auto host = NewInstance();
    ASSERT_TRUE (host->PrepareAlgorithm());
    // The output gain is moved away from its default, so the exact equality below depends on the
    // bypass.
    ASSERT_EQ (host->effect->SetParameterNormalizedValue ("output", 0.0), AAX_SUCCESS);
    ASSERT_EQ (host->effect->SetParameterNormalizedValue ("MasterBypassID", 1.0), AAX_SUCCESS);
    host->AnswerRequests();

    constexpr int blockSize = 256;
    std::vector<float> left (blockSize), right (blockSize), outLeft (blockSize), outRight (blockSize);
    // Eight blocks whose phase continues from block to block, and each output must equal its input
    // sample for sample.
    for (int block = 0; block < 8; ++block)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            left[static_cast<size_t> (i)] = 0.5f * std::sin (0.01f * static_cast<float> (block * blockSize + i));
            right[static_cast<size_t> (i)] = 0.25f * std::cos (0.03f * static_cast<float> (block * blockSize + i));
        }

        const float* in[] = {left.data(), right.data()};
        float* out[] = {outLeft.data(), outRight.data()};
        host->ProcessBlock (in, out, blockSize);
        ASSERT_EQ (outLeft, left) << "block " << block;
        ASSERT_EQ (outRight, right) << "block " << block;
    }
}

// The plug-in maps no controls onto a control surface: a page table the host hands over is looked at and handed
// back, its references balanced.
TEST_F (AAXInstance, PageTableUpdateIsDeclinedAndTheTableHandedBack)
{
    auto host = NewInstance();
    // The table starts with one reference. Declining the update must leave its count back at one
    // and record no calls on it.
    TestHostPageTable table (host->ledger, "pageTable", 1);
    EXPECT_EQ (host->effect->UpdatePageTable (0x50544C54, 8, nullptr, table.Unknown()), AAX_ERROR_UNIMPLEMENTED);
    EXPECT_EQ (table.References(), 1u);
    EXPECT_TRUE (table.Calls().empty());
}

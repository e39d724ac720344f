/*
 * Tests the effect-parameters base through a TestEffect that a TestInstanceHost initialises,
 * calling the effect's parameter, chunk, notification, page-table and lifetime entry points
 * directly. Each fixture test hands its parameters to Start, drives the effect, and reads values
 * back with Value. Set routes a change through the host, so the host's requests are answered
 * before anything is read. Chunks come either from the effect itself, by asking for the size and
 * then the data, or from an AAX_CChunkDataParser, which lets tests feed fields the effect would
 * never write. TearDown closes the host and requires its reference ledger to balance, so every
 * fixture test also checks reference counting.
 */
#include "TestCaseName.h"
#include "TestChunkRecord.h"
#include "TestEffect.h"
#include "TestHostPageTable.h"
#include "TestInstanceHost.h"
#include "TestParameter.h"

#include "AAX_CChunkDataParser.h"
#include "AAX_Errors.h"
#include "platform/ACFInterfaceIds.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

namespace
{
// The chunk ID every chunk test asks for and stamps on the records it builds; CompareActiveChunk
// treats a record with another ID as equal, and GetChunk refuses an unknown ID.
constexpr AAX_CTypeID controlsChunk = 0x656C636B;

// A host running a test-made effect over the given parameters; the ledger must balance when it is closed.
class EffectParameters : public ::testing::Test
{
protected:
    // A failed ASSERT_EQ here fails the test but returns only from this helper, so the test body
    // goes on running. Passing a failure code as expected lets a test start an effect that must
    // not initialise.
    void Start (std::vector<AAX_IParameter*> parameters, AAX_Result expected = AAX_SUCCESS)
    {
        effect = new TestEffect (std::move (parameters));
        ASSERT_EQ (host.Initialize (effect->Primary()), expected);
    }

    void TearDown() override
    {
        // Close comes first so that the references it gives back are counted before the ledger is
        // checked.
        host.Close();
        EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
    }

    double Value (const char* id)
    {
        // Seeded outside 0 to 1, so a read that fails and leaves the output untouched cannot pass
        // as a normalised value.
        double value = -1.0;
        EXPECT_EQ (effect->GetParameterNormalizedValue (id, &value), AAX_SUCCESS) << id;
        return value;
    }

    void Set (const char* id, double value)
    {
        ASSERT_EQ (effect->SetParameterNormalizedValue (id, value), AAX_SUCCESS) << id;
        // A set takes effect only once the host has answered the requests it raised. The Update
        // calls in these tests are read back with no such step.
        host.AnswerRequests();
    }

    TestChunkRecord Chunk()
    {
        // The size must be asked for before the data, because GetChunk checks the record against
        // the size last asked for. A record sized any other way is refused, as the unsized record
        // below shows.
        uint32_t size = 0;
        EXPECT_EQ (effect->GetChunkSize (controlsChunk, &size), AAX_SUCCESS);
        TestChunkRecord record (size);
        record->fChunkID = controlsChunk;
        EXPECT_EQ (effect->GetChunk (controlsChunk, record.Get()), AAX_SUCCESS);
        return record;
    }

    // Builds a record only from the parser's fields, so it needs no effect and can hold fields of
    // wrong types or unknown names.
    static TestChunkRecord ChunkOf (AAX_CChunkDataParser& fields)
    {
        TestChunkRecord record (static_cast<size_t> (fields.GetChunkDataSize()));
        record->fChunkID = controlsChunk;
        EXPECT_EQ (fields.GetChunkData (*record.Get()), AAX_SUCCESS);
        return record;
    }

    TestInstanceHost host;
    TestEffect* effect = nullptr;
};
} // namespace

TEST_F (EffectParameters, StepCountBeyondASignedIntegerIsRefused)
{
    auto* huge = new TestParameter ("huge", TestParameter::Kind::floatValue);
    // This is one above the largest int32_t. Because the step count is handed out as int32_t, this
    // value is refused with an overflow error and the output keeps its 5. The value 2147483647
    // just fits.
    huge->steps = 2147483648u;
    auto* largest = new TestParameter ("largest", TestParameter::Kind::floatValue);
    largest->steps = 2147483647u;
    Start ({huge, largest});

    int32_t steps = 5;
    EXPECT_EQ (effect->GetParameterNumberOfSteps ("huge", &steps), AAX_ERROR_SIGNED_INT_OVERFLOW);
    EXPECT_EQ (steps, 5);
    EXPECT_EQ (effect->GetParameterNumberOfSteps ("largest", &steps), AAX_SUCCESS);
    EXPECT_EQ (steps, 2147483647);
}

TEST_F (EffectParameters, IdentifierFromAnIndexOutsideTheListIsEmptyAndRefused)
{
    Start ({TestEffect::FloatParameter ("a", "A"), TestEffect::FloatParameter ("b", "B")});

    // A two-entry list has valid indices 0 and 1, so -1 and 2 fall just outside it on either side.
    // Even on refusal, the output string is emptied rather than keeping "previous".
    for (int32_t index : {-1, 2})
    {
        AAX_CString id ("previous");
        EXPECT_EQ (effect->GetParameterIDFromIndex (index, &id), AAX_ERROR_INVALID_PARAMETER_ID) << index;
        EXPECT_EQ (std::string (id.Get()), "") << index;
    }

    AAX_CString id;
    EXPECT_EQ (effect->GetParameterIDFromIndex (1, &id), AAX_SUCCESS);
    EXPECT_EQ (std::string (id.Get()), "b");
}

TEST_F (EffectParameters, NameOfLengthTakesTheLongestLineThatFits)
{
    Start ({TestEffect::FloatParameter ("lines", "Gain\nGn\nG"), TestEffect::FloatParameter ("one", "Frequency"),
            TestEffect::FloatParameter ("gap", "\nLong line\n")});

    // The name's lines compete by length. "Gain\nGn\nG" at length 3 gives "Gn", the longest line
    // of at most 3 characters, and at length 1 gives "G". When no non-empty line fits, the whole
    // name is cut instead: "Frequency" gives "Freq" at 4, and "\nLong line\n" gives "\nLo" at 3. A
    // length of 0 or less, or an unknown ID, still succeeds but yields an empty name. Only a null
    // output pointer is refused.
    const struct
    {
        const char* id;
        int32_t length;
        const char* expected;
    } cases[] = {
        {"lines", 3, "Gn"},      {"lines", 10, "Gain"}, {"lines", 0, ""},   {"lines", 1, "G"},  {"one", 4, "Freq"},
        {"one", 9, "Frequency"}, {"one", -1, ""},       {"gap", 3, "\nLo"}, {"missing", 5, ""},
    };

    for (const auto& c : cases)
    {
        AAX_CString name ("previous");
        EXPECT_EQ (effect->GetParameterNameOfLength (c.id, &name, c.length), AAX_SUCCESS);
        EXPECT_EQ (std::string (name.Get()), c.expected) << c.id << " at " << c.length;
    }

    EXPECT_EQ (effect->GetParameterNameOfLength ("one", nullptr, 4), AAX_ERROR_INVALID_STRING_CONVERSION);
}

TEST_F (EffectParameters, RelativeChangesStayWithinZeroToOne)
{
    Start ({TestEffect::FloatParameter ("p", "P")});

    Set ("p", 0.9);
    // 0.9 + 0.5 = 1.4, which is clamped to 1.0. Then 1.0 - 2.0 = -1.0, which is clamped to 0.0.
    // The relative Set needs the host's requests answered, while the relative Update below takes
    // effect at once: 0 + 0.25 gives 0.25, and 0.25 + 7 is clamped to 1.0.
    EXPECT_EQ (effect->SetParameterNormalizedRelative ("p", 0.5), AAX_SUCCESS);
    host.AnswerRequests();
    EXPECT_EQ (Value ("p"), 1.0);

    EXPECT_EQ (effect->SetParameterNormalizedRelative ("p", -2.0), AAX_SUCCESS);
    host.AnswerRequests();
    EXPECT_EQ (Value ("p"), 0.0);

    EXPECT_EQ (effect->UpdateParameterNormalizedRelative ("p", 0.25), AAX_SUCCESS);
    EXPECT_EQ (Value ("p"), 0.25);
    EXPECT_EQ (effect->UpdateParameterNormalizedRelative ("p", 7.0), AAX_SUCCESS);
    EXPECT_EQ (Value ("p"), 1.0);
    EXPECT_EQ (effect->SetParameterNormalizedRelative ("missing", 0.1), AAX_ERROR_INVALID_PARAMETER_ID);
}

TEST_F (EffectParameters, OnlyAChangedValueCountsAsAChange)
{
    Start ({TestEffect::FloatParameter ("p", "P", 0.5f)});
    const int32_t start = effect->ChangeCount();

    // 0.5 is the value the parameter was created with, so this update leaves the count alone. The
    // 0.75 below adds exactly one change.
    EXPECT_EQ (effect->UpdateParameterNormalizedValue ("p", 0.5, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
    EXPECT_EQ (effect->ChangeCount(), start);
    EXPECT_EQ (effect->UpdateParameterNormalizedValue ("p", 0.75, AAX_eUpdateSource_Parameter), AAX_SUCCESS);
    EXPECT_EQ (effect->ChangeCount(), start + 1);

    int32_t changes = -1;
    EXPECT_EQ (effect->GetNumberOfChanges (&changes), AAX_SUCCESS);
    EXPECT_EQ (changes, start + 1);
}

// The change count wraps after 2^32 changes; a host is told it modulo 2^31, so the number below that is the count
// itself and it never turns negative.
TEST_F (EffectParameters, ChangeCountWrapsWithoutTurningNegative)
{
    Start ({TestEffect::FloatParameter ("p", "P")});

    const struct
    {
        uint32_t before;
        int32_t reported;
    } cases[] = {
        {0u, 1}, {41u, 42}, {0x7FFFFFFEu, 0x7FFFFFFF}, {0x7FFFFFFFu, 0}, {0xFFFFFFFEu, 0x7FFFFFFF}, {0xFFFFFFFFu, 0},
    };

    double value = 0.0;

    for (const auto& c : cases)
    {
        // Sets the counter just before the wrap points, so the test need not make 2^31 real
        // changes. For example, 0x7FFFFFFF plus one is 0x80000000, which is reported as 0, while
        // 0xFFFFFFFF plus one wraps to 0 outright.
        effect->SetChangeCount (c.before);
        // Switches between two values, so that each case's update differs from the one before and
        // counts as a change.
        value = value == 0.25 ? 0.75 : 0.25;
        EXPECT_EQ (effect->UpdateParameterNormalizedValue ("p", value, AAX_eUpdateSource_Parameter), AAX_SUCCESS);

        int32_t changes = -1;
        EXPECT_EQ (effect->GetNumberOfChanges (&changes), AAX_SUCCESS);
        EXPECT_EQ (changes, c.reported) << "after " << c.before << " changes";
    }
}

TEST_F (EffectParameters, ControlsChunkHoldsEveryParameterButTheMasterBypassInListOrder)
{
    // The bypass parameter is recognised by its ID "MasterBypassID", not by position. The two
    // remaining parameters, gain and mix, become the chunk's only fields, in the order they were
    // listed.
    Start ({TestEffect::FloatParameter ("gain", "Gain", 0.25f), TestEffect::FloatParameter ("MasterBypassID", "Bypass"),
            TestEffect::FloatParameter ("mix", "Mix", 0.5f)});

    auto record = Chunk();
    EXPECT_EQ (record->fVersion, -1);
    EXPECT_EQ (std::string (reinterpret_cast<const char*> (record->fName)), "Complete Controls State");

    AAX_CChunkDataParser fields;
    fields.LoadChunk (*record.Get());
    ASSERT_EQ (fields.GetFields().size(), 2u);
    EXPECT_EQ (std::string (fields.GetFields()[0].name.Get()), "gain");
    EXPECT_EQ (fields.GetFields()[0].type, AAX_CChunkDataParser::eFieldType_Double);
    EXPECT_EQ (fields.GetFields()[0].DoubleValue(), 0.25);
    EXPECT_EQ (std::string (fields.GetFields()[1].name.Get()), "mix");
    EXPECT_EQ (fields.GetFields()[1].DoubleValue(), 0.5);

    // An effect that has never been asked for a chunk size refuses any record, whatever its size.
    TestChunkRecord unsized (64);
    auto fresh = new TestEffect ({});
    // This effect is never handed to the host, so its own AddRef and Release bracket its use and
    // free it.
    fresh->AddRef();
    EXPECT_EQ (fresh->GetChunk (controlsChunk, unsized.Get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    fresh->Release();
}

TEST_F (EffectParameters, ChunkRequestMustFindTheSizeLastAskedFor)
{
    auto* text = new TestParameter ("name", TestParameter::Kind::text);
    text->text = AAX_CString ("abc");
    Start ({text});

    uint32_t size = 0;
    ASSERT_EQ (effect->GetChunkSize (controlsChunk, &size), AAX_SUCCESS);
    // Changing the text after the size was taken makes the chunk need a different size, so
    // GetChunk refuses the record even though 64 bytes would hold it.
    text->text = AAX_CString ("a longer text");
    TestChunkRecord record (64);
    EXPECT_EQ (effect->GetChunk (controlsChunk, record.Get()), AAX_ERROR_INCORRECT_CHUNK_SIZE);
    EXPECT_EQ (effect->GetChunk (0x41424344, record.Get()), AAX_ERROR_INVALID_CHUNK_ID);
}

TEST_F (EffectParameters, ComparingFindsAChangedValueAndIgnoresOtherChunks)
{
    Start ({TestEffect::FloatParameter ("a", "A", 0.5f), TestEffect::FloatParameter ("b", "B", 0.5f)});
    auto record = Chunk();

    AAX_CBoolean equal = false;
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);

    // 0.501 differs from the stored 0.5 by only 0.001, which shows that the comparison catches a
    // small change. Changing the record's ID below makes the same mismatch compare equal, because
    // chunks with other IDs are ignored.
    Set ("b", 0.501);
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_FALSE (equal);

    record->fChunkID = 0x6A756365;
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);
}

TEST_F (EffectParameters, ChunkWithSomeFieldsChangesOnlyTheirParameters)
{
    Start ({TestEffect::FloatParameter ("a", "A", 0.1f), TestEffect::FloatParameter ("b", "B", 0.2f),
            TestEffect::FloatParameter ("c", "C", 0.3f)});

    AAX_CChunkDataParser fields;
    fields.AddDouble ("c", 0.75);
    // Fields are matched to parameters by name and by type. So "a" ignores this int32 field,
    // "unknown" matches no parameter, and only "c" changes. EXPECT_FLOAT_EQ is used because 0.1f
    // and 0.2f read back as doubles are not exactly 0.1 and 0.2.
    fields.AddInt32 ("a", 1); // a field of the wrong type for a float parameter
    fields.AddDouble ("unknown", 0.5);
    auto record = ChunkOf (fields);

    EXPECT_EQ (effect->SetChunk (controlsChunk, record.Get()), AAX_SUCCESS);
    host.AnswerRequests();
    EXPECT_FLOAT_EQ (static_cast<float> (Value ("a")), 0.1f);
    EXPECT_FLOAT_EQ (static_cast<float> (Value ("b")), 0.2f);
    EXPECT_EQ (Value ("c"), 0.75);
}

// Every value kind a parameter may hold goes into the chunk as its field type and comes back from it.
TEST_F (EffectParameters, EveryValueKindRoundTripsThroughTheControlsChunk)
{
    // One parameter of each value kind is created. The "nothing" parameter, of kind none, must
    // neither break the chunk nor stop the other kinds from comparing equal and being restored.
    auto* number = new TestParameter ("number", TestParameter::Kind::int32Value);
    auto* flag = new TestParameter ("flag", TestParameter::Kind::boolValue);
    auto* precise = new TestParameter ("precise", TestParameter::Kind::doubleValue);
    auto* words = new TestParameter ("words", TestParameter::Kind::text);
    auto* nothing = new TestParameter ("nothing", TestParameter::Kind::none);
    number->int32Value = -7;
    flag->boolValue = true;
    precise->doubleValue = 0.125;
    words->text = AAX_CString ("Tube");
    Start ({number, flag, precise, words, nothing});

    auto record = Chunk();
    AAX_CBoolean equal = false;
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);

    number->int32Value = 3;
    flag->boolValue = false;
    precise->doubleValue = 0.5;
    words->text = AAX_CString ("Tape");
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_FALSE (equal);

    // SetChunk writes the parameters' values straight back, with no host requests to answer, so
    // the old values can be checked at once.
    EXPECT_EQ (effect->SetChunk (controlsChunk, record.Get()), AAX_SUCCESS);
    EXPECT_EQ (number->int32Value, -7);
    EXPECT_TRUE (flag->boolValue);
    EXPECT_EQ (precise->doubleValue, 0.125);
    EXPECT_EQ (std::string (words->text.Get()), "Tube");
    EXPECT_EQ (effect->CompareActiveChunk (record.Get(), &equal), AAX_SUCCESS);
    EXPECT_TRUE (equal);
}

namespace
{
// One stored double: stored is what the chunk holds, applied says whether the parameter's setter
// runs once, and expected is its float value afterwards. The float starts at 0.5f, so 0.5f means
// the value was left unchanged.
struct StoredDouble
{
    const char* name;
    double stored;
    bool applied;
    float expected;
};

// A stored double reaches a float parameter clamped to the float range; a value that is no number changes nothing.
const StoredDouble storedDoubles[] = {
    {"Ordinary", 0.25, true, 0.25f},
    {"BeyondTheLargestFloat", 1.0e300, true, FLT_MAX},
    {"BelowTheLowestFloat", -1.0e300, true, -FLT_MAX},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), false, 0.5f},
    {"Infinite", std::numeric_limits<double>::infinity(), false, 0.5f},
    {"MinusInfinite", -std::numeric_limits<double>::infinity(), false, 0.5f},
};

class EffectParametersStoredDouble : public EffectParameters, public ::testing::WithParamInterface<StoredDouble>
{
};
} // namespace

TEST_P (EffectParametersStoredDouble, ReachesAFloatParameterNarrowedSafely)
{
    auto* parameter = new TestParameter ("p", TestParameter::Kind::floatValue);
    parameter->floatValue = 0.5f;
    Start ({parameter});

    AAX_CChunkDataParser fields;
    fields.AddDouble ("p", GetParam().stored);
    auto record = ChunkOf (fields);
    EXPECT_EQ (effect->SetChunk (controlsChunk, record.Get()), AAX_SUCCESS);

    // valuesSet counts setter calls. A non-finite double must cause no call at all, not merely
    // leave the same value in place.
    EXPECT_EQ (parameter->valuesSet, GetParam().applied ? 1 : 0);
    EXPECT_EQ (parameter->floatValue, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P (Values, EffectParametersStoredDouble, ::testing::ValuesIn (storedDoubles),
                          TestCaseName<StoredDouble>);

namespace
{
// One notification: size is the byte count claimed for the data, result is the expected answer,
// and previewOn is the state the preview parameter must end in.
struct Notification
{
    const char* name;
    AAX_CTypeID type;
    bool withData;
    uint32_t size;
    AAX_Result result;
    bool previewOn;
};

// The notification type whose data carries the preview flag. Other types are answered without
// their data being read.
constexpr AAX_CTypeID previewNotification = 0x41535076;

// The preview flag is read only from data that holds it; other notifications read nothing.
const Notification notifications[] = {
    {"PreviewOn", previewNotification, true, 4, AAX_SUCCESS, true},
    {"PreviewWithoutData", previewNotification, false, 4, AAX_ERROR_NULL_ARGUMENT, false},
    {"PreviewShorterThanItsFlag", previewNotification, true, 2, AAX_ERROR_INVALID_ARGUMENT, false},
    {"OtherTypeWithoutData", 0x41424344, false, 4, AAX_SUCCESS, false},
};

class EffectParametersNotification : public EffectParameters, public ::testing::WithParamInterface<Notification>
{
};
} // namespace

TEST_P (EffectParametersNotification, IsReadOnlyWhenItsDataIsThere)
{
    auto* preview = new TestParameter ("PreviewID", TestParameter::Kind::boolValue);
    Start ({preview});

    // A four-byte int32_t, so a claimed size of 4 covers the flag while a size of 2 is too short
    // and is refused.
    const int32_t flag = 1;
    const auto& notification = GetParam();
    EXPECT_EQ (
        effect->NotificationReceived (notification.type, notification.withData ? &flag : nullptr, notification.size),
        notification.result);
    EXPECT_EQ (preview->boolValue, notification.previewOn);
}

INSTANTIATE_TEST_SUITE_P (Kinds, EffectParametersNotification, ::testing::ValuesIn (notifications),
                          TestCaseName<Notification>);

// The base's page-table proxy releases the table's versions when it goes; nothing may release them twice.
TEST_F (EffectParameters, PageTableIsReleasedExactlyOnce)
{
    Start ({TestEffect::FloatParameter ("p", "P")});
    // A page table the host owns, recorded in the host's ledger and starting with one reference.
    TestHostPageTable table (host.ledger, "pageTable", 1);

    // The effect's own result is passed back to the caller. Afterwards the table is back at one
    // reference, so the proxy made for the call was released exactly once.
    EXPECT_EQ (effect->UpdatePageTable (1, 8, nullptr, table.Unknown()), 7);
    ASSERT_EQ (effect->pageTablesSeen.size(), 1u);
    EXPECT_NE (effect->pageTablesSeen[0], nullptr);
    EXPECT_EQ (table.References(), 1u);

    // Once the table no longer answers for the page-table interface, the effect is not called
    // (pageTablesSeen stays at one entry) and the call still succeeds, as does a null table.
    table.Remove (IID_AAX_IACFPageTable);
    EXPECT_EQ (effect->UpdatePageTable (1, 8, nullptr, table.Unknown()), AAX_SUCCESS);
    EXPECT_EQ (effect->pageTablesSeen.size(), 1u);
    EXPECT_EQ (table.References(), 1u);
    EXPECT_EQ (effect->UpdatePageTable (1, 8, nullptr, nullptr), AAX_SUCCESS);
}

TEST_F (EffectParameters, FailedEffectInitialisationIsReportedAndItsProxiesGoWithTheUninitialisation)
{
    effect = new TestEffect ({TestEffect::FloatParameter ("p", "P")});
    // Makes the effect's own initialisation fail. The host gets that code back, while the
    // controller proxy stays set until uninitialisation, and the ledger check in TearDown covers
    // its release.
    effect->effectInitResult = AAX_ERROR_NOT_INITIALIZED;
    EXPECT_EQ (host.Initialize (effect->Primary()), AAX_ERROR_NOT_INITIALIZED);
    EXPECT_NE (effect->Controller(), nullptr);
}

// A second initialisation would replace the proxies that the parameters still use: it is refused while the instance
// is initialised, which goes on as it was, and welcome again once it is uninitialised.
TEST_F (EffectParameters, SecondInitialisationIsRefusedUntilUninitialised)
{
    Start ({TestEffect::FloatParameter ("p", "P"), TestEffect::FloatParameter (cDefaultMasterBypassID, "Bypass")});
    const auto* controller = effect->Controller();

    // Refused while already initialised, leaving the controller pointer unchanged and parameter
    // changes working as before. After Uninitialize the same call is accepted.
    EXPECT_EQ (effect->Initialize (host.controller.Unknown()), AAX_ERROR_INVALID_ARGUMENT);
    EXPECT_EQ (effect->Controller(), controller);
    Set ("p", 0.25);
    EXPECT_EQ (Value ("p"), 0.25);

    EXPECT_EQ (effect->Uninitialize(), AAX_SUCCESS);
    EXPECT_EQ (effect->Initialize (host.controller.Unknown()), AAX_SUCCESS);
}

// A host object without a component factory makes building the controller fail: the host gets the failed
// query's result, not an exception.
TEST (EffectParametersHost, WithoutAComponentFactoryTheInitialisationFails)
{
    TestLedger ledger;
    // A controller with a ledger of its own and no component factory. Its ledger must balance on
    // its own once the effect's last reference is released.
    TestHostController controller (ledger, "controller", 1);
    auto* effect = new TestEffect ({TestEffect::FloatParameter ("p", "P")});
    auto* primary = effect->Primary();

    EXPECT_EQ (primary->Initialize (controller.Unknown()), ACF_E_NOINTERFACE);
    EXPECT_EQ (effect->Controller(), nullptr);
    EXPECT_EQ (primary->Uninitialize(), AAX_SUCCESS);
    // Release returning 0 means this was the last reference and the effect is gone.
    EXPECT_EQ (primary->Release(), 0u);
    EXPECT_TRUE (ledger.Balanced()) << ledger.Report();
}

// A host that releases an instance without uninitialising it still gets every reference back.
TEST (EffectParametersHost, ReleasedWithoutUninitialisingLeavesNoReference)
{
    TestInstanceHost host;
    auto* effect = new TestEffect ({TestEffect::FloatParameter ("p", "P")});
    auto* primary = effect->Primary();
    ASSERT_EQ (primary->Initialize (host.controller.Unknown()), AAX_SUCCESS);
    // The only reference is released without Uninitialize. The ledger must still balance, so
    // releasing the instance gives back every reference the initialisation took.
    EXPECT_EQ (primary->Release(), 0u);
    EXPECT_TRUE (host.ledger.Balanced()) << host.ledger.Report();
}

namespace
{
// One base operation, called through the V4 interface, and the result the base is expected to
// give.
struct FixedAnswer
{
    const char* name;
    AAX_Result (*call) (AAX_IACFEffectParameters_V4& effect);
    AAX_Result expected;
};

// The operations the base leaves to derived classes, or answers with a constant for the host.
const FixedAnswer fixedAnswers[] = {
    {"ValueInfo",
     [] (AAX_IACFEffectParameters_V4& e)
     {
         // The output is seeded with 9, so the lambda reports 1 unless the call cleared the value
         // to 0 as well as returning its result.
         int32_t value = 9;
         const auto result = e.GetParameterValueInfo ("p", 0, &value);
         return value == 0 ? result : AAX_Result (1);
     },
     AAX_ERROR_UNIMPLEMENTED},
    {"CurveData", [] (AAX_IACFEffectParameters_V4& e) { return e.GetCurveData (0, nullptr, 0, nullptr); },
     AAX_ERROR_UNIMPLEMENTED},
    {"CustomData",
     [] (AAX_IACFEffectParameters_V4& e)
     {
         // As above, the size must come back as 0 for the call's own result to count.
         uint32_t size = 9;
         const auto result = e.GetCustomData (0, 0, nullptr, &size);
         return size == 0 ? result : AAX_Result (1);
     },
     AAX_SUCCESS},
    {"SetCustomData", [] (AAX_IACFEffectParameters_V4& e) { return e.SetCustomData (0, 0, nullptr); }, AAX_SUCCESS},
    {"MIDITransfers", [] (AAX_IACFEffectParameters_V4& e) { return e.DoMIDITransfers(); }, AAX_SUCCESS},
    {"HybridRendering", [] (AAX_IACFEffectParameters_V4& e) { return e.RenderAudioHybrid (nullptr); },
     AAX_ERROR_UNIMPLEMENTED},
    {"MIDINodes", [] (AAX_IACFEffectParameters_V4& e) { return e.UpdateMIDINodes (0, nullptr); }, AAX_SUCCESS},
    {"ControlMIDINodes", [] (AAX_IACFEffectParameters_V4& e) { return e.UpdateControlMIDINodes (0, nullptr); },
     AAX_SUCCESS},
    {"CurveMeters",
     [] (AAX_IACFEffectParameters_V4& e)
     {
         uint32_t x = 0, y = 0;
         return e.GetCurveDataMeterIds (0, &x, &y);
     },
     AAX_ERROR_UNIMPLEMENTED},
    {"CurveRange",
     [] (AAX_IACFEffectParameters_V4& e)
     {
         float a = 0, b = 0, c = 0, d = 0;
         return e.GetCurveDataDisplayRange (0, &a, &b, &c, &d);
     },
     AAX_ERROR_UNIMPLEMENTED},
    {"TimerWakeup", [] (AAX_IACFEffectParameters_V4& e) { return e.TimerWakeup(); }, AAX_SUCCESS},
    {"UpdateTouch", [] (AAX_IACFEffectParameters_V4& e) { return e.UpdateParameterTouch ("p", true); }, AAX_SUCCESS},
    {"ResetFieldData",
     [] (AAX_IACFEffectParameters_V4& e)
     {
         // The whole buffer, all six bytes, must be zeroed. A single byte left non-zero turns the
         // result into 1.
         unsigned char data[6] = {1, 2, 3, 4, 5, 6};
         const auto result = e.ResetFieldData (4, data, sizeof (data));
         for (auto byte : data)
             if (byte != 0)
                 return AAX_Result (1);
         return result;
     },
     AAX_SUCCESS},
};

class EffectParametersFixedAnswer : public EffectParameters, public ::testing::WithParamInterface<FixedAnswer>
{
};
} // namespace

TEST_P (EffectParametersFixedAnswer, IsTheBasesAnswer)
{
    Start ({TestEffect::FloatParameter ("p", "P")});
    // Each row's call goes through the effect as its V4 interface, on an instance the host has
    // initialised.
    EXPECT_EQ (GetParam().call (*effect), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P (Operations, EffectParametersFixedAnswer, ::testing::ValuesIn (fixedAnswers),
                          TestCaseName<FixedAnswer>);

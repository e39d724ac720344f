/*
 * Tests the packet dispatcher, which maps parameter identifiers to ports, fills one packet per
 * registration from its parameter or from a handler, and posts dirty packets through a controller.
 * The fixture's effect holds parameters a, b and c with distinct values, and RecordingController
 * records each post's port and bytes and can be given a queue of post results. The tests follow
 * the order of calls the dispatcher needs: Initialize, RegisterPacket, optional SetDirty, then
 * DispatchDirtyPackets. Packet handlers, a bare packet and single-value packet generation are
 * tested separately at the end.
 */
#include "ParameterHoldingEffect.h"
#include "RecordingController.h"
#include "TestCaseName.h"
#include "TestParameters.h"

#include "AAX_CPacketDispatcher.h"
#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
// Copies the value's object representation byte for byte, giving the native-order bytes a packet
// is expected to carry for that value.
template <typename T> std::vector<unsigned char> NativeBytes (T value)
{
    std::vector<unsigned char> bytes (sizeof (T));
    std::memcpy (bytes.data(), &value, sizeof (T));
    return bytes;
}

// Copies only the first GetSize bytes, so any buffer beyond the packet's current size is left out
// of comparisons.
std::vector<unsigned char> PacketBytes (const AAX_CPacket& packet)
{
    const auto* data = static_cast<const unsigned char*> (packet.GetData());
    return std::vector<unsigned char> (data, data + packet.GetSize());
}

// A float parameter that also answers as a bool, which the single-value packet prefers.
class SwitchParameter : public AAX_CParameter<float>
{
public:
    explicit SwitchParameter (const char* identifier)
        : AAX_CParameter<float> (identifier, AAX_CString (identifier), 1.0f, AAX_CLinearTaperDelegate<float, 0>(),
                                 AAX_CNumberDisplayDelegate<float, 3>(), true)
    {
    }

    // Reads the float value and applies a threshold of 0.5, so the default of 1.0 answers true;
    // the result is always reported as a success.
    bool GetValueAsBool (bool* outValue) const override
    {
        float value = 0.0f;
        GetValueAsFloat (&value);
        *outValue = value >= 0.5f;
        return true;
    }
};

// A parameter whose value answers as none of the kinds a single-value packet carries.
class TextOnlyParameter : public AAX_CParameter<float>
{
public:
    explicit TextOnlyParameter (const char* identifier)
        : AAX_CParameter<float> (identifier, AAX_CString (identifier), 0.0f, AAX_CLinearTaperDelegate<float, 0>(),
                                 AAX_CNumberDisplayDelegate<float, 3>(), true)
    {
    }

    // The base float parameter already refuses bool, int32 and double, as the parameter tests
    // expect, so refusing float leaves no kind a single-value packet can carry.
    bool GetValueAsFloat (float*) const override { return false; }
};

// The target of test packet handlers: logs each call and answers the scripted result.
struct HandlerTarget
{
    // Logs the call, then writes the running call count into the packet as an int32, so posted
    // bytes show which fill produced them; for example, the second call posts 2.
    AAX_Result WithIdentifier (AAX_CParamID identifier, AAX_CPacket& packet)
    {
        calls.push_back (std::string ("identifier ") + identifier);
        packet.SetValue (static_cast<int32_t> (calls.size()));
        // Runs after the packet is filled, while the dispatcher is still inside the handler.
        if (onCall)
            onCall();
        return result;
    }

    // Logs without touching the packet or seeing the identifier.
    AAX_Result PacketOnly (AAX_CPacket&)
    {
        calls.push_back ("packet");
        return result;
    }

    std::vector<std::string> calls;
    // Both callbacks return this; tests set an error here to make a fill fail.
    AAX_Result result = AAX_SUCCESS;
    // Optional hook a test uses to act from inside a dispatch.
    std::function<void()> onCall;
};

using TargetHandler = AAX_CPacketHandler<HandlerTarget>;

class PacketDispatcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Distinct values per parameter, so the posted bytes show which parameter filled a packet.
        effect.Add (NewParameter ("a", 0.25f));
        effect.Add (NewParameter ("b", 0.5f));
        effect.Add (NewParameter ("c", 0.75f));
        dispatcher.Initialize (&controller, &effect);
    }

    // Declared before the dispatcher, so they outlive it: members are destroyed in reverse order
    // of declaration.
    ParameterHoldingEffect effect;
    RecordingController controller;
    AAX_CPacketDispatcher dispatcher;
};

TEST_F (PacketDispatcher, NewPacketIsPostedAtTheFirstDispatchWithoutSetDirty)
{
    // A fresh registration counts as dirty, so the first dispatch posts a's 0.25 without any
    // SetDirty.
    EXPECT_EQ (dispatcher.RegisterPacket ("a", 3), AAX_SUCCESS);

    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    ASSERT_EQ (controller.posts.size(), 1u);
    EXPECT_EQ (controller.posts[0].port, 3u);
    EXPECT_EQ (controller.posts[0].data, NativeBytes (0.25f));

    // Nothing has been marked since, so the second dispatch posts nothing.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (controller.posts.size(), 1u);
}

TEST_F (PacketDispatcher, DispatchWithNothingRegisteredPostsNothing)
{
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_TRUE (controller.posts.empty());
}

TEST_F (PacketDispatcher, ChangedValueIsPostedAfterSetDirty)
{
    dispatcher.RegisterPacket ("a", 3);
    dispatcher.DispatchDirtyPackets();

    // The value changes before the mark, so the packet, filled at dispatch time, carries 0.875.
    effect.Find ("a")->SetValueWithFloat (0.875f);
    EXPECT_EQ (dispatcher.SetDirty ("a"), AAX_SUCCESS);
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);

    ASSERT_EQ (controller.posts.size(), 2u);
    EXPECT_EQ (controller.posts[1].data, NativeBytes (0.875f));
}

TEST_F (PacketDispatcher, OneIdentifierRegisteredTwiceOnOnePortPostsOnce)
{
    dispatcher.RegisterPacket ("a", 3);
    // The repeated registration adds no second packet: one post at the first dispatch and one for
    // each SetDirty after it.
    dispatcher.RegisterPacket ("a", 3);
    dispatcher.DispatchDirtyPackets();
    ASSERT_EQ (controller.posts.size(), 1u);

    dispatcher.SetDirty ("a");
    dispatcher.DispatchDirtyPackets();
    EXPECT_EQ (controller.posts.size(), 2u);
}

TEST_F (PacketDispatcher, PortSharedByTwoIdentifiersIsFilledByTheFirstInIdentifierOrder)
{
    dispatcher.RegisterPacket ("b", 1);
    dispatcher.RegisterPacket ("a", 1);
    dispatcher.DispatchDirtyPackets();

    // b and a share port 1, and marking b still posts a's 0.25, because the shared port's packet
    // is filled from a, which comes first in identifier order.
    dispatcher.SetDirty ("b");
    dispatcher.DispatchDirtyPackets();

    ASSERT_EQ (controller.posts.size(), 2u);
    EXPECT_EQ (controller.posts[1].port, 1u);
    EXPECT_EQ (controller.posts[1].data, NativeBytes (0.25f));
}

TEST_F (PacketDispatcher, PacketsGoOutInIdentifierOrder)
{
    dispatcher.RegisterPacket ("c", 7);
    dispatcher.RegisterPacket ("a", 5);
    dispatcher.RegisterPacket ("b", 6);

    dispatcher.DispatchDirtyPackets();

    // Registered c, a, b on ports 7, 5, 6, but posted as 5, 6, 7, which is a, b, c: identifier
    // order, not registration order.
    EXPECT_EQ (controller.PostedPorts(), (std::vector<uint32_t>{5, 6, 7}));
}

TEST_F (PacketDispatcher, SetDirtyOfAnIdentifierWithoutRegistrationChangesNothing)
{
    dispatcher.RegisterPacket ("a", 3);
    dispatcher.DispatchDirtyPackets();

    EXPECT_EQ (dispatcher.SetDirty ("b"), AAX_SUCCESS);
    // An identifier with no packet and a null one are both accepted and change nothing, so the
    // single earlier post stays the only one.
    EXPECT_EQ (dispatcher.SetDirty (nullptr), AAX_SUCCESS);
    dispatcher.DispatchDirtyPackets();

    EXPECT_EQ (controller.posts.size(), 1u);
}

TEST_F (PacketDispatcher, NullIdentifierIsNotRegistered)
{
    // The null identifier is refused, so nothing exists to post.
    EXPECT_EQ (dispatcher.RegisterPacket (nullptr, 3), AAX_ERROR_INVALID_PARAMETER_ID);
    dispatcher.DispatchDirtyPackets();
    EXPECT_TRUE (controller.posts.empty());
}

// Post results in order, and what the dispatch must answer: a failure wherever it happens, the first of several.
struct PostFailureCase
{
    const char* name;
    // The controller takes one result per post, in the order a, b, c are posted on ports 1, 2, 3.
    std::deque<AAX_Result> postResults;
    AAX_Result expected;
};

void PrintTo (const PostFailureCase& row, std::ostream* stream)
{
    *stream << row.name;
}

const PostFailureCase postFailureCases[] = {
    {"first of three fails", {AAX_ERROR_POST_PACKET_FAILED, AAX_SUCCESS, AAX_SUCCESS}, AAX_ERROR_POST_PACKET_FAILED},
    {"middle fails", {AAX_SUCCESS, AAX_ERROR_FIFO_FULL, AAX_SUCCESS}, AAX_ERROR_FIFO_FULL},
    {"last fails", {AAX_SUCCESS, AAX_SUCCESS, AAX_ERROR_POST_PACKET_FAILED}, AAX_ERROR_POST_PACKET_FAILED},
    {"two fail", {AAX_SUCCESS, AAX_ERROR_FIFO_FULL, AAX_ERROR_POST_PACKET_FAILED}, AAX_ERROR_FIFO_FULL},
    {"none fails", {AAX_SUCCESS, AAX_SUCCESS, AAX_SUCCESS}, AAX_SUCCESS},
};

class FailedPost : public PacketDispatcher, public ::testing::WithParamInterface<PostFailureCase>
{
};

TEST_P (FailedPost, IsReportedWhateverLaterPostsDo)
{
    dispatcher.RegisterPacket ("a", 1);
    dispatcher.RegisterPacket ("b", 2);
    dispatcher.RegisterPacket ("c", 3);
    controller.results = GetParam().postResults;

    // A failure does not stop the dispatch: all three ports are still posted, and the answer is
    // the first failure in posting order.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), GetParam().expected);
    EXPECT_EQ (controller.PostedPorts(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST_P (FailedPost, LeavesOnlyTheFailedPacketsDirtyForTheNextDispatch)
{
    dispatcher.RegisterPacket ("a", 1);
    dispatcher.RegisterPacket ("b", 2);
    dispatcher.RegisterPacket ("c", 3);
    controller.results = GetParam().postResults;
    // For "two fail", ports 2 and 3 fail here; the next dispatch posts exactly those two, which
    // now succeed because the result queue is used up, and a third dispatch posts nothing.
    dispatcher.DispatchDirtyPackets();

    std::vector<uint32_t> failedPorts;
    for (uint32_t port = 1; port <= 3; ++port)
        if (GetParam().postResults[port - 1] != AAX_SUCCESS)
            failedPorts.push_back (port);

    // Cleared so that PostedPorts shows only the resent packets.
    controller.posts.clear();
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (controller.PostedPorts(), failedPorts);

    controller.posts.clear();
    dispatcher.DispatchDirtyPackets();
    EXPECT_TRUE (controller.posts.empty());
}

INSTANTIATE_TEST_SUITE_P (Results, FailedPost, ::testing::ValuesIn (postFailureCases), TestCaseName<PostFailureCase>);

TEST_F (PacketDispatcher, ResentPacketCarriesTheValueOfItsNextDispatch)
{
    dispatcher.RegisterPacket ("a", 1);
    // Only the first post fails; the queue is empty afterwards, and later posts succeed.
    controller.results = {AAX_ERROR_POST_PACKET_FAILED};
    dispatcher.DispatchDirtyPackets();

    // Changed after the failure and not marked: the packet, still dirty, is filled again at the
    // next dispatch and carries 0.5 rather than the 0.25 that failed.
    effect.Find ("a")->SetValueWithFloat (0.5f);
    dispatcher.DispatchDirtyPackets();

    ASSERT_EQ (controller.posts.size(), 2u);
    EXPECT_EQ (controller.posts[1].data, NativeBytes (0.5f));
}

TEST_F (PacketDispatcher, FailedHandlerIsReportedAndItsPacketFilledAgainNextTime)
{
    HandlerTarget target;
    target.result = AAX_ERROR_NULL_OBJECT;
    // h has no parameter in the effect; its packet is filled only by the handler.
    dispatcher.RegisterPacket ("h", 4, TargetHandler (&target, &HandlerTarget::WithIdentifier));

    // The handler's error is returned, nothing is posted, and the packet stays dirty.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (controller.posts.empty());

    target.result = AAX_SUCCESS;
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    ASSERT_EQ (controller.posts.size(), 1u);
    // The handler has now run twice, so the packet holds the count 2, which shows it was filled
    // again rather than the first fill being resent.
    EXPECT_EQ (controller.posts[0].data, NativeBytes (int32_t{2}));
}

TEST_F (PacketDispatcher, WithoutAControllerPacketsWaitForOne)
{
    AAX_CPacketDispatcher unconnected;
    unconnected.Initialize (nullptr, &effect);
    unconnected.RegisterPacket ("a", 3);

    // Without a controller the dispatch fails with null object and keeps the packet dirty; a
    // second Initialize with a controller lets the waiting packet go out.
    EXPECT_EQ (unconnected.DispatchDirtyPackets(), AAX_ERROR_NULL_OBJECT);

    unconnected.Initialize (&controller, &effect);
    EXPECT_EQ (unconnected.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_EQ (controller.posts.size(), 1u);
}

TEST_F (PacketDispatcher, SetDirtyFromInsideAHandlerDoesNotBlockAndIsKept)
{
    effect.Add (NewParameter ("z", 0.125f));
    HandlerTarget target;
    // Acts only on the handler's first call, during the first dispatch, while the dispatcher is
    // filling m.
    target.onCall = [this, &target]
    {
        if (target.calls.size() == 1)
        {
            dispatcher.SetDirty ("z");
            // These calls must return while the dispatch is under way; the mark on m must survive
            // that dispatch.
            dispatcher.SetDirty ("m");
        }
    };
    dispatcher.RegisterPacket ("m", 1, TargetHandler (&target, &HandlerTarget::WithIdentifier));
    // m on port 1 is filled by the handler, and z on port 2 from its parameter, after m in
    // identifier order.
    dispatcher.RegisterPacket ("z", 2);
    dispatcher.DispatchDirtyPackets();
    controller.posts.clear();

    // "m" was marked again while it was being filled: that change goes out at the next dispatch.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    // Port 2 is absent: z was marked before its turn in the first dispatch, so that dispatch
    // posted it and used up the mark.
    EXPECT_EQ (controller.PostedPorts(), (std::vector<uint32_t>{1}));
}

TEST (PacketHandler, IdentifierCallbackComesFirstThenThePacketCallback)
{
    HandlerTarget target;
    target.result = 7;
    AAX_CPacket packet (1);

    // Only the callback that takes an identifier receives gain; both callbacks return the target's
    // result of 7.
    EXPECT_EQ (TargetHandler (&target, &HandlerTarget::WithIdentifier).CallHandler ("gain", packet), 7);
    EXPECT_EQ (TargetHandler (&target, &HandlerTarget::PacketOnly).CallHandler ("gain", packet), 7);
    EXPECT_EQ (target.calls, (std::vector<std::string>{"identifier gain", "packet"}));
}

TEST (PacketHandler, WithoutCallbackOrTargetAnswersNullObject)
{
    HandlerTarget target;
    AAX_CPacket packet (1);

    // A value-initialized callback or a null target each answer null object without calling
    // anything, as the empty log shows.
    EXPECT_EQ (TargetHandler (&target, TargetHandler::IdentifierCallback{}).CallHandler ("gain", packet),
               AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (TargetHandler (nullptr, &HandlerTarget::PacketOnly).CallHandler ("gain", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_TRUE (target.calls.empty());
}

TEST (PacketHandler, CloneCallsTheSameTarget)
{
    HandlerTarget target;
    AAX_CPacket packet (1);
    // The clone outlives the temporary handler it was made from and still reaches the same target.
    const std::unique_ptr<AAX_IPacketHandler> clone (TargetHandler (&target, &HandlerTarget::WithIdentifier).Clone());

    EXPECT_EQ (clone->CallHandler ("mix", packet), AAX_SUCCESS);
    EXPECT_EQ (target.calls, (std::vector<std::string>{"identifier mix"}));
}

TEST (Packet, StartsDirtyWithEightZeroBytesAndNoData)
{
    // ID 3 and size 0, yet GetData already points at a buffer whose first eight bytes the test
    // reads as zero.
    AAX_CPacket packet (3);

    EXPECT_EQ (packet.GetID(), 3);
    EXPECT_TRUE (packet.IsDirty());
    EXPECT_EQ (packet.GetSize(), 0u);
    ASSERT_NE (packet.GetData(), nullptr);
    EXPECT_EQ (std::vector<unsigned char> (static_cast<const unsigned char*> (packet.GetData()),
                                           static_cast<const unsigned char*> (packet.GetData()) + 8),
               std::vector<unsigned char> (8, 0));
}

// The single-value packet of each kind of parameter: its data size and bytes, the value in native order.
struct SingleValueCase
{
    const char* name;
    // Builds a fresh parameter for each run; the effect is given the raw pointer.
    std::function<AAX_IParameter*()> makeParameter;
    // Given the stored parameter, returns the bytes the packet must hold.
    std::function<std::vector<unsigned char> (const AAX_IParameter&)> expectedBytes;
};

void PrintTo (const SingleValueCase& row, std::ostream* stream)
{
    *stream << row.name;
}

const SingleValueCase singleValueCases[] = {
    {"float takes 4 bytes", [] { return NewParameter ("p", 0.625f); },
     [] (const AAX_IParameter&) { return NativeBytes (0.625f); }},
    {"double takes 8 bytes", [] { return NewParameter<double> ("p", 0.375); },
     [] (const AAX_IParameter&) { return NativeBytes (0.375); }},
    {"int32 takes 4 bytes", [] { return NewParameter<int32_t> ("p", 1); },
     [] (const AAX_IParameter& parameter)
     {
         // The int32 row asks the parameter for its value instead of assuming 1; the read must
         // succeed.
         int32_t value = -1;
         EXPECT_TRUE (parameter.GetValueAsInt32 (&value));
         return NativeBytes (value);
     }},
    {"bool comes before float as a uint32", [] { return new SwitchParameter ("p"); },
     [] (const AAX_IParameter&) { return NativeBytes (uint32_t{1}); }},
};

class SingleValuePacket : public ::testing::TestWithParam<SingleValueCase>
{
};

TEST_P (SingleValuePacket, HoldsTheValueInNativeByteOrder)
{
    ParameterHoldingEffect effect;
    effect.Add (GetParam().makeParameter());
    AAX_CPacketDispatcher dispatcher;
    // No controller: generating a packet only reads the effect's parameter.
    dispatcher.Initialize (nullptr, &effect);

    AAX_CPacket packet (3);
    ASSERT_EQ (dispatcher.GenerateSingleValuePacket ("p", packet), AAX_SUCCESS);

    EXPECT_EQ (PacketBytes (packet), GetParam().expectedBytes (*effect.Find ("p")));
}

INSTANTIATE_TEST_SUITE_P (Kinds, SingleValuePacket, ::testing::ValuesIn (singleValueCases),
                          TestCaseName<SingleValueCase>);

TEST (SingleValuePacket, DoubleThenFloatShrinksTheDataToFourBytes)
{
    ParameterHoldingEffect effect;
    effect.Add (NewParameter<double> ("d", 0.5));
    effect.Add (NewParameter ("f", 0.5f));
    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (nullptr, &effect);

    AAX_CPacket packet (3);
    // One packet is filled with a double and then a float; the expected four bytes show the size
    // is set again on each fill rather than kept at eight.
    dispatcher.GenerateSingleValuePacket ("d", packet);
    dispatcher.GenerateSingleValuePacket ("f", packet);

    EXPECT_EQ (PacketBytes (packet), NativeBytes (0.5f));
}

TEST (SingleValuePacket, MissingOrUnsupportedParameterLeavesThePacket)
{
    ParameterHoldingEffect effect;
    effect.Add (new TextOnlyParameter ("text"));
    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (nullptr, &effect);
    AAX_CPacket packet (3);

    EXPECT_EQ (dispatcher.GenerateSingleValuePacket ("missing", packet), AAX_ERROR_NULL_OBJECT);
    // The text-only parameter fails like a missing one, and the packet keeps size 0.
    EXPECT_EQ (dispatcher.GenerateSingleValuePacket ("text", packet), AAX_ERROR_NULL_OBJECT);
    EXPECT_EQ (packet.GetSize(), 0u);

    AAX_CPacketDispatcher withoutEffect;
    // Never initialized, so there is no effect to look in.
    EXPECT_EQ (withoutEffect.GenerateSingleValuePacket ("text", packet), AAX_ERROR_NULL_OBJECT);
}
} // namespace

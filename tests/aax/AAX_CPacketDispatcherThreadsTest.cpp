/*
 * Stresses the packet dispatcher with four threads at once and then checks what each port
 * received. Writers wait until the dispatch loop has started, so their changes overlap it; the
 * dispatch loop runs until both writers finish. A final dispatch on the main thread must succeed,
 * and every port's posted floats must be non-decreasing and end at 1.0.
 */
#include "ParameterHoldingEffect.h"
#include "RecordingController.h"
#include "TestParameters.h"

#include "AAX_CPacketDispatcher.h"
#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Parameters change on writer threads (value and dirty mark under the dispatcher's lock, as the effect does) while
// another thread dispatches and a third registers more packets. Run under ThreadSanitizer by the CI script.
namespace
{
// Each writer sets change/2000, so values rise to exactly 1.0 on the last change.
constexpr int changesPerWriter = 2000;
const char* const writerIdentifiers[] = {"gain", "mix"};

TEST (PacketDispatcherThreads, ParametersChangeWhileAnotherThreadDispatches)
{
    ParameterHoldingEffect effect;
    for (const char* identifier : writerIdentifiers)
        effect.Add (NewParameter (identifier, 0.0f));

    RecordingController controller;
    AAX_CPacketDispatcher dispatcher;
    dispatcher.Initialize (&controller, &effect);
    dispatcher.RegisterPacket ("gain", 1);
    dispatcher.RegisterPacket ("mix", 2);

    std::atomic<int> writersRunning{2};
    std::atomic<bool> dispatching{false};
    std::atomic<bool> failed{false};

    // Shared by both writer threads; each finds its parameter once and then changes only that one.
    const auto write = [&] (const char* identifier)
    {
        auto* parameter = effect.Find (identifier);

        while (!dispatching.load())
            std::this_thread::yield();

        for (int change = 1; change <= changesPerWriter; ++change)
        {
            {
                // The guard covers both the value change and the mark and ends at the inner brace,
                // before the yield, so other threads can take the lock between changes.
                const auto held = dispatcher.LockForUpdate();
                parameter->SetValueWithFloat (static_cast<float> (change) / changesPerWriter);
                dispatcher.SetDirty (identifier);
            }
            std::this_thread::yield();
        }

        // The dispatch thread stops once this reaches zero.
        --writersRunning;
    };

    std::thread gainWriter (write, "gain");
    std::thread mixWriter (write, "mix");

    std::thread registrar (
        [&]
        {
            // port % 2 alternates, so even ports from 10 to 58 get gain and odd ones mix.
            for (int port = 10; port < 60; ++port)
                dispatcher.RegisterPacket (writerIdentifiers[port % 2], port);
        });

    std::thread dispatcherThread (
        [&]
        {
            // Set before the loop, so writers begin only while this thread is dispatching.
            dispatching = true;
            while (writersRunning.load() > 0)
                if (dispatcher.DispatchDirtyPackets() != AAX_SUCCESS)
                    failed = true;
        });

    gainWriter.join();
    mixWriter.join();
    registrar.join();
    dispatcherThread.join();
    // Posts anything marked after the dispatch thread stopped, so each port's last post is 1.0.
    EXPECT_EQ (dispatcher.DispatchDirtyPackets(), AAX_SUCCESS);
    EXPECT_FALSE (failed.load());

    // Each port sees its parameter's values in the order they were set, and ends with the last one.
    std::map<uint32_t, std::vector<float>> postedByPort;
    for (const auto& post : controller.posts)
    {
        ASSERT_EQ (post.data.size(), sizeof (float));
        float value = 0.0f;
        std::memcpy (&value, post.data.data(), sizeof (float));
        postedByPort[post.port].push_back (value);
    }

    // 52 ports: 1 and 2 from the start plus the 50 ports from 10 to 59.
    ASSERT_EQ (postedByPort.size(), 52u);
    for (const auto& [port, values] : postedByPort)
    {
        SCOPED_TRACE ("port " + std::to_string (port));
        // Non-decreasing is enough: a value may be posted again, but never after a later one.
        EXPECT_TRUE (std::is_sorted (values.begin(), values.end()));
        EXPECT_EQ (values.back(), 1.0f);
    }
}
} // namespace

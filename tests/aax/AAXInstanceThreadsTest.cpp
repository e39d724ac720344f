// The host automates an instance on its own thread while its audio thread runs the algorithm, as a session
// plays; run under ThreadSanitizer in CI.

#include "TestInstanceHost.h"
#include "TestModule.h"

#include "AAX_Errors.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// The master bypass packet's port in the module's algorithm context.
constexpr uint32_t bypassPort = 3;

// An instance of the module, initialised by its host.
class AAXInstanceThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string whyNot;
        ASSERT_TRUE (module.Ready (whyNot)) << whyNot;
        host = std::make_unique<TestInstanceHost> (module);
        ASSERT_EQ (host->Initialize(), AAX_SUCCESS);
    }

    TestModule module;
    std::unique_ptr<TestInstanceHost> host;
};
} // namespace

TEST_F (AAXInstanceThreads, ParametersAutomatedWhileAudioRuns)
{
    ASSERT_TRUE (host->PrepareAlgorithm());

    constexpr int blockSize = 256;
    constexpr int blocks = 400;
    std::atomic<bool> audioDone{false};
    std::atomic<int> nonFinite{0};

    std::thread audio (
        [&]
        {
            std::vector<float> left (blockSize), right (blockSize), outLeft (blockSize), outRight (blockSize);

            for (int block = 0; block < blocks; ++block)
            {
                for (int i = 0; i < blockSize; ++i)
                {
                    left[static_cast<size_t> (i)] =
                        0.5f * std::sin (0.05f * static_cast<float> (block * blockSize + i));
                    right[static_cast<size_t> (i)] = -left[static_cast<size_t> (i)];
                }

                const float* in[] = {left.data(), right.data()};
                float* out[] = {outLeft.data(), outRight.data()};
                host->ProcessBlock (in, out, blockSize);

                for (int i = 0; i < blockSize; ++i)
                    if (!std::isfinite (outLeft[static_cast<size_t> (i)]) ||
                        !std::isfinite (outRight[static_cast<size_t> (i)]))
                        ++nonFinite;
            }

            audioDone = true;
        });

    // The host's automation: value requests answered, touch and release around them, packets generated.
    const char* automated[] = {"output",         "gain-1", "type-2",        "mix-3", "frequency_crossover-2",
                               "MasterBypassID", "solo-4", "oversampling-1"};
    int round = 0;

    while (!audioDone)
    {
        for (const char* id : automated)
        {
            const double value = 0.5 + 0.5 * std::sin (0.37 * round + static_cast<double> (id[0]));
            host->effect->TouchParameter (id);
            host->effect->SetParameterNormalizedValue (
                id, std::string (id) == "MasterBypassID" ? (round % 7 == 0 ? 1.0 : 0.0) : value);
            host->effect->ReleaseParameter (id);
        }

        host->AnswerRequests();
        ++round;
    }

    audio.join();
    EXPECT_EQ (nonFinite.load(), 0);
    EXPECT_GT (round, 1);
}

// Some hosts ask for coefficients on another thread than the one that sets values: a packet's handler then
// reads a parameter while the host changes it.
TEST_F (AAXInstanceThreads, CoefficientsRequestedWhileValuesChange)
{

    std::atomic<bool> changesDone{false};
    std::atomic<int> failedDispatches{0};

    std::thread coefficients (
        [&]
        {
            while (!changesDone)
                if (host->effect->GenerateCoefficients() != AAX_SUCCESS)
                    ++failedDispatches;
        });

    for (int round = 0; round < 2000; ++round)
    {
        EXPECT_EQ (
            host->effect->UpdateParameterNormalizedValue ("MasterBypassID", round % 2, AAX_eUpdateSource_Unspecified),
            AAX_SUCCESS);
        EXPECT_EQ (host->effect->UpdateParameterNormalizedValue ("output", (round % 100) / 100.0,
                                                                 AAX_eUpdateSource_Unspecified),
                   AAX_SUCCESS);
    }

    changesDone = true;
    coefficients.join();
    EXPECT_EQ (failedDispatches.load(), 0);
}

// A host may take a lock of its own when it is told a parameter's new value, one that its thread asking for
// coefficients needs too; the instance holds none of its locks while it tells the host, and the request then
// finds the new value already in place.
TEST_F (AAXInstanceThreads, HostToldOfANewValueCanHaveCoefficientsGeneratedMeanwhile)
{
    ASSERT_EQ (host->effect->GenerateCoefficients(), AAX_SUCCESS);
    ASSERT_EQ (host->controller.PacketWord (bypassPort), 0);

    std::thread coefficients;
    std::promise<AAX_Result> requested;
    auto answer = requested.get_future();
    bool answeredInTime = false;
    // The adapter's master bypass is a float parameter: its packet holds the float.
    float bypassPacketAfterRequest = -1.0f;
    int reports = 0;

    host->automation.onCurrentValue = [&] (const std::string& parameterId)
    {
        if (parameterId != "MasterBypassID" || ++reports > 1)
            return;

        coefficients = std::thread ([&] { requested.set_value (host->effect->GenerateCoefficients()); });

        // A request stuck behind a lock the instance holds is a deadlock in a host that waits here: a failure
        // after a while instead of a hang. The thread is joined once the update has returned.
        answeredInTime = answer.wait_for (std::chrono::seconds (10)) == std::future_status::ready;
        host->controller.CopyPacket (bypassPort, &bypassPacketAfterRequest, sizeof (bypassPacketAfterRequest));
    };

    EXPECT_EQ (host->effect->UpdateParameterNormalizedValue ("MasterBypassID", 1.0, AAX_eUpdateSource_Unspecified),
               AAX_SUCCESS);
    host->automation.onCurrentValue = nullptr;

    EXPECT_EQ (reports, 1);
    ASSERT_TRUE (coefficients.joinable()) << "the host was not told the new value";
    coefficients.join();
    EXPECT_TRUE (answeredInTime) << "the request for coefficients waited for the report of the new value";
    EXPECT_EQ (answer.get(), AAX_SUCCESS);
    EXPECT_EQ (bypassPacketAfterRequest, 1.0f);
}

// A host's thread may still ask for coefficients while the host uninitialises the instance. The host's
// algorithm refuses the packets here, so the bypass packet stays dirty and every request reads the parameter and
// posts to the controller: neither may be reached once the uninitialisation has begun to take them down.
TEST_F (AAXInstanceThreads, CoefficientsRequestedWhileTheInstanceIsUninitialised)
{
    host->controller.postResult = AAX_ERROR_POST_PACKET_FAILED;

    std::atomic<bool> stop{false};
    std::atomic<int> requests{0};
    std::atomic<AAX_Result> lastAnswer{AAX_SUCCESS};

    std::thread coefficients (
        [&]
        {
            while (!stop)
            {
                lastAnswer = host->effect->GenerateCoefficients();
                ++requests;
            }
        });

    const auto waitForRequests = [&] (int count)
    {
        while (requests < count)
            std::this_thread::yield();
    };

    waitForRequests (100);
    EXPECT_EQ (host->effect->Uninitialize(), AAX_SUCCESS);
    const int postsTried = host->controller.PacketsPosted (bypassPort);
    const int requestsBefore = requests;
    waitForRequests (requestsBefore + 100);
    stop = true;
    coefficients.join();

    EXPECT_GT (postsTried, 0);
    EXPECT_EQ (host->controller.PacketsPosted (bypassPort), postsTried)
        << "a request after the uninitialisation posted";
    EXPECT_EQ (lastAnswer.load(), AAX_ERROR_NULL_OBJECT);

    host->Close();
    EXPECT_TRUE (host->ledger.Balanced()) << host->ledger.Report();
}

#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// JUCE's Linux message pump, as its plug-in wrappers use it; the message manager's modal-loop variant is
// compiled out in these builds.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Runs the message loop on the message thread until what the caller waits for has happened, so that
// nothing depends on how busy the machine is: a wait returns as soon as its condition holds and gives
// up only after a limit far beyond what the change takes on a quiet machine. In the headless host the
// loop also runs the loaded plug-in's messages and X events, whose file descriptors the host's VST3 run
// loop watches. Header only: the host tools and the tests compile it against their own copy of JUCE.
struct MessageLoop
{
    // How long a wait lasts before it fails: long enough for a machine busy with a parallel build, or
    // with eight test programs and their X servers on two cores.
    static constexpr int patienceMilliseconds = 10000;

    // Calls `turn` until `condition` holds, checking it before every turn and once more when the time
    // is up; false when it never held.
    template <typename Condition, typename Turn>
    static bool until (Condition&& condition, Turn&& turn, int milliseconds = patienceMilliseconds)
    {
        const auto start = juce::Time::getMillisecondCounter();
        for (;;)
        {
            const auto timeIsUp =
                juce::Time::getMillisecondCounter() - start >= static_cast<juce::uint32> (milliseconds);
            if (condition())
                return true;
            if (timeIsUp)
                return false;
            turn();
        }
    }

    // One turn of the loop: the next message or event that is ready, else a millisecond's sleep.
    static void turn()
    {
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }

    // Runs the loop until the condition holds; false when it did not within the time.
    template <typename Condition> static bool runUntil (Condition&& condition, int milliseconds = patienceMilliseconds)
    {
        return until (
            std::forward<Condition> (condition), [] { turn(); }, milliseconds);
    }

    // Dispatches what is ready (posted messages, X events, timers that have fired) and what that posts
    // in turn, until nothing is; false when something kept coming for the whole time.
    static bool runUntilIdle (int milliseconds = patienceMilliseconds)
    {
        return until ([] { return !juce::dispatchNextMessageOnSystemQueue (true); }, [] {}, milliseconds);
    }

    // Runs the loop for a fixed time: for measuring what it costs or for pacing, never for waiting.
    static void runFor (int milliseconds)
    {
        until ([] { return false; }, [] { turn(); }, milliseconds);
    }
};

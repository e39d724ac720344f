/*
 * Measures how much CPU time an open plug-in editor costs while audio plays, and prints a table of
 * it. run opens an EditorWindow and starts a Player thread that feeds noise through the plug-in at
 * real-time pace. It then takes two measurePhase readings, each after a warm-up: one with the
 * plots as they are and one with input_plot and output_plot set to 1. Each reading subtracts two
 * ThreadTimes snapshots from /proc taken around a stretch of message pumping, and adds the X
 * server's total when its process is known. Rows turns a reading into percentages of one core,
 * keeping the message thread and the player apart from other threads grouped by name.
 */
#include "EditorLoad.h"

#include "EditorWindow.h"

#include <atomic>
#include <chrono>
#include <iomanip>
#include <cstring>
#include <map>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

namespace
{
// Each measurement starts only after this much pumping, so the second after the player starts or
// the plots change is left out.
constexpr double warmUpSeconds = 1.0;
// The player's noise level: loud enough for both spectra to have shape, far from clipping.
constexpr float noiseAmplitude = 0.25f;

// CPU time a thread (or, without a thread, a whole process) has used, in seconds. schedstat
// counts nanoseconds; stat's clock ticks are the fallback when the kernel keeps no schedstat.
double threadSeconds (const juce::File& taskDirectory)
{
    // The first field of schedstat is the time spent on a CPU; an empty read means the kernel
    // keeps no schedstat.
    const auto schedstat = taskDirectory.getChildFile ("schedstat").loadFileAsString();
    if (schedstat.isNotEmpty())
        return schedstat.upToFirstOccurrenceOf (" ", false, false).getLargeIntValue() * 1.0e-9;

    // The name in stat may hold spaces: the fields counted here follow its closing bracket.
    const auto fields = juce::StringArray::fromTokens (
        taskDirectory.getChildFile ("stat").loadFileAsString().fromLastOccurrenceOf (")", false, false), true);
    // After the bracket, index 0 is the state field, so indices 11 and 12 are the user and system
    // times in clock ticks: at 100 ticks a second, 150 and 50 give 2.0 s. A short or unreadable
    // stat gives 0.
    if (fields.size() < 13)
        return 0.0;
    return static_cast<double> (fields[11].getLargeIntValue() + fields[12].getLargeIntValue()) /
           static_cast<double> (sysconf (_SC_CLK_TCK));
}

// The CPU time of every thread of a process so far, by thread id, with the threads' names.
struct ThreadTimes
{
    // Keyed by the thread id taken from the task directory's name; the value holds the name from
    // comm and the CPU seconds.
    std::map<int, std::pair<juce::String, double>> byThread;

    static ThreadTimes read (int pid)
    {
        ThreadTimes times;
        const juce::File tasks ("/proc/" + juce::String (pid) + "/task");
        for (const auto& entry : juce::RangedDirectoryIterator (tasks, false, "*", juce::File::findDirectories))
        {
            const auto task = entry.getFile();
            times.byThread[task.getFileName().getIntValue()] = {task.getChildFile ("comm").loadFileAsString().trim(),
                                                                threadSeconds (task)};
        }
        return times;
    }

    // The time each thread used since an earlier reading (threads started since count from 0).
    ThreadTimes since (const ThreadTimes& earlier) const
    {
        ThreadTimes difference;
        // Only threads alive at the later reading are walked, so a thread that ended between the
        // readings adds nothing.
        for (const auto& [id, nameAndSeconds] : byThread)
        {
            const auto before = earlier.byThread.find (id);
            const auto start = before != earlier.byThread.end() ? before->second.second : 0.0;
            difference.byThread[id] = {nameAndSeconds.first, nameAndSeconds.second - start};
        }
        return difference;
    }

    double total() const
    {
        double seconds = 0.0;
        for (const auto& entry : byThread)
            seconds += entry.second.second;
        return seconds;
    }
};

// Plays noise through the plug-in block by block at the pace of real time, as a sound card would.
class Player
{
public:
    // thread is the last member, so every other member is constructed before play starts on it.
    // blockDuration is blockSize / sampleRate: 512 / 48000 = 10.67 ms by default.
    Player (juce::AudioPluginInstance& pluginToPlay, double sampleRate, int blockSize)
        : plugin (pluginToPlay), buffer (2, blockSize),
          blockDuration (std::chrono::duration_cast<std::chrono::steady_clock::duration> (
              std::chrono::duration<double> (blockSize / sampleRate))),
          thread ([this] { play(); })
    {
    }

    ~Player()
    {
        // play checks the flag once per block, so join waits at most for the block in progress and
        // its sleep.
        stopping = true;
        thread.join();
    }

    // Gives 0 until the player thread has run the first line of play.
    int getThreadId() const { return threadId.load(); }

private:
    void play()
    {
        // The kernel's thread id, the number that names this thread's directory under
        // /proc/<pid>/task, which is how Rows finds the player.
        threadId = static_cast<int> (syscall (SYS_gettid));
        juce::MidiBuffer midi;
        // A fixed seed gives the same noise on every run.
        juce::Random random (19);
        // Deadlines advance by whole blocks from this start, not from each wake-up, so time spent
        // in processBlock does not slow the pace; after a late block the deadline has already
        // passed and the next block runs at once.
        auto due = std::chrono::steady_clock::now();
        while (!stopping)
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (channel, i, noiseAmplitude * (2.0f * random.nextFloat() - 1.0f));
            // processBlock runs here, alongside the editor on the message thread.
            plugin.processBlock (buffer, midi);
            due += blockDuration;
            std::this_thread::sleep_until (due);
        }
    }

    juce::AudioPluginInstance& plugin;
    juce::AudioBuffer<float> buffer;
    const std::chrono::steady_clock::duration blockDuration;
    std::atomic<bool> stopping{false};
    std::atomic<int> threadId{0};
    std::thread thread;
};

struct PhaseTimes
{
    // The wall time actually measured, not the time asked for; Rows divides by it.
    double seconds = 0.0;
    ThreadTimes threads;
    double xServer = 0.0;
};

// The snapshots sit right around the pumping. With xServerPid at 0 or below, the X server's time
// stays 0.
PhaseTimes measurePhase (double seconds, int xServerPid)
{
    const auto ownPid = static_cast<int> (getpid());
    const auto threadsBefore = ThreadTimes::read (ownPid);
    const auto xServerBefore = xServerPid > 0 ? ThreadTimes::read (xServerPid).total() : 0.0;
    const auto start = std::chrono::steady_clock::now();

    // The editor's drawing and timers run here, on the calling thread.
    EditorWindow::pumpMessages (juce::roundToInt (seconds * 1000.0));

    PhaseTimes phase;
    phase.seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    phase.threads = ThreadTimes::read (ownPid).since (threadsBefore);
    phase.xServer = xServerPid > 0 ? ThreadTimes::read (xServerPid).total() - xServerBefore : 0.0;
    return phase;
}

// The rows of the table: the message thread, the player, every other thread by name, the X server.
struct Rows
{
    double message = 0.0, player = 0.0, xServer = 0.0;
    std::map<juce::String, double> others;

    Rows (const PhaseTimes& phase, int playerThread)
    {
        const auto ownPid = static_cast<int> (getpid());
        // Turns CPU seconds into percent of one core: 2 s of CPU in an 8 s phase gives 25.0.
        const auto perCore = 100.0 / phase.seconds;
        for (const auto& [id, nameAndSeconds] : phase.threads.byThread)
        {
            const auto share = perCore * nameAndSeconds.second;
            // The thread whose id equals the process id is the process's first thread, counted as
            // the message thread.
            if (id == ownPid)
                message += share;
            else if (id == playerThread)
                player += share;
            else
                others[nameAndSeconds.first] += share;
        }
        xServer = perCore * phase.xServer;
    }

    double otherTotal() const
    {
        double total = 0.0;
        for (const auto& entry : others)
            total += entry.second;
        return total;
    }

    // The player's share is left out, as the table's last row says.
    double editorTotal() const { return message + otherTotal() + xServer; }
};
} // namespace

int EditorLoad::findXServer (const juce::String& displayName)
{
    // Drops the screen number, so ":99.0" becomes ":99"; a name without a dot is kept whole, and a
    // name with a host before the colon gives 0.
    const auto display = displayName.upToLastOccurrenceOf (".", false, false);
    if (!display.startsWith (":"))
        return 0;
    for (const auto& entry :
         juce::RangedDirectoryIterator (juce::File ("/proc"), false, "*", juce::File::findDirectories))
    {
        const auto process = entry.getFile();
        if (!process.getFileName().containsOnly ("0123456789"))
            continue;
        // Files in /proc report no size, so they are read to their end rather than loaded by size.
        juce::MemoryBlock commandLine;
        juce::FileInputStream stream (process.getChildFile ("cmdline"));
        // Kernel threads have an empty command line, so they are skipped here along with
        // unreadable entries.
        if (!stream.openedOk() || stream.readIntoMemoryBlock (commandLine) == 0)
            continue;
        // The arguments are separated by NUL characters, which a juce::String would stop at.
        juce::StringArray arguments;
        const auto* bytes = static_cast<const char*> (commandLine.getData());
        // Each pass takes one argument up to its NUL and steps past that NUL; strnlen stops at the
        // block's end if the last argument has no NUL.
        for (size_t start = 0; start < commandLine.getSize();)
        {
            const auto length = strnlen (bytes + start, commandLine.getSize() - start);
            arguments.add (juce::String::fromUTF8 (bytes + start, static_cast<int> (length)));
            start += length + 1;
        }
        const auto program = arguments[0].fromLastOccurrenceOf ("/", false, false);
        // The display must be a whole argument, as in "Xvfb :99"; the first match in directory
        // order wins.
        if ((program == "Xvfb" || program == "Xorg" || program == "X") && arguments.contains (display))
            return process.getFileName().getIntValue();
    }
    return 0;
}

bool EditorLoad::run (HeadlessHost& host, std::ostream& out, juce::String& error) const
{
    auto& plugin = host.getPlugin();
    // A pid given explicitly is used without checking that it belongs to an X server.
    const auto xServer =
        xServerPid > 0 ? xServerPid : findXServer (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}));

    EditorWindow window (plugin, scale);
    if (!window.isOpen())
    {
        error = "the plug-in's editor could not be opened (no editor, no X display, or its window did not appear)";
        return false;
    }

    Player player (plugin, sampleRate, blockSize);
    EditorWindow::pumpMessages (juce::roundToInt (warmUpSeconds * 1000.0));
    const auto curvesOff = measurePhase (secondsPerPhase, xServer);

    // On this early return the player is destroyed before the window, since it was made later, and
    // its thread is joined first.
    if (!host.setParameter ("input_plot", 1.0f) || !host.setParameter ("output_plot", 1.0f))
    {
        error = "the plug-in has no \"input_plot\" or \"output_plot\" parameter";
        return false;
    }
    // A second warm-up keeps the switch to curves on out of the second measurement.
    EditorWindow::pumpMessages (juce::roundToInt (warmUpSeconds * 1000.0));
    const auto curvesOn = measurePhase (secondsPerPhase, xServer);

    // The screenshot comes after both measurements, so capturing costs neither of them anything;
    // an empty File skips it.
    if (screenshot != juce::File() && !EditorWindow::savePng (window.capture(), screenshot))
    {
        error = "cannot save the screenshot " + screenshot.getFullPathName();
        return false;
    }

    const Rows off (curvesOff, player.getThreadId()), on (curvesOn, player.getThreadId());

    out << "editor load: " << secondsPerPhase << " s each, noise at " << sampleRate << " Hz in blocks of " << blockSize
        << "; CPU time as % of one core\n"
        << std::fixed << std::setprecision (1);
    const auto row = [&out] (const juce::String& label, double curvesOffShare, double curvesOnShare)
    {
        out << std::left << std::setw (34) << label.toStdString() << std::right << std::setw (11) << curvesOffShare
            << std::setw (11) << curvesOnShare << std::setw (11) << curvesOnShare - curvesOffShare << "\n";
    };
    out << std::left << std::setw (34) << "" << std::right << std::setw (11) << "curves off" << std::setw (11)
        << "curves on" << std::setw (11) << "added"
        << "\n";
    row ("message thread", off.message, on.message);
    row ("other threads", off.otherTotal(), on.otherTotal());
    // Merges the thread names of both phases: a thread seen in only one phase shows 0 in the
    // other, and all of its share counts as added.
    std::map<juce::String, std::pair<double, double>> names;
    for (const auto& [name, share] : off.others)
        names[name].first = share;
    for (const auto& [name, share] : on.others)
        names[name].second = share;
    for (const auto& [name, shares] : names)
        row ("  " + name, shares.first, shares.second);
    row (xServer > 0 ? "X server (pid " + juce::String (xServer) + ")" : "X server (not found)", off.xServer,
         on.xServer);
    // The message thread, the other threads and the X server together.
    row ("editor (all of the above)", off.editorTotal(), on.editorTotal());
    row ("audio player (not counted above)", off.player, on.player);
    return true;
}

// qelb_host: renders audio through a VST3 bundle, headless, the way a DAW would.

#include "EditorLoad.h"
#include "EditorWindow.h"
#include "HeadlessHost.h"
#include "SignalLevels.h"
#include "Vst3Factory.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <iostream>
#include <map>

namespace
{
// Printed for --help or -h, or when no argument is given; it describes the options that
// parseOptions accepts.
constexpr const char* helpText = R"(usage: qelb_host --plugin BUNDLE.vst3 [options]

Renders audio through a VST3 plug-in and prints the input and output levels.

  --plugin PATH         the .vst3 bundle to load (required)
  --input FILE.wav      audio to render; without it a 5 s stereo sweep, 20 Hz to 20 kHz at -6 dBFS
  --output FILE.wav     where to write the rendered audio (32-bit float WAV)
  --set ID=VALUE        set the parameter with identifier ID (e.g. output, type-1, frequency_crossover-2)
                        to VALUE, a NORMALISED value from 0 to 1 as VST3 hosts transport it;
                        may be given more than once
  --load-state FILE     restore a state saved by --save-state before rendering (applied before --set)
  --save-state FILE     save the plug-in's state after rendering
  --sample-rate HZ      rate of the generated signal and of processing (default 48000; a WAV file's own rate wins)
  --block-size N        samples per processing block (default 512)
  --screenshot FILE.png after rendering, open the plug-in's editor in a window (needs an X display,
                        e.g. under xvfb-run) and save what the screen shows of it once it stops changing
  --click X,Y           before the screenshot, click the editor at X,Y (editor pixels, before --scale);
                        may repeat
  --scale S             with --screenshot or --measure-editor, give the editor the content scale S
                        (0.5 to 4, e.g. 1.5), as a VST3 host does on a display of that scale
  --measure-editor      instead of rendering, open the editor in a window (needs an X display), play
                        noise through the plug-in in real time on another thread and print the CPU
                        time of this process's threads and of the X server, as % of one core: first
                        with the spectrum curves off, then with "input_plot" and "output_plot" on
  --measure-seconds S   length of each of the two measured phases (default 8); with --screenshot, the
                        window is saved at the end, curves on
  --x-server PID        the X server to measure (default: the one serving DISPLAY)
  --info                print the plug-in's identity and its factory's classes
  --list                print every parameter: index, VST3 id, name, normalised value and text
  --help                this text
)";

// The command line: "--name value" or "--name=value"; --set may repeat, the rest keep their last value.
struct Options
{
    // The last value given for each value option, keyed by its full name with the leading dashes.
    std::map<juce::String, juce::String> values;
    juce::StringArray flags;
    // The --set values in command-line order, each still the unparsed text "ID=VALUE"; run checks
    // and applies them.
    juce::StringArray assignments;
    // The --click values in command-line order, each still the unparsed text "X,Y"; run checks
    // them before clicking.
    juce::StringArray clicks;

    // A flag counts once it is listed; a value option counts once given, even with an empty value.
    bool has (const juce::String& name) const { return flags.contains (name) || values.count (name) > 0; }
    juce::String get (const juce::String& name) const
    {
        const auto found = values.find (name);
        return found != values.end() ? found->second : juce::String();
    }
};

// Example: "--set=output=0.5" splits at its first '=' into the name --set and the value
// "output=0.5", and "--set output=0.5" takes the next argument as its value. "--list=1" is
// refused: the whole argument is not a flag, and its name "--list" is not a value option.
bool parseOptions (int argc, char* argv[], Options& options, juce::String& error)
{
    const juce::StringArray flagNames{"--help", "-h", "--info", "--list", "--measure-editor"};
    const juce::StringArray valueNames{"--plugin",     "--input",      "--output",          "--set",
                                       "--load-state", "--save-state", "--sample-rate",     "--block-size",
                                       "--screenshot", "--click",      "--measure-seconds", "--x-server",
                                       "--scale"};
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        auto name = argument.upToFirstOccurrenceOf ("=", false, false);
        if (flagNames.contains (argument))
        {
            options.flags.add (argument);
            continue;
        }
        if (!valueNames.contains (name))
        {
            error = "unknown option " + argument + " (see --help)";
            return false;
        }
        juce::String value;
        if (argument.contains ("="))
            value = argument.fromFirstOccurrenceOf ("=", false, false);
        else if (i + 1 < argc)
            value = argv[++i];
        else
        {
            error = name + " needs a value";
            return false;
        }
        if (name == "--set")
            options.assignments.add (value);
        else if (name == "--click")
            options.clicks.add (value);
        else
            options.values[name] = value;
    }
    return true;
}

// Prefixes the program's name and returns exit status 1, so that callers can write `return fail
// (...)`.
int fail (const juce::String& message)
{
    std::cerr << "qelb_host: " << message << std::endl;
    return 1;
}

juce::AudioBuffer<float> makeSweep (double sampleRate)
{
    const auto numSamples = static_cast<int> (5.0 * sampleRate);
    juce::AudioBuffer<float> buffer (2, numSamples);
    const double lowest = 20.0, highest = 20000.0, seconds = numSamples / sampleRate;
    // The sweep's frequency rises exponentially: at time t it is 20 Hz times e^(t/seconds · ln
    // 1000), so it reaches 20 kHz exactly at the end.
    const double rate = std::log (highest / lowest);
    for (int i = 0; i < numSamples; ++i)
    {
        const double t = i / sampleRate;
        // This phase is the integral of that frequency. Example: at 48000 Hz the buffer holds
        // 240000 samples, and halfway, at 2.5 s, the frequency is 20 · e^3.45, about 632 Hz.
        const double phase =
            2.0 * juce::MathConstants<double>::pi * lowest * seconds / rate * (std::exp (t / seconds * rate) - 1.0);
        // An amplitude of 0.5 is about -6 dBFS; both channels receive the same sample.
        const auto sample = static_cast<float> (0.5 * std::sin (phase));
        buffer.setSample (0, i, sample);
        buffer.setSample (1, i, sample);
    }
    return buffer;
}

bool readWav (const juce::File& file, juce::AudioBuffer<float>& buffer, double& sampleRate, juce::String& error)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr)
    {
        error = "cannot read audio from " + file.getFullPathName();
        return false;
    }
    // Longer files are refused because the buffer counts samples in an int; files with no channels
    // are refused because the stereo copy below needs at least one channel to read from.
    if (reader->lengthInSamples > std::numeric_limits<int>::max() || reader->numChannels == 0)
    {
        error = "unsupported audio file " + file.getFullPathName();
        return false;
    }
    const auto numSamples = static_cast<int> (reader->lengthInSamples);
    juce::AudioBuffer<float> fileBuffer (static_cast<int> (reader->numChannels), numSamples);
    reader->read (&fileBuffer, 0, numSamples, 0, true, true);
    // This overwrites the caller's rate, so run loads the plug-in and writes the output at the
    // file's rate.
    sampleRate = reader->sampleRate;

    // The plug-in runs in stereo: a mono file feeds both sides, extra channels are left out.
    buffer.setSize (2, numSamples);
    for (int channel = 0; channel < 2; ++channel)
        buffer.copyFrom (channel, 0, fileBuffer, juce::jmin (channel, fileBuffer.getNumChannels() - 1), 0, numSamples);
    return true;
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer, double sampleRate, juce::String& error)
{
    file.getParentDirectory().createDirectory();
    // JUCE's createOutputStream would otherwise write after an existing file's contents.
    file.deleteFile();
    std::unique_ptr<juce::OutputStream> stream (file.createOutputStream());
    if (stream == nullptr)
    {
        error = "cannot write " + file.getFullPathName();
        return false;
    }
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, static_cast<unsigned int> (buffer.getNumChannels()), 32, {}, 0));
    // When creation fails, the stream is still owned here and is deleted on return; ownership
    // passes to the writer only below, once it exists.
    if (writer == nullptr)
    {
        error = "cannot create a WAV writer for " + file.getFullPathName();
        return false;
    }
    stream.release(); // the writer owns the stream now
    if (!writer->writeFromAudioSampleBuffer (buffer, 0, buffer.getNumSamples()))
    {
        error = "writing " + file.getFullPathName() + " failed";
        return false;
    }
    // The writer, and the stream with it, are deleted on return, which closes the file.
    return true;
}

void printInfo (HeadlessHost& host, const juce::File& bundle)
{
    const auto& description = host.getDescription();
    std::cout << "name:     " << description.name << "\n"
              << "vendor:   " << description.manufacturerName << "\n"
              << "category: " << description.category << "\n"
              << "version:  " << description.version << "\n";
    juce::String error;
    // When the factory cannot be read, its error is printed in place of the factory and class
    // lines.
    if (const auto factory = Vst3Factory::read (bundle, error))
    {
        std::cout << "factory:  " << factory->vendor << ", " << factory->url << ", " << factory->email << ", flags "
                  << factory->flags << "\n";
        for (const auto& entry : factory->classes)
            std::cout << "class:    " << Vst3Factory::toHex (entry.classId) << " " << entry.category << " \""
                      << entry.name << "\" " << entry.subCategories << " " << entry.version << " " << entry.sdkVersion
                      << "\n";
    }
    else
    {
        std::cout << "factory:  " << error << "\n";
    }
}

void printParameters (juce::AudioPluginInstance& plugin)
{
    const auto& parameters = plugin.getParameters();
    for (int i = 0; i < parameters.size(); ++i)
    {
        auto* parameter = parameters[i];
        juce::String id;
        // Parameters without a VST3 ID print an empty ID column.
        if (auto* withId = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameter))
            id = withId->getParameterID();
        // Tab-separated columns: index, VST3 ID, name (at most 100 characters), normalised value
        // and the plug-in's own text for that value.
        std::cout << i << "\t" << id << "\t" << parameter->getName (100) << "\t" << parameter->getValue() << "\t"
                  << parameter->getCurrentValueAsText() << "\n";
    }
}

// Steps run in a fixed order: parse the options; check the rate, block size and scale; read or
// generate the audio; load the plug-in at that audio's rate; then info, state restore, --set and
// --list. After that it either measures the editor and returns, or renders, prints levels, writes
// the output, takes the screenshot and saves the state. Any failure returns 1 through fail;
// success returns 0.
int run (int argc, char* argv[])
{
    Options arguments;
    juce::String error;
    if (!parseOptions (argc, argv, arguments, error))
        return fail (error);
    // Parsing runs first, so an unknown option is reported even when --help is given; argc below 2
    // means no arguments at all.
    if (arguments.has ("--help") || arguments.has ("-h") || argc < 2)
    {
        std::cout << helpText;
        return 0;
    }

    const auto bundlePath = arguments.get ("--plugin");
    if (bundlePath.isEmpty())
        return fail ("--plugin BUNDLE is required (see --help)");
    // getChildFile resolves a relative path against the working directory and keeps an absolute
    // one as given.
    const auto bundle = juce::File::getCurrentWorkingDirectory().getChildFile (bundlePath);

    auto sampleRate = 48000.0;
    if (arguments.has ("--sample-rate"))
        sampleRate = arguments.get ("--sample-rate").getDoubleValue();
    const auto blockSize = arguments.has ("--block-size") ? arguments.get ("--block-size").getIntValue() : 512;
    // Text that is not a number reads as 0 and fails these ranges: "--sample-rate abc" gives 0 Hz,
    // and "--block-size 0" is refused too.
    if (!(sampleRate >= 8000.0 && sampleRate <= 768000.0) || blockSize < 1 || blockSize > 65536)
        return fail ("the sample rate must lie between 8000 and 768000 Hz and the block size between 1 and 65536");

    const auto scaleText = arguments.get ("--scale").trim();
    const auto scale = arguments.has ("--scale") ? scaleText.getFloatValue() : 1.0f;
    // Only digits and a dot are allowed, so "1.5" passes while "-1" and "2e0" fail. An empty value
    // passes that test but reads as 0 and fails the range.
    if (arguments.has ("--scale") && (!scaleText.containsOnly ("0123456789.") || !(scale >= 0.5f && scale <= 4.0f)))
        return fail ("--scale " + scaleText + ": expected a number from 0.5 to 4");

    juce::AudioBuffer<float> audio;
    const auto inputPath = arguments.get ("--input");
    if (inputPath.isNotEmpty())
    {
        // From here on the file's rate, not the --sample-rate value, is used for loading,
        // processing and writing.
        if (!readWav (juce::File::getCurrentWorkingDirectory().getChildFile (inputPath), audio, sampleRate, error))
            return fail (error);
    }
    else
    {
        audio = makeSweep (sampleRate);
    }

    HeadlessHost host;
    // The plug-in is loaded only after the audio exists, so that it is prepared at the rate the
    // audio actually has.
    if (!host.load (bundle, sampleRate, blockSize, error))
        return fail (error);
    auto& plugin = host.getPlugin();

    if (arguments.has ("--info"))
        printInfo (host, bundle);

    // State is restored before the --set assignments are applied, so a --set value overrides the
    // same parameter from the state file.
    const auto loadPath = arguments.get ("--load-state");
    if (loadPath.isNotEmpty())
    {
        juce::MemoryBlock state;
        if (!juce::File::getCurrentWorkingDirectory().getChildFile (loadPath).loadFileAsData (state))
            return fail ("cannot read the state file " + loadPath);
        host.restoreState (state);
    }

    // Assignments are applied in command-line order, so of two --set options for the same ID the
    // later one stands.
    for (const auto& assignment : arguments.assignments)
    {
        const auto id = assignment.upToFirstOccurrenceOf ("=", false, false);
        const auto valueText = assignment.fromFirstOccurrenceOf ("=", false, false).trim();
        const auto value = valueText.getFloatValue();
        // Example: "type-1=1e-1" passes and sets 0.1. A missing "=", text such as "half", or a
        // value such as 1.5 is refused before the plug-in is touched.
        if (!assignment.contains ("=") || !valueText.containsOnly ("0123456789.eE+-") || value < 0.0f || value > 1.0f)
            return fail ("--set " + assignment + ": the value must be a normalised number from 0 to 1");
        // The value is finite and in range by now, so a failure here can only mean an unknown ID.
        if (!host.setParameter (id, value))
            return fail ("--set " + assignment + ": the plug-in has no parameter with identifier \"" + id + "\"");
    }

    // Listed after the state restore and the --set assignments, so the values shown are the ones
    // they left.
    if (arguments.has ("--list"))
        printParameters (plugin);

    // This path hands the loaded, configured plug-in to EditorLoad and returns its result; no
    // rendering, --output, --click or --save-state happens on it.
    if (arguments.has ("--measure-editor"))
    {
        EditorLoad load;
        load.sampleRate = sampleRate;
        load.blockSize = blockSize;
        if (arguments.has ("--measure-seconds"))
            load.secondsPerPhase = arguments.get ("--measure-seconds").getDoubleValue();
        if (!(load.secondsPerPhase >= 1.0 && load.secondsPerPhase <= 3600.0))
            return fail ("--measure-seconds must lie between 1 and 3600");
        // An absent --x-server gives 0 here.
        load.xServerPid = arguments.get ("--x-server").getIntValue();
        load.scale = scale;
        if (arguments.has ("--screenshot"))
            load.screenshot = juce::File::getCurrentWorkingDirectory().getChildFile (arguments.get ("--screenshot"));
        return load.run (host, std::cout, error) ? 0 : fail (error);
    }

    // Input levels must be taken before process, because the audio is overwritten in place; only
    // the process call is timed.
    const auto inputLevels = SignalLevels::measure (audio);
    const auto startTime = juce::Time::getMillisecondCounterHiRes();
    host.process (audio);
    const auto elapsedSeconds = (juce::Time::getMillisecondCounterHiRes() - startTime) / 1000.0;
    const auto outputLevels = SignalLevels::measure (audio);
    const auto audioSeconds = audio.getNumSamples() / sampleRate;

    // The jmax guards against dividing by zero. Example: a 5 s sweep processed in 50 ms prints
    // 100.0 x real time.
    std::cout << "plug-in: " << plugin.getName() << " (" << bundle.getFullPathName() << ")\n"
              << "input:   " << inputLevels.describe() << ", " << audio.getNumSamples() << " samples at " << sampleRate
              << " Hz\n"
              << "output:  " << outputLevels.describe() << "\n"
              << "speed:   " << juce::String (audioSeconds / juce::jmax (elapsedSeconds, 1.0e-9), 1) << " x real time ("
              << juce::String (elapsedSeconds * 1000.0, 1) << " ms for " << juce::String (audioSeconds, 2) << " s)\n";

    const auto outputPath = arguments.get ("--output");
    if (outputPath.isNotEmpty())
    {
        const auto outputFile = juce::File::getCurrentWorkingDirectory().getChildFile (outputPath);
        if (!writeWav (outputFile, audio, sampleRate, error))
            return fail (error);
        std::cout << "written: " << outputFile.getFullPathName() << "\n";
    }

    const auto screenshotPath = arguments.get ("--screenshot");
    if (screenshotPath.isNotEmpty())
    {
        // The editor opens after rendering and the --set assignments, so it shows the state they
        // left. The window closes at the end of this block, before the state is saved.
        EditorWindow window (plugin, scale);
        if (!window.isOpen())
            return fail ("the plug-in's editor could not be opened (no editor, no X display, or its window did not "
                         "appear)");
        // Clicks go out in command-line order, and the first click that fails to parse or to
        // arrive ends the run.
        for (const auto& click : arguments.clicks)
        {
            const auto x = click.upToFirstOccurrenceOf (",", false, false).trim();
            const auto y = click.fromFirstOccurrenceOf (",", false, false).trim();
            // The isEmpty checks are needed because containsOnly holds for empty text, as in "5,".
            // "10,-5" fails on the '-'.
            if (!click.contains (",") || !x.containsOnly ("0123456789") || !y.containsOnly ("0123456789") ||
                x.isEmpty() || y.isEmpty())
                return fail ("--click " + click + ": expected two whole numbers X,Y");
            // Clicks are given in unscaled editor pixels. Example: "100,40" with --scale 1.5
            // becomes (150, 60) in the scaled window.
            const auto position = (juce::Point<int> (x.getIntValue(), y.getIntValue()).toFloat() * scale).roundToInt();
            if (const auto clicked = window.click (position); clicked.failed())
                return fail ("--click " + click + ": " + clicked.getErrorMessage());
        }
        // What the clicks changed is on screen once the picture stops changing.
        juce::Image picture;
        // On a timeout the picture holds the last capture, and it is still saved after the
        // warning.
        if (!window.captureWhen (EditorWindow::isDrawn, picture))
            std::cerr << "warning: the editor's picture did not settle; saving its last state\n";
        const auto screenshotFile = juce::File::getCurrentWorkingDirectory().getChildFile (screenshotPath);
        if (!EditorWindow::savePng (picture, screenshotFile))
            return fail ("cannot save the screenshot " + screenshotFile.getFullPathName());
        std::cout << "screenshot: " << screenshotFile.getFullPathName() << "\n";
    }

    // The state is saved last, so it holds what the --set assignments, the rendering and any
    // clicks in the editor left.
    const auto savePath = arguments.get ("--save-state");
    if (savePath.isNotEmpty())
    {
        const auto state = host.saveState();
        if (!juce::File::getCurrentWorkingDirectory().getChildFile (savePath).replaceWithData (state.getData(),
                                                                                               state.getSize()))
            return fail ("cannot write the state file " + savePath);
    }
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Sets up JUCE's GUI support and message manager for the whole run; the editor window and the
    // message loop need them.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;
    return run (argc, argv);
}

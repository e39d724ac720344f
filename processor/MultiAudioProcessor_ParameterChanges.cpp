#include "MultiAudioProcessor.h"
#include "ParameterIds.h"

#include <algorithm>
#include <cmath>

namespace
{
const juce::String numCrossoversId{"numCrossovers"};
const BandSettings defaultBand;

bool isOn (float value)
{
    return value >= 0.5f;
}

// A host or a damaged state can hand over NaN, which no range limits.
float finiteOr (float value, float fallback)
{
    return std::isnan (value) ? fallback : value;
}

int choiceIndex (float value, int highest, int fallback)
{
    return std::isnan (value) ? fallback : static_cast<int> (juce::jlimit (0.0f, static_cast<float> (highest), value));
}

constexpr int highestTypeChoice = 10;
constexpr int highestOversamplingChoice = 3;
} // namespace

void MultiAudioProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    if (parameterID == ParameterIds::inputPlot || parameterID == ParameterIds::outputPlot)
    {
        // Host automation arrives on the audio thread, which must not start a thread or wait
        // up to a second for one to stop: that is left to the message thread.
        if (isMessageThread())
            updateAnalyserThreads();
        else
            analyserThreadsNeedUpdate = true;
        return;
    }

    const juce::ScopedTryLock lock (settingsLock);
    if (!lock.isLocked())
    {
        settingsNeedUpdate = true;
        return;
    }
    applyParameterChange (parameterID, newValue);
    recordsChanged();
}

void MultiAudioProcessor::MessageThreadWork::timerCallback()
{
    owner.messageThread = juce::Thread::getCurrentThreadId();
    if (owner.analyserThreadsNeedUpdate.exchange (false))
        owner.updateAnalyserThreads();
    if (owner.settingsNeedUpdate.exchange (false))
    {
        const juce::ScopedLock lock (owner.settingsLock);
        owner.updateSettingsFromParameters();
        owner.recordsChanged();
    }
    if (owner.recordsNeedCopying.exchange (false))
    {
        // Another thread may hold the lock across its write-back's host notifications; the copy
        // can wait for the next poll.
        const juce::ScopedTryLock lock (owner.settingsLock);
        if (lock.isLocked())
            owner.copyRecordsForMessageThread();
        else
            owner.recordsNeedCopying = true;
    }
}

bool MultiAudioProcessor::isMessageThread() const
{
    return juce::Thread::getCurrentThreadId() == messageThread.load();
}

void MultiAudioProcessor::recordsChanged()
{
    if (isMessageThread())
        copyRecordsForMessageThread();
    else
        recordsNeedCopying = true;
}

void MultiAudioProcessor::copyRecordsForMessageThread()
{
    const auto previousCount = messageThreadRecords.crossoverCount;
    std::copy (bands.begin(), bands.end(), messageThreadRecords.bands.begin());
    std::copy (crossovers.begin(), crossovers.end(), messageThreadRecords.crossovers.begin());
    messageThreadRecords.crossoverCount = crossoverCount;
    if (crossoverCount != previousCount)
        crossoverCountBroadcaster.sendChangeMessage();
}

void MultiAudioProcessor::updateAnalyserThreads()
{
    const auto follow = [] (Analyser<float>& analyser, const std::atomic<float>* plotValue)
    {
        if (plotValue != nullptr && isOn (plotValue->load()))
            analyser.startAnalysis();
        else
            analyser.stopAnalysis();
    };
    follow (inputAnalyser, inputPlotValue);
    follow (outputAnalyser, outputPlotValue);
}

void MultiAudioProcessor::updateSettingsFromParameters()
{
    for (auto* parameter : getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            if (auto* value = parameters.getRawParameterValue (ranged->getParameterID()))
                applyParameterChange (ranged->getParameterID(), value->load());
}

void MultiAudioProcessor::applyParameterChange (const juce::String& parameterID, float newValue)
{
    if (parameterID == numCrossoversId)
    {
        changeNumberOfCrossovers (newValue);
        return;
    }

    if (parameterID.startsWith (ParameterIds::frequencyCrossover))
    {
        const auto index = static_cast<size_t> (crossoverIndexFromId (parameterID));
        if (index >= crossovers.size() || std::isnan (newValue))
            return;
        // Stored also while the crossover is inactive, so raising the count (as a restored
        // state does after its frequencies) brings back the frequency that was set.
        crossovers[index].frequency = newValue;
        if (index < crossoverCount)
            updateCrossoverFilters();
        return;
    }

    const auto band = static_cast<size_t> (bandIndexFromId (parameterID));
    if (band < bands.size())
    {
        applyBandParameterChange (band, parameterID, newValue);
        return;
    }

    if (parameterID == ParameterIds::outputMix)
        engine.setOutputMixPercent (finiteOr (newValue, 100.0f));
    // "output" and "bypass" are read by processBlock itself.
}

void MultiAudioProcessor::applyBandParameterChange (size_t band, const juce::String& parameterID, float newValue)
{
    auto& record = bands[band];

    if (parameterID.startsWith (ParameterIds::type))
    {
        record.type = choiceIndex (newValue, highestTypeChoice, defaultBand.type);
        engine.setBandType (band, record.type);
    }
    else if (parameterID.startsWith (ParameterIds::mix))
    {
        record.mix = finiteOr (newValue, defaultBand.mix);
        engine.setBandMixPercent (band, record.mix);
    }
    else if (parameterID.startsWith (ParameterIds::compgain))
    {
        record.compgain = finiteOr (newValue, defaultBand.compgain);
        engine.setBandCompensationGain (band, record.compgain);
    }
    else if (parameterID.startsWith (ParameterIds::gain))
    {
        record.gain = finiteOr (newValue, defaultBand.gain);
        engine.setBandDriveGain (band, record.gain);
    }
    else if (parameterID.startsWith (ParameterIds::active))
    {
        record.active = isOn (finiteOr (newValue, defaultBand.active ? 1.0f : 0.0f));
        engine.setBandActive (band, record.active);
    }
    else if (parameterID.startsWith (ParameterIds::realActive))
    {
        record.real_active = isOn (finiteOr (newValue, defaultBand.real_active ? 1.0f : 0.0f));
        engine.setBandRealActive (band, record.real_active);
    }
    else if (parameterID.startsWith (ParameterIds::solo))
    {
        record.solo = isOn (newValue);
        engine.setBandSolo (band, record.solo);
    }
    else if (parameterID.startsWith (ParameterIds::frequencyHighpass))
    {
        record.highpass = finiteOr (newValue, defaultBand.highpass);
        engine.setBandHighPass (band, record.highpass);
    }
    else if (parameterID.startsWith (ParameterIds::frequencyLowpass))
    {
        record.lowpass = finiteOr (newValue, defaultBand.lowpass);
        engine.setBandLowPass (band, record.lowpass);
    }
    else if (parameterID.startsWith (ParameterIds::oversampling))
    {
        record.oversampling = choiceIndex (newValue, highestOversamplingChoice, defaultBand.oversampling);
        engine.setBandOversampling (band, record.oversampling);
    }
}

void MultiAudioProcessor::changeNumberOfCrossovers (float newValue)
{
    // NaN names no count; the crossovers stay as they are, as prepareToPlay keeps them.
    if (std::isnan (newValue) || static_cast<float> (crossoverCount) == newValue)
        return;

    // The parameter reaches 6, the records hold five crossovers.
    const auto count = static_cast<size_t> (juce::jlimit (0.0f, static_cast<float> (crossovers.size()), newValue));
    if (static_cast<float> (crossoverCount) > newValue)
    {
        for (size_t k = count; k < crossovers.size(); ++k)
        {
            crossovers[k].active = false;
            bands[k + 1].enabled = false;
        }
    }
    else
    {
        for (size_t k = crossoverCount; k < count; ++k)
        {
            crossovers[k].active = true;
            bands[k + 1].enabled = true;
        }
    }

    crossoverCount = count;
    updateCrossoverFilters();
    syncParametersFromSettings();
    engine.setCrossoverCount (static_cast<int> (crossoverCount));
}

void MultiAudioProcessor::addOrRemoveCrossover (int index, bool add, float position)
{
    // Only the editor asks, on the message thread, which the host may have taken over since the
    // last poll (JUCE's VST3 wrapper on Linux runs a message thread of its own until the editor is
    // attached). Noting it here copies the records at once, so the count the editor reads back and
    // hands to the host is the new one.
    messageThread = juce::Thread::getCurrentThreadId();
    const juce::ScopedLock lock (settingsLock);

    // The editor's requests are queued and may describe crossovers that have changed since.
    const auto slot = static_cast<size_t> (index);
    if (index < 0 || (add && (crossoverCount >= crossovers.size() || slot > crossoverCount || std::isnan (position))) ||
        (!add && slot >= crossoverCount))
        return;

    const auto lastCrossover = crossovers.size() - 1;
    if (add)
    {
        ++crossoverCount;
        auto& added = crossovers[lastCrossover];
        added.active = true;
        if (auto* parameter = parameters.getParameter (frequencyCrossoverId (lastCrossover)))
        {
            const auto& range = parameter->getNormalisableRange();
            added.frequency = range.snapToLegalValue (range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, position)));
        }
        bands.back().enabled = true;
        std::rotate (crossovers.begin() + index, crossovers.end() - 1, crossovers.end());
        std::rotate (bands.begin() + index + 1, bands.end() - 1, bands.end());
    }
    else
    {
        --crossoverCount;
        crossovers[slot].active = false;
        bands[slot + 1].enabled = false;
        std::rotate (crossovers.begin() + index, crossovers.begin() + index + 1, crossovers.end());
        std::rotate (bands.begin() + index + 1, bands.begin() + index + 2, bands.end());
    }

    updateCrossoverFilters();
    syncParametersFromSettings();
    engine.setCrossoverCount (static_cast<int> (crossoverCount));
    recordsChanged();
}

void MultiAudioProcessor::syncParametersFromSettings()
{
    const juce::ScopedLock lock (settingsLock);

    const auto write = [] (juce::RangedAudioParameter* parameter, float plainValue)
    {
        if (parameter != nullptr)
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    };
    const auto flag = [] (bool on) { return on ? 1.0f : 0.0f; };

    for (size_t j = 0; j < crossovers.size(); ++j)
        write (crossoverParameters[j], crossovers[j].frequency);

    for (size_t i = 0; i < bands.size(); ++i)
    {
        // Each write can call back into parameterChanged and change the record.
        const auto record = bands[i];
        const auto& parameter = bandParameters[i];
        write (parameter.active, flag (record.active));
        write (parameter.realActive, flag (record.real_active));
        write (parameter.solo, flag (record.solo));
        write (parameter.type, static_cast<float> (record.type));
        write (parameter.oversampling, static_cast<float> (record.oversampling));
        write (parameter.mix, record.mix);
        write (parameter.compgain, record.compgain);
        write (parameter.gain, record.gain);
        write (parameter.lowpass, record.lowpass);
        write (parameter.highpass, record.highpass);
    }
}

/*
 * Checks a saved state's bytes before anything parses them, and reshapes a restored tree so it
 * fits the processor's parameters. StreamWalker moves one cursor forward through the bytes in the
 * order the stream holds a tree: the type name, the properties as name and var, then the children.
 * It recurses into children and array vars, tests every count against the bytes still left, and
 * stops past maximumDepth. normaliseForParameters rebuilds the parameter children from the
 * processor's ranged parameters, sorted by identifier. copyForSaving fills in, from the live
 * parameters, any value the state copy lacks.
 */
#include "SavedState.h"

namespace
{
// Type markers of JUCE's var stream format.
enum VarMarker : juce::uint8
{
    // walkVar switches on these numbers to decide how many payload bytes a var may have, so they
    // must match the stream format exactly.
    markerInt = 1,
    markerBoolTrue = 2,
    markerBoolFalse = 3,
    markerDouble = 4,
    markerString = 5,
    markerInt64 = 6,
    markerArray = 7,
    markerBinary = 8,
    markerUndefined = 9
};

// Deeper nesting than any state of ours; bounds the recursion on hostile input.
constexpr int maximumDepth = 32;

// A walker serves one walk. Every read checks remaining() first, so the cursor never passes end,
// and a failed read leaves it wherever it stopped.
class StreamWalker
{
public:
    StreamWalker (const void* data, size_t size) : bytes (static_cast<const juce::uint8*> (data)), end (size) {}

    // Depth counts tree levels from 0 at the root, so nesting more than 32 levels below it fails.
    // A non-empty name with its terminator takes at least two bytes, and a child takes at least
    // four: a name and two counts. For example, with 10 bytes left a property count of 6 is
    // refused, since 6 > 10 / 2.
    bool walkTree (int depth)
    {
        if (depth > maximumDepth || !skipString (true))
            return false;

        int numProperties = 0;
        if (!readCount (numProperties, 2))
            return false;
        for (int i = 0; i < numProperties; ++i)
            if (!skipString (true) || !walkVar (depth))
                return false;

        int numChildren = 0;
        if (!readCount (numChildren, 4))
            return false;
        for (int i = 0; i < numChildren; ++i)
            if (!walkTree (depth + 1))
                return false;
        return true;
    }

private:
    size_t remaining() const { return end - position; }

    bool skip (size_t count)
    {
        if (count > remaining())
            return false;
        position += count;
        return true;
    }

    // memchr looks only at the bytes left. A string that runs unterminated to the end, or a read
    // with no bytes left, fails instead of reading past end. The terminator is consumed along with
    // the string.
    bool skipString (bool mustBeNonEmpty)
    {
        const auto* start = bytes + position;
        const auto* terminator = static_cast<const juce::uint8*> (std::memchr (start, 0, remaining()));
        if (terminator == nullptr || (mustBeNonEmpty && terminator == start))
            return false;
        position += static_cast<size_t> (terminator - start) + 1;
        return true;
    }

    // The first byte holds the number of value bytes in its low seven bits and the sign in its top
    // bit, and the value bytes follow least significant first. For example, 0x82 0x10 0x01 gives
    // two bytes, magnitude 0x0110 = 272, sign set, so -272. A magnitude above the int maximum
    // fails, so the negation cannot overflow.
    bool readCompressedInt (int& value)
    {
        if (remaining() < 1)
            return false;
        const auto sizeByte = bytes[position++];
        const size_t numBytes = sizeByte & 0x7f;
        if (numBytes > 4 || numBytes > remaining())
            return false;
        juce::uint32 magnitude = 0;
        for (size_t i = 0; i < numBytes; ++i)
            magnitude |= static_cast<juce::uint32> (bytes[position + i]) << (8 * i);
        position += numBytes;
        if (magnitude > static_cast<juce::uint32> (std::numeric_limits<int>::max()))
            return false;
        value = (sizeByte & 0x80) != 0 ? -static_cast<int> (magnitude) : static_cast<int> (magnitude);
        return true;
    }

    // A count of items that each take at least minimumItemSize bytes of what is left.
    bool readCount (int& count, size_t minimumItemSize)
    {
        // Dividing what is left, instead of multiplying the count, keeps this test free of
        // overflow; negative counts fail.
        return readCompressedInt (count) && count >= 0 && static_cast<size_t> (count) <= remaining() / minimumItemSize;
    }

    // A var is stored as a compressed byte count that includes the marker byte, then the marker,
    // then the payload. A count of zero is an empty var with nothing after it. Fixed-size types
    // must declare exactly their payload size, while strings, binary data and unknown markers are
    // skipped whole without looking inside.
    bool walkVar (int depth)
    {
        int numBytes = 0;
        if (!readCompressedInt (numBytes) || numBytes < 0)
            return false;
        if (numBytes == 0)
            return true;
        if (remaining() < 1)
            return false;

        const auto payloadSize = static_cast<size_t> (numBytes - 1);
        switch (bytes[position++])
        {
        case markerInt:
            return payloadSize == 4 && skip (4);
        case markerInt64:
        case markerDouble:
            return payloadSize == 8 && skip (8);
        case markerBoolTrue:
        case markerBoolFalse:
        case markerUndefined:
            return payloadSize == 0;
        case markerArray:
        {
            // Checking the payload against what is left keeps arrayEnd within the data. The items
            // must then end exactly on arrayEnd, so an item count that disagrees with the declared
            // size fails.
            if (depth > maximumDepth || payloadSize > remaining())
                return false;
            const auto arrayEnd = position + payloadSize;
            int numItems = 0;
            if (!readCount (numItems, 1))
                return false;
            for (int i = 0; i < numItems; ++i)
                if (!walkVar (depth + 1))
                    return false;
            return position == arrayEnd;
        }
        case markerString:
        case markerBinary:
        default:
            return skip (payloadSize);
        }
    }

    const juce::uint8* bytes;
    size_t end;
    size_t position = 0;
};

struct ParameterEntry
{
    juce::String identifier;
    float defaultValue;
    juce::Range<float> range;
};

// Only ranged parameters are listed. Each default is in real units, converted from the normalised
// default.
std::vector<ParameterEntry> parametersInIdentifierOrder (const juce::AudioProcessor& processor)
{
    std::vector<ParameterEntry> entries;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
        {
            const auto& range = ranged->getNormalisableRange();
            entries.push_back ({ranged->getParameterID(),
                                ranged->convertFrom0to1 (ranged->getDefaultValue()),
                                {range.start, range.end}});
        }

    // The parameter tree keeps its identifiers in this order; ours are plain ASCII.
    std::sort (entries.begin(), entries.end(),
               [] (const auto& a, const auto& b) { return a.identifier.compare (b.identifier) < 0; });
    return entries;
}

// Numbers, bools and strings go through var's double conversion. Any other kind of var, and NaN or
// infinity, yield nothing, so the caller keeps its default.
std::optional<double> finiteNumber (const juce::var& value)
{
    if (!(value.isInt() || value.isInt64() || value.isDouble() || value.isBool() || value.isString()))
        return std::nullopt;
    const auto number = static_cast<double> (value);
    if (!std::isfinite (number))
        return std::nullopt;
    return number;
}
} // namespace

namespace SavedState
{
bool isWellFormedValueTree (const void* data, size_t sizeInBytes)
{
    if (data == nullptr || sizeInBytes == 0)
        return false;
    return StreamWalker (data, sizeInBytes).walkTree (0);
}

juce::ValueTree normaliseForParameters (const juce::ValueTree& incoming, const juce::AudioProcessor& processor)
{
    static const juce::Identifier parameterType ("PARAM"), idProperty ("id"), valueProperty ("value");

    const auto entries = parametersInIdentifierOrder (processor);
    juce::ValueTree result ("QELB-MULTI");
    result.copyPropertiesFrom (incoming, nullptr);

    for (const auto& entry : entries)
    {
        juce::ValueTree child (parameterType);
        child.setProperty (idProperty, entry.identifier, nullptr);
        double value = entry.defaultValue;
        // When several "PARAM" children share an identifier, the first one wins.
        for (const auto& saved : incoming)
            if (saved.hasType (parameterType) && saved[idProperty].toString() == entry.identifier)
            {
                value = finiteNumber (saved[valueProperty]).value_or (value);
                break;
            }
        child.setProperty (valueProperty,
                           entry.range.clipValue (static_cast<float> (juce::jlimit (-1.0e30, 1.0e30, value))), nullptr);
        result.appendChild (child, nullptr);
    }

    // Any child carrying a parameter's identifier would take that parameter over, so only
    // children that name no parameter are kept.
    for (const auto& saved : incoming)
    {
        const auto identifier = saved[idProperty].toString();
        const bool namesParameter =
            std::any_of (entries.begin(), entries.end(),
                         [&identifier] (const auto& entry) { return entry.identifier == identifier; });
        // Kept children are deep copies, appended after all parameter children in their incoming
        // order. Any child whose id matches a parameter is dropped, whether it is a "PARAM" child
        // or not, and duplicates included.
        if (!namesParameter)
            result.appendChild (saved.createCopy(), nullptr);
    }
    return result;
}

juce::ValueTree copyForSaving (juce::AudioProcessorValueTreeState& parameters)
{
    static const juce::Identifier idProperty ("id"), valueProperty ("value");

    // copyState hands back a copy, so the values added below leave the live tree as it is; the
    // loop's handles refer to the copy's children.
    auto state = parameters.copyState();
    for (auto child : state)
        if (!child.hasProperty (valueProperty))
            if (auto* value = parameters.getRawParameterValue (child[idProperty].toString()))
                child.setProperty (valueProperty, value->load(), nullptr);
    return state;
}
} // namespace SavedState

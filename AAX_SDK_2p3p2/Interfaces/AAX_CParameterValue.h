/*
 * Holds a parameter's identifier and one value in real units; AAX_CParameter keeps one and hands
 * out clones. The identifier is copied into a fixed buffer on construction and on copy, so the
 * object never keeps the caller's text.
 */
#pragma once

#include "AAX_Assert.h"
#include "AAX_IParameterValue.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

// Size of an identifier buffer including its terminating NUL: an identifier holds at most 31 characters.
inline constexpr size_t eParemeterDefaultMaxIdentifierSize = 32;

// A parameter's identifier with one value in real units. A longer identifier is reported and cut to 31
// characters; a null one is stored as the empty text.
template <typename T> class AAX_CParameterValue : public AAX_IParameterValue
{
public:
    AAX_CParameterValue (AAX_CParamID identifier, T value) : mValue (value) { StoreIdentifier (identifier); }

    AAX_CParameterValue (const AAX_CParameterValue& other) : AAX_IParameterValue(), mValue (other.mValue)
    {
        // StoreIdentifier terminates the copy again; the source already holds at most 31
        // characters, so nothing is cut here.
        StoreIdentifier (other.mIdentifier);
    }

    AAX_CParameterValue& operator= (const AAX_CParameterValue&) = delete;

    // The caller owns the returned copy.
    AAX_CParameterValue* Clone() const override { return new AAX_CParameterValue (*this); }
    AAX_CParamID Identifier() const override { return mIdentifier; }

    bool GetValueAsBool (bool* outValue) const override { return GetValueAs (outValue); }
    bool GetValueAsInt32 (int32_t* outValue) const override { return GetValueAs (outValue); }
    bool GetValueAsFloat (float* outValue) const override { return GetValueAs (outValue); }
    bool GetValueAsDouble (double* outValue) const override { return GetValueAs (outValue); }
    // Always false: the value is never turned into text here.
    bool GetValueAsString (AAX_IString*) const override { return false; }

    T Get() const { return mValue; }
    void Set (T value) { mValue = value; }

private:
    void StoreIdentifier (AAX_CParamID identifier)
    {
        const char* source = identifier != nullptr ? identifier : "";
        const size_t len = std::strlen (source);
        AAX_ASSERT (len < eParemeterDefaultMaxIdentifierSize);
        // Example: a 40-character identifier trips the assert, keeps its first 31 characters and
        // gets the NUL at index 31.
        const size_t kept = len < eParemeterDefaultMaxIdentifierSize ? len : eParemeterDefaultMaxIdentifierSize - 1;
        std::memcpy (mIdentifier, source, kept);
        mIdentifier[kept] = '\0';
    }

    template <typename Requested> bool GetValueAs (Requested* outValue) const
    {
        // Only an exact type match succeeds, with no conversion: an AAX_CParameterValue<float>
        // asked for a double answers false.
        if constexpr (std::is_same_v<Requested, T>)
        {
            if (outValue == nullptr)
                return false;

            *outValue = mValue;
            return true;
        }
        else
        {
            return false;
        }
    }

    char mIdentifier[eParemeterDefaultMaxIdentifierSize];
    T mValue;
};

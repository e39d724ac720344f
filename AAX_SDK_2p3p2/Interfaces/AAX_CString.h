#pragma once

#include "AAX_IString.h"

#include <string>

// The library's own text: an owned, growable run of bytes, always NUL-terminated; no encoding is interpreted.
class AAX_CString : public AAX_IString
{
public:
    AAX_CString() = default;
    AAX_CString (const char* text);
    AAX_CString (const AAX_IString& other);
    AAX_CString (const AAX_CString& other) = default;
    AAX_CString& operator= (const AAX_CString& other);
    ~AAX_CString() override = default;

    uint32_t Length() const override;
    uint32_t MaxLength() const override;
    const char* Get() const override;
    void Set (const char* text) override;
    AAX_IString& AssignText (const char* text) override;
    AAX_IString& Assign (const AAX_IString& other) override;

    void Clear();
    // Removes count bytes from position; a position beyond the end throws std::out_of_range.
    void Erase (uint32_t position, uint32_t count);
    // Appends the number in fixed-point notation with three decimals, whatever the locale.
    void AppendNumber (double number);
    // Reads a decimal number from the start of the text; on failure stores 0.0 and answers false.
    bool ToDouble (double* outNumber) const;

    // Compares texts, so that a name comparison never compares pointers; null counts as the empty text.
    bool operator!= (const char* other) const;

private:
    std::string text;
};

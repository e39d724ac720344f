#pragma once

#include "AAX.h"
#include "AAX_CString.h"
#include "AAX_SPlugInChunk.h"

#include <vector>

// The typed, named fields of a controls chunk: added from the parameters and written into a host chunk record, or
// read back from one and looked up by name. The data starts with a version word; each field is a two-byte tag, its
// name with a NUL, zero padding to a multiple of 4, then its value in big-endian byte order.
//
// Reading takes whatever a host or a damaged session file hands over: every read stays within the record's data
// size, and a field that would run past the end stops the reading with the fields before it kept.
class AAX_CChunkDataParser
{
public:
    enum EFieldType : int32_t
    {
        eFieldType_None = 0,
        eFieldType_Float = 1,
        eFieldType_Int32 = 2,
        eFieldType_Double = 3,
        eFieldType_Int16 = 4,
        eFieldType_String = 5
    };

    // One field. The value holds a double's bits, or a 32-bit or 16-bit value in its low bytes: added int32
    // values widened with their sign, values read from a chunk without.
    struct Field
    {
        int32_t type = eFieldType_None;
        AAX_CString name;
        uint64_t value = 0;
        AAX_CString text;

        double DoubleValue() const;
        float FloatValue() const;
        int32_t Int32Value() const;
        int16_t Int16Value() const;
    };

    // The first four bytes of every chunk's data.
    static constexpr uint32_t cVersionWord = 0x01010101;
    // What the writer answers when it cannot write the fields.
    static constexpr AAX_Result cWriteFailed = -333;
    // The longest tag-and-name text the reader takes.
    static constexpr int32_t cMaxTagAndNameLength = 255;

    AAX_CChunkDataParser() = default;
    virtual ~AAX_CChunkDataParser() = default;

    void AddDouble (const char* name, double value);
    void AddInt32 (const char* name, int32_t value);
    void AddString (const char* name, const AAX_CString& text);

    // The byte size of the fields' encoding, the version word included; -1 when it does not fit an int32.
    int32_t GetChunkDataSize() const;
    // Writes the fields into the record's data and sets its data size; the record must have room for
    // GetChunkDataSize() bytes of data. Answers cWriteFailed, with the size left as it was, when the fields
    // cannot be written.
    AAX_Result GetChunkData (AAX_SPlugInChunk& chunk) const;
    // Replaces the fields by those read from the record and takes its version.
    void LoadChunk (const AAX_SPlugInChunk& chunk);

    // The index of the first field with this name after the last one found, wrapping round once; -1 for none.
    int32_t FindName (const AAX_IString& name);
    // Look-ups of a field by name and type (a null name is the empty name); out is written only on success.
    bool FindDouble (const char* name, double* outValue);
    bool FindInt32 (const char* name, int32_t* outValue);
    bool FindString (const char* name, AAX_IString* outText);

    void Clear();

    int32_t GetChunkVersion() const { return mChunkVersion; }
    const std::vector<Field>& GetFields() const { return mFields; }

private:
    int32_t mLastFoundIndex = -1;
    int32_t mChunkVersion = -1;
    std::vector<Field> mFields;
};

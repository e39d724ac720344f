#pragma once

#include <cstring>
#include <vector>

// Chunk data spelled out in a test: raw bytes and texts (without their NUL) joined with +.
using ChunkBytes = std::vector<unsigned char>;

inline ChunkBytes operator+ (ChunkBytes left, const ChunkBytes& right)
{
    left.insert (left.end(), right.begin(), right.end());
    return left;
}

inline ChunkBytes Chars (const char* text)
{
    return ChunkBytes (text, text + std::strlen (text));
}

// The first four bytes of every chunk's data.
inline const ChunkBytes versionWord{0x01, 0x01, 0x01, 0x01};

// A chunk of five fields of the kinds a controls chunk holds, as the writer lays it out, and the offset at which
// each field's last byte that the reader needs ends (the text's NUL for a text, not its padding).
inline const ChunkBytes controlsChunk = versionWord                                                           //
                                        + Chars ("d_type-1") + ChunkBytes{0, 0, 0, 0}                         //
                                        + ChunkBytes{0x3F, 0xE0, 0, 0, 0, 0, 0, 0}                            // 0.5
                                        + Chars ("l_mute") + ChunkBytes{0, 0} + ChunkBytes{0, 0, 0, 1}        //
                                        + Chars ("r_name") + ChunkBytes{0, 0} + Chars ("Low") + ChunkBytes{0} //
                                        + Chars ("d_frequency_crossover-2") + ChunkBytes{0}                   //
                                        + ChunkBytes{0x3F, 0xC0, 0, 0, 0, 0, 0, 0}                            // 0.125
                                        + Chars ("r_label") + ChunkBytes{0} + Chars ("Mid band") +
                                        ChunkBytes{0, 0, 0, 0};
inline const std::vector<size_t> controlsChunkFieldEnds{24, 36, 48, 80, 97};

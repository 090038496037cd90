// What the library itself needs of the graph-wide settings: effects as hosts give them, and picture files.
#pragma once

#include <cstdint>
#include <span>

#include "graph/families/document.h"
#include "kxsdk/effect_block.h"
#include "runtime/result.h"

namespace kx {

// Whether any graph has been given a value-label callback since the process began.
bool valueLabelCallbackRegistered() noexcept;

// An effect as a colour keeps it, from a host's descriptor and back. A picture whose name fills its field
// is kept in the long-name form.
void EffectFromDescriptor(const EffectDescriptor* descriptor, EffectEntry* entry);
void EffectToDescriptor(const EffectEntry* entry, EffectDescriptor* descriptor);
void CopyPictureFillEntry(const PictureFill& picture, LongNamePictureFill& longName);
void CopyPictureFillInfo(const LongNamePictureFill& longName, PictureFill& picture);

// The pictures that effects name, each by the whole name it was given, so that files of one name in two
// folders stay two pictures.
//
// A host's path is opened as it is written, a RAM file's name names the RAM file, and bytes, when given, are
// the picture in place of the file's. The table takes a picture only when it decodes, and only while it has
// room and the name fits an entry. Answers 0 when the picture is in the table, E00_FILE_NOT_FOUND for a file
// that cannot be opened, E00_FILE_INVALIDTYPE_ERROR for one that does not decode, E00_RANGE_ERROR for a full
// table or a name too long, or E00_MEM_ERROR; `name`, when given, then receives the name under which the
// table keeps the picture.
Result RegisterPictureFile(PictureTable* table, const char* path, std::span<char> name = {},
                           std::span<const uint8_t> bytes = {});
// For a name that a document gives, which has no directory: the table is asked first, and otherwise only a
// regular file of that name in the current directory that decodes is taken.
bool RegisterDocumentPicture(PictureTable* table, const char* documentName, std::span<char> name = {});
// For a picture fill: registers its bytes or its file and leaves no pointer to the bytes in the entry.
// Answers as RegisterPictureFile.
Result RegisterEffectPicture(PictureTable* table, EffectEntry* entry);
void MarkPictureFileUsed(PictureTable* table, const char* name);
// The picture type that a name stands for: KX_PICTURE_DIB for a name from "#", else by its extension.
int16_t PictureKindFromName(const char* name);

}  // namespace kx

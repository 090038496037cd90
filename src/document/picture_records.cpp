// Free texts, the description, the thumbnail and the pictures that a document carries for its fills.
//
// A picture comes whole (11007) or in pieces of at most 32,000 bytes (11008, then 11009 for each further
// piece), zlib-compressed when that made it smaller. Only a name that the table does not hold yet brings a
// picture, and only once all its bytes have arrived; nothing of a picture that is skipped touches the table.
#include <zlib.h>

#include <algorithm>
#include <cstring>

#include "annotate/nodes.h"
#include "document/record_hooks.h"
#include "document/sections.h"
#include "graph/graph_settings.h"
#include "graph/picture_table.h"
#include "runtime/text.h"

namespace kx::doc {

namespace {

constexpr int16_t kNodeSubject = 1014, kNoteSubject = 1035, kDescriptionSubject = 11001;
constexpr int32_t kNameChars = 128;
constexpr int32_t kPieceSize = 32000;
// A compressed picture that claims to grow more than this is no picture zlib made.
constexpr int64_t kMaxInflation = 1100;

// Stored format codes by picture type; a type outside the table is written as 0 and loads as unknown.
constexpr struct {
  int16_t kind;
  PictureType type;
} kKinds[] = {{1, PictureType::gif}, {2, PictureType::jpeg}, {3, PictureType::dib}, {4, PictureType::png},
              {5, PictureType::bmp}, {6, PictureType::emf},  {7, PictureType::wmf}};

PictureType typeOfKind(int16_t kind) {
  for (const auto& row : kKinds)
    if (row.kind == kind) return row.type;
  return PictureType::unknown;
}
int16_t kindOfType(PictureType type) {
  for (const auto& row : kKinds)
    if (row.type == type) return row.kind;
  return 0;
}

std::string_view lastComponent(std::string_view name) {
  const size_t slash = name.find_last_of("/\\");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// A name from a document keeps only its last component, so that it can never name a place on this machine.
void cutToFileName(std::span<char> name) {
  const std::string_view whole = fieldText(name);
  const std::string_view last = lastComponent(whole);
  if (last.size() == whole.size()) return;
  std::memmove(name.data(), last.data(), last.size());
  std::fill(name.begin() + static_cast<ptrdiff_t>(last.size()), name.end(), 0);
}

// The names under which a document keeps the pictures of the table, in its order. A document keeps a picture
// by its last component alone, as a load reads it; a picture whose last component an earlier one has already
// taken, such as a second logo.png from another folder, is kept as logo-2.png, or under the first such name
// that no picture of the table bears.
Vector<String> documentNames(const PictureTable& table) {
  Vector<String> names;
  reserveFor(names, static_cast<size_t>(table.count()));
  const auto taken = [&](std::string_view candidate) {
    if (std::ranges::find(names, candidate) != names.end()) return true;
    return std::ranges::any_of(
        table, [&](const PictureEntry& entry) { return lastComponent(fieldText(entry.name)) == candidate; });
  };
  for (const PictureEntry& entry : table) {
    const std::string_view last = lastComponent(fieldText(entry.name));
    if (std::ranges::find(names, last) == names.end()) {
      names.emplace_back(last);
      continue;
    }
    const size_t dot = last.rfind('.');
    const std::string_view extension = dot == std::string_view::npos || dot == 0 ? "" : last.substr(dot);
    String candidate;
    for (int number = 2; candidate.empty() || taken(candidate); ++number) {
      const String suffix = "-" + String(NumberText(number).view()) + String(extension);
      // The stem gives way so that the name still fits a document's field.
      const size_t room = kNameChars - 1 > suffix.size() ? kNameChars - 1 - suffix.size() : 0;
      candidate = String(last.substr(0, std::min(last.size() - extension.size(), room))) + suffix;
    }
    names.push_back(std::move(candidate));
  }
  return names;
}

// The header of 11007 and 11008 after the name.
struct PictureHead {
  int32_t storedSize = 0;
  int16_t compressed = 0;
  int32_t size = 0;
  int16_t kind = 0;
  int32_t flags = 0;
};

Result readHead(RecordReader& reader, PictureHead& head) {
  KX_TRY(reader.i32(head.storedSize));
  KX_TRY(reader.i16(head.compressed));
  KX_TRY(reader.i32(head.size));
  KX_TRY(reader.i16(head.kind));
  KX_TRY(reader.i32(head.flags));
  if (head.storedSize < 0 || head.size < 0) return E00_FILE_INVALIDTYPE_ERROR;
  if (head.compressed == 1 && head.size > kMaxInflation * std::max(head.storedSize, 1))
    return E00_FILE_INVALIDTYPE_ERROR;
  return E00_OK;
}

Result readName(RecordReader& reader, char (&name)[kNameChars]) {
  KX_TRY(reader.text(name, kNameChars));
  cutToFileName(name);
  return E00_OK;
}

// Where a new picture of that name would go: -1 for one that the table holds already, which is skipped.
Result slotFor(const PictureTable& table, const char* name, bool& take) {
  take = FindPictureFile(&table, name) < 0;
  if (take && table.count() >= PictureTable::kCapacity) return E00_FATAL_ERROR;
  return E00_OK;
}

// Decodes the stored bytes into a new entry of the table. A picture that cannot be decoded is kept as it is.
Result addPicture(PictureTable& table, const char* name, const PictureHead& head,
                  std::span<const uint8_t> stored) {
  // While a picture arrived in pieces, other records may have brought one of its name or filled the table.
  bool take = false;
  KX_TRY(slotFor(table, name, take));
  if (!take) return E00_OK;
  Vector<uint8_t> inflated;
  std::span<const uint8_t> bytes = stored;
  if (head.compressed == 1) {
    inflated.resize(static_cast<size_t>(head.size));
    uLongf length = inflated.size();
    const int code = uncompress(inflated.data(), &length, stored.data(), stored.size());
    if (code != Z_OK) return E00_FILE_INVALIDTYPE_ERROR;
    bytes = std::span(inflated).first(length);
  }
  PictureEntry entry;
  copyText(entry.name, name);
  const Result decoded = LoadPictureEntry(&entry, static_cast<int16_t>(typeOfKind(head.kind)),
                                          static_cast<uint32_t>(head.flags) | 1, nullptr, bytes.data(),
                                          static_cast<uint32_t>(bytes.size()));
  if (decoded != E00_OK && decoded != E00_NOT_IMPLEMENTED) return decoded;
  if (entry.data.empty()) return E00_OK;
  entry.used = 1;
  table.push_back(std::move(entry));
  return E00_OK;
}

Result readWhole(RecordReader& reader, Context& context) {
  char name[kNameChars] = {};
  KX_TRY(readName(reader, name));
  PictureTable& table = context.graph.pictures;
  bool take = false;
  KX_TRY(slotFor(table, name, take));
  if (!take) return E00_OK;
  PictureHead head;
  KX_TRY(readHead(reader, head));
  if (head.storedSize > reader.left()) return E00_FILE_READ_ERROR;
  Vector<uint8_t> stored(static_cast<size_t>(head.storedSize));
  KX_TRY(reader.bytes(stored));
  return addPicture(table, name, head, stored);
}

Result readFirstPiece(RecordReader& reader, Context& context) {
  StagedPicture& staged = context.scratch.picture;
  staged = {};
  KX_TRY(readName(reader, staged.name));
  bool take = false;
  KX_TRY(slotFor(context.graph.pictures, staged.name, take));
  PictureHead head;
  KX_TRY(readHead(reader, head));
  int32_t pieces = 0;
  int16_t length = 0;
  KX_TRY(reader.i32(pieces));
  KX_TRY(reader.i16(length));
  if (length < 0 || length > head.storedSize) return E00_FILE_INVALIDTYPE_ERROR;
  if (!take) return E00_OK;
  staged.storedSize = head.storedSize;
  staged.compressed = head.compressed;
  staged.size = head.size;
  staged.kind = head.kind;
  staged.flags = head.flags;
  staged.pieces = pieces;
  staged.lastPiece = 0;
  staged.data.resize(static_cast<size_t>(length));
  KX_TRY(reader.bytes(staged.data));
  staged.staged = true;
  return E00_OK;
}

Result finishStaged(Context& context) {
  StagedPicture& staged = context.scratch.picture;
  const PictureHead head{staged.storedSize, staged.compressed, staged.size, staged.kind, staged.flags};
  const Result result = addPicture(context.graph.pictures, staged.name, head, staged.data);
  staged = {};
  return result;
}

Result readPiece(RecordReader& reader, Context& context) {
  StagedPicture& staged = context.scratch.picture;
  char name[kNameChars] = {};
  KX_TRY(readName(reader, name));
  int32_t index = 0, offset = 0;
  int16_t length = 0;
  KX_TRY(reader.i32(index));
  KX_TRY(reader.i32(offset));
  KX_TRY(reader.i16(length));
  if (length < 0) return E00_FILE_INVALIDTYPE_ERROR;
  const auto received = static_cast<int64_t>(staged.data.size());
  const bool matches = staged.staged && std::strncmp(name, staged.name, kNameChars) == 0 &&
                       index == staged.lastPiece + 1 && offset == received;
  if (!matches) return E00_OK;
  if (received + length > staged.storedSize) {
    staged = {};
    return E00_OK;
  }
  reserveFor(staged.data, static_cast<size_t>(length));
  staged.data.resize(staged.data.size() + static_cast<size_t>(length));
  if (const Result failed = reader.bytes(std::span(staged.data).last(static_cast<size_t>(length)))) {
    staged = {};
    return failed;
  }
  staged.lastPiece = index;
  if (staged.lastPiece == staged.pieces - 1 && static_cast<int64_t>(staged.data.size()) == staged.storedSize)
    return finishStaged(context);
  return E00_OK;
}

// 11006 carries a picture file's data by the kind its name gives; it is read by that layout and dropped.
Result readOldPicture(RecordReader& reader) {
  char name[kNameChars] = {};
  KX_TRY(reader.text(name, kNameChars));
  int32_t count = 0;
  switch (PictureKindFromName(name)) {
    case KX_PICTURE_DIB:
    case KX_PICTURE_BMP: {
      int32_t size = 0, word32 = 0;
      int16_t word = 0;
      KX_TRY(reader.i32(size));
      KX_TRY(reader.i16(word));
      KX_TRY(reader.i32(count));
      KX_TRY(reader.i32(word32));
      break;
    }
    case KX_PICTURE_WMF:
    case KX_PICTURE_EMF: KX_TRY(reader.i32(count)); break;
    default: return E00_OK;
  }
  if (count < 0) return E00_FILE_INVALIDTYPE_ERROR;
  return reader.skip(std::min(count, reader.left()));
}

std::string_view blockText(const OwnedBlock<char>& block) {
  return block ? fieldText(std::span(block.get(), SizeOfPtr(block.get()))) : std::string_view{};
}

}  // namespace

const RecordHook kFreeText{
    [](RecordReader& reader, Context& context, const RecordRow&, void* place) -> Result {
      if (reader.left() <= 0) return E00_OK;
      String text;
      KX_TRY(reader.sizedText(text, reader.left()));
      switch (context.subject) {
        case kNodeSubject: {
          auto& node = *static_cast<anode*>(place);
          if (anodeKind(node.nodeType).view == AnodeView::text) node.text.hText = copyHostText(text.c_str());
          break;
        }
        case kNoteSubject: static_cast<StoredNote*>(place)->freeText = text; break;
        case kDescriptionSubject: static_cast<String*>(place)->assign(text); break;
        default: break;
      }
      return E00_OK;
    },
    [](RecordWriter& writer, Context& context, const RecordRow&, const void* place) -> Result {
      switch (context.subject) {
        case kNodeSubject: writer.sizedText(blockText(static_cast<const anode*>(place)->text.hText)); break;
        case kNoteSubject: writer.sizedText(static_cast<const StoredNote*>(place)->freeText); break;
        case kDescriptionSubject: writer.sizedText(*static_cast<const String*>(place)); break;
        default: break;
      }
      return writer.result();
    }};

const RecordHook kThumbnail{
    [](RecordReader& reader, Context&, const RecordRow&, void* place) -> Result {
      auto& pixels = static_cast<Graph*>(place)->document.thumbnailPixels;
      pixels.assign(static_cast<size_t>(std::max(reader.left(), 0)), 0);
      return reader.bytes(pixels);
    },
    [](RecordWriter& writer, Context&, const RecordRow&, const void* place) -> Result {
      writer.bytes(static_cast<const Graph*>(place)->document.thumbnailPixels);
      return writer.result();
    }};

const RecordHook kOldPicture{
    [](RecordReader& reader, Context&, const RecordRow&, void*) -> Result { return readOldPicture(reader); },
    [](RecordWriter& writer, Context&, const RecordRow&, const void*) -> Result { return writer.result(); }};

const RecordHook kPicture{
    [](RecordReader& reader, Context& context, const RecordRow& row, void*) -> Result {
      switch (row.tag) {
        case kWholePictureTag: return readWhole(reader, context);
        case kFirstPictureTag: return readFirstPiece(reader, context);
        default: return readPiece(reader, context);
      }
    },
    [](RecordWriter& writer, Context&, const RecordRow&, const void*) -> Result { return writer.result(); }};

String DocumentPictureName(const PictureTable& table, const char* name) {
  const int index = FindPictureFile(&table, name);
  if (index < 0) return String(name);
  return documentNames(table)[static_cast<size_t>(index)];
}

Result WritePictures(RecordWriter& writer, Context& context) {
  const PictureTable& table = context.graph.pictures;
  const Vector<String> names = documentNames(table);
  for (int index = 0; index < table.count(); ++index) {
    const PictureEntry& entry = table[index];
    if (entry.used) KX_TRY(WritePictureRecord(writer, context, entry, names[static_cast<size_t>(index)]));
  }
  return writer.result();
}

Result WritePictureRecord(RecordWriter& writer, Context& context, const PictureEntry& entry,
                          std::string_view documentName) {
  if (entry.data.empty()) return writer.result();
  const RecordRow* whole = findRecord(kWholePictureTag);
  if (!writtenUnder(*whole, context.saveFilter)) return writer.result();
  // Compressed only when that is smaller; a failed compression stores the bytes as they are.
  Vector<uint8_t> packed(compressBound(entry.data.size()));
  uLongf packedSize = packed.size();
  const bool compressed =
      compress(packed.data(), &packedSize, entry.data.data(), entry.data.size()) == Z_OK &&
      packedSize < entry.data.size();
  const std::span<const uint8_t> stored =
      compressed ? std::span<const uint8_t>(packed).first(packedSize) : std::span<const uint8_t>(entry.data);
  if (stored.size() > INT32_MAX) return E00_RANGE_ERROR;
  char name[kNameChars] = {};
  copyText(name, documentName);
  const auto head = [&](int16_t tag) {
    writer.begin(tag);
    writer.text(name, kNameChars);
  };
  const auto storedHead = [&] {
    writer.i32(static_cast<int32_t>(stored.size()));
    writer.i16(compressed ? 1 : 0);
    writer.i32(static_cast<int32_t>(entry.data.size()));
    writer.i16(kindOfType(entry.type));
    writer.i32(entry.flags);
  };
  if (stored.size() + 144 < static_cast<size_t>(kMaxPayload)) {
    head(kWholePictureTag);
    storedHead();
    writer.bytes(stored);
    return writer.end();
  }
  const auto pieces = static_cast<int32_t>((stored.size() + kPieceSize - 1) / kPieceSize);
  for (int32_t k = 0; k < pieces; ++k) {
    const size_t offset = static_cast<size_t>(k) * kPieceSize;
    const auto piece = stored.subspan(offset, std::min<size_t>(kPieceSize, stored.size() - offset));
    if (k == 0) {
      head(kFirstPictureTag);
      storedHead();
      writer.i32(pieces);
    } else {
      head(kNextPictureTag);
      writer.i32(k);
      writer.i32(static_cast<int32_t>(offset));
    }
    writer.i16(static_cast<int16_t>(piece.size()));
    writer.bytes(piece);
    KX_TRY(writer.end());
  }
  return writer.result();
}

Result writeDescription(RecordWriter& writer, Context& context) {
  const String& description = context.graph.document.description;
  const RecordRow* row = findRecord(kDescriptionTag);
  if (description.empty() || !writtenUnder(*row, context.saveFilter)) return writer.result();
  return writeRecord(writer, context, *row, &description, kDescriptionSubject, kSingleInstance);
}

Result WriteDescriptionAndThumbnail(RecordWriter& writer, Context& context) {
  const String& description = context.graph.document.description;
  const String blank(" ");
  const RecordRow* text = findRecord(kDescriptionTag);
  if (writtenUnder(*text, context.saveFilter))
    KX_TRY(writeRecord(writer, context, *text, description.empty() ? &blank : &description,
                       kDescriptionSubject, kSingleInstance));
  for (int16_t tag = kFirstThumbnailTag; tag <= kLastThumbnailTag; ++tag) {
    const RecordRow* row = findRecord(tag);
    if (writtenUnder(*row, context.saveFilter)) KX_TRY(writeRecord(writer, context, *row, &context.graph));
  }
  return writer.result();
}

void documentPictureName(Context& context, std::span<char> name, bool registered) {
  cutToFileName(name);
  const std::string_view cut = fieldText(name);
  if (!registered || cut.empty()) return;
  reserveFor(context.scratch.pictureNames, 1);
  context.scratch.pictureNames.emplace_back(cut);
}

void finishRecords(Context& context) {
  PictureTable& table = context.graph.pictures;
  if (!context.trial)
    for (String& name : context.scratch.pictureNames) RegisterDocumentPicture(&table, name.c_str());
  context.scratch.pictureNames.clear();
  context.scratch.picture = {};
}

}  // namespace kx::doc

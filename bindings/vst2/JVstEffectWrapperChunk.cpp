// The program chunk, all little-endian:
//
//   ChunkHeader
//   one program block (a preset) or `programCount` of them (a bank): a padded name, then a float per parameter
//   only if the effect saves more: kExtraTag, a byte count, and that many bytes

#include "bindings/vst2/JVstEffectWrapper.h"
#include "framework/core/Containers.h"

namespace {

constexpr int32_t kCommonTag = fourCharacterCode("CMMN");
constexpr int32_t kProgramsTag = fourCharacterCode("PARM");
constexpr int32_t kExtraTag = fourCharacterCode("CUNK");
constexpr int32_t kNameFieldSize = kVstMaxProgramName + 1;
constexpr int32_t kValueSize = sizeof(float);
constexpr int32_t kExtraHeaderSize = 2 * sizeof(int32_t);

/// A reader goes by the tags and the counts alone.
struct ChunkHeader {
    int32_t commonTag = kCommonTag;
    int32_t commonSize = 16;
    int32_t version = 1;
    int32_t programCount = 0;
    int32_t parameterCount = 0;
    int32_t currentProgram = 0;
    int32_t programsTag = kProgramsTag;
    int32_t programsSize = 0;

    int32_t blockCount(bool isPreset) const { return isPreset ? 1 : programCount; }
    int64_t blockSize() const { return kNameFieldSize + int64_t{kValueSize} * parameterCount; }
};

constexpr int32_t kHeaderSize = sizeof(ChunkHeader);
static_assert(kHeaderSize == 32);

/// True when the header is sound and all the blocks that it announces follow it.
bool readHeader(JStream& stream, bool isPreset, ChunkHeader& header) {
    if (stream.read(&header, kHeaderSize) != kHeaderSize) return false;
    if (header.commonTag != kCommonTag || header.programsTag != kProgramsTag) return false;
    if (header.programCount < 0 || header.parameterCount < 0) return false;
    return header.blockCount(isPreset) <= (stream.getSize() - stream.tell()) / header.blockSize();
}

void writeProgram(JStream& stream, const JVstParameterStorage& storage, int32_t program, int32_t parameterCount) {
    char name[kNameFieldSize] = "";
    storage.programNameAt(program, name, kVstMaxProgramName);
    stream.write(name, kNameFieldSize);
    for (int32_t i = 0; i < parameterCount; ++i) writeStreamFloat(stream, storage.valueAt(program, i));
}

/// The storage ignores the programs and parameters that it does not have.
void readProgram(JStream& stream, JVstParameterStorage& storage, int32_t program, int32_t parameterCount) {
    char name[kNameFieldSize + 1] = "";
    stream.read(name, kNameFieldSize);
    storage.setProgramNameAt(program, name);
    for (int32_t i = 0; i < parameterCount; ++i) storage.setValueAt(program, i, readStreamFloat(stream));
}

}  // namespace

int32_t JVstEffectWrapper::getChunk(void** data, bool isPreset) {
    if (!data) return 0;
    buildChunk(isPreset);
    *data = chunkBuffer.data();
    return countOf(chunkBuffer);
}

bool JVstEffectWrapper::setChunk(void* data, int32_t byteSize, bool isPreset) {
    if (!data || byteSize < 1) return false;
    // Read where it lies, which may be in our own buffer.
    JMemoryStream stream(data, byteSize, byteSize);
    return parseChunk(stream, isPreset);
}

void JVstEffectWrapper::buildChunk(bool isPreset) {
    ChunkHeader header{.programCount = numPrograms, .parameterCount = numParams, .currentProgram = currentProgram};
    header.programsSize = static_cast<int32_t>(header.blockCount(isPreset) * header.blockSize());
    const int32_t extraSize = effect->getExtraChunkSize();
    const int32_t size = kHeaderSize + header.programsSize + (extraSize > 0 ? kExtraHeaderSize + extraSize : 0);

    chunkBuffer.assign(size, 0);
    JMemoryStream stream(chunkBuffer.data(), size, 0);
    stream.write(&header, kHeaderSize);
    for (int32_t block = 0; block < header.blockCount(isPreset); ++block) {
        writeProgram(stream, *storage, isPreset ? header.currentProgram : block, numParams);
    }

    if (extraSize > 0) {
        writeStreamInt32(stream, kExtraTag);
        writeStreamInt32(stream, extraSize);
        JMemoryStream extra = stream.rest();
        effect->writeExtraChunk(&extra);
    }
}

bool JVstEffectWrapper::parseChunk(JMemoryStream& stream, bool isPreset) {
    ChunkHeader header;
    if (!readHeader(stream, isPreset, header)) return false;

    const int32_t current =
        !isPreset && storage->hasProgram(header.currentProgram) ? header.currentProgram : getProgram();
    for (int32_t block = 0; block < header.blockCount(isPreset); ++block) {
        readProgram(stream, *storage, isPreset ? current : block, header.parameterCount);
    }
    // Selecting a program, even the same one again, takes its values to the core.
    setProgram(current);

    if (stream.tell() < stream.getSize()) {
        stream.seek(kExtraHeaderSize, JSeekOrigin::kCurrent);
        JMemoryStream extra = stream.rest();
        effect->readExtraChunk(&extra);
    }
    return true;
}

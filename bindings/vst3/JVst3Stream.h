#pragma once

#include "bindings/vst3/interface/IBStream.h"
#include "bindings/vst3/interface/IPtr.h"
#include "framework/core/JStream.h"

/// A host's stream as the framework reads and writes it. Counts and positions are what the host reports, or else 0.
class JVst3Stream : public JStream {
public:
    explicit JVst3Stream(Brontal::IBStream& stream) : hostStream(&stream) {}

    int32_t read(void* buffer, int32_t count) override;
    int32_t write(const void* buffer, int32_t count) override;
    int32_t seek(int32_t offset, JSeekOrigin origin) override;
    int32_t tell() override;
    int32_t getSize() override;

private:
    const Brontal::IPtr<Brontal::IBStream> hostStream;
};

// Values written as text, with a choice that the public entries leave out.
#pragma once

#include <cstdint>

#include "kxsdk/data_info.h"
#include "kxsdk/format.h"

namespace kx {

// StdFormat; with `keepNamedDecimals`, a general code that names its decimals writes a value that is not
// whole with every one of them, zeros at its end too, as a scale's labels take the decimals of its step.
int16_t formatValue(double value, AdvFormatStruct* record, uint16_t code, char* out, uint32_t lcid,
                    bool keepNamedDecimals);

// FormatLabelValue, with the same choice for the texts that it does not leave to the host.
int16_t formatLabelText(GraphPtr graph, double value, char* out, uint16_t size, uint16_t code,
                        AdvFormatStruct* record, uint16_t objectId, int16_t series, int16_t group,
                        uint32_t extra, GraphDataInfo* info, int32_t* context, bool keepNamedDecimals);

}  // namespace kx

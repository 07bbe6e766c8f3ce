// Writes the worksheet substream of a sheet: page margins, column widths,
// row heights, cells, the window settings and the merged blocks.
#pragma once

#include "platform/cell/BiffStream.h"
#include "platform/cell/SharedStringTable.h"
#include "platform/cell/XlsFormatTable.h"
#include "platform/cell/XlsSheet.h"

// Every text of the sheet must be in strings and every format in formats.
void WriteWorksheet(biff::BiffStream& stream, const XlsSheet& sheet, const XlsFormatTable& formats,
                    const SharedStringTable& strings);

#include "platform/cell/XlsWorkbook.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/cell/BiffStream.h"
#include "platform/cell/CompoundFile.h"
#include "platform/cell/SharedStringTable.h"
#include "platform/cell/XlsFormatTable.h"
#include "platform/cell/XlsSheetWriter.h"
#include "platform/rtl/Exceptions.h"

namespace {

constexpr char16_t kSheetName[] = u"Sheet1";
constexpr uint16_t kUtf16CodePage = 1200;

void WriteWindow1(biff::BiffStream& stream) {
  ByteBuffer data;
  data.U16(0);  // window position and size, in twips
  data.U16(0);
  data.U16(0x4000);
  data.U16(0x2000);
  data.U16(0x0038);  // horizontal and vertical scroll bars, sheet tabs
  data.U16(0);       // selected sheet
  data.U16(0);       // first tab shown
  data.U16(1);       // sheets selected
  data.U16(0x0258);  // tab bar width ratio
  stream.Record(biff::kWindow1, data);
}

// Writes the sheet's BOUNDSHEET record and answers where its stream offset
// goes, known only once the sheet's substream begins.
size_t WriteBoundSheet(biff::BiffStream& stream) {
  ByteBuffer data;
  data.U32(0);
  data.U8(0);  // visible
  data.U8(0);  // worksheet
  biff::AppendShortString(data, kSheetName);
  stream.Record(biff::kBoundSheet, data);
  return stream.Position() - data.Size();
}

Exception SaveError(const std::string& path, int error) {
  return Exception("无法保存文件“" + path + "”：" + std::strerror(error));
}

}  // namespace

std::string XlsWorkbook::FileBytes() const {
  const XlsFormatTable formats(sheet_);
  SharedStringTable strings;
  for (const auto& [key, cell] : sheet_.Cells())
    if (const auto* text = std::get_if<std::string>(&cell.value)) strings.Add(*text);

  biff::BiffStream stream;
  stream.Bof(biff::kGlobalsSubstream);
  ByteBuffer codePage;
  codePage.U16(kUtf16CodePage);
  stream.Record(biff::kCodePage, codePage);
  WriteWindow1(stream);
  formats.Write(stream);
  const size_t sheetOffsetAt = WriteBoundSheet(stream);
  strings.Write(stream);
  stream.Eof();

  stream.PatchU32(sheetOffsetAt, static_cast<uint32_t>(stream.Position()));
  WriteWorksheet(stream, sheet_, formats, strings);
  return BuildCompoundFile(u"Workbook", stream.Data());
}

void XlsWorkbook::Save(const std::string& path) const {
  const std::string bytes = FileBytes();
  // Written beside the target and renamed over it, so that a failure leaves
  // no partial file and an existing file as it was.
  const std::string temporary = path + ".~" + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw SaveError(path, errno);
  int error = 0;
  for (size_t done = 0; done < bytes.size() && error == 0;) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n == 0)
      error = EIO;
    else if (errno != EINTR)
      error = errno;
  }
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    throw SaveError(path, error);
  }
}

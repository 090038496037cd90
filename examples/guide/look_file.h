/* Saving a look file so that a save that fails leaves an earlier look file of the name as it was. */
#ifndef KX_EXAMPLES_GUIDE_LOOK_FILE_H
#define KX_EXAMPLES_GUIDE_LOOK_FILE_H

#include <kxsdk/kxsdk.h>
#include <stdio.h>

/* The look file is made in a RAM file, written beside the file under a new name and renamed over it. */
static inline KxResult save_look_file(GraphPtr graph, const char* path) {
  RamFile* built = AllocRamFile(0);
  if (!built) return E00_MEM_ERROR;
  IOStream stream;
  KxResult result = E00_MEM_ERROR;
  uint32_t length = 0;
  if (IOopen(&stream, GetRamFileName(built), 0, KX_IO_WRITE) == 0) {
    result = Save_TIFFGraphPathTrim(&stream, graph, KX_LOAD_LOOK, 1, 1, 0);
    length = IOtell(&stream);
    IOclose(&stream);
  }
  char scratch[4096];
  if (result == E00_OK && snprintf(scratch, sizeof scratch, "%s.new", path) >= (int)sizeof scratch)
    result = E00_FILE_WRITE_ERROR;
  if (result == E00_OK) {
    FILE* file = fopen(scratch, "wb");
    int whole = file && fwrite(GetRamFileBuffer(built), 1, length, file) == length;
    if (file && fclose(file) != 0) whole = 0;
    if (!whole || rename(scratch, path) != 0) {
      remove(scratch);
      result = E00_FILE_WRITE_ERROR;
    }
  }
  FreeRamFile(built);
  return result;
}

#endif

/* Result codes: what a call answers, the text of a code, and the error callback. Prints what it finds. */
#include <kxsdk/kxsdk.h>
#include <stdio.h>

/* The texts of the codes come from the same list as the constants. */
#define RESULT_TEXT(symbol, number, message) \
  case number: return #symbol ": " message;
static const char* result_text(KxResult code) {
  switch (code) {
    KX_RESULT_CODES(RESULT_TEXT)
    default: return "an unknown code";
  }
}
#undef RESULT_TEXT

/* Hears of failures on the thread where they happen; nothing here stops the caller. */
static void on_error(void* object, uint16_t code, uint16_t severity, uint32_t extra, const char* file,
                     uint16_t line) {
  (void)object, (void)extra, (void)file, (void)line;
  fprintf(stderr, "reported: %s (severity %u)\n", result_text((KxResult)code), (unsigned)severity);
}

int main(void) {
  if (InitQRVLIB() != E00_OK) return 1;
  SetErrorCallBack(on_error);

  /* Most calls answer a KxResult: 0 (E00_OK) is success. */
  KxResult result = ExportPNG_24_AA(NULL, "never.png", 640, 480, 0, NULL, 1);
  printf("%d: %s\n", (int)result, result_text(result));

  /* Setters of data and attributes answer 1 when they took the value. A graph takes pushed values only
   * once its data info has a send flag above 0: before that the answer is 0. */
  GraphPtr graph = AllocGraphPtr();
  const int16_t refused = SetGraphRowColData(graph, 0, 0, 1.5);
  GraphDataInfo info = {0};
  info.seriesCount = 1;
  info.groupCount = 1;
  info.sendFlag = 1;
  SetGraphDataInfo(graph, &info);
  const int16_t taken = SetGraphRowColData(graph, 0, 0, 1.5);
  const uint16_t gap = 40;
  const int16_t set =
      SetGraphAttr(graph, KX_LAYER_GRAPH, KX_OBJ_BACKGROUND, KX_ALL, KX_ALL, KX_ATTR_GROUP_GAP, (void*)&gap);
  printf("data before the info: %d, after: %d; attribute: %d\n", refused, taken, set);

  FreeGraphPtr(graph);
  SetErrorCallBack(NULL);
  FiniQRVLIB();
  return result == E00_INVALID_NULL_ARG && refused == 0 && taken == 1 && set == 1 ? 0 : 1;
}

/** @file
 * The settings that every device has. Unless a function says otherwise it answers 0, or E00_INVALID_NULL_ARG
 * for a null pointer. */
#pragma once

#include "kxsdk/base.h"
#include "kxsdk/instances.h"

KX_BEGIN_DECLS

/** The draw modes. In any other mode drawing calls do nothing. */
enum { KX_MODE_DRAW = 1, KX_MODE_DETECT = 2, KX_MODE_DRAW_AND_DETECT = 3 };

/** The draw modes as DESetDrawProcs names them. */
enum { KX_PROCS_DRAW_AND_DETECT = 0, KX_PROCS_DETECT = 1, KX_PROCS_DRAW = 2 };

/** Is asked before each detection node is recorded; an answer of 0 drops the node. */
typedef uint16_t (*DetNodeFilter)(DrawEnv* env, uint16_t kind, uint16_t object, uint16_t series,
                                  uint16_t group, uint16_t extraSize, const void* extra, const AreaInst* area,
                                  const LineInst* line, const FontInst* font, const void* shape,
                                  void* userData);

/** What a host may hang on a device. */
typedef struct DrawEnvCallbacks {
  /** Never called. While it is set, the outlines of pie slices are detected too. */
  void (*sliceOutline)(void);
  /** For the host; the library never reads it. */
  void* hostData;
  /** While it is set, no graph has too many items to be detected. */
  DetNodeFilter detNodeFilter;
  /** Handed to `detNodeFilter` as its user data. */
  void* filterData;
} DrawEnvCallbacks;

/** What the best fit writes into FontInst::fitMode (8 bytes). */
typedef struct GlobalFontInfo {
  uint16_t size;        /**< The caller sets it to the size of this record. */
  uint16_t setsFitMode; /**< 0: nothing is written. */
  uint16_t plainFit;    /**< Not 0: the mode is 0, else 2. */
  /** Kept as it is. */
  uint16_t stored;
} GlobalFontInfo;

/** Copies out the draw mode. */
KX_API KxResult DEGetDrawMode(const DrawEnv* env, uint16_t* mode);
/** Stores the draw mode, whatever it is. */
KX_API KxResult DESetDrawMode(DrawEnv* env, uint16_t mode);
/** Answers 1 unless the mode is KX_MODE_DRAW or the device is null. */
KX_API uint16_t DEIsDetecting(const DrawEnv* env);
/** Answers 1 unless the mode is KX_MODE_DETECT or the device is null. */
KX_API uint16_t DEIsDrawing(const DrawEnv* env);
/** Sets the draw mode by a KX_PROCS_ code; any other code answers E00_FATAL_ERROR. */
KX_API KxResult DESetDrawProcs(DrawEnv* env, uint16_t code);
/** Copies out the KX_PROCS_ code of the draw mode; a mode without one answers E00_FATAL_ERROR. */
KX_API KxResult DEGetDrawProcs(const DrawEnv* env, uint16_t* code);

/** Copies out the rectangle that drawing calls address. */
KX_API KxResult DEGetVirtRect(const DrawEnv* env, Rect* rect);
/** Stores it. Answers 1 and changes nothing for a null one, or unless both extents are 1 to 32767. */
KX_API KxResult DESetVirtRect(DrawEnv* env, const Rect* rect);
/** Copies out the rectangle of the device that the virtual rectangle is mapped to. */
KX_API KxResult DEGetDestRect(const DrawEnv* env, Rect* rect);
/** Stores it. Refuses as DESetVirtRect does, and also unless left < right and top < bottom. */
KX_API KxResult DESetDestRect(DrawEnv* env, const Rect* rect);
/** Recomputes the scale factors from the two rectangles, as their setters do. */
KX_API void CalcDEScaleFactors(DrawEnv* env);

/** Copies out the size of the page in points. */
KX_API KxResult DEGetMeasurements(const DrawEnv* env, uint16_t* width, uint16_t* height);
/** Stores the size of the page in points, for pvScaleWidth and its kin. */
KX_API KxResult DESetMeasurements(DrawEnv* env, uint16_t width, uint16_t height);

/** Binds the graph whose fonts, encoding and cancellation check the device uses between calls; null binds
 * none. A call given a device and a graph uses that graph. Freeing the graph unbinds it, and freeing the
 * device leaves the graph nothing of it. Answers 0, E00_INVALID_NULL_ARG without a device, or E00_MEM_ERROR
 * with the binding as it was. */
KX_API KxResult DESetGraphData(DrawEnv* env, GraphPtr graph);

/** Copies out the callbacks. */
KX_API KxResult DEGetCallbacks(const DrawEnv* env, DrawEnvCallbacks* callbacks);
/** Stores the callbacks. */
KX_API KxResult DESetCallbacks(DrawEnv* env, const DrawEnvCallbacks* callbacks);
/** Gives `target` the callbacks of `source`. */
KX_API void CopyCallbacks(DrawEnv* target, const DrawEnv* source);

/** Fills the record; E00_INVALID_STRUCT_SIZE unless its size is set. */
KX_API KxResult DEGetGlobalFontInfo(const DrawEnv* env, GlobalFontInfo* info);
/** Stores the record; E00_INVALID_STRUCT_SIZE unless its size is set. */
KX_API KxResult DESetGlobalFontInfo(DrawEnv* env, const GlobalFontInfo* info);

/* ---- Values that are only kept for the host ---- */

/** Copies out the frame rectangle. */
KX_API KxResult DEGetFrameRect(const DrawEnv* env, Rect* rect);
/** Stores the frame rectangle. */
KX_API KxResult DESetFrameRect(DrawEnv* env, const Rect* rect);
/** Copies out the background rectangle. */
KX_API KxResult DEGetBackgroundRect(const DrawEnv* env, Rect* rect);
/** Stores the background rectangle. */
KX_API KxResult DESetBackgroundRect(DrawEnv* env, const Rect* rect);
/** Copies out the two values of the owner window's height, which start as 0 and 1. */
KX_API KxResult DEGetOwnerWindowHeight(const DrawEnv* env, uint32_t* first, uint32_t* second);
/** Stores the two values pointed to. */
KX_API KxResult DESetOwnerWindowHeight(DrawEnv* env, const uint32_t* first, const uint32_t* second);
/** Answers the over-sampling factor, which starts as 1; 1 for a null device. */
KX_API double GetOverSamplingFactor(const DrawEnv* env);
/** Stores the over-sampling factor. */
KX_API void SetOverSamplingFactor(DrawEnv* env, double factor);

/* ---- Calls that older hosts make, and that do nothing ---- */

/** Answers E00_NOT_IMPLEMENTED. */
KX_API KxResult DEGetPalette(const DrawEnv* env, void* palette);
/** Answers E00_NOT_IMPLEMENTED. */
KX_API KxResult DESetPalette(DrawEnv* env, const void* palette);
/** Answers 0. */
KX_API KxResult DEClearDPMode(DrawEnv* env);
/** Answers 0. */
KX_API KxResult DESetDPMode(DrawEnv* env);
/** Answers 0. */
KX_API KxResult DEForceDetNodes(DrawEnv* env, uint16_t force);
/** Answers 0. */
KX_API KxResult DESetUpdateRGN(DrawEnv* env, void* region);
/** Has no effect. */
KX_API void DEClearFontSlot(DrawEnv* env);
/** Answers 0: no device changes its pen. */
KX_API KxResult DESetPenMode(DrawEnv* env, uint16_t mode);
/** Stores 0xFFFF and answers 0. */
KX_API KxResult DEGetPenMode(DrawEnv* env, uint16_t* mode);
/** Answers 0. */
KX_API KxResult DESetPortInfo(DrawEnv* env, uint32_t port, uint16_t info);
/** Stores 0xFFFFFFFF and 0xFFFF and answers 0. */
KX_API KxResult DEGetPortInfo(DrawEnv* env, uint32_t* port, uint16_t* info);
/** Answers no region: null. */
KX_API void* CLIP_CreateRect(DrawEnv* env, const Rect* rect);
/** Answers 0. */
KX_API KxResult CLIP_DeleteRgn(void* region);
/** Answers 0: nothing is clipped. */
KX_API KxResult CLIP_Push(DrawEnv* env, void* region, uint16_t flags);
/** Answers 0. */
KX_API KxResult CLIP_Pop(DrawEnv* env);
/** Answers 0. */
KX_API KxResult ResetEditBins(GraphPtr graph);

KX_END_DECLS

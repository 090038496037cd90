/** @file
 * The view of true 3D charts: the preset views and the view-state block, the view file, the wireframe that
 * outlines the cube while a view changes, and the questions that 3D drawers and hosts ask of a view.
 * A null graph, block or name changes nothing and answers 0. */
#pragma once

#include "kxsdk/accessor.h"
#include "kxsdk/base.h"
#include "kxsdk/chart_records.h"

KX_BEGIN_DECLS

/** Answers 1 when the triangle of view-space points faces the eye, else 0. */
KX_API uint16_t Is3DPatchVisible(GraphPtr graph, const Point3D* p0, const Point3D* p1, const Point3D* p2);
/** Both ask for the whole 3D scene again, whatever the mask names. */
KX_API void SetUpdate(GraphPtr graph, uint16_t mask);
/** The same as SetUpdate. */
KX_API void AddUpdate(GraphPtr graph, uint16_t mask);

/** Answers 1 for the 3D scatter type. */
KX_API uint16_t IsScatterGraph(GraphPtr graph);
/** Answers 1 for the wall ids, 2 for the riser ids, 0 for any other object. */
KX_API uint16_t Categorize3DObject(uint16_t objectId);

/** The number of the Look's area slot that the 3D object id's faces take, -1 for none or for an id outside
 * 512 to 569. */
KX_API int16_t GetObjAreaAttr(uint16_t objectId);
/** The same for the line slot. */
KX_API int16_t GetObjLineAttr(uint16_t objectId);
/** Turns the point about `centre` by the angle of the given sine and cosine (clockwise on a y-up page for a
 * positive sine), each coordinate truncated toward zero. */
KX_API void RotatePoint(Point16* point, const Point16* centre, double sine, double cosine);
/** The same for the four corners of a quadrilateral. */
KX_API void RotatePoly(Point16* points, const Point16* centre, double sine, double cosine);

/* ---- View states ---- */
/** Copies the graph's view into the caller's block. */
KX_API void SaveMatrix(GraphPtr graph, View3DState* state);
/** Copies the block into the graph's view, unchecked. */
KX_API void RestoreMatrix(GraphPtr graph, const View3DState* state);
/** Fills the block with preset view `index` (0 to 15); any other index leaves it as it was. */
KX_API void GetViewAngle3D(View3DState* state, int16_t index);
/** The first preset whose every byte equals the block's, else 65535. */
KX_API uint16_t MatchViewAngles(const View3DState* state);
/** The first preset whose screen offset x is `x`, else 65535. */
KX_API uint16_t MatchXPan(int16_t x);

/** Writes the view as 23 lines of text. Answers 1, or 0 when the file cannot be written in full. */
KX_API uint16_t SaveMatrixFile(const char* fileName, GraphPtr graph);
/** Reads a view written by SaveMatrixFile. Answers 1, or 0 and leaves the graph as it was when the file
 * cannot be read, holds fewer than 23 numbers, a word longer than 255 bytes or a number that is not finite.
 */
KX_API uint16_t LoadMatrixFile(const char* fileName, GraphPtr graph);

/* ---- The wireframe ---- */
/** Works out the wireframe's corners from the graph's cube and walls. */
KX_API void InitWireframe(GraphPtr graph);
/** Answers 1 when every corner of the wireframe stays within the range of the 3D arithmetic, else 0. */
KX_API uint16_t CheckWireframe(GraphPtr graph);
/** Forgets that a wireframe is on the screen. Answers 0. */
KX_API uint16_t ClearWireframe(GraphPtr graph);
/** Draws the wireframe in black; with `keep` 1 the one on the screen is drawn again first, which an
 * exclusive-or pen erases. Answers the device's answer to the pen. */
KX_API KxResult DrawWireframe(DrawEnv* env, GraphPtr graph, uint16_t keep);

/* ---- The cells of 3D charts ---- */
/** The value of the cell (series, group) as the 3D risers use it: its logarithm on a logarithmic value axis,
 * then the value axis's off-scale rule. E00_RANGE_ERROR for a cell outside the data or skipped by that rule;
 * an empty cell answers the accessor's code. */
KX_API KxResult GetCellValue(GraphPtr graph, DataAccessor* accessor, double* value, int16_t series,
                             int16_t group);

KX_END_DECLS

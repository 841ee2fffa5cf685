// The main screen: layout, the Earth view, the polar view, the information
// panel and the direction labels, drawn from scratch in a fixed order.
#pragma once

#include "platform/facility.h"
#include "shell/observation_state.h"

namespace ringeye {

// The scale of both views for the current zoom, Saturn's x, and the polar
// view's centre as the y (the Earth view's centre is set before it is drawn).
void SetViewScale(ObservationState& s);

// Clears the screen and draws all of it; stores the moons' screen positions.
// The eyepiece's field (fieldArcmin above 0): a circle that many arcminutes
// across, centred on Saturn, where it lies inside the telescope view, and a
// scale bar in arcseconds at the view's lower left. Reads the Earth view's
// centre and scale.
void DrawEyepieceField(const ObservationState& s, Facility& io);

void DrawWholeScreen(ObservationState& s, Facility& io);

// The telescope picture; expects the scale and the Earth view's centre set.
void DrawEarthView(ObservationState& s, Facility& io);

// The rings' aspect and the globe's far half, as the Earth view draws them.
struct RingsPicture {
  float aspect = 0;        // vertical over horizontal radius of the rings' ellipses, >= 0
  double start = 0;        // the far half-ellipse of the globe runs from start...
  double end = 0;          // ...to end, rad, counter-clockwise on the screen
  double globeAspect = 0;  // the globe's vertical over horizontal radius
};

// The Earth view's picture in two parts, around its moons: the globe and the
// rings, then the globe again in front of the rings' far half. Centred at
// viewCentreX/Y with the scale pixelsPerKm.
RingsPicture DrawRingsAndGlobe(const ObservationState& s, Facility& io);
void DrawGlobeFront(const ObservationState& s, Facility& io, const RingsPicture& pic);

// The view from above the pole with the planet's shadow; expects the scale and
// the polar centre set.
void DrawPolarView(ObservationState& s, Facility& io);

// The pole labels above and below the Earth view, the side words beside it.
void DrawDirectionLabels(const ObservationState& s, Facility& io);

// Pixel coordinates as the program holds them: single precision.
inline double Px(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace ringeye

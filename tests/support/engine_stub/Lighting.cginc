// Stand-in for the engine's lighting include (see UnityCG.cginc): the colour
// of the main light.
#ifndef LUMO_ENGINE_STUB_LIGHTING
#define LUMO_ENGINE_STUB_LIGHTING
#include "UnityCG.cginc"

float4 _LightColor0;

#endif

// Stand-in for the engine's lighting include (see UnityCG.cginc): the main
// directional light of the forward pass.
#ifndef VALIDITY_STUB_LIGHTING_INCLUDED
#define VALIDITY_STUB_LIGHTING_INCLUDED

float4 _WorldSpaceLightPos0;
float4 _LightColor0;

#endif

#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define ZOR_SHADOWMAP ZOR_SHADOWMAP_fragment
#define ZOR_SHADOW_PARAM_0 ZOR_SHADOW_PARAM_0_fragment
#define ZOR_SHADOW_PARAM_1 ZOR_SHADOW_PARAM_1_fragment
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 worldPosition;
IN vec3 worldNormal;
IN vec4 tint;
IN vec2 texCoord;
IN vec4 shadowCoord;
#define color gl_FragColor
uniform vec4 g_ZOR_Vec4Array_fragment[30];
	#define ZOR_CAMERA_POS_fragment g_ZOR_Vec4Array_fragment[0]
	#define ZOR_LIGHT_COLOR_fragment g_ZOR_Vec4Array_fragment[1]
	#define ZOR_LIGHT_DIR_fragment g_ZOR_Vec4Array_fragment[2]
	#define ZOR_SHADOW_PARAM_0_fragment g_ZOR_Vec4Array_fragment[3]
	#define ZOR_SHADOW_PARAM_1_fragment g_ZOR_Vec4Array_fragment[4]
	#define baseColor g_ZOR_Vec4Array_fragment[5]
	#define rimColor g_ZOR_Vec4Array_fragment[6]
	#define ZOR_PADDING267 g_ZOR_Vec4Array_fragment[7].x
	#define ZOR_PADDING268 g_ZOR_Vec4Array_fragment[7].y
	#define ZOR_PADDING269 g_ZOR_Vec4Array_fragment[7].z
	#define ZOR_PADDING270 g_ZOR_Vec4Array_fragment[7].w
	#define ZOR_PADDING271 g_ZOR_Vec4Array_fragment[8].x
	#define ZOR_PADDING272 g_ZOR_Vec4Array_fragment[8].y
	#define ZOR_PADDING273 g_ZOR_Vec4Array_fragment[8].z
	#define ZOR_PADDING274 g_ZOR_Vec4Array_fragment[8].w
	#define ZOR_PADDING275 g_ZOR_Vec4Array_fragment[9].x
	#define ZOR_PADDING276 g_ZOR_Vec4Array_fragment[9].y
	#define ZOR_PADDING277 g_ZOR_Vec4Array_fragment[9].z
	#define ZOR_PADDING278 g_ZOR_Vec4Array_fragment[9].w
	#define ZOR_PADDING279 g_ZOR_Vec4Array_fragment[10].x
	#define ZOR_PADDING280 g_ZOR_Vec4Array_fragment[10].y
	#define ZOR_PADDING281 g_ZOR_Vec4Array_fragment[10].z
	#define ZOR_PADDING282 g_ZOR_Vec4Array_fragment[10].w
	#define ZOR_PADDING283 g_ZOR_Vec4Array_fragment[11].x
	#define ZOR_PADDING284 g_ZOR_Vec4Array_fragment[11].y
	#define ZOR_PADDING285 g_ZOR_Vec4Array_fragment[11].z
	#define ZOR_PADDING286 g_ZOR_Vec4Array_fragment[11].w
	#define ZOR_PADDING287 g_ZOR_Vec4Array_fragment[12].x
	#define ZOR_PADDING288 g_ZOR_Vec4Array_fragment[12].y
	#define ZOR_PADDING289 g_ZOR_Vec4Array_fragment[12].z
	#define ZOR_PADDING290 g_ZOR_Vec4Array_fragment[12].w
	#define ZOR_PADDING291 g_ZOR_Vec4Array_fragment[13].x
	#define ZOR_PADDING292 g_ZOR_Vec4Array_fragment[13].y
	#define ZOR_PADDING293 g_ZOR_Vec4Array_fragment[13].z
	#define ZOR_PADDING294 g_ZOR_Vec4Array_fragment[13].w
	#define ZOR_PADDING295 g_ZOR_Vec4Array_fragment[14].x
	#define ZOR_PADDING296 g_ZOR_Vec4Array_fragment[14].y
	#define ZOR_PADDING297 g_ZOR_Vec4Array_fragment[14].z
	#define ZOR_PADDING298 g_ZOR_Vec4Array_fragment[14].w
	#define ZOR_PADDING299 g_ZOR_Vec4Array_fragment[15].x
	#define ZOR_PADDING300 g_ZOR_Vec4Array_fragment[15].y
	#define ZOR_PADDING301 g_ZOR_Vec4Array_fragment[15].z
	#define ZOR_PADDING302 g_ZOR_Vec4Array_fragment[15].w
	#define ZOR_PADDING303 g_ZOR_Vec4Array_fragment[16].x
	#define ZOR_PADDING304 g_ZOR_Vec4Array_fragment[16].y
	#define ZOR_PADDING305 g_ZOR_Vec4Array_fragment[16].z
	#define ZOR_PADDING306 g_ZOR_Vec4Array_fragment[16].w
	#define ZOR_PADDING307 g_ZOR_Vec4Array_fragment[17].x
	#define ZOR_PADDING308 g_ZOR_Vec4Array_fragment[17].y
	#define ZOR_PADDING309 g_ZOR_Vec4Array_fragment[17].z
	#define ZOR_PADDING310 g_ZOR_Vec4Array_fragment[17].w
	#define ZOR_PADDING311 g_ZOR_Vec4Array_fragment[18].x
	#define ZOR_PADDING312 g_ZOR_Vec4Array_fragment[18].y
	#define ZOR_PADDING313 g_ZOR_Vec4Array_fragment[18].z
	#define ZOR_PADDING314 g_ZOR_Vec4Array_fragment[18].w
	#define ZOR_PADDING315 g_ZOR_Vec4Array_fragment[19].x
	#define ZOR_PADDING316 g_ZOR_Vec4Array_fragment[19].y
	#define ZOR_PADDING317 g_ZOR_Vec4Array_fragment[19].z
	#define ZOR_PADDING318 g_ZOR_Vec4Array_fragment[19].w
	#define ZOR_PADDING319 g_ZOR_Vec4Array_fragment[20].x
	#define ZOR_PADDING320 g_ZOR_Vec4Array_fragment[20].y
	#define ZOR_PADDING321 g_ZOR_Vec4Array_fragment[20].z
	#define ZOR_PADDING322 g_ZOR_Vec4Array_fragment[20].w
	#define ZOR_PADDING323 g_ZOR_Vec4Array_fragment[21].x
	#define ZOR_PADDING324 g_ZOR_Vec4Array_fragment[21].y
	#define ZOR_PADDING325 g_ZOR_Vec4Array_fragment[21].z
	#define ZOR_PADDING326 g_ZOR_Vec4Array_fragment[21].w
	#define ZOR_PADDING327 g_ZOR_Vec4Array_fragment[22].x
	#define ZOR_PADDING328 g_ZOR_Vec4Array_fragment[22].y
	#define ZOR_PADDING329 g_ZOR_Vec4Array_fragment[22].z
	#define ZOR_PADDING330 g_ZOR_Vec4Array_fragment[22].w
	#define ZOR_PADDING331 g_ZOR_Vec4Array_fragment[23].x
	#define ZOR_PADDING332 g_ZOR_Vec4Array_fragment[23].y
	#define ZOR_PADDING333 g_ZOR_Vec4Array_fragment[23].z
	#define ZOR_PADDING334 g_ZOR_Vec4Array_fragment[23].w
	#define ZOR_PADDING335 g_ZOR_Vec4Array_fragment[24].x
	#define ZOR_PADDING336 g_ZOR_Vec4Array_fragment[24].y
	#define ZOR_PADDING337 g_ZOR_Vec4Array_fragment[24].z
	#define ZOR_PADDING338 g_ZOR_Vec4Array_fragment[24].w
	#define ZOR_PADDING339 g_ZOR_Vec4Array_fragment[25].x
	#define ZOR_PADDING340 g_ZOR_Vec4Array_fragment[25].y
	#define ZOR_PADDING341 g_ZOR_Vec4Array_fragment[25].z
	#define ZOR_PADDING342 g_ZOR_Vec4Array_fragment[25].w
	#define ZOR_PADDING343 g_ZOR_Vec4Array_fragment[26].x
	#define ZOR_PADDING344 g_ZOR_Vec4Array_fragment[26].y
	#define ZOR_PADDING345 g_ZOR_Vec4Array_fragment[26].z
	#define ZOR_PADDING346 g_ZOR_Vec4Array_fragment[26].w
	#define ZOR_PADDING347 g_ZOR_Vec4Array_fragment[27].x
	#define ZOR_PADDING348 g_ZOR_Vec4Array_fragment[27].y
	#define ZOR_PADDING349 g_ZOR_Vec4Array_fragment[27].z
	#define ZOR_PADDING350 g_ZOR_Vec4Array_fragment[27].w
	#define ZOR_PADDING351 g_ZOR_Vec4Array_fragment[28].x
	#define ZOR_PADDING352 g_ZOR_Vec4Array_fragment[28].y
	#define ZOR_PADDING353 g_ZOR_Vec4Array_fragment[28].z
	#define ZOR_PADDING354 g_ZOR_Vec4Array_fragment[28].w
	#define ZOR_PADDING355 g_ZOR_Vec4Array_fragment[29].x
	#define ZOR_PADDING356 g_ZOR_Vec4Array_fragment[29].y
	#define ZOR_PADDING357 g_ZOR_Vec4Array_fragment[29].z
	#define ZOR_PADDING358 g_ZOR_Vec4Array_fragment[29].w
uniform sampler2D ZOR_SHADOWMAP_fragment;
uniform sampler2D mainTexture;

#define LUMO_SHADOW_NORMAL

	vec4 zorGammatoLinear(vec4 SrcCol)
	{
		vec4 DstCol = SrcCol;
		DstCol.r = pow(DstCol.r, 2.2);
		DstCol.g = pow(DstCol.g, 2.2);
		DstCol.b = pow(DstCol.b, 2.2);
		return DstCol;
	}

	vec4 zorLineartoGamma(vec4 SrcCol)
	{
		vec4 DstCol = SrcCol;
		DstCol.r = pow(DstCol.r, 1.0 / 2.2);
		DstCol.g = pow(DstCol.g, 1.0 / 2.2);
		DstCol.b = pow(DstCol.b, 1.0 / 2.2);
		return DstCol;
	}
	vec4 zorTexture(sampler2D tex, vec2 uv)
{
	vec4 col = texture(tex, uv);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCube(samplerCube tex, vec3 dir)
{
	vec4 col = textureCube(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureCubeLodEXT(tex, dir, lod);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}

		vec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)
		{
			vec2 DstUV = vec2(SrcUV.x, 1.0 - SrcUV.y) * TexST.xy + TexST.zw;
			DstUV.y = 1.0 - DstUV.y;
			return DstUV;
		}
	
float zorCalcShadowAttenuation(vec4 shadowCoord, vec3 worldPos)
{
#ifdef LUMO_SHADOW_NORMAL // normal shadow map
	// Shadows cast onto the reverse side are cut off: they do not suit interiors.
	vec2 projected = shadowCoord.xy / shadowCoord.w;
	if (projected.x <= 0.01 || projected.x >= 0.99 || projected.y <= 0.01 || projected.y >= 0.99)
	{
		return 1.0;
	}
	// Fade the shadow out over the border of the shadowed area.
	float bias = ZOR_SHADOW_PARAM_0.x;
	float radius = ZOR_SHADOW_PARAM_1.x;
	float border = ZOR_SHADOW_PARAM_1.y;
	float dist = distance(worldPos, ZOR_SHADOW_PARAM_0.yzw);
	float fadeRate = 0.0;
	if (dist < radius - border)
		fadeRate = 1.0;
	else if (dist < radius)
		fadeRate = (radius - dist) / border;
	float depth = clamp(shadowCoord.z - bias / shadowCoord.w, 0.0, 1.0);
	float lit = texture2DProj(ZOR_SHADOWMAP, shadowCoord).r >= depth ? 1.0 : 0.0;
	float shadow = (1.0 - lit) * fadeRate;
	return (1.0 - shadow) * 0.5 + 0.5;
#elif defined(LUMO_SHADOW_VARIANCE) // variance shadow map
	// Variance shadow maps are not supported.
	return 1.0;
#else // shadow map off
	return 1.0;
#endif
}
	void main(){
	vec4 texel = zorTexture(mainTexture, texCoord) * baseColor * tint;
	vec3 n = normalize(worldNormal);
	float shadow = zorCalcShadowAttenuation(shadowCoord, worldPosition);
	float diffuse = clamp(dot(n,  - ZOR_LIGHT_DIR_fragment.xyz), 0.0, 1.0) * shadow;
	vec3 lit = texel.rgb * ZOR_LIGHT_COLOR_fragment.rgb * (0.3 + (1.0 - 0.3) * diffuse);
	#ifdef USE_RIM_LIGHT
	vec3 toCamera = normalize(ZOR_CAMERA_POS_fragment.xyz - worldPosition);
	float rim = pow(1.0 - clamp(dot(n, toCamera), 0.0, 1.0), 3.0);
	lit = lit + rimColor.rgb * rim;
	#endif 
	color = zorLineartoGamma(vec4(lit, texel.a));
}

#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
#define color gl_FragColor
uniform vec4 g_ZOR_Vec4Array_fragment[30];
	#define f1 g_ZOR_Vec4Array_fragment[0].x
	#define f2 g_ZOR_Vec4Array_fragment[0].y
	#define f3 g_ZOR_Vec4Array_fragment[0].z
	#define f4 g_ZOR_Vec4Array_fragment[0].w
	#define f5 g_ZOR_Vec4Array_fragment[1].x
	#define ZOR_PADDING269 g_ZOR_Vec4Array_fragment[1].y
	#define ZOR_PADDING270 g_ZOR_Vec4Array_fragment[1].z
	#define ZOR_PADDING271 g_ZOR_Vec4Array_fragment[1].w
	#define ZOR_PADDING272 g_ZOR_Vec4Array_fragment[2].x
	#define ZOR_PADDING273 g_ZOR_Vec4Array_fragment[2].y
	#define ZOR_PADDING274 g_ZOR_Vec4Array_fragment[2].z
	#define ZOR_PADDING275 g_ZOR_Vec4Array_fragment[2].w
	#define ZOR_PADDING276 g_ZOR_Vec4Array_fragment[3].x
	#define ZOR_PADDING277 g_ZOR_Vec4Array_fragment[3].y
	#define ZOR_PADDING278 g_ZOR_Vec4Array_fragment[3].z
	#define ZOR_PADDING279 g_ZOR_Vec4Array_fragment[3].w
	#define ZOR_PADDING280 g_ZOR_Vec4Array_fragment[4].x
	#define ZOR_PADDING281 g_ZOR_Vec4Array_fragment[4].y
	#define ZOR_PADDING282 g_ZOR_Vec4Array_fragment[4].z
	#define ZOR_PADDING283 g_ZOR_Vec4Array_fragment[4].w
	#define ZOR_PADDING284 g_ZOR_Vec4Array_fragment[5].x
	#define ZOR_PADDING285 g_ZOR_Vec4Array_fragment[5].y
	#define ZOR_PADDING286 g_ZOR_Vec4Array_fragment[5].z
	#define ZOR_PADDING287 g_ZOR_Vec4Array_fragment[5].w
	#define ZOR_PADDING288 g_ZOR_Vec4Array_fragment[6].x
	#define ZOR_PADDING289 g_ZOR_Vec4Array_fragment[6].y
	#define ZOR_PADDING290 g_ZOR_Vec4Array_fragment[6].z
	#define ZOR_PADDING291 g_ZOR_Vec4Array_fragment[6].w
	#define ZOR_PADDING292 g_ZOR_Vec4Array_fragment[7].x
	#define ZOR_PADDING293 g_ZOR_Vec4Array_fragment[7].y
	#define ZOR_PADDING294 g_ZOR_Vec4Array_fragment[7].z
	#define ZOR_PADDING295 g_ZOR_Vec4Array_fragment[7].w
	#define ZOR_PADDING296 g_ZOR_Vec4Array_fragment[8].x
	#define ZOR_PADDING297 g_ZOR_Vec4Array_fragment[8].y
	#define ZOR_PADDING298 g_ZOR_Vec4Array_fragment[8].z
	#define ZOR_PADDING299 g_ZOR_Vec4Array_fragment[8].w
	#define ZOR_PADDING300 g_ZOR_Vec4Array_fragment[9].x
	#define ZOR_PADDING301 g_ZOR_Vec4Array_fragment[9].y
	#define ZOR_PADDING302 g_ZOR_Vec4Array_fragment[9].z
	#define ZOR_PADDING303 g_ZOR_Vec4Array_fragment[9].w
	#define ZOR_PADDING304 g_ZOR_Vec4Array_fragment[10].x
	#define ZOR_PADDING305 g_ZOR_Vec4Array_fragment[10].y
	#define ZOR_PADDING306 g_ZOR_Vec4Array_fragment[10].z
	#define ZOR_PADDING307 g_ZOR_Vec4Array_fragment[10].w
	#define ZOR_PADDING308 g_ZOR_Vec4Array_fragment[11].x
	#define ZOR_PADDING309 g_ZOR_Vec4Array_fragment[11].y
	#define ZOR_PADDING310 g_ZOR_Vec4Array_fragment[11].z
	#define ZOR_PADDING311 g_ZOR_Vec4Array_fragment[11].w
	#define ZOR_PADDING312 g_ZOR_Vec4Array_fragment[12].x
	#define ZOR_PADDING313 g_ZOR_Vec4Array_fragment[12].y
	#define ZOR_PADDING314 g_ZOR_Vec4Array_fragment[12].z
	#define ZOR_PADDING315 g_ZOR_Vec4Array_fragment[12].w
	#define ZOR_PADDING316 g_ZOR_Vec4Array_fragment[13].x
	#define ZOR_PADDING317 g_ZOR_Vec4Array_fragment[13].y
	#define ZOR_PADDING318 g_ZOR_Vec4Array_fragment[13].z
	#define ZOR_PADDING319 g_ZOR_Vec4Array_fragment[13].w
	#define ZOR_PADDING320 g_ZOR_Vec4Array_fragment[14].x
	#define ZOR_PADDING321 g_ZOR_Vec4Array_fragment[14].y
	#define ZOR_PADDING322 g_ZOR_Vec4Array_fragment[14].z
	#define ZOR_PADDING323 g_ZOR_Vec4Array_fragment[14].w
	#define ZOR_PADDING324 g_ZOR_Vec4Array_fragment[15].x
	#define ZOR_PADDING325 g_ZOR_Vec4Array_fragment[15].y
	#define ZOR_PADDING326 g_ZOR_Vec4Array_fragment[15].z
	#define ZOR_PADDING327 g_ZOR_Vec4Array_fragment[15].w
	#define ZOR_PADDING328 g_ZOR_Vec4Array_fragment[16].x
	#define ZOR_PADDING329 g_ZOR_Vec4Array_fragment[16].y
	#define ZOR_PADDING330 g_ZOR_Vec4Array_fragment[16].z
	#define ZOR_PADDING331 g_ZOR_Vec4Array_fragment[16].w
	#define ZOR_PADDING332 g_ZOR_Vec4Array_fragment[17].x
	#define ZOR_PADDING333 g_ZOR_Vec4Array_fragment[17].y
	#define ZOR_PADDING334 g_ZOR_Vec4Array_fragment[17].z
	#define ZOR_PADDING335 g_ZOR_Vec4Array_fragment[17].w
	#define ZOR_PADDING336 g_ZOR_Vec4Array_fragment[18].x
	#define ZOR_PADDING337 g_ZOR_Vec4Array_fragment[18].y
	#define ZOR_PADDING338 g_ZOR_Vec4Array_fragment[18].z
	#define ZOR_PADDING339 g_ZOR_Vec4Array_fragment[18].w
	#define ZOR_PADDING340 g_ZOR_Vec4Array_fragment[19].x
	#define ZOR_PADDING341 g_ZOR_Vec4Array_fragment[19].y
	#define ZOR_PADDING342 g_ZOR_Vec4Array_fragment[19].z
	#define ZOR_PADDING343 g_ZOR_Vec4Array_fragment[19].w
	#define ZOR_PADDING344 g_ZOR_Vec4Array_fragment[20].x
	#define ZOR_PADDING345 g_ZOR_Vec4Array_fragment[20].y
	#define ZOR_PADDING346 g_ZOR_Vec4Array_fragment[20].z
	#define ZOR_PADDING347 g_ZOR_Vec4Array_fragment[20].w
	#define ZOR_PADDING348 g_ZOR_Vec4Array_fragment[21].x
	#define ZOR_PADDING349 g_ZOR_Vec4Array_fragment[21].y
	#define ZOR_PADDING350 g_ZOR_Vec4Array_fragment[21].z
	#define ZOR_PADDING351 g_ZOR_Vec4Array_fragment[21].w
	#define ZOR_PADDING352 g_ZOR_Vec4Array_fragment[22].x
	#define ZOR_PADDING353 g_ZOR_Vec4Array_fragment[22].y
	#define ZOR_PADDING354 g_ZOR_Vec4Array_fragment[22].z
	#define ZOR_PADDING355 g_ZOR_Vec4Array_fragment[22].w
	#define ZOR_PADDING356 g_ZOR_Vec4Array_fragment[23].x
	#define ZOR_PADDING357 g_ZOR_Vec4Array_fragment[23].y
	#define ZOR_PADDING358 g_ZOR_Vec4Array_fragment[23].z
	#define ZOR_PADDING359 g_ZOR_Vec4Array_fragment[23].w
	#define ZOR_PADDING360 g_ZOR_Vec4Array_fragment[24].x
	#define ZOR_PADDING361 g_ZOR_Vec4Array_fragment[24].y
	#define ZOR_PADDING362 g_ZOR_Vec4Array_fragment[24].z
	#define ZOR_PADDING363 g_ZOR_Vec4Array_fragment[24].w
	#define ZOR_PADDING364 g_ZOR_Vec4Array_fragment[25].x
	#define ZOR_PADDING365 g_ZOR_Vec4Array_fragment[25].y
	#define ZOR_PADDING366 g_ZOR_Vec4Array_fragment[25].z
	#define ZOR_PADDING367 g_ZOR_Vec4Array_fragment[25].w
	#define ZOR_PADDING368 g_ZOR_Vec4Array_fragment[26].x
	#define ZOR_PADDING369 g_ZOR_Vec4Array_fragment[26].y
	#define ZOR_PADDING370 g_ZOR_Vec4Array_fragment[26].z
	#define ZOR_PADDING371 g_ZOR_Vec4Array_fragment[26].w
	#define ZOR_PADDING372 g_ZOR_Vec4Array_fragment[27].x
	#define ZOR_PADDING373 g_ZOR_Vec4Array_fragment[27].y
	#define ZOR_PADDING374 g_ZOR_Vec4Array_fragment[27].z
	#define ZOR_PADDING375 g_ZOR_Vec4Array_fragment[27].w
	#define ZOR_PADDING376 g_ZOR_Vec4Array_fragment[28].x
	#define ZOR_PADDING377 g_ZOR_Vec4Array_fragment[28].y
	#define ZOR_PADDING378 g_ZOR_Vec4Array_fragment[28].z
	#define ZOR_PADDING379 g_ZOR_Vec4Array_fragment[28].w
	#define ZOR_PADDING380 g_ZOR_Vec4Array_fragment[29].x
	#define ZOR_PADDING381 g_ZOR_Vec4Array_fragment[29].y
	#define ZOR_PADDING382 g_ZOR_Vec4Array_fragment[29].z
	#define ZOR_PADDING383 g_ZOR_Vec4Array_fragment[29].w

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
	void main(){
	color = zorLineartoGamma(vec4(f1 + f2, f3, f4, f5));
}

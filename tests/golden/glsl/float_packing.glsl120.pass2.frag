#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
#define color gl_FragColor
uniform vec4 g_ZOR_Vec4Array_fragment[30];
	#define va g_ZOR_Vec4Array_fragment[0]
	#define vc g_ZOR_Vec4Array_fragment[1]
	#define fb g_ZOR_Vec4Array_fragment[2].x
	#define ZOR_PADDING460 g_ZOR_Vec4Array_fragment[2].y
	#define ZOR_PADDING461 g_ZOR_Vec4Array_fragment[2].z
	#define ZOR_PADDING462 g_ZOR_Vec4Array_fragment[2].w
	#define ZOR_PADDING463 g_ZOR_Vec4Array_fragment[3].x
	#define ZOR_PADDING464 g_ZOR_Vec4Array_fragment[3].y
	#define ZOR_PADDING465 g_ZOR_Vec4Array_fragment[3].z
	#define ZOR_PADDING466 g_ZOR_Vec4Array_fragment[3].w
	#define ZOR_PADDING467 g_ZOR_Vec4Array_fragment[4].x
	#define ZOR_PADDING468 g_ZOR_Vec4Array_fragment[4].y
	#define ZOR_PADDING469 g_ZOR_Vec4Array_fragment[4].z
	#define ZOR_PADDING470 g_ZOR_Vec4Array_fragment[4].w
	#define ZOR_PADDING471 g_ZOR_Vec4Array_fragment[5].x
	#define ZOR_PADDING472 g_ZOR_Vec4Array_fragment[5].y
	#define ZOR_PADDING473 g_ZOR_Vec4Array_fragment[5].z
	#define ZOR_PADDING474 g_ZOR_Vec4Array_fragment[5].w
	#define ZOR_PADDING475 g_ZOR_Vec4Array_fragment[6].x
	#define ZOR_PADDING476 g_ZOR_Vec4Array_fragment[6].y
	#define ZOR_PADDING477 g_ZOR_Vec4Array_fragment[6].z
	#define ZOR_PADDING478 g_ZOR_Vec4Array_fragment[6].w
	#define ZOR_PADDING479 g_ZOR_Vec4Array_fragment[7].x
	#define ZOR_PADDING480 g_ZOR_Vec4Array_fragment[7].y
	#define ZOR_PADDING481 g_ZOR_Vec4Array_fragment[7].z
	#define ZOR_PADDING482 g_ZOR_Vec4Array_fragment[7].w
	#define ZOR_PADDING483 g_ZOR_Vec4Array_fragment[8].x
	#define ZOR_PADDING484 g_ZOR_Vec4Array_fragment[8].y
	#define ZOR_PADDING485 g_ZOR_Vec4Array_fragment[8].z
	#define ZOR_PADDING486 g_ZOR_Vec4Array_fragment[8].w
	#define ZOR_PADDING487 g_ZOR_Vec4Array_fragment[9].x
	#define ZOR_PADDING488 g_ZOR_Vec4Array_fragment[9].y
	#define ZOR_PADDING489 g_ZOR_Vec4Array_fragment[9].z
	#define ZOR_PADDING490 g_ZOR_Vec4Array_fragment[9].w
	#define ZOR_PADDING491 g_ZOR_Vec4Array_fragment[10].x
	#define ZOR_PADDING492 g_ZOR_Vec4Array_fragment[10].y
	#define ZOR_PADDING493 g_ZOR_Vec4Array_fragment[10].z
	#define ZOR_PADDING494 g_ZOR_Vec4Array_fragment[10].w
	#define ZOR_PADDING495 g_ZOR_Vec4Array_fragment[11].x
	#define ZOR_PADDING496 g_ZOR_Vec4Array_fragment[11].y
	#define ZOR_PADDING497 g_ZOR_Vec4Array_fragment[11].z
	#define ZOR_PADDING498 g_ZOR_Vec4Array_fragment[11].w
	#define ZOR_PADDING499 g_ZOR_Vec4Array_fragment[12].x
	#define ZOR_PADDING500 g_ZOR_Vec4Array_fragment[12].y
	#define ZOR_PADDING501 g_ZOR_Vec4Array_fragment[12].z
	#define ZOR_PADDING502 g_ZOR_Vec4Array_fragment[12].w
	#define ZOR_PADDING503 g_ZOR_Vec4Array_fragment[13].x
	#define ZOR_PADDING504 g_ZOR_Vec4Array_fragment[13].y
	#define ZOR_PADDING505 g_ZOR_Vec4Array_fragment[13].z
	#define ZOR_PADDING506 g_ZOR_Vec4Array_fragment[13].w
	#define ZOR_PADDING507 g_ZOR_Vec4Array_fragment[14].x
	#define ZOR_PADDING508 g_ZOR_Vec4Array_fragment[14].y
	#define ZOR_PADDING509 g_ZOR_Vec4Array_fragment[14].z
	#define ZOR_PADDING510 g_ZOR_Vec4Array_fragment[14].w
	#define ZOR_PADDING511 g_ZOR_Vec4Array_fragment[15].x
	#define ZOR_PADDING512 g_ZOR_Vec4Array_fragment[15].y
	#define ZOR_PADDING513 g_ZOR_Vec4Array_fragment[15].z
	#define ZOR_PADDING514 g_ZOR_Vec4Array_fragment[15].w
	#define ZOR_PADDING515 g_ZOR_Vec4Array_fragment[16].x
	#define ZOR_PADDING516 g_ZOR_Vec4Array_fragment[16].y
	#define ZOR_PADDING517 g_ZOR_Vec4Array_fragment[16].z
	#define ZOR_PADDING518 g_ZOR_Vec4Array_fragment[16].w
	#define ZOR_PADDING519 g_ZOR_Vec4Array_fragment[17].x
	#define ZOR_PADDING520 g_ZOR_Vec4Array_fragment[17].y
	#define ZOR_PADDING521 g_ZOR_Vec4Array_fragment[17].z
	#define ZOR_PADDING522 g_ZOR_Vec4Array_fragment[17].w
	#define ZOR_PADDING523 g_ZOR_Vec4Array_fragment[18].x
	#define ZOR_PADDING524 g_ZOR_Vec4Array_fragment[18].y
	#define ZOR_PADDING525 g_ZOR_Vec4Array_fragment[18].z
	#define ZOR_PADDING526 g_ZOR_Vec4Array_fragment[18].w
	#define ZOR_PADDING527 g_ZOR_Vec4Array_fragment[19].x
	#define ZOR_PADDING528 g_ZOR_Vec4Array_fragment[19].y
	#define ZOR_PADDING529 g_ZOR_Vec4Array_fragment[19].z
	#define ZOR_PADDING530 g_ZOR_Vec4Array_fragment[19].w
	#define ZOR_PADDING531 g_ZOR_Vec4Array_fragment[20].x
	#define ZOR_PADDING532 g_ZOR_Vec4Array_fragment[20].y
	#define ZOR_PADDING533 g_ZOR_Vec4Array_fragment[20].z
	#define ZOR_PADDING534 g_ZOR_Vec4Array_fragment[20].w
	#define ZOR_PADDING535 g_ZOR_Vec4Array_fragment[21].x
	#define ZOR_PADDING536 g_ZOR_Vec4Array_fragment[21].y
	#define ZOR_PADDING537 g_ZOR_Vec4Array_fragment[21].z
	#define ZOR_PADDING538 g_ZOR_Vec4Array_fragment[21].w
	#define ZOR_PADDING539 g_ZOR_Vec4Array_fragment[22].x
	#define ZOR_PADDING540 g_ZOR_Vec4Array_fragment[22].y
	#define ZOR_PADDING541 g_ZOR_Vec4Array_fragment[22].z
	#define ZOR_PADDING542 g_ZOR_Vec4Array_fragment[22].w
	#define ZOR_PADDING543 g_ZOR_Vec4Array_fragment[23].x
	#define ZOR_PADDING544 g_ZOR_Vec4Array_fragment[23].y
	#define ZOR_PADDING545 g_ZOR_Vec4Array_fragment[23].z
	#define ZOR_PADDING546 g_ZOR_Vec4Array_fragment[23].w
	#define ZOR_PADDING547 g_ZOR_Vec4Array_fragment[24].x
	#define ZOR_PADDING548 g_ZOR_Vec4Array_fragment[24].y
	#define ZOR_PADDING549 g_ZOR_Vec4Array_fragment[24].z
	#define ZOR_PADDING550 g_ZOR_Vec4Array_fragment[24].w
	#define ZOR_PADDING551 g_ZOR_Vec4Array_fragment[25].x
	#define ZOR_PADDING552 g_ZOR_Vec4Array_fragment[25].y
	#define ZOR_PADDING553 g_ZOR_Vec4Array_fragment[25].z
	#define ZOR_PADDING554 g_ZOR_Vec4Array_fragment[25].w
	#define ZOR_PADDING555 g_ZOR_Vec4Array_fragment[26].x
	#define ZOR_PADDING556 g_ZOR_Vec4Array_fragment[26].y
	#define ZOR_PADDING557 g_ZOR_Vec4Array_fragment[26].z
	#define ZOR_PADDING558 g_ZOR_Vec4Array_fragment[26].w
	#define ZOR_PADDING559 g_ZOR_Vec4Array_fragment[27].x
	#define ZOR_PADDING560 g_ZOR_Vec4Array_fragment[27].y
	#define ZOR_PADDING561 g_ZOR_Vec4Array_fragment[27].z
	#define ZOR_PADDING562 g_ZOR_Vec4Array_fragment[27].w
	#define ZOR_PADDING563 g_ZOR_Vec4Array_fragment[28].x
	#define ZOR_PADDING564 g_ZOR_Vec4Array_fragment[28].y
	#define ZOR_PADDING565 g_ZOR_Vec4Array_fragment[28].z
	#define ZOR_PADDING566 g_ZOR_Vec4Array_fragment[28].w
	#define ZOR_PADDING567 g_ZOR_Vec4Array_fragment[29].x
	#define ZOR_PADDING568 g_ZOR_Vec4Array_fragment[29].y
	#define ZOR_PADDING569 g_ZOR_Vec4Array_fragment[29].z
	#define ZOR_PADDING570 g_ZOR_Vec4Array_fragment[29].w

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
	color = zorLineartoGamma(va * fb + vc);
}

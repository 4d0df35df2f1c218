#version 120
#define IN attribute
#define OUT varying
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 ZOR_Pos;
#define pos ZOR_Pos
#define outPos gl_Position
uniform mat4 g_ZOR_Mat4Array_vertex[7];
	#define ZOR_MATRIX_W_vertex g_ZOR_Mat4Array_vertex[0]
	#define ZOR_MATRIX_V_vertex g_ZOR_Mat4Array_vertex[1]
	#define ZOR_MATRIX_P_vertex g_ZOR_Mat4Array_vertex[2]
	#define ZOR_MATRIX_INV_W_vertex g_ZOR_Mat4Array_vertex[3]
	#define ZOR_MATRIX_INV_V_vertex g_ZOR_Mat4Array_vertex[4]
	#define ZOR_MATRIX_INV_P_vertex g_ZOR_Mat4Array_vertex[5]
	#define ZOR_MATRIX_SHADOW_VP_vertex g_ZOR_Mat4Array_vertex[6]
uniform vec4 g_ZOR_Vec4Array_vertex[19];
	#define ZOR_PADDING384 g_ZOR_Vec4Array_vertex[0].x
	#define ZOR_PADDING385 g_ZOR_Vec4Array_vertex[0].y
	#define ZOR_PADDING386 g_ZOR_Vec4Array_vertex[0].z
	#define ZOR_PADDING387 g_ZOR_Vec4Array_vertex[0].w
	#define ZOR_PADDING388 g_ZOR_Vec4Array_vertex[1].x
	#define ZOR_PADDING389 g_ZOR_Vec4Array_vertex[1].y
	#define ZOR_PADDING390 g_ZOR_Vec4Array_vertex[1].z
	#define ZOR_PADDING391 g_ZOR_Vec4Array_vertex[1].w
	#define ZOR_PADDING392 g_ZOR_Vec4Array_vertex[2].x
	#define ZOR_PADDING393 g_ZOR_Vec4Array_vertex[2].y
	#define ZOR_PADDING394 g_ZOR_Vec4Array_vertex[2].z
	#define ZOR_PADDING395 g_ZOR_Vec4Array_vertex[2].w
	#define ZOR_PADDING396 g_ZOR_Vec4Array_vertex[3].x
	#define ZOR_PADDING397 g_ZOR_Vec4Array_vertex[3].y
	#define ZOR_PADDING398 g_ZOR_Vec4Array_vertex[3].z
	#define ZOR_PADDING399 g_ZOR_Vec4Array_vertex[3].w
	#define ZOR_PADDING400 g_ZOR_Vec4Array_vertex[4].x
	#define ZOR_PADDING401 g_ZOR_Vec4Array_vertex[4].y
	#define ZOR_PADDING402 g_ZOR_Vec4Array_vertex[4].z
	#define ZOR_PADDING403 g_ZOR_Vec4Array_vertex[4].w
	#define ZOR_PADDING404 g_ZOR_Vec4Array_vertex[5].x
	#define ZOR_PADDING405 g_ZOR_Vec4Array_vertex[5].y
	#define ZOR_PADDING406 g_ZOR_Vec4Array_vertex[5].z
	#define ZOR_PADDING407 g_ZOR_Vec4Array_vertex[5].w
	#define ZOR_PADDING408 g_ZOR_Vec4Array_vertex[6].x
	#define ZOR_PADDING409 g_ZOR_Vec4Array_vertex[6].y
	#define ZOR_PADDING410 g_ZOR_Vec4Array_vertex[6].z
	#define ZOR_PADDING411 g_ZOR_Vec4Array_vertex[6].w
	#define ZOR_PADDING412 g_ZOR_Vec4Array_vertex[7].x
	#define ZOR_PADDING413 g_ZOR_Vec4Array_vertex[7].y
	#define ZOR_PADDING414 g_ZOR_Vec4Array_vertex[7].z
	#define ZOR_PADDING415 g_ZOR_Vec4Array_vertex[7].w
	#define ZOR_PADDING416 g_ZOR_Vec4Array_vertex[8].x
	#define ZOR_PADDING417 g_ZOR_Vec4Array_vertex[8].y
	#define ZOR_PADDING418 g_ZOR_Vec4Array_vertex[8].z
	#define ZOR_PADDING419 g_ZOR_Vec4Array_vertex[8].w
	#define ZOR_PADDING420 g_ZOR_Vec4Array_vertex[9].x
	#define ZOR_PADDING421 g_ZOR_Vec4Array_vertex[9].y
	#define ZOR_PADDING422 g_ZOR_Vec4Array_vertex[9].z
	#define ZOR_PADDING423 g_ZOR_Vec4Array_vertex[9].w
	#define ZOR_PADDING424 g_ZOR_Vec4Array_vertex[10].x
	#define ZOR_PADDING425 g_ZOR_Vec4Array_vertex[10].y
	#define ZOR_PADDING426 g_ZOR_Vec4Array_vertex[10].z
	#define ZOR_PADDING427 g_ZOR_Vec4Array_vertex[10].w
	#define ZOR_PADDING428 g_ZOR_Vec4Array_vertex[11].x
	#define ZOR_PADDING429 g_ZOR_Vec4Array_vertex[11].y
	#define ZOR_PADDING430 g_ZOR_Vec4Array_vertex[11].z
	#define ZOR_PADDING431 g_ZOR_Vec4Array_vertex[11].w
	#define ZOR_PADDING432 g_ZOR_Vec4Array_vertex[12].x
	#define ZOR_PADDING433 g_ZOR_Vec4Array_vertex[12].y
	#define ZOR_PADDING434 g_ZOR_Vec4Array_vertex[12].z
	#define ZOR_PADDING435 g_ZOR_Vec4Array_vertex[12].w
	#define ZOR_PADDING436 g_ZOR_Vec4Array_vertex[13].x
	#define ZOR_PADDING437 g_ZOR_Vec4Array_vertex[13].y
	#define ZOR_PADDING438 g_ZOR_Vec4Array_vertex[13].z
	#define ZOR_PADDING439 g_ZOR_Vec4Array_vertex[13].w
	#define ZOR_PADDING440 g_ZOR_Vec4Array_vertex[14].x
	#define ZOR_PADDING441 g_ZOR_Vec4Array_vertex[14].y
	#define ZOR_PADDING442 g_ZOR_Vec4Array_vertex[14].z
	#define ZOR_PADDING443 g_ZOR_Vec4Array_vertex[14].w
	#define ZOR_PADDING444 g_ZOR_Vec4Array_vertex[15].x
	#define ZOR_PADDING445 g_ZOR_Vec4Array_vertex[15].y
	#define ZOR_PADDING446 g_ZOR_Vec4Array_vertex[15].z
	#define ZOR_PADDING447 g_ZOR_Vec4Array_vertex[15].w
	#define ZOR_PADDING448 g_ZOR_Vec4Array_vertex[16].x
	#define ZOR_PADDING449 g_ZOR_Vec4Array_vertex[16].y
	#define ZOR_PADDING450 g_ZOR_Vec4Array_vertex[16].z
	#define ZOR_PADDING451 g_ZOR_Vec4Array_vertex[16].w
	#define ZOR_PADDING452 g_ZOR_Vec4Array_vertex[17].x
	#define ZOR_PADDING453 g_ZOR_Vec4Array_vertex[17].y
	#define ZOR_PADDING454 g_ZOR_Vec4Array_vertex[17].z
	#define ZOR_PADDING455 g_ZOR_Vec4Array_vertex[17].w
	#define ZOR_PADDING456 g_ZOR_Vec4Array_vertex[18].x
	#define ZOR_PADDING457 g_ZOR_Vec4Array_vertex[18].y
	#define ZOR_PADDING458 g_ZOR_Vec4Array_vertex[18].z
	#define ZOR_PADDING459 g_ZOR_Vec4Array_vertex[18].w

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
	vec4 col = texture2D(tex, uv);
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
	outPos = vec4(pos, 1.0);
}

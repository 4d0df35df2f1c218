#version 120
#define IN attribute
#define OUT varying
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
uniform mat4 g_ZOR_Mat4Array_vertex[7];
	#define ZOR_MATRIX_W_vertex g_ZOR_Mat4Array_vertex[0]
	#define ZOR_MATRIX_V_vertex g_ZOR_Mat4Array_vertex[1]
	#define ZOR_MATRIX_P_vertex g_ZOR_Mat4Array_vertex[2]
	#define ZOR_MATRIX_INV_W_vertex g_ZOR_Mat4Array_vertex[3]
	#define ZOR_MATRIX_INV_V_vertex g_ZOR_Mat4Array_vertex[4]
	#define ZOR_MATRIX_INV_P_vertex g_ZOR_Mat4Array_vertex[5]
	#define ZOR_MATRIX_SHADOW_VP_vertex g_ZOR_Mat4Array_vertex[6]
uniform vec4 g_ZOR_Vec4Array_vertex[19];
	#define ZOR_PADDING0 g_ZOR_Vec4Array_vertex[0].x
	#define ZOR_PADDING1 g_ZOR_Vec4Array_vertex[0].y
	#define ZOR_PADDING2 g_ZOR_Vec4Array_vertex[0].z
	#define ZOR_PADDING3 g_ZOR_Vec4Array_vertex[0].w
	#define ZOR_PADDING4 g_ZOR_Vec4Array_vertex[1].x
	#define ZOR_PADDING5 g_ZOR_Vec4Array_vertex[1].y
	#define ZOR_PADDING6 g_ZOR_Vec4Array_vertex[1].z
	#define ZOR_PADDING7 g_ZOR_Vec4Array_vertex[1].w
	#define ZOR_PADDING8 g_ZOR_Vec4Array_vertex[2].x
	#define ZOR_PADDING9 g_ZOR_Vec4Array_vertex[2].y
	#define ZOR_PADDING10 g_ZOR_Vec4Array_vertex[2].z
	#define ZOR_PADDING11 g_ZOR_Vec4Array_vertex[2].w
	#define ZOR_PADDING12 g_ZOR_Vec4Array_vertex[3].x
	#define ZOR_PADDING13 g_ZOR_Vec4Array_vertex[3].y
	#define ZOR_PADDING14 g_ZOR_Vec4Array_vertex[3].z
	#define ZOR_PADDING15 g_ZOR_Vec4Array_vertex[3].w
	#define ZOR_PADDING16 g_ZOR_Vec4Array_vertex[4].x
	#define ZOR_PADDING17 g_ZOR_Vec4Array_vertex[4].y
	#define ZOR_PADDING18 g_ZOR_Vec4Array_vertex[4].z
	#define ZOR_PADDING19 g_ZOR_Vec4Array_vertex[4].w
	#define ZOR_PADDING20 g_ZOR_Vec4Array_vertex[5].x
	#define ZOR_PADDING21 g_ZOR_Vec4Array_vertex[5].y
	#define ZOR_PADDING22 g_ZOR_Vec4Array_vertex[5].z
	#define ZOR_PADDING23 g_ZOR_Vec4Array_vertex[5].w
	#define ZOR_PADDING24 g_ZOR_Vec4Array_vertex[6].x
	#define ZOR_PADDING25 g_ZOR_Vec4Array_vertex[6].y
	#define ZOR_PADDING26 g_ZOR_Vec4Array_vertex[6].z
	#define ZOR_PADDING27 g_ZOR_Vec4Array_vertex[6].w
	#define ZOR_PADDING28 g_ZOR_Vec4Array_vertex[7].x
	#define ZOR_PADDING29 g_ZOR_Vec4Array_vertex[7].y
	#define ZOR_PADDING30 g_ZOR_Vec4Array_vertex[7].z
	#define ZOR_PADDING31 g_ZOR_Vec4Array_vertex[7].w
	#define ZOR_PADDING32 g_ZOR_Vec4Array_vertex[8].x
	#define ZOR_PADDING33 g_ZOR_Vec4Array_vertex[8].y
	#define ZOR_PADDING34 g_ZOR_Vec4Array_vertex[8].z
	#define ZOR_PADDING35 g_ZOR_Vec4Array_vertex[8].w
	#define ZOR_PADDING36 g_ZOR_Vec4Array_vertex[9].x
	#define ZOR_PADDING37 g_ZOR_Vec4Array_vertex[9].y
	#define ZOR_PADDING38 g_ZOR_Vec4Array_vertex[9].z
	#define ZOR_PADDING39 g_ZOR_Vec4Array_vertex[9].w
	#define ZOR_PADDING40 g_ZOR_Vec4Array_vertex[10].x
	#define ZOR_PADDING41 g_ZOR_Vec4Array_vertex[10].y
	#define ZOR_PADDING42 g_ZOR_Vec4Array_vertex[10].z
	#define ZOR_PADDING43 g_ZOR_Vec4Array_vertex[10].w
	#define ZOR_PADDING44 g_ZOR_Vec4Array_vertex[11].x
	#define ZOR_PADDING45 g_ZOR_Vec4Array_vertex[11].y
	#define ZOR_PADDING46 g_ZOR_Vec4Array_vertex[11].z
	#define ZOR_PADDING47 g_ZOR_Vec4Array_vertex[11].w
	#define ZOR_PADDING48 g_ZOR_Vec4Array_vertex[12].x
	#define ZOR_PADDING49 g_ZOR_Vec4Array_vertex[12].y
	#define ZOR_PADDING50 g_ZOR_Vec4Array_vertex[12].z
	#define ZOR_PADDING51 g_ZOR_Vec4Array_vertex[12].w
	#define ZOR_PADDING52 g_ZOR_Vec4Array_vertex[13].x
	#define ZOR_PADDING53 g_ZOR_Vec4Array_vertex[13].y
	#define ZOR_PADDING54 g_ZOR_Vec4Array_vertex[13].z
	#define ZOR_PADDING55 g_ZOR_Vec4Array_vertex[13].w
	#define ZOR_PADDING56 g_ZOR_Vec4Array_vertex[14].x
	#define ZOR_PADDING57 g_ZOR_Vec4Array_vertex[14].y
	#define ZOR_PADDING58 g_ZOR_Vec4Array_vertex[14].z
	#define ZOR_PADDING59 g_ZOR_Vec4Array_vertex[14].w
	#define ZOR_PADDING60 g_ZOR_Vec4Array_vertex[15].x
	#define ZOR_PADDING61 g_ZOR_Vec4Array_vertex[15].y
	#define ZOR_PADDING62 g_ZOR_Vec4Array_vertex[15].z
	#define ZOR_PADDING63 g_ZOR_Vec4Array_vertex[15].w
	#define ZOR_PADDING64 g_ZOR_Vec4Array_vertex[16].x
	#define ZOR_PADDING65 g_ZOR_Vec4Array_vertex[16].y
	#define ZOR_PADDING66 g_ZOR_Vec4Array_vertex[16].z
	#define ZOR_PADDING67 g_ZOR_Vec4Array_vertex[16].w
	#define ZOR_PADDING68 g_ZOR_Vec4Array_vertex[17].x
	#define ZOR_PADDING69 g_ZOR_Vec4Array_vertex[17].y
	#define ZOR_PADDING70 g_ZOR_Vec4Array_vertex[17].z
	#define ZOR_PADDING71 g_ZOR_Vec4Array_vertex[17].w
	#define ZOR_PADDING72 g_ZOR_Vec4Array_vertex[18].x
	#define ZOR_PADDING73 g_ZOR_Vec4Array_vertex[18].y
	#define ZOR_PADDING74 g_ZOR_Vec4Array_vertex[18].z
	#define ZOR_PADDING75 g_ZOR_Vec4Array_vertex[18].w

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
}

#version 120
#define IN attribute
#define OUT varying
#define ZOR_MATRIX_SHADOW_VP ZOR_MATRIX_SHADOW_VP_vertex
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 ZOR_Pos;
#define position ZOR_Pos
IN vec3 ZOR_Normal;
#define normal ZOR_Normal
IN vec4 ZOR_VertexDiffuse;
#define vertexColor ZOR_VertexDiffuse
IN vec2 ZOR_Tex;
#define uv ZOR_Tex
#define clipPosition gl_Position
OUT vec3 worldPosition;
OUT vec3 worldNormal;
OUT vec4 tint;
OUT vec2 texCoord;
OUT vec4 shadowCoord;
uniform mat4 g_ZOR_Mat4Array_vertex[7];
	#define ZOR_MATRIX_W_vertex g_ZOR_Mat4Array_vertex[0]
	#define ZOR_MATRIX_V_vertex g_ZOR_Mat4Array_vertex[1]
	#define ZOR_MATRIX_P_vertex g_ZOR_Mat4Array_vertex[2]
	#define ZOR_MATRIX_INV_W_vertex g_ZOR_Mat4Array_vertex[3]
	#define ZOR_MATRIX_INV_V_vertex g_ZOR_Mat4Array_vertex[4]
	#define ZOR_MATRIX_INV_P_vertex g_ZOR_Mat4Array_vertex[5]
	#define ZOR_MATRIX_SHADOW_VP_vertex g_ZOR_Mat4Array_vertex[6]
uniform vec4 g_ZOR_Vec4Array_vertex[19];
	#define ZOR_PADDING191 g_ZOR_Vec4Array_vertex[0].x
	#define ZOR_PADDING192 g_ZOR_Vec4Array_vertex[0].y
	#define ZOR_PADDING193 g_ZOR_Vec4Array_vertex[0].z
	#define ZOR_PADDING194 g_ZOR_Vec4Array_vertex[0].w
	#define ZOR_PADDING195 g_ZOR_Vec4Array_vertex[1].x
	#define ZOR_PADDING196 g_ZOR_Vec4Array_vertex[1].y
	#define ZOR_PADDING197 g_ZOR_Vec4Array_vertex[1].z
	#define ZOR_PADDING198 g_ZOR_Vec4Array_vertex[1].w
	#define ZOR_PADDING199 g_ZOR_Vec4Array_vertex[2].x
	#define ZOR_PADDING200 g_ZOR_Vec4Array_vertex[2].y
	#define ZOR_PADDING201 g_ZOR_Vec4Array_vertex[2].z
	#define ZOR_PADDING202 g_ZOR_Vec4Array_vertex[2].w
	#define ZOR_PADDING203 g_ZOR_Vec4Array_vertex[3].x
	#define ZOR_PADDING204 g_ZOR_Vec4Array_vertex[3].y
	#define ZOR_PADDING205 g_ZOR_Vec4Array_vertex[3].z
	#define ZOR_PADDING206 g_ZOR_Vec4Array_vertex[3].w
	#define ZOR_PADDING207 g_ZOR_Vec4Array_vertex[4].x
	#define ZOR_PADDING208 g_ZOR_Vec4Array_vertex[4].y
	#define ZOR_PADDING209 g_ZOR_Vec4Array_vertex[4].z
	#define ZOR_PADDING210 g_ZOR_Vec4Array_vertex[4].w
	#define ZOR_PADDING211 g_ZOR_Vec4Array_vertex[5].x
	#define ZOR_PADDING212 g_ZOR_Vec4Array_vertex[5].y
	#define ZOR_PADDING213 g_ZOR_Vec4Array_vertex[5].z
	#define ZOR_PADDING214 g_ZOR_Vec4Array_vertex[5].w
	#define ZOR_PADDING215 g_ZOR_Vec4Array_vertex[6].x
	#define ZOR_PADDING216 g_ZOR_Vec4Array_vertex[6].y
	#define ZOR_PADDING217 g_ZOR_Vec4Array_vertex[6].z
	#define ZOR_PADDING218 g_ZOR_Vec4Array_vertex[6].w
	#define ZOR_PADDING219 g_ZOR_Vec4Array_vertex[7].x
	#define ZOR_PADDING220 g_ZOR_Vec4Array_vertex[7].y
	#define ZOR_PADDING221 g_ZOR_Vec4Array_vertex[7].z
	#define ZOR_PADDING222 g_ZOR_Vec4Array_vertex[7].w
	#define ZOR_PADDING223 g_ZOR_Vec4Array_vertex[8].x
	#define ZOR_PADDING224 g_ZOR_Vec4Array_vertex[8].y
	#define ZOR_PADDING225 g_ZOR_Vec4Array_vertex[8].z
	#define ZOR_PADDING226 g_ZOR_Vec4Array_vertex[8].w
	#define ZOR_PADDING227 g_ZOR_Vec4Array_vertex[9].x
	#define ZOR_PADDING228 g_ZOR_Vec4Array_vertex[9].y
	#define ZOR_PADDING229 g_ZOR_Vec4Array_vertex[9].z
	#define ZOR_PADDING230 g_ZOR_Vec4Array_vertex[9].w
	#define ZOR_PADDING231 g_ZOR_Vec4Array_vertex[10].x
	#define ZOR_PADDING232 g_ZOR_Vec4Array_vertex[10].y
	#define ZOR_PADDING233 g_ZOR_Vec4Array_vertex[10].z
	#define ZOR_PADDING234 g_ZOR_Vec4Array_vertex[10].w
	#define ZOR_PADDING235 g_ZOR_Vec4Array_vertex[11].x
	#define ZOR_PADDING236 g_ZOR_Vec4Array_vertex[11].y
	#define ZOR_PADDING237 g_ZOR_Vec4Array_vertex[11].z
	#define ZOR_PADDING238 g_ZOR_Vec4Array_vertex[11].w
	#define ZOR_PADDING239 g_ZOR_Vec4Array_vertex[12].x
	#define ZOR_PADDING240 g_ZOR_Vec4Array_vertex[12].y
	#define ZOR_PADDING241 g_ZOR_Vec4Array_vertex[12].z
	#define ZOR_PADDING242 g_ZOR_Vec4Array_vertex[12].w
	#define ZOR_PADDING243 g_ZOR_Vec4Array_vertex[13].x
	#define ZOR_PADDING244 g_ZOR_Vec4Array_vertex[13].y
	#define ZOR_PADDING245 g_ZOR_Vec4Array_vertex[13].z
	#define ZOR_PADDING246 g_ZOR_Vec4Array_vertex[13].w
	#define ZOR_PADDING247 g_ZOR_Vec4Array_vertex[14].x
	#define ZOR_PADDING248 g_ZOR_Vec4Array_vertex[14].y
	#define ZOR_PADDING249 g_ZOR_Vec4Array_vertex[14].z
	#define ZOR_PADDING250 g_ZOR_Vec4Array_vertex[14].w
	#define ZOR_PADDING251 g_ZOR_Vec4Array_vertex[15].x
	#define ZOR_PADDING252 g_ZOR_Vec4Array_vertex[15].y
	#define ZOR_PADDING253 g_ZOR_Vec4Array_vertex[15].z
	#define ZOR_PADDING254 g_ZOR_Vec4Array_vertex[15].w
	#define ZOR_PADDING255 g_ZOR_Vec4Array_vertex[16].x
	#define ZOR_PADDING256 g_ZOR_Vec4Array_vertex[16].y
	#define ZOR_PADDING257 g_ZOR_Vec4Array_vertex[16].z
	#define ZOR_PADDING258 g_ZOR_Vec4Array_vertex[16].w
	#define ZOR_PADDING259 g_ZOR_Vec4Array_vertex[17].x
	#define ZOR_PADDING260 g_ZOR_Vec4Array_vertex[17].y
	#define ZOR_PADDING261 g_ZOR_Vec4Array_vertex[17].z
	#define ZOR_PADDING262 g_ZOR_Vec4Array_vertex[17].w
	#define ZOR_PADDING263 g_ZOR_Vec4Array_vertex[18].x
	#define ZOR_PADDING264 g_ZOR_Vec4Array_vertex[18].y
	#define ZOR_PADDING265 g_ZOR_Vec4Array_vertex[18].z
	#define ZOR_PADDING266 g_ZOR_Vec4Array_vertex[18].w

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
	
		vec4 zorCalcShadowCoord(vec3 worldPos)
		{
			return ZOR_MATRIX_SHADOW_VP * vec4(worldPos, 1.0);
		}
	void main(){
	vec4 world = ZOR_MATRIX_W_vertex * vec4(position, 1.0);
	worldPosition = world.xyz;
	worldNormal = normalize((ZOR_MATRIX_W_vertex * vec4(normal, 0.0)).xyz);
	clipPosition = ZOR_MATRIX_P_vertex * (ZOR_MATRIX_V_vertex * world);
	shadowCoord = zorCalcShadowCoord(world.xyz);
	tint = vec4(1.0);
	#ifdef USE_VERTEX_COLOR
	tint = vertexColor;
	#endif 
	texCoord = uv;
}

#version 430 core
#define IN in
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 ZOR_Pos;
#define pos ZOR_Pos
#define outPos gl_Position
layout(std140) uniform ConstantBuffer0 {
	mat4 ZOR_MATRIX_W_vertex;
	mat4 ZOR_MATRIX_V_vertex;
	mat4 ZOR_MATRIX_P_vertex;
	mat4 ZOR_MATRIX_INV_W_vertex;
	mat4 ZOR_MATRIX_INV_V_vertex;
	mat4 ZOR_MATRIX_INV_P_vertex;
	mat4 ZOR_MATRIX_SHADOW_VP_vertex;
	float ZOR_PADDING193;
	float ZOR_PADDING194;
	float ZOR_PADDING195;
	float ZOR_PADDING196;
	float ZOR_PADDING197;
	float ZOR_PADDING198;
	float ZOR_PADDING199;
	float ZOR_PADDING200;
	float ZOR_PADDING201;
	float ZOR_PADDING202;
	float ZOR_PADDING203;
	float ZOR_PADDING204;
	float ZOR_PADDING205;
	float ZOR_PADDING206;
	float ZOR_PADDING207;
	float ZOR_PADDING208;
	float ZOR_PADDING209;
	float ZOR_PADDING210;
	float ZOR_PADDING211;
	float ZOR_PADDING212;
	float ZOR_PADDING213;
	float ZOR_PADDING214;
	float ZOR_PADDING215;
	float ZOR_PADDING216;
	float ZOR_PADDING217;
	float ZOR_PADDING218;
	float ZOR_PADDING219;
	float ZOR_PADDING220;
	float ZOR_PADDING221;
	float ZOR_PADDING222;
	float ZOR_PADDING223;
	float ZOR_PADDING224;
	float ZOR_PADDING225;
	float ZOR_PADDING226;
	float ZOR_PADDING227;
	float ZOR_PADDING228;
	float ZOR_PADDING229;
	float ZOR_PADDING230;
	float ZOR_PADDING231;
	float ZOR_PADDING232;
	float ZOR_PADDING233;
	float ZOR_PADDING234;
	float ZOR_PADDING235;
	float ZOR_PADDING236;
	float ZOR_PADDING237;
	float ZOR_PADDING238;
	float ZOR_PADDING239;
	float ZOR_PADDING240;
	float ZOR_PADDING241;
	float ZOR_PADDING242;
	float ZOR_PADDING243;
	float ZOR_PADDING244;
	float ZOR_PADDING245;
	float ZOR_PADDING246;
	float ZOR_PADDING247;
	float ZOR_PADDING248;
	float ZOR_PADDING249;
	float ZOR_PADDING250;
	float ZOR_PADDING251;
	float ZOR_PADDING252;
	float ZOR_PADDING253;
	float ZOR_PADDING254;
	float ZOR_PADDING255;
	float ZOR_PADDING256;
	float ZOR_PADDING257;
	float ZOR_PADDING258;
	float ZOR_PADDING259;
	float ZOR_PADDING260;
	float ZOR_PADDING261;
	float ZOR_PADDING262;
	float ZOR_PADDING263;
	float ZOR_PADDING264;
	float ZOR_PADDING265;
	float ZOR_PADDING266;
	float ZOR_PADDING267;
	float ZOR_PADDING268;
};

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

		vec2 zorCalcLightMapUV(vec2 SrcUV, vec4 TexST)
		{
			vec2 DstUV = vec2(SrcUV.x, 1.0 - SrcUV.y) * TexST.xy + TexST.zw;
			DstUV.y = 1.0 - DstUV.y;
			return DstUV;
		}
	void main(){
	outPos = vec4(pos, 1.0);
}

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
	float ZOR_PADDING384;
	float ZOR_PADDING385;
	float ZOR_PADDING386;
	float ZOR_PADDING387;
	float ZOR_PADDING388;
	float ZOR_PADDING389;
	float ZOR_PADDING390;
	float ZOR_PADDING391;
	float ZOR_PADDING392;
	float ZOR_PADDING393;
	float ZOR_PADDING394;
	float ZOR_PADDING395;
	float ZOR_PADDING396;
	float ZOR_PADDING397;
	float ZOR_PADDING398;
	float ZOR_PADDING399;
	float ZOR_PADDING400;
	float ZOR_PADDING401;
	float ZOR_PADDING402;
	float ZOR_PADDING403;
	float ZOR_PADDING404;
	float ZOR_PADDING405;
	float ZOR_PADDING406;
	float ZOR_PADDING407;
	float ZOR_PADDING408;
	float ZOR_PADDING409;
	float ZOR_PADDING410;
	float ZOR_PADDING411;
	float ZOR_PADDING412;
	float ZOR_PADDING413;
	float ZOR_PADDING414;
	float ZOR_PADDING415;
	float ZOR_PADDING416;
	float ZOR_PADDING417;
	float ZOR_PADDING418;
	float ZOR_PADDING419;
	float ZOR_PADDING420;
	float ZOR_PADDING421;
	float ZOR_PADDING422;
	float ZOR_PADDING423;
	float ZOR_PADDING424;
	float ZOR_PADDING425;
	float ZOR_PADDING426;
	float ZOR_PADDING427;
	float ZOR_PADDING428;
	float ZOR_PADDING429;
	float ZOR_PADDING430;
	float ZOR_PADDING431;
	float ZOR_PADDING432;
	float ZOR_PADDING433;
	float ZOR_PADDING434;
	float ZOR_PADDING435;
	float ZOR_PADDING436;
	float ZOR_PADDING437;
	float ZOR_PADDING438;
	float ZOR_PADDING439;
	float ZOR_PADDING440;
	float ZOR_PADDING441;
	float ZOR_PADDING442;
	float ZOR_PADDING443;
	float ZOR_PADDING444;
	float ZOR_PADDING445;
	float ZOR_PADDING446;
	float ZOR_PADDING447;
	float ZOR_PADDING448;
	float ZOR_PADDING449;
	float ZOR_PADDING450;
	float ZOR_PADDING451;
	float ZOR_PADDING452;
	float ZOR_PADDING453;
	float ZOR_PADDING454;
	float ZOR_PADDING455;
	float ZOR_PADDING456;
	float ZOR_PADDING457;
	float ZOR_PADDING458;
	float ZOR_PADDING459;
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

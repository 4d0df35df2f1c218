#version 430 core
#define IN in
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 ZOR_Pos;
#define pos ZOR_Pos
IN vec2 ZOR_Tex;
#define uv ZOR_Tex
#define outPos gl_Position
OUT vec2 vUV;
OUT vec4 vTint;
layout(std140) uniform ConstantBuffer0 {
	mat4 ZOR_MATRIX_W_vertex;
	mat4 ZOR_MATRIX_V_vertex;
	mat4 ZOR_MATRIX_P_vertex;
	mat4 ZOR_MATRIX_INV_W_vertex;
	mat4 ZOR_MATRIX_INV_V_vertex;
	mat4 ZOR_MATRIX_INV_P_vertex;
	mat4 ZOR_MATRIX_SHADOW_VP_vertex;
	vec4 tint_vertex;
	float gain;
	float ZOR_PADDING0;
	float ZOR_PADDING1;
	float ZOR_PADDING2;
	float ZOR_PADDING3;
	float ZOR_PADDING4;
	float ZOR_PADDING5;
	float ZOR_PADDING6;
	float ZOR_PADDING7;
	float ZOR_PADDING8;
	float ZOR_PADDING9;
	float ZOR_PADDING10;
	float ZOR_PADDING11;
	float ZOR_PADDING12;
	float ZOR_PADDING13;
	float ZOR_PADDING14;
	float ZOR_PADDING15;
	float ZOR_PADDING16;
	float ZOR_PADDING17;
	float ZOR_PADDING18;
	float ZOR_PADDING19;
	float ZOR_PADDING20;
	float ZOR_PADDING21;
	float ZOR_PADDING22;
	float ZOR_PADDING23;
	float ZOR_PADDING24;
	float ZOR_PADDING25;
	float ZOR_PADDING26;
	float ZOR_PADDING27;
	float ZOR_PADDING28;
	float ZOR_PADDING29;
	float ZOR_PADDING30;
	float ZOR_PADDING31;
	float ZOR_PADDING32;
	float ZOR_PADDING33;
	float ZOR_PADDING34;
	float ZOR_PADDING35;
	float ZOR_PADDING36;
	float ZOR_PADDING37;
	float ZOR_PADDING38;
	float ZOR_PADDING39;
	float ZOR_PADDING40;
	float ZOR_PADDING41;
	float ZOR_PADDING42;
	float ZOR_PADDING43;
	float ZOR_PADDING44;
	float ZOR_PADDING45;
	float ZOR_PADDING46;
	float ZOR_PADDING47;
	float ZOR_PADDING48;
	float ZOR_PADDING49;
	float ZOR_PADDING50;
	float ZOR_PADDING51;
	float ZOR_PADDING52;
	float ZOR_PADDING53;
	float ZOR_PADDING54;
	float ZOR_PADDING55;
	float ZOR_PADDING56;
	float ZOR_PADDING57;
	float ZOR_PADDING58;
	float ZOR_PADDING59;
	float ZOR_PADDING60;
	float ZOR_PADDING61;
	float ZOR_PADDING62;
	float ZOR_PADDING63;
	float ZOR_PADDING64;
	float ZOR_PADDING65;
	float ZOR_PADDING66;
	float ZOR_PADDING67;
	float ZOR_PADDING68;
	float ZOR_PADDING69;
	float ZOR_PADDING70;
};
uniform sampler2D ZOR_LIGHTMAP_vertex;
uniform samplerCube ZOR_REFLECTION_CUBE_vertex;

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
	struct Pair
{
	vec2 uv;
};
vec2 scaled(vec2 uv){
	return uv * gain;
}
vec2 shifted(vec2 at){
	vec2 uv = at + vec2(0.5);
	return uv;
}
void main(){
	vec2 moved = shifted(scaled(uv));
	mat3 turn = transpose(mat3(ZOR_MATRIX_W_vertex));
	vec4 light = texture(ZOR_LIGHTMAP_vertex, moved);
	vec4 sky = textureLod(ZOR_REFLECTION_CUBE_vertex, turn * pos, 0.0);
	Pair pair;
	pair.uv = moved;
	vUV = pair.uv;
	vTint = tint_vertex * light * sky;
	outPos = transpose(ZOR_MATRIX_P_vertex) * vec4(turn * pos, 1.0);
}

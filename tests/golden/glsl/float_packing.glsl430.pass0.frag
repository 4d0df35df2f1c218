#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
OUT vec4 color;
layout(std140) uniform ConstantBuffer2 {
	float fc;
	float fb;
	float fa;
	float ZOR_PADDING76;
	float ZOR_PADDING77;
	float ZOR_PADDING78;
	float ZOR_PADDING79;
	float ZOR_PADDING80;
	float ZOR_PADDING81;
	float ZOR_PADDING82;
	float ZOR_PADDING83;
	float ZOR_PADDING84;
	float ZOR_PADDING85;
	float ZOR_PADDING86;
	float ZOR_PADDING87;
	float ZOR_PADDING88;
	float ZOR_PADDING89;
	float ZOR_PADDING90;
	float ZOR_PADDING91;
	float ZOR_PADDING92;
	float ZOR_PADDING93;
	float ZOR_PADDING94;
	float ZOR_PADDING95;
	float ZOR_PADDING96;
	float ZOR_PADDING97;
	float ZOR_PADDING98;
	float ZOR_PADDING99;
	float ZOR_PADDING100;
	float ZOR_PADDING101;
	float ZOR_PADDING102;
	float ZOR_PADDING103;
	float ZOR_PADDING104;
	float ZOR_PADDING105;
	float ZOR_PADDING106;
	float ZOR_PADDING107;
	float ZOR_PADDING108;
	float ZOR_PADDING109;
	float ZOR_PADDING110;
	float ZOR_PADDING111;
	float ZOR_PADDING112;
	float ZOR_PADDING113;
	float ZOR_PADDING114;
	float ZOR_PADDING115;
	float ZOR_PADDING116;
	float ZOR_PADDING117;
	float ZOR_PADDING118;
	float ZOR_PADDING119;
	float ZOR_PADDING120;
	float ZOR_PADDING121;
	float ZOR_PADDING122;
	float ZOR_PADDING123;
	float ZOR_PADDING124;
	float ZOR_PADDING125;
	float ZOR_PADDING126;
	float ZOR_PADDING127;
	float ZOR_PADDING128;
	float ZOR_PADDING129;
	float ZOR_PADDING130;
	float ZOR_PADDING131;
	float ZOR_PADDING132;
	float ZOR_PADDING133;
	float ZOR_PADDING134;
	float ZOR_PADDING135;
	float ZOR_PADDING136;
	float ZOR_PADDING137;
	float ZOR_PADDING138;
	float ZOR_PADDING139;
	float ZOR_PADDING140;
	float ZOR_PADDING141;
	float ZOR_PADDING142;
	float ZOR_PADDING143;
	float ZOR_PADDING144;
	float ZOR_PADDING145;
	float ZOR_PADDING146;
	float ZOR_PADDING147;
	float ZOR_PADDING148;
	float ZOR_PADDING149;
	float ZOR_PADDING150;
	float ZOR_PADDING151;
	float ZOR_PADDING152;
	float ZOR_PADDING153;
	float ZOR_PADDING154;
	float ZOR_PADDING155;
	float ZOR_PADDING156;
	float ZOR_PADDING157;
	float ZOR_PADDING158;
	float ZOR_PADDING159;
	float ZOR_PADDING160;
	float ZOR_PADDING161;
	float ZOR_PADDING162;
	float ZOR_PADDING163;
	float ZOR_PADDING164;
	float ZOR_PADDING165;
	float ZOR_PADDING166;
	float ZOR_PADDING167;
	float ZOR_PADDING168;
	float ZOR_PADDING169;
	float ZOR_PADDING170;
	float ZOR_PADDING171;
	float ZOR_PADDING172;
	float ZOR_PADDING173;
	float ZOR_PADDING174;
	float ZOR_PADDING175;
	float ZOR_PADDING176;
	float ZOR_PADDING177;
	float ZOR_PADDING178;
	float ZOR_PADDING179;
	float ZOR_PADDING180;
	float ZOR_PADDING181;
	float ZOR_PADDING182;
	float ZOR_PADDING183;
	float ZOR_PADDING184;
	float ZOR_PADDING185;
	float ZOR_PADDING186;
	float ZOR_PADDING187;
	float ZOR_PADDING188;
	float ZOR_PADDING189;
	float ZOR_PADDING190;
	float ZOR_PADDING191;
	float ZOR_PADDING192;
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
vec4 zorTextureCube(samplerCube tex, vec3 dir)
{
	vec4 col = texture(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureLod(tex, dir, lod);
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
	color = zorLineartoGamma(vec4(fa, fb, fc, 1.0));
}

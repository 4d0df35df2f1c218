#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
OUT vec4 color;
layout(std140) uniform ConstantBuffer2 {
	float f1;
	float f2;
	float f3;
	float f4;
	float f5;
	float ZOR_PADDING269;
	float ZOR_PADDING270;
	float ZOR_PADDING271;
	float ZOR_PADDING272;
	float ZOR_PADDING273;
	float ZOR_PADDING274;
	float ZOR_PADDING275;
	float ZOR_PADDING276;
	float ZOR_PADDING277;
	float ZOR_PADDING278;
	float ZOR_PADDING279;
	float ZOR_PADDING280;
	float ZOR_PADDING281;
	float ZOR_PADDING282;
	float ZOR_PADDING283;
	float ZOR_PADDING284;
	float ZOR_PADDING285;
	float ZOR_PADDING286;
	float ZOR_PADDING287;
	float ZOR_PADDING288;
	float ZOR_PADDING289;
	float ZOR_PADDING290;
	float ZOR_PADDING291;
	float ZOR_PADDING292;
	float ZOR_PADDING293;
	float ZOR_PADDING294;
	float ZOR_PADDING295;
	float ZOR_PADDING296;
	float ZOR_PADDING297;
	float ZOR_PADDING298;
	float ZOR_PADDING299;
	float ZOR_PADDING300;
	float ZOR_PADDING301;
	float ZOR_PADDING302;
	float ZOR_PADDING303;
	float ZOR_PADDING304;
	float ZOR_PADDING305;
	float ZOR_PADDING306;
	float ZOR_PADDING307;
	float ZOR_PADDING308;
	float ZOR_PADDING309;
	float ZOR_PADDING310;
	float ZOR_PADDING311;
	float ZOR_PADDING312;
	float ZOR_PADDING313;
	float ZOR_PADDING314;
	float ZOR_PADDING315;
	float ZOR_PADDING316;
	float ZOR_PADDING317;
	float ZOR_PADDING318;
	float ZOR_PADDING319;
	float ZOR_PADDING320;
	float ZOR_PADDING321;
	float ZOR_PADDING322;
	float ZOR_PADDING323;
	float ZOR_PADDING324;
	float ZOR_PADDING325;
	float ZOR_PADDING326;
	float ZOR_PADDING327;
	float ZOR_PADDING328;
	float ZOR_PADDING329;
	float ZOR_PADDING330;
	float ZOR_PADDING331;
	float ZOR_PADDING332;
	float ZOR_PADDING333;
	float ZOR_PADDING334;
	float ZOR_PADDING335;
	float ZOR_PADDING336;
	float ZOR_PADDING337;
	float ZOR_PADDING338;
	float ZOR_PADDING339;
	float ZOR_PADDING340;
	float ZOR_PADDING341;
	float ZOR_PADDING342;
	float ZOR_PADDING343;
	float ZOR_PADDING344;
	float ZOR_PADDING345;
	float ZOR_PADDING346;
	float ZOR_PADDING347;
	float ZOR_PADDING348;
	float ZOR_PADDING349;
	float ZOR_PADDING350;
	float ZOR_PADDING351;
	float ZOR_PADDING352;
	float ZOR_PADDING353;
	float ZOR_PADDING354;
	float ZOR_PADDING355;
	float ZOR_PADDING356;
	float ZOR_PADDING357;
	float ZOR_PADDING358;
	float ZOR_PADDING359;
	float ZOR_PADDING360;
	float ZOR_PADDING361;
	float ZOR_PADDING362;
	float ZOR_PADDING363;
	float ZOR_PADDING364;
	float ZOR_PADDING365;
	float ZOR_PADDING366;
	float ZOR_PADDING367;
	float ZOR_PADDING368;
	float ZOR_PADDING369;
	float ZOR_PADDING370;
	float ZOR_PADDING371;
	float ZOR_PADDING372;
	float ZOR_PADDING373;
	float ZOR_PADDING374;
	float ZOR_PADDING375;
	float ZOR_PADDING376;
	float ZOR_PADDING377;
	float ZOR_PADDING378;
	float ZOR_PADDING379;
	float ZOR_PADDING380;
	float ZOR_PADDING381;
	float ZOR_PADDING382;
	float ZOR_PADDING383;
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
	color = zorLineartoGamma(vec4(f1 + f2, f3, f4, f5));
}

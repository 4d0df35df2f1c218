#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
OUT vec4 color;
layout(std140) uniform ConstantBuffer2 {
	vec4 va;
	vec4 vc;
	float fb;
	float ZOR_PADDING460;
	float ZOR_PADDING461;
	float ZOR_PADDING462;
	float ZOR_PADDING463;
	float ZOR_PADDING464;
	float ZOR_PADDING465;
	float ZOR_PADDING466;
	float ZOR_PADDING467;
	float ZOR_PADDING468;
	float ZOR_PADDING469;
	float ZOR_PADDING470;
	float ZOR_PADDING471;
	float ZOR_PADDING472;
	float ZOR_PADDING473;
	float ZOR_PADDING474;
	float ZOR_PADDING475;
	float ZOR_PADDING476;
	float ZOR_PADDING477;
	float ZOR_PADDING478;
	float ZOR_PADDING479;
	float ZOR_PADDING480;
	float ZOR_PADDING481;
	float ZOR_PADDING482;
	float ZOR_PADDING483;
	float ZOR_PADDING484;
	float ZOR_PADDING485;
	float ZOR_PADDING486;
	float ZOR_PADDING487;
	float ZOR_PADDING488;
	float ZOR_PADDING489;
	float ZOR_PADDING490;
	float ZOR_PADDING491;
	float ZOR_PADDING492;
	float ZOR_PADDING493;
	float ZOR_PADDING494;
	float ZOR_PADDING495;
	float ZOR_PADDING496;
	float ZOR_PADDING497;
	float ZOR_PADDING498;
	float ZOR_PADDING499;
	float ZOR_PADDING500;
	float ZOR_PADDING501;
	float ZOR_PADDING502;
	float ZOR_PADDING503;
	float ZOR_PADDING504;
	float ZOR_PADDING505;
	float ZOR_PADDING506;
	float ZOR_PADDING507;
	float ZOR_PADDING508;
	float ZOR_PADDING509;
	float ZOR_PADDING510;
	float ZOR_PADDING511;
	float ZOR_PADDING512;
	float ZOR_PADDING513;
	float ZOR_PADDING514;
	float ZOR_PADDING515;
	float ZOR_PADDING516;
	float ZOR_PADDING517;
	float ZOR_PADDING518;
	float ZOR_PADDING519;
	float ZOR_PADDING520;
	float ZOR_PADDING521;
	float ZOR_PADDING522;
	float ZOR_PADDING523;
	float ZOR_PADDING524;
	float ZOR_PADDING525;
	float ZOR_PADDING526;
	float ZOR_PADDING527;
	float ZOR_PADDING528;
	float ZOR_PADDING529;
	float ZOR_PADDING530;
	float ZOR_PADDING531;
	float ZOR_PADDING532;
	float ZOR_PADDING533;
	float ZOR_PADDING534;
	float ZOR_PADDING535;
	float ZOR_PADDING536;
	float ZOR_PADDING537;
	float ZOR_PADDING538;
	float ZOR_PADDING539;
	float ZOR_PADDING540;
	float ZOR_PADDING541;
	float ZOR_PADDING542;
	float ZOR_PADDING543;
	float ZOR_PADDING544;
	float ZOR_PADDING545;
	float ZOR_PADDING546;
	float ZOR_PADDING547;
	float ZOR_PADDING548;
	float ZOR_PADDING549;
	float ZOR_PADDING550;
	float ZOR_PADDING551;
	float ZOR_PADDING552;
	float ZOR_PADDING553;
	float ZOR_PADDING554;
	float ZOR_PADDING555;
	float ZOR_PADDING556;
	float ZOR_PADDING557;
	float ZOR_PADDING558;
	float ZOR_PADDING559;
	float ZOR_PADDING560;
	float ZOR_PADDING561;
	float ZOR_PADDING562;
	float ZOR_PADDING563;
	float ZOR_PADDING564;
	float ZOR_PADDING565;
	float ZOR_PADDING566;
	float ZOR_PADDING567;
	float ZOR_PADDING568;
	float ZOR_PADDING569;
	float ZOR_PADDING570;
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
	color = zorLineartoGamma(va * fb + vc);
}

#version 430 core
#define IN in
#define textureCube texture
#define OUT out
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 worldPosition;
IN vec3 worldNormal;
IN vec2 texCoord;
OUT vec4 color;
layout(std140) uniform ConstantBuffer2 {
	vec4 ZOR_CAMERA_POS_fragment;
	vec4 ZOR_LIGHT_COLOR_fragment;
	vec4 ZOR_LIGHT_DIR_fragment;
	vec4 albedoColor;
	float ZOR_IBL_SPECULAR_MIPCOUNT_fragment;
	float ZOR_REFLECTIONCUBE_MIPCOUNT_fragment;
	float surfaceRoughness;
	float surfaceMetallic;
	float ZOR_PADDING72;
	float ZOR_PADDING73;
	float ZOR_PADDING74;
	float ZOR_PADDING75;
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
};
uniform samplerCube ZOR_IBL_DIFFUSE_MAP_fragment;
uniform samplerCube ZOR_IBL_SPECULAR_MAP_fragment;
uniform samplerCube ZOR_REFLECTION_CUBE_fragment;
uniform sampler2D albedoTexture;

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
	struct ZORIBLResult
{
	highp vec3 specular;
	highp vec3 diffuse;
	highp vec3 FssEss;
};
highp vec3 zorCalcDiffuseBRDF(highp vec3 surfaceColor, highp float metallic){
	highp float oneMinusReflectivity = (1.0 - 0.04) - metallic * (1.0 - 0.04);
	highp vec3 diffuseColor = surfaceColor.rgb * oneMinusReflectivity;
	return diffuseColor;
}
highp vec3 zorCalcSpecularBRDF(highp vec3 surfaceColor, highp float roughness, highp float metallic, highp float NdH, highp float LdH){
	highp vec3 cSpec = mix(vec3(0.04), surfaceColor.rgb, metallic);
	highp float r = max(0.04, roughness);
	highp float a = r * r;
	highp float a2 = max(0.001, a * a);
	highp float d = NdH * NdH * (a2 - 1.0) + 1.00001;
	highp float specularTerm = a / (max(0.32, LdH) * (1.5 + a) * d);
	highp vec3 specular = specularTerm * cSpec;
	return specular;
}
highp vec3 zorCalcFrenelReflection(highp vec3 surfaceColor, highp float metallic, highp float NdV){
	highp vec3 F0 = mix(vec3(0.04), surfaceColor, metallic);
	highp vec3 fresnel = F0 + (1.0 - F0) * pow(1.0 - NdV, 5.0);
	return fresnel;
}
highp vec3 zorComputeDirectLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic, highp vec3 lightColor, highp vec3 lightDir){
	highp vec3 eye = normalize(worldPos - cameraPos);
	highp vec3 n = normalize(worldNormal);
	highp vec3 v = normalize( - eye);
	highp vec3 l = normalize( - lightDir);
	highp vec3 h = normalize(l + v);
	highp float NdL = clamp(dot(n, l), 0.0, 1.0);
	highp float NdH = clamp(dot(n, h), 0.0, 1.0);
	highp float LdH = clamp(dot(l, h), 0.0, 1.0);
	highp float NdV = clamp(dot(n, v), 0.0, 1.0);
	highp vec3 diffuse = zorCalcDiffuseBRDF(surfaceColor, metallic);
	highp vec3 specular = zorCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH);
	specular.r = max(specular.r, 0.0);
	specular.g = max(specular.g, 0.0);
	specular.b = max(specular.b, 0.0);
	highp vec3 directLight = lightColor * NdL * (diffuse + specular);
	return directLight;
}
vec2 zorEnvBRDFApprox(highp float Roughness, highp float NoV){
	highp vec4 c0 = vec4( - 1.0,  - 0.0275,  - 0.572, 0.022);
	highp vec4 c1 = vec4(1.0, 0.0425, 1.04,  - 0.04);
	highp vec4 rr = Roughness * c0 + c1;
	highp float a004 = min(rr.x * rr.x, exp2( - 9.28 * NoV)) * rr.x + rr.y;
	vec2 scaleBias = vec2( - 1.04, 1.04) * a004 + rr.zw;
	return scaleBias;
}
highp vec3 zorGetIrradiance(highp vec3 normal_forEnv, ivec2 hdriFormat){
	highp vec4 texel = zorTextureCube(ZOR_IBL_DIFFUSE_MAP_fragment, normal_forEnv);
	#ifdef LUMO_COLOR_SPACE_IS_LINEAR
	texel = zorLineartoGamma(texel);
	#endif 
	highp vec3 irradiance;
	if(hdriFormat.x == 0)	{
		irradiance = pow(texel.rgb, vec3(2.2));
	}
	else if(hdriFormat.x == 3)	{
		irradiance = texel.rgb * pow(2.0, texel.a * 255.0 - 128.0);
	}
	else	{
		irradiance = texel.rgb;
	}
	return irradiance;
}
highp vec3 zorGetRadiance(highp vec3 reflection, highp float lod, ivec2 hdriFormat){
	highp vec4 texel = zorTextureCubeLOD(ZOR_IBL_SPECULAR_MAP_fragment, reflection, lod);
	#ifdef LUMO_COLOR_SPACE_IS_LINEAR
	texel = zorLineartoGamma(texel);
	#endif 
	highp vec3 radiance;
	if(hdriFormat.y == 0)	{
		radiance = pow(texel.rgb, vec3(2.2));
	}
	else if(hdriFormat.y == 3)	{
		radiance = texel.rgb * pow(2.0, texel.a * 255.0 - 128.0);
	}
	else	{
		radiance = texel.rgb;
	}
	return radiance;
}
highp vec3 zorFresnelSchlickRoughness(highp vec3 F0, highp float cosTheta, highp float roughness){
	highp vec3 fresnel = F0 + (max(vec3(1.0 - roughness), F0) - F0) * pow(1.0 - cosTheta, 5.0);
	return fresnel;
}
ZORIBLResult zorIBL(highp float NdotV, highp vec3 viewDirection, highp vec3 albedo, highp vec3 F0, highp float perceptualRoughness, ivec2 hdriFormat, highp vec3 normal_forEnv, highp vec3 reflection){
	highp vec3 irradiance = zorGetIrradiance(normal_forEnv, hdriFormat);
	highp float lod = perceptualRoughness * (ZOR_IBL_SPECULAR_MIPCOUNT_fragment - 1.0);
	highp vec3 radiance = zorGetRadiance(reflection, lod, hdriFormat);
	highp vec3 kS = zorFresnelSchlickRoughness(F0, NdotV, perceptualRoughness);
	vec2 envBRDF = zorEnvBRDFApprox(perceptualRoughness, NdotV);
	highp vec3 FssEss = kS * envBRDF.x + envBRDF.y;
	highp float Ems = 1.0 - (envBRDF.x + envBRDF.y);
	highp vec3 Favg = F0 + (1.0 - F0) / 21.0;
	highp vec3 FmsEms = Ems * FssEss * Favg / (1.0 - Favg * Ems);
	highp vec3 kD = albedo * (1.0 - FssEss - FmsEms);
	highp vec3 diffuse = (FmsEms + kD) * irradiance;
	highp float lum = dot(radiance, vec3(0.299, 0.587, 0.114));
	highp vec3 specular = clamp(FssEss * radiance * lum, 0.0, 10.0);
	ZORIBLResult result;
	result.specular = specular;
	result.diffuse = diffuse;
	result.FssEss = FssEss;
	return result;
}
highp vec3 zorComputeIndirectLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic, highp vec3 lightColor, highp vec3 lightDir){
	highp vec3 eye = normalize(worldPos - cameraPos);
	highp vec3 n = normalize(worldNormal);
	highp vec3 v = normalize( - eye);
	highp float NdV = clamp(dot(n, v), 0.001, 1.0);
	highp float r = max(0.04, roughness);
	highp float perceptualRoughness = r * (1.7 - 0.7 * r);
	highp float mip = perceptualRoughness * ZOR_REFLECTIONCUBE_MIPCOUNT_fragment;
	highp vec3 refl = reflect(eye, n);
	highp vec3 indirectLight = zorTextureCubeLOD(ZOR_REFLECTION_CUBE_fragment, refl, mip).rgb * zorCalcFrenelReflection(surfaceColor, metallic, NdV) * lightColor;
	return indirectLight;
}
highp vec3 zorComputeIBLLight(highp vec3 worldNormal, highp vec3 worldPos, highp vec3 cameraPos, highp vec3 surfaceColor, highp float roughness, highp float metallic){
	highp vec3 eye = normalize(worldPos - cameraPos);
	highp vec3 n = normalize(worldNormal);
	highp vec3 refl = reflect(eye, n);
	highp float r = max(0.04, roughness);
	highp vec3 albedo = zorCalcDiffuseBRDF(surfaceColor, metallic);
	highp vec3 specularColor = mix(vec3(0.04), surfaceColor.rgb, metallic);
	highp float NdotV = dot( - eye, n);
	ivec2 hdriFormat = ivec2(3, 3);
	ZORIBLResult ibl = zorIBL(NdotV,  - eye, albedo, specularColor, r, hdriFormat, n, refl);
	highp vec3 iblLight = clamp(ibl.diffuse * vec3(1) + ibl.specular * vec3(1), 0.0, 50.0);
	return iblLight;
}
void main(){
	vec4 albedo = zorTexture(albedoTexture, texCoord) * albedoColor;
	vec3 cameraPosition = ZOR_CAMERA_POS_fragment.xyz;
	vec3 direct = zorComputeDirectLight(worldNormal, worldPosition, cameraPosition, albedo.rgb, surfaceRoughness, surfaceMetallic, ZOR_LIGHT_COLOR_fragment.rgb, ZOR_LIGHT_DIR_fragment.xyz);
	vec3 environment = zorComputeIBLLight(worldNormal, worldPosition, cameraPosition, albedo.rgb, surfaceRoughness, surfaceMetallic);
	color = zorLineartoGamma(vec4(direct + environment, albedo.a));
}

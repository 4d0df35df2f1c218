#version 120
#extension GL_EXT_shader_texture_lod : enable
#extension GL_OES_standard_derivatives: enable
#define IN varying
#define texture texture2D
#define LUMO_PLATFORM_ZORAVANT
#define LUMO_COLOR_SPACE_IS_LINEAR
IN vec3 worldPosition;
IN vec3 worldNormal;
IN vec2 texCoord;
#define color gl_FragColor
uniform vec4 g_ZOR_Vec4Array_fragment[30];
	#define ZOR_CAMERA_POS_fragment g_ZOR_Vec4Array_fragment[0]
	#define ZOR_LIGHT_COLOR_fragment g_ZOR_Vec4Array_fragment[1]
	#define ZOR_LIGHT_DIR_fragment g_ZOR_Vec4Array_fragment[2]
	#define albedoColor g_ZOR_Vec4Array_fragment[3]
	#define ZOR_IBL_SPECULAR_MIPCOUNT_fragment g_ZOR_Vec4Array_fragment[4].x
	#define ZOR_REFLECTIONCUBE_MIPCOUNT_fragment g_ZOR_Vec4Array_fragment[4].y
	#define surfaceRoughness g_ZOR_Vec4Array_fragment[4].z
	#define surfaceMetallic g_ZOR_Vec4Array_fragment[4].w
	#define ZOR_PADDING72 g_ZOR_Vec4Array_fragment[5].x
	#define ZOR_PADDING73 g_ZOR_Vec4Array_fragment[5].y
	#define ZOR_PADDING74 g_ZOR_Vec4Array_fragment[5].z
	#define ZOR_PADDING75 g_ZOR_Vec4Array_fragment[5].w
	#define ZOR_PADDING76 g_ZOR_Vec4Array_fragment[6].x
	#define ZOR_PADDING77 g_ZOR_Vec4Array_fragment[6].y
	#define ZOR_PADDING78 g_ZOR_Vec4Array_fragment[6].z
	#define ZOR_PADDING79 g_ZOR_Vec4Array_fragment[6].w
	#define ZOR_PADDING80 g_ZOR_Vec4Array_fragment[7].x
	#define ZOR_PADDING81 g_ZOR_Vec4Array_fragment[7].y
	#define ZOR_PADDING82 g_ZOR_Vec4Array_fragment[7].z
	#define ZOR_PADDING83 g_ZOR_Vec4Array_fragment[7].w
	#define ZOR_PADDING84 g_ZOR_Vec4Array_fragment[8].x
	#define ZOR_PADDING85 g_ZOR_Vec4Array_fragment[8].y
	#define ZOR_PADDING86 g_ZOR_Vec4Array_fragment[8].z
	#define ZOR_PADDING87 g_ZOR_Vec4Array_fragment[8].w
	#define ZOR_PADDING88 g_ZOR_Vec4Array_fragment[9].x
	#define ZOR_PADDING89 g_ZOR_Vec4Array_fragment[9].y
	#define ZOR_PADDING90 g_ZOR_Vec4Array_fragment[9].z
	#define ZOR_PADDING91 g_ZOR_Vec4Array_fragment[9].w
	#define ZOR_PADDING92 g_ZOR_Vec4Array_fragment[10].x
	#define ZOR_PADDING93 g_ZOR_Vec4Array_fragment[10].y
	#define ZOR_PADDING94 g_ZOR_Vec4Array_fragment[10].z
	#define ZOR_PADDING95 g_ZOR_Vec4Array_fragment[10].w
	#define ZOR_PADDING96 g_ZOR_Vec4Array_fragment[11].x
	#define ZOR_PADDING97 g_ZOR_Vec4Array_fragment[11].y
	#define ZOR_PADDING98 g_ZOR_Vec4Array_fragment[11].z
	#define ZOR_PADDING99 g_ZOR_Vec4Array_fragment[11].w
	#define ZOR_PADDING100 g_ZOR_Vec4Array_fragment[12].x
	#define ZOR_PADDING101 g_ZOR_Vec4Array_fragment[12].y
	#define ZOR_PADDING102 g_ZOR_Vec4Array_fragment[12].z
	#define ZOR_PADDING103 g_ZOR_Vec4Array_fragment[12].w
	#define ZOR_PADDING104 g_ZOR_Vec4Array_fragment[13].x
	#define ZOR_PADDING105 g_ZOR_Vec4Array_fragment[13].y
	#define ZOR_PADDING106 g_ZOR_Vec4Array_fragment[13].z
	#define ZOR_PADDING107 g_ZOR_Vec4Array_fragment[13].w
	#define ZOR_PADDING108 g_ZOR_Vec4Array_fragment[14].x
	#define ZOR_PADDING109 g_ZOR_Vec4Array_fragment[14].y
	#define ZOR_PADDING110 g_ZOR_Vec4Array_fragment[14].z
	#define ZOR_PADDING111 g_ZOR_Vec4Array_fragment[14].w
	#define ZOR_PADDING112 g_ZOR_Vec4Array_fragment[15].x
	#define ZOR_PADDING113 g_ZOR_Vec4Array_fragment[15].y
	#define ZOR_PADDING114 g_ZOR_Vec4Array_fragment[15].z
	#define ZOR_PADDING115 g_ZOR_Vec4Array_fragment[15].w
	#define ZOR_PADDING116 g_ZOR_Vec4Array_fragment[16].x
	#define ZOR_PADDING117 g_ZOR_Vec4Array_fragment[16].y
	#define ZOR_PADDING118 g_ZOR_Vec4Array_fragment[16].z
	#define ZOR_PADDING119 g_ZOR_Vec4Array_fragment[16].w
	#define ZOR_PADDING120 g_ZOR_Vec4Array_fragment[17].x
	#define ZOR_PADDING121 g_ZOR_Vec4Array_fragment[17].y
	#define ZOR_PADDING122 g_ZOR_Vec4Array_fragment[17].z
	#define ZOR_PADDING123 g_ZOR_Vec4Array_fragment[17].w
	#define ZOR_PADDING124 g_ZOR_Vec4Array_fragment[18].x
	#define ZOR_PADDING125 g_ZOR_Vec4Array_fragment[18].y
	#define ZOR_PADDING126 g_ZOR_Vec4Array_fragment[18].z
	#define ZOR_PADDING127 g_ZOR_Vec4Array_fragment[18].w
	#define ZOR_PADDING128 g_ZOR_Vec4Array_fragment[19].x
	#define ZOR_PADDING129 g_ZOR_Vec4Array_fragment[19].y
	#define ZOR_PADDING130 g_ZOR_Vec4Array_fragment[19].z
	#define ZOR_PADDING131 g_ZOR_Vec4Array_fragment[19].w
	#define ZOR_PADDING132 g_ZOR_Vec4Array_fragment[20].x
	#define ZOR_PADDING133 g_ZOR_Vec4Array_fragment[20].y
	#define ZOR_PADDING134 g_ZOR_Vec4Array_fragment[20].z
	#define ZOR_PADDING135 g_ZOR_Vec4Array_fragment[20].w
	#define ZOR_PADDING136 g_ZOR_Vec4Array_fragment[21].x
	#define ZOR_PADDING137 g_ZOR_Vec4Array_fragment[21].y
	#define ZOR_PADDING138 g_ZOR_Vec4Array_fragment[21].z
	#define ZOR_PADDING139 g_ZOR_Vec4Array_fragment[21].w
	#define ZOR_PADDING140 g_ZOR_Vec4Array_fragment[22].x
	#define ZOR_PADDING141 g_ZOR_Vec4Array_fragment[22].y
	#define ZOR_PADDING142 g_ZOR_Vec4Array_fragment[22].z
	#define ZOR_PADDING143 g_ZOR_Vec4Array_fragment[22].w
	#define ZOR_PADDING144 g_ZOR_Vec4Array_fragment[23].x
	#define ZOR_PADDING145 g_ZOR_Vec4Array_fragment[23].y
	#define ZOR_PADDING146 g_ZOR_Vec4Array_fragment[23].z
	#define ZOR_PADDING147 g_ZOR_Vec4Array_fragment[23].w
	#define ZOR_PADDING148 g_ZOR_Vec4Array_fragment[24].x
	#define ZOR_PADDING149 g_ZOR_Vec4Array_fragment[24].y
	#define ZOR_PADDING150 g_ZOR_Vec4Array_fragment[24].z
	#define ZOR_PADDING151 g_ZOR_Vec4Array_fragment[24].w
	#define ZOR_PADDING152 g_ZOR_Vec4Array_fragment[25].x
	#define ZOR_PADDING153 g_ZOR_Vec4Array_fragment[25].y
	#define ZOR_PADDING154 g_ZOR_Vec4Array_fragment[25].z
	#define ZOR_PADDING155 g_ZOR_Vec4Array_fragment[25].w
	#define ZOR_PADDING156 g_ZOR_Vec4Array_fragment[26].x
	#define ZOR_PADDING157 g_ZOR_Vec4Array_fragment[26].y
	#define ZOR_PADDING158 g_ZOR_Vec4Array_fragment[26].z
	#define ZOR_PADDING159 g_ZOR_Vec4Array_fragment[26].w
	#define ZOR_PADDING160 g_ZOR_Vec4Array_fragment[27].x
	#define ZOR_PADDING161 g_ZOR_Vec4Array_fragment[27].y
	#define ZOR_PADDING162 g_ZOR_Vec4Array_fragment[27].z
	#define ZOR_PADDING163 g_ZOR_Vec4Array_fragment[27].w
	#define ZOR_PADDING164 g_ZOR_Vec4Array_fragment[28].x
	#define ZOR_PADDING165 g_ZOR_Vec4Array_fragment[28].y
	#define ZOR_PADDING166 g_ZOR_Vec4Array_fragment[28].z
	#define ZOR_PADDING167 g_ZOR_Vec4Array_fragment[28].w
	#define ZOR_PADDING168 g_ZOR_Vec4Array_fragment[29].x
	#define ZOR_PADDING169 g_ZOR_Vec4Array_fragment[29].y
	#define ZOR_PADDING170 g_ZOR_Vec4Array_fragment[29].z
	#define ZOR_PADDING171 g_ZOR_Vec4Array_fragment[29].w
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
	vec4 col = textureCube(tex, dir);
	col.r = pow(col.r, 2.2);
	col.g = pow(col.g, 2.2);
	col.b = pow(col.b, 2.2);
	return col;
}
vec4 zorTextureCubeLOD(samplerCube tex, vec3 dir, float lod)
{
	vec4 col = textureCubeLodEXT(tex, dir, lod);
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

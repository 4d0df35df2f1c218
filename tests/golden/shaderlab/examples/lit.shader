Shader "Examples/Lit"
{
	Properties
	{
		albedoTexture_ST("albedoTexture_ST",Vector) = (1.000000,1.000000,0.000000,0.000000)
		albedoTexture("albedoTexture",2D) = "white" {}
		albedoColor("albedoColor",Vector) = (1.000000,1.000000,1.000000,1.000000)
		surfaceRoughness("surfaceRoughness",Float) = 0.500000
		surfaceMetallic("surfaceMetallic",Float) = 0.000000
	}
	SubShader
	{
		Tags { "RenderType"="Opaque" "Queue"="Geometry" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#define LUMO_PLATFORM_UNITY

		float zorMod(float a, float b) {
			return a - b * floor(a / b);
		}

		float2 zorMod(float2 a, float2 b) {
			return a - b * floor(a / b);
		}

		float3 zorMod(float3 a, float3 b) {
			return a - b * floor(a / b);
		}

		float4 zorMod(float4 a, float4 b) {
			return a - b * floor(a / b);
		}

		float2x2 zorUpdateMatrix(float2x2 m, int column, float2 v) {
		  float2x2 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float3x3 zorUpdateMatrix(float3x3 m, int column, float3 v) {
		  float3x3 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float4x4 zorUpdateMatrix(float4x4 m, int column, float4 v) {
		  float4x4 rows = transpose(m);
		  rows[column] = v;
		  m = transpose(rows);
		  return m;
		}

		float2 zorCalcLightMapUV(float2 SrcUV, float4 TexST)
		{
			float2 uv = SrcUV.xy * TexST.xy + TexST.zw;
			return uv;
		}

		float4 zorGammatoLinear(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}

		float4 zorLineartoGamma(float4 SrcCol)
		{
			float4 col = SrcCol;
			return col;
		}
				struct appdata
			{
				float3 position : POSITION;
				float3 normal : NORMAL;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float3 worldPosition : TEXCOORD0;
				float3 worldNormal : TEXCOORD1;
				float2 texCoord : TEXCOORD2;
			};
			float4 albedoTexture_ST;
			float2 zorCalcUVTransform(float2 SrcUV, float4 TexST)			{
				return SrcUV.xy * TexST.xy + TexST.zw;
			}
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				float4 world = mul(unity_ObjectToWorld, float4(ZorInput.position, 1.0));
				ZorOutput.worldPosition = world.xyz;
				ZorOutput.worldNormal = normalize((mul(unity_ObjectToWorld, float4(ZorInput.normal, 0.0))).xyz);
				ZorOutput.clipPosition = mul(UNITY_MATRIX_P, (mul(UNITY_MATRIX_V, world)));
				ZorOutput.texCoord = zorCalcUVTransform(ZorInput.uv, albedoTexture_ST);
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(albedoTexture);
			float4 albedoColor;
			float surfaceRoughness;
			float surfaceMetallic;
			struct ZORIBLResult
			{
				float3 specular;
				float3 diffuse;
				float3 FssEss;
			};
			float3 zorCalcDiffuseBRDF(float3 surfaceColor, float metallic)			{
				float oneMinusReflectivity = (1.0 - 0.04) - metallic * (1.0 - 0.04);
				float3 diffuseColor = surfaceColor.rgb * oneMinusReflectivity;
				return diffuseColor;
			}
			float3 zorCalcSpecularBRDF(float3 surfaceColor, float roughness, float metallic, float NdH, float LdH)			{
				float3 cSpec = lerp(float3(0.04, 0.04, 0.04), surfaceColor.rgb, metallic);
				float r = max(0.04, roughness);
				float a = r * r;
				float a2 = max(0.001, a * a);
				float d = NdH * NdH * (a2 - 1.0) + 1.00001;
				float specularTerm = a / (max(0.32, LdH) * (1.5 + a) * d);
				float3 specular = specularTerm * cSpec;
				return specular;
			}
			float3 zorCalcFrenelReflection(float3 surfaceColor, float metallic, float NdV)			{
				float3 F0 = lerp(float3(0.04, 0.04, 0.04), surfaceColor, metallic);
				float3 fresnel = F0 + (1.0 - F0) * pow(1.0 - NdV, 5.0);
				return fresnel;
			}
			float3 zorComputeDirectLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic, float3 lightColor, float3 lightDir)			{
				float3 eye = normalize(worldPos - cameraPos);
				float3 n = normalize(worldNormal);
				float3 v = normalize( - eye);
				float3 l = normalize( - lightDir);
				float3 h = normalize(l + v);
				float NdL = clamp(dot(n, l), 0.0, 1.0);
				float NdH = clamp(dot(n, h), 0.0, 1.0);
				float LdH = clamp(dot(l, h), 0.0, 1.0);
				float NdV = clamp(dot(n, v), 0.0, 1.0);
				float3 diffuse = zorCalcDiffuseBRDF(surfaceColor, metallic);
				float3 specular = zorCalcSpecularBRDF(surfaceColor, roughness, metallic, NdH, LdH);
				specular.r = max(specular.r, 0.0);
				specular.g = max(specular.g, 0.0);
				specular.b = max(specular.b, 0.0);
				float3 directLight = lightColor * NdL * (diffuse + specular);
				return directLight;
			}
			float2 zorEnvBRDFApprox(float Roughness, float NoV)			{
				float4 c0 = float4( - 1.0,  - 0.0275,  - 0.572, 0.022);
				float4 c1 = float4(1.0, 0.0425, 1.04,  - 0.04);
				float4 rr = Roughness * c0 + c1;
				float a004 = min(rr.x * rr.x, exp2( - 9.28 * NoV)) * rr.x + rr.y;
				float2 scaleBias = float2( - 1.04, 1.04) * a004 + rr.zw;
				return scaleBias;
			}
			float3 zorGetIrradiance(float3 normal_forEnv, int2 hdriFormat)			{
				float4 texel = UNITY_SAMPLE_TEXCUBE(unity_SpecCube0, normal_forEnv);
				#ifdef LUMO_COLOR_SPACE_IS_LINEAR
				texel = zorLineartoGamma(texel);
				#endif 
				float3 irradiance;
				if(hdriFormat.x == 0)				{
					irradiance = pow(texel.rgb, float3(2.2, 2.2, 2.2));
				}
				else if(hdriFormat.x == 3)				{
					irradiance = texel.rgb * pow(2.0, texel.a * 255.0 - 128.0);
				}
				else				{
					irradiance = texel.rgb;
				}
				return irradiance;
			}
			float3 zorGetRadiance(float3 reflection, float lod, int2 hdriFormat)			{
				float4 texel = UNITY_SAMPLE_TEXCUBE_LOD(unity_SpecCube0, reflection, lod);
				#ifdef LUMO_COLOR_SPACE_IS_LINEAR
				texel = zorLineartoGamma(texel);
				#endif 
				float3 radiance;
				if(hdriFormat.y == 0)				{
					radiance = pow(texel.rgb, float3(2.2, 2.2, 2.2));
				}
				else if(hdriFormat.y == 3)				{
					radiance = texel.rgb * pow(2.0, texel.a * 255.0 - 128.0);
				}
				else				{
					radiance = texel.rgb;
				}
				return radiance;
			}
			float3 zorFresnelSchlickRoughness(float3 F0, float cosTheta, float roughness)			{
				float3 fresnel = F0 + (max(float3(1.0 - roughness, 1.0 - roughness, 1.0 - roughness), F0) - F0) * pow(1.0 - cosTheta, 5.0);
				return fresnel;
			}
			ZORIBLResult zorIBL(float NdotV, float3 viewDirection, float3 albedo, float3 F0, float perceptualRoughness, int2 hdriFormat, float3 normal_forEnv, float3 reflection)			{
				float3 irradiance = zorGetIrradiance(normal_forEnv, hdriFormat);
				float lod = perceptualRoughness * (UNITY_SPECCUBE_LOD_STEPS - 1.0);
				float3 radiance = zorGetRadiance(reflection, lod, hdriFormat);
				float3 kS = zorFresnelSchlickRoughness(F0, NdotV, perceptualRoughness);
				float2 envBRDF = zorEnvBRDFApprox(perceptualRoughness, NdotV);
				float3 FssEss = kS * envBRDF.x + envBRDF.y;
				float Ems = 1.0 - (envBRDF.x + envBRDF.y);
				float3 Favg = F0 + (1.0 - F0) / 21.0;
				float3 FmsEms = Ems * FssEss * Favg / (1.0 - Favg * Ems);
				float3 kD = albedo * (1.0 - FssEss - FmsEms);
				float3 diffuse = (FmsEms + kD) * irradiance;
				float lum = dot(radiance, float3(0.299, 0.587, 0.114));
				float3 specular = clamp(FssEss * radiance * lum, 0.0, 10.0);
				ZORIBLResult result;
				result.specular = specular;
				result.diffuse = diffuse;
				result.FssEss = FssEss;
				return result;
			}
			float3 zorComputeIndirectLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic, float3 lightColor, float3 lightDir)			{
				float3 eye = normalize(worldPos - cameraPos);
				float3 n = normalize(worldNormal);
				float3 v = normalize( - eye);
				float NdV = clamp(dot(n, v), 0.001, 1.0);
				float r = max(0.04, roughness);
				float perceptualRoughness = r * (1.7 - 0.7 * r);
				float mip = perceptualRoughness * UNITY_SPECCUBE_LOD_STEPS;
				float3 refl = reflect(eye, n);
				float3 indirectLight = UNITY_SAMPLE_TEXCUBE_LOD(unity_SpecCube0, refl, mip).rgb * zorCalcFrenelReflection(surfaceColor, metallic, NdV) * lightColor;
				return indirectLight;
			}
			float3 zorComputeIBLLight(float3 worldNormal, float3 worldPos, float3 cameraPos, float3 surfaceColor, float roughness, float metallic)			{
				float3 eye = normalize(worldPos - cameraPos);
				float3 n = normalize(worldNormal);
				float3 refl = reflect(eye, n);
				float r = max(0.04, roughness);
				float3 albedo = zorCalcDiffuseBRDF(surfaceColor, metallic);
				float3 specularColor = lerp(float3(0.04, 0.04, 0.04), surfaceColor.rgb, metallic);
				float NdotV = dot( - eye, n);
				int2 hdriFormat = int2(3, 3);
				ZORIBLResult ibl = zorIBL(NdotV,  - eye, albedo, specularColor, r, hdriFormat, n, refl);
				float3 iblLight = clamp(ibl.diffuse * float3(1, 1, 1) + ibl.specular * float3(1, 1, 1), 0.0, 50.0);
				return iblLight;
			}
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				float4 albedo = UNITY_SAMPLE_TEX2D(albedoTexture, ZorInput.texCoord) * albedoColor;
				float3 cameraPosition = _WorldSpaceCameraPos.xyz;
				float3 direct = zorComputeDirectLight(ZorInput.worldNormal, ZorInput.worldPosition, cameraPosition, albedo.rgb, surfaceRoughness, surfaceMetallic, _LightColor0.rgb, ((-1.0) * _WorldSpaceLightPos0).xyz);
				float3 environment = zorComputeIBLLight(ZorInput.worldNormal, ZorInput.worldPosition, cameraPosition, albedo.rgb, surfaceRoughness, surfaceMetallic);
				ZorOutput.color = float4(direct + environment, albedo.a);
				return ZorOutput;
			}
			ENDCG
		}
	}
}

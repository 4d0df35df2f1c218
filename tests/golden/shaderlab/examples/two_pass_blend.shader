Shader "Examples/TwoPassBlend"
{
	Properties
	{
		[Toggle(USE_VERTEX_COLOR)] USE_VERTEX_COLOR("USE_VERTEX_COLOR", Int) = 1
		mainTexture("mainTexture",2D) = "white" {}
		baseColor("baseColor",Vector) = (1.000000,1.000000,1.000000,0.500000)
		backFaceDimming("backFaceDimming",Float) = 0.600000
		[Toggle(USE_RIM_LIGHT)] USE_RIM_LIGHT("USE_RIM_LIGHT", Int) = 0
		[Toggle(USE_VERTEX_COLOR)] USE_VERTEX_COLOR("USE_VERTEX_COLOR", Int) = 1
		rimColor("rimColor",Vector) = (1.000000,1.000000,1.000000,1.000000)
	}
	SubShader
	{
		Tags { "RenderType"="Transparent" "Queue"="Transparent+1" }
		LOD 100
		Pass
		{
			Cull Front
			ZWrite Off
			ZTest LEqual
			Blend SrcAlpha OneMinusSrcAlpha

			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ USE_VERTEX_COLOR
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
				float4 vertexColor : COLOR;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float4 tint : TEXCOORD0;
				float2 texCoord : TEXCOORD1;
			};
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				ZorOutput.clipPosition = mul(UNITY_MATRIX_P, (mul(UNITY_MATRIX_V, (mul(unity_ObjectToWorld, float4(ZorInput.position, 1.0))))));
				ZorOutput.tint = float4(1.0, 1.0, 1.0, 1.0);
				#ifdef USE_VERTEX_COLOR
				ZorOutput.tint = ZorInput.vertexColor;
				#endif 
				ZorOutput.texCoord = ZorInput.uv;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(mainTexture);
			float4 baseColor;
			float backFaceDimming;
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				float4 texel = UNITY_SAMPLE_TEX2D(mainTexture, ZorInput.texCoord) * baseColor * ZorInput.tint;
				ZorOutput.color = float4(texel.rgb * backFaceDimming, texel.a);
				return ZorOutput;
			}
			ENDCG
		}
		Pass
		{
			Cull Back
			ZWrite Off
			ZTest LEqual
			Blend SrcAlpha OneMinusSrcAlpha

			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ USE_RIM_LIGHT
			#pragma shader_feature _ USE_VERTEX_COLOR
			#include "UnityCG.cginc"
			#include "Lighting.cginc"
			#pragma multi_compile_fwdbase nolightmap nodirlightmap nodynlightmap novertexlight
			#include "AutoLight.cginc"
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
	
		float4 zorCalcShadowCoord(float3 worldPos)
		{
			return ComputeScreenPos(mul(UNITY_MATRIX_P, mul(UNITY_MATRIX_V, float4(worldPos, 1.0))));
		}

		float zorCalcShadowAttenuation(float4 shadowCoord, float3 worldPos)
		{
			#ifdef SHADOWS_SCREEN
			float shadow = unitySampleShadow(shadowCoord);
			#else
			float shadow = 1.0;
			#endif
			return shadow;
		}
				struct appdata
			{
				float3 position : POSITION;
				float3 normal : NORMAL;
				float4 vertexColor : COLOR;
				float2 uv : TEXCOORD0;
			};
			struct v2f
			{
				float4 clipPosition : SV_POSITION;
				float3 worldPosition : TEXCOORD0;
				float3 worldNormal : TEXCOORD1;
				float4 tint : TEXCOORD2;
				float2 texCoord : TEXCOORD3;
				float4 shadowCoord : TEXCOORD4;
			};
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				float4 world = mul(unity_ObjectToWorld, float4(ZorInput.position, 1.0));
				ZorOutput.worldPosition = world.xyz;
				ZorOutput.worldNormal = normalize((mul(unity_ObjectToWorld, float4(ZorInput.normal, 0.0))).xyz);
				ZorOutput.clipPosition = mul(UNITY_MATRIX_P, (mul(UNITY_MATRIX_V, world)));
				ZorOutput.shadowCoord = zorCalcShadowCoord(world.xyz);
				ZorOutput.tint = float4(1.0, 1.0, 1.0, 1.0);
				#ifdef USE_VERTEX_COLOR
				ZorOutput.tint = ZorInput.vertexColor;
				#endif 
				ZorOutput.texCoord = ZorInput.uv;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			UNITY_DECLARE_TEX2D(mainTexture);
			float4 baseColor;
			float4 rimColor;
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				float4 texel = UNITY_SAMPLE_TEX2D(mainTexture, ZorInput.texCoord) * baseColor * ZorInput.tint;
				float3 n = normalize(ZorInput.worldNormal);
				float shadow = zorCalcShadowAttenuation(ZorInput.shadowCoord, ZorInput.worldPosition);
				float diffuse = clamp(dot(n,  - ((-1.0) * _WorldSpaceLightPos0).xyz), 0.0, 1.0) * shadow;
				float3 lit = texel.rgb * _LightColor0.rgb * (0.3 + (1.0 - 0.3) * diffuse);
				#ifdef USE_RIM_LIGHT
				float3 toCamera = normalize(_WorldSpaceCameraPos.xyz - ZorInput.worldPosition);
				float rim = pow(1.0 - clamp(dot(n, toCamera), 0.0, 1.0), 3.0);
				lit = lit + rimColor.rgb * rim;
				#endif 
				ZorOutput.color = float4(lit, texel.a);
				return ZorOutput;
			}
			ENDCG
		}
		UsePass "Legacy Shaders/VertexLit/SHADOWCASTER"
	}
}

Shader "Frame/Properties"
{
	Properties
	{
		[Toggle(USE_BLOOM)] USE_BLOOM("USE_BLOOM", Int) = 0
		[Toggle(USE_FOG)] USE_FOG("USE_FOG", Int) = 0
		[Toggle(USE_RIM)] USE_RIM("USE_RIM", Int) = 1
		tint("tint",Vector) = (1.000000,1.000000,1.000000,1.000000)
		scale("scale",Float) = 0.000000
		offset("offset",Vector) = (0.000000,0.000000,0.000000,0.000000)
		mixed("mixed",Vector) = (1.000000,0.500000,0.000000,1.000000)
		mainTex("mainTex",2D) = "white" {}
		envMap("envMap",Cube) = "defaulttexture" {}
		maskTex("maskTex",2D) = "white" {}
		[Toggle(USE_FOG)] USE_FOG("USE_FOG", Int) = 0
		tint("tint",Float) = 0.000000
		fade("fade",Float) = -0.250000
	}
	SubShader
	{
		Tags { "RenderType"="Transparent" "Queue"="Transparent" }
		LOD 100
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			
			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ USE_BLOOM
			#pragma shader_feature _ USE_FOG
			#pragma shader_feature _ USE_RIM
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
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
			};
			float4 tint;
			float scale;
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				ZorOutput.pos = float4(ZorInput.position * scale, 1.0) * tint;
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			float4 offset;
			float4 mixed;
			UNITY_DECLARE_TEX2D(mainTex);
			UNITY_DECLARE_TEXCUBE(envMap);
			UNITY_DECLARE_TEX2D(maskTex);
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				ZorOutput.color = UNITY_SAMPLE_TEX2D(mainTex, float2(0.5, 0.5)) * UNITY_SAMPLE_TEXCUBE(envMap, float3(0.0, 0.0, 0.0)) * tint + offset + mixed;
				return ZorOutput;
			}
			ENDCG
		}
		Pass
		{
			Cull Back
			ZWrite On
			ZTest Less
			Blend SrcAlpha OneMinusSrcAlpha

			CGPROGRAM
			#pragma vertex vert
			#pragma fragment frag
			#pragma shader_feature _ USE_FOG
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
			};
			struct v2f
			{
				float4 pos : SV_POSITION;
			};
			v2f vert (appdata ZorInput)
			{
				v2f ZorOutput;
				ZorOutput.pos = float4(ZorInput.position, 1.0);
				return ZorOutput;
			}
			struct f2s
			{
				float4 color : SV_Target0;
			};
			float tint;
			float fade;
			f2s frag (v2f ZorInput)
			{
				f2s ZorOutput;
				ZorOutput.color = float4(fade * tint, fade * tint, fade * tint, fade * tint);
				return ZorOutput;
			}
			ENDCG
		}
	}
}
